// Locales for the tests, compiled into a folder of the tests' own by
// test_support/compile-locale, as the C++ and CMake tests compile theirs:
// the machine's own locales may lack them. Returns the locale's name.
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";

const script = fileURLToPath(new URL("../../test_support/compile-locale", import.meta.url));

export function compileLocale(folder, ...source) {
    const run = spawnSync("bash", [script, folder, ...source], { encoding: "utf-8" });
    if (run.status !== 0) {
        throw new Error(`compile-locale ${source.join(" ")} failed: ${run.error || run.stderr}`);
    }
    return run.stdout.trim();
}
