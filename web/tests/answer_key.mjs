// The tables the answer key lab5-key prints, read from its tsv output, and
// the error box's message for an entry that fails.
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";

import { SourceDir } from "./page_fixture.mjs";

const Key = process.env.LAB5_KEY || path.join(SourceDir, "build", "key", "lab5-key");

export function HardEntries() {
    const text = readFileSync(path.join(SourceDir, "key", "tests", "reference", "hard_entries.txt"), "utf-8");
    return text.replace(/\n$/, "").split("\n");
}

// lab5-key's records for the entries (00 to 99 when none are named), with
// the separator given, as a Map from entry to { rows } or { error }.
export function KeyTables(separator, entries = [], afterFailed = []) {
    const args = ["--format", "tsv", "--separator", separator];
    for (const failed of afterFailed) {
        args.push("--after-failed", failed);
    }
    // Status 1 says that an entry failed; its record says how.
    const run = spawnSync(Key, [...args, "--", ...entries], { encoding: "utf-8" });
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`${Key} failed: ${run.error || run.stderr}`);
    }
    const output = run.stdout;
    const tables = new Map();
    for (const line of output.replace(/\n$/, "").split("\n")) {
        const [entry, row, ...cells] = line.split("\t");
        if (row === "error") {
            tables.set(entry, { error: cells.join("\t") });
        } else if (row !== "n") {
            const table = tables.get(entry) || { rows: [] };
            table.rows[Number(row)] = cells;
            tables.set(entry, table);
        }
    }
    return tables;
}

// The error box adds a full stop to a message whose last character comes
// after the full stop in the code table, and shows the student's text, the
// part between the quotes, isolated from the program's words: first strong
// isolate before it, pop directional isolate after it.
export function ErrorBoxMessage(message) {
    const stopped = message !== "" && message.charCodeAt(message.length - 1) > 0x2e ? message + "." : message;
    const quoted = /^'(.*)('[^']*)$/s.exec(stopped);
    return quoted ? `'\u2068${quoted[1]}\u2069${quoted[2]}` : stopped;
}
