#!/usr/bin/env python3
"""Prints, for each conversion, the C library's time divided by lab5's.

Reads Google Benchmark's JSON (a file named on the command line, or standard
input). Benchmarks are named "<conversion>/lab5" and "<conversion>/libc".
With repetitions the medians are compared, otherwise the single runs.
"""
import json
import sys

NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def main() -> int:
    source = open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin
    runs = json.load(source)["benchmarks"]
    medians = [r for r in runs if r.get("aggregate_name") == "median"]
    chosen = medians or [r for r in runs if r.get("run_type", "iteration") == "iteration"]

    times = {}
    for run in chosen:
        conversion, _, side = run.get("run_name", run["name"]).rpartition("/")
        times.setdefault(conversion, {})[side] = run["cpu_time"] * NANOSECONDS[run["time_unit"]]

    print(f"{'per iteration':<24}{'lab5 ns':>12}{'libc ns':>12}{'libc/lab5':>11}")
    for conversion, sides in times.items():
        if "lab5" in sides and "libc" in sides:
            ratio = sides["libc"] / sides["lab5"]
            goal = "" if ratio >= 2 else "  (below the 2x goal)"
            print(f"{conversion:<24}{sides['lab5']:>12.0f}{sides['libc']:>12.0f}{ratio:>10.2f}x{goal}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
