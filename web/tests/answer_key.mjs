// The tables the answer key lab5-key prints, and for an entry that fails its
// message.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

import { compileLocale } from "./compiled_locale.mjs";
import { sourceDir } from "./page_fixture.mjs";

const keyProgram = process.env.LAB5_KEY || path.join(sourceDir, "build", "key", "lab5-key");

// The environment of a Russian teacher's terminal, whose lab5-key speaks
// Russian: the locale compiled once into a folder of the tests' own.
let russian = null;
export function russianEnvironment() {
    if (!russian) {
        const folder = mkdtempSync(path.join(os.tmpdir(), "lab5-key-russian-"));
        const locale = compileLocale(folder, "ru_RU");
        russian = { ...process.env, LOCPATH: folder, LANG: locale, LC_ALL: "", LC_MESSAGES: "", LANGUAGE: "" };
    }
    return russian;
}

export function hardEntries() {
    const text = readFileSync(path.join(sourceDir, "key", "reference", "hard_entries.txt"), "utf-8");
    return text.replace(/\n$/, "").split("\n");
}

// lab5-key's output in a format, as bytes. The separator null stands for the
// one of the regional settings that the environment names.
export function keyOutput(format, separator, entries, afterFailed = [], environment = process.env) {
    const args = ["--format", format, ...(separator === null ? [] : ["--separator", separator])];
    for (const failed of afterFailed) {
        args.push("--after-failed", failed);
    }
    // Status 1 says that an entry failed; its record says how.
    const run = spawnSync(keyProgram, [...args, "--", ...entries], { env: environment });
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`${keyProgram} failed: ${run.error || run.stderr}`);
    }
    return run.stdout;
}

function runKey(format, separator, entries, afterFailed, environment) {
    return keyOutput(format, separator, entries, afterFailed, environment).toString("utf-8");
}

// A tsv field as it was before lab5-key escaped it.
function unescaped(field) {
    return field.replace(/\\(.)/g, (escape, c) => ({ t: "\t", r: "\r", n: "\n" })[c] || c);
}

// lab5-key's records for the entries (00 to 99 when none are named), with
// the separator given, as a Map from entry to { rows } or { error }: the
// rows from its tsv output, and a failure's message as the key records it.
export function keyTables(separator, entries = [], afterFailed = [], environment = process.env) {
    const tables = new Map();
    for (const line of runKey("tsv", separator, entries, afterFailed, environment).replace(/\n$/, "").split("\n")) {
        const [entry, row, ...cells] = line.split("\t").map(unescaped);
        if (row === "error") {
            tables.set(entry, { error: cells[0] });
        } else if (row !== "n") {
            const table = tables.get(entry) || { rows: [] };
            table.rows[Number(row)] = cells;
            tables.set(entry, table);
        }
    }
    return tables;
}

// The environment of a user whose regional settings have the character as
// decimal point (English otherwise), compiled into a temporary folder.
export function environmentWithDecimalPoint(character) {
    const folder = mkdtempSync(path.join(os.tmpdir(), "lab5-locale-"));
    const locale = compileLocale(folder, "--decimal-point", character.codePointAt(0).toString(16));
    const environment = { ...process.env, LOCPATH: folder, LC_ALL: locale };
    delete environment.LC_NUMERIC;
    return environment;
}
