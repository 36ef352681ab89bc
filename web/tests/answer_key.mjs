// The tables the answer key lab5-key prints, read from its tsv output, and
// the error box's message for an entry that fails.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

import { SourceDir } from "./page_fixture.mjs";

const Key = process.env.LAB5_KEY || path.join(SourceDir, "build", "key", "lab5-key");

export function HardEntries() {
    const text = readFileSync(path.join(SourceDir, "key", "tests", "reference", "hard_entries.txt"), "utf-8");
    return text.replace(/\n$/, "").split("\n");
}

// lab5-key's records for the entries (00 to 99 when none are named), with
// the separator given (null: the one of the regional settings that the
// environment names), as a Map from entry to { rows } or { error }.
export function KeyTables(separator, entries = [], afterFailed = [], environment = process.env) {
    const args = ["--format", "tsv", ...(separator === null ? [] : ["--separator", separator])];
    for (const failed of afterFailed) {
        args.push("--after-failed", failed);
    }
    // Status 1 says that an entry failed; its record says how.
    const run = spawnSync(Key, [...args, "--", ...entries], { encoding: "utf-8", env: environment });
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
// after the full stop in the code table.
export function ErrorBoxMessage(message) {
    return message !== "" && message.charCodeAt(message.length - 1) > 0x2e ? message + "." : message;
}

// The environment of a user whose regional settings have the character as
// decimal point (English otherwise): a locale compiled with localedef into a
// temporary folder.
export function EnvironmentWithDecimalPoint(character) {
    const folder = mkdtempSync(path.join(os.tmpdir(), "lab5-locale-"));
    const code = character.codePointAt(0).toString(16).toUpperCase().padStart(4, "0");
    const categories = ["LC_CTYPE", "LC_COLLATE", "LC_TIME", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER", "LC_NAME",
                        "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"];
    const source = categories.map((category) => `${category}\ncopy "en_US"\nEND ${category}\n`).join("")
        + `LC_NUMERIC\ndecimal_point "<U${code}>"\nthousands_sep ""\ngrouping -1\nEND LC_NUMERIC\n`;
    writeFileSync(path.join(folder, "source"), source);
    const run = spawnSync("localedef", ["-i", path.join(folder, "source"), "-f", "UTF-8",
                                        path.join(folder, "point.UTF-8")], { encoding: "utf-8" });
    if (run.status !== 0) {
        throw new Error(`localedef failed: ${run.error || run.stderr}`);
    }
    const environment = { ...process.env, LOCPATH: folder, LC_ALL: "point.UTF-8" };
    delete environment.LC_NUMERIC;
    return environment;
}
