// The tables the answer key lab5-key prints, and for an entry that fails the
// error box's message, as the key prints it for people.
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";

import { SourceDir } from "./page_fixture.mjs";

const Key = process.env.LAB5_KEY || path.join(SourceDir, "build", "key", "lab5-key");

export function HardEntries() {
    const text = readFileSync(path.join(SourceDir, "key", "tests", "reference", "hard_entries.txt"), "utf-8");
    return text.replace(/\n$/, "").split("\n");
}

function RunKey(format, separator, entries, afterFailed) {
    const args = ["--format", format, "--separator", separator];
    for (const failed of afterFailed) {
        args.push("--after-failed", failed);
    }
    // Status 1 says that an entry failed; its record says how.
    const run = spawnSync(Key, [...args, "--", ...entries], { encoding: "utf-8" });
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`${Key} failed: ${run.error || run.stderr}`);
    }
    return run.stdout;
}

// A tsv field as it was before lab5-key escaped it.
function Unescaped(field) {
    return field.replace(/\\(.)/g, (escape, c) => ({ t: "\t", r: "\r", n: "\n" })[c] || c);
}

// lab5-key's records for the entries (00 to 99 when none are named), with
// the separator given, as a Map from entry to { rows } or { error }: the
// rows from its tsv output, and a failure's message as the error box shows
// it, from its text output, which is written for people as the box is.
export function KeyTables(separator, entries = [], afterFailed = []) {
    const tables = new Map();
    const failed = [];
    for (const line of RunKey("tsv", separator, entries, afterFailed).replace(/\n$/, "").split("\n")) {
        const [entry, row, ...cells] = line.split("\t").map(Unescaped);
        if (row === "error") {
            tables.set(entry, {});
            failed.push(entry);
        } else if (row !== "n") {
            const table = tables.get(entry) || { rows: [] };
            table.rows[Number(row)] = cells;
            tables.set(entry, table);
        }
    }
    if (failed.length > 0) {
        const shown = RunKey("text", separator, entries, afterFailed).split("\n")
            .filter((line) => line.startsWith("  ошибка: ")).map((line) => line.slice("  ошибка: ".length));
        if (shown.length !== failed.length) {
            throw new Error(`${Key}: ${failed.length} failed entries in tsv, ${shown.length} in text`);
        }
        failed.forEach((entry, i) => { tables.get(entry).error = shown[i]; });
    }
    return tables;
}
