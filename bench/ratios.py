#!/usr/bin/env python3
"""Prints, for each conversion, the C library's time divided by lab5's, and
for each operation of the extended real, its time divided by the x87's.

Reads Google Benchmark's JSON (a file named on the command line, or standard
input). Benchmarks are named "<conversion>/lab5" and "<conversion>/libc", or
"<operation>/Extended" and "<operation>/x87". With repetitions the medians
are compared, otherwise the single runs.
"""
import json
import sys


def main() -> int:
    source = open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin
    runs = json.load(source)["benchmarks"]
    medians = [r for r in runs if r.get("aggregate_name") == "median"]
    chosen = medians or [r for r in runs if r.get("run_type", "iteration") == "iteration"]

    # Time of one conversion (one generation for GenerateTrials, one operation
    # for the extended real), from the CPU time, which other processes on the
    # machine disturb least.
    times = {}
    for run in chosen:
        name, _, side = run.get("run_name", run["name"]).rpartition("/")
        times.setdefault(name, {})[side] = 1e9 / run["items_per_second"]

    print(f"{'ns per call':<24}{'lab5':>9}{'libc':>9}{'libc/lab5':>11}")
    for conversion, sides in sorted(times.items()):
        if "lab5" in sides and "libc" in sides:
            ratio = sides["libc"] / sides["lab5"]
            goal = "" if ratio >= 2 else "  (below the 2x goal)"
            print(f"{conversion:<24}{sides['lab5']:>9.1f}{sides['libc']:>9.1f}"
                  f"{ratio:>10.2f}x{goal}")

    print(f"\n{'ns per operation':<24}{'Extended':>9}{'x87':>9}{'Ext./x87':>11}")
    for operation, sides in sorted(times.items()):
        if "Extended" in sides and "x87" in sides:
            ratio = sides["Extended"] / sides["x87"]
            print(f"{operation:<24}{sides['Extended']:>9.2f}{sides['x87']:>9.2f}{ratio:>10.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
