// The answer key, lab5-key's own C++ compiled to WebAssembly (lab5_key.js
// defines createLab5Key): the keys of the entries, laid out as lab5-key
// writes them. The page hands the texts over and reads the layouts back as
// bytes, so that a download holds exactly the bytes lab5-key writes.
import { lazyWasmModule, passText, usableSeparator } from "./wasm_module.js";
import { handWorkbookOver, WorkbookDamage } from "./workbook_parts.js";

const loadKey = lazyWasmModule("createLab5Key", "lab5-key-wasm");

// The formats as the module numbers them.
const formats = { text: 0, tsv: 1, csv: 2 };

// How long the keys are made and written at a stretch before the page gets
// its turn to draw them and to answer the teacher: well within the 200 ms
// after which a page feels frozen, with the drawing of the slice after it.
const sliceMilliseconds = 20;

// Hands the bytes over in the module's memory, for the length of add.
function passBytes(module, bytes, add) {
    const buffer = module._malloc(Math.max(bytes.length, 1));
    try {
        module.HEAPU8.set(bytes, buffer);
        return add(buffer, bytes.length);
    } finally {
        module._free(buffer);
    }
}

function resultBytes(module) {
    const start = module._Lab5KeyResult();
    return module.HEAPU8.slice(start, start + module._Lab5KeyResultLength());
}

// The keys first to first + count - 1, as lab5-key writes them in the format.
function written(module, format, first, count) {
    module._Lab5KeyWrite(formats[format], first, count);
    return resultBytes(module);
}

const utf8 = new TextDecoder();

// A key's cells as the module gives them, as lines of cells; null for a key
// that gives no table.
function keyCells(text) {
    return text ? text.slice(0, -1).split("\n").map((line) => line.split("\t").slice(1)) : null;
}

// A task of its own, after whatever the browser has waiting: drawing, input.
function nextTask() {
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(null);
    });
}

// The page's title and the explanation above the tables, as the printed key
// has them.
export async function keyHeading() {
    const { module } = await loadKey();
    return { title: module.UTF8ToString(module._Lab5KeyTitle()),
             explanation: module.UTF8ToString(module._Lab5KeyExplanation()) };
}

// The largest roster file lab5-key reads, in bytes.
export async function rosterSizeLimit() {
    const { module } = await loadKey();
    return module._Lab5KeyRosterSizeLimit();
}

// A text from outside, such as a file's name, as lab5-key shows it.
export async function shownText(text) {
    const { module } = await loadKey();
    passText(module, text, module._Lab5KeyShowText);
    return utf8.decode(resultBytes(module));
}

// Reads the roster ({ name, bytes, columns, sheet }) in the module as
// lab5-key reads it, a workbook's parts handed over from the browser's
// reading of its zip and XML: the number of its problems, or -1 where it
// cannot be read (the module's result says why).
async function readRoster(module, roster) {
    const count = passText(module, roster.name, (name, nameLength) => passText(
        module, roster.columns, (columns, columnsLength) => passText(
            module, roster.sheet, (sheet, sheetLength) => passBytes(module, roster.bytes, (bytes, length) =>
                module._Lab5KeyReadRoster(name, nameLength, bytes, length, columns, columnsLength, sheet,
                                          sheetLength)))));
    if (count !== -2) {
        return count;
    }
    let broken = { kind: -1, part: "" };
    try {
        await handWorkbookOver(roster.bytes, {
            entry: (name) => passText(module, name, module._Lab5KeyWorkbookEntry) === 1,
            part: (name, events) => passText(module, name, (part, partLength) => passText(
                module, events, (text, length) => module._Lab5KeyWorkbookPart(part, partLength, text, length))),
            breaks: (before, inflated, packed) => module._Lab5KeyInflatedDamage(before, inflated, packed),
        });
    } catch (error) {
        if (!(error instanceof WorkbookDamage)) {
            throw error;
        }
        broken = error;
    }
    return passText(module, broken.part, (part, length) => module._Lab5KeyReadWorkbook(broken.kind, part, length));
}

// The making under way: a newer one stops the one before, whose keys the
// module no longer holds.
let makingNow = 0;

// The keys of the entries (00 to 99 when there are none), each made after
// the failed presses, with the separator the program takes for the
// separator's text, a slice at a time. Yields first { problems, total,
// labels, separator }, the separator taken, then { texts, tables } for each slice:
// the text of each key as lab5-key shows it for people, and its table as
// lines of cells (null for a key that gives no table), under the labels of
// those lines, for a narrow screen. Returns { tsv, csv }: the keys as
// lab5-key's tsv and csv bytes, in parts, each key written once. A failed
// press that would have given a table makes no keys: it yields { error },
// lab5-key's message, and ends.
//
// With a roster ({ name, bytes, columns, sheet }: the file's name and
// bytes, the columns as lab5-key's --columns takes them, or "", and a
// workbook's sheet as --sheet takes it, or "" for the first) its students
// replace the entries: each key is under the student's name, and every row
// that gave no student is one of the problems, told as lab5-key tells it.
// A roster that cannot be read yields { error, problems } and ends.
//
// The messages name the inputs of the columns, the sheet and the failed
// presses by inputNames ({ columns, sheet, failedPresses }), where lab5-key
// names its options.
export async function* makeKeys(entries, failedPresses, separator, roster, inputNames) {
    const making = ++makingNow;
    const { module } = await loadKey();
    if (making !== makingNow) {
        return null;
    }
    module._Lab5KeyClear();
    passText(module, inputNames.columns, (columns, columnsLength) => passText(
        module, inputNames.sheet, (sheet, sheetLength) => passText(
            module, inputNames.failedPresses, (failed, failedLength) =>
                module._Lab5KeyNameInputs(columns, columnsLength, sheet, sheetLength, failed, failedLength))));
    for (const press of failedPresses) {
        passText(module, press, module._Lab5KeyAddFailedPress);
    }
    const problems = [];
    if (roster) {
        const count = await readRoster(module, roster);
        if (making !== makingNow) {
            return null;
        }
        if (count < 0) {
            yield { error: utf8.decode(resultBytes(module)), problems };
            return null;
        }
        for (let i = 0; i < count; ++i) {
            module._Lab5KeyRosterProblem(i);
            problems.push(utf8.decode(resultBytes(module)));
        }
    } else {
        for (const entry of entries) {
            passText(module, entry, module._Lab5KeyAddEntry);
        }
    }
    const used = usableSeparator(module, separator);
    const total = module._Lab5KeyMake(used.charCodeAt(0));
    if (total < 0) {
        yield { error: utf8.decode(resultBytes(module)), problems };
        return null;
    }
    module._Lab5KeyLineLabels();
    const labels = utf8.decode(resultBytes(module)).slice(0, -1).split("\n");
    yield { problems, total, labels, separator: used };
    const tsv = [], csv = [];
    for (let made = 0; made < total;) {
        await nextTask();
        if (making !== makingNow) {
            return null;
        }
        const first = made;
        const texts = [], tables = [];
        for (const start = performance.now(); made < total && performance.now() - start < sliceMilliseconds;) {
            made = module._Lab5KeyMakeNext(1);
            if (made < 0) {
                yield { error: utf8.decode(resultBytes(module)) };
                return null;
            }
            texts.push(utf8.decode(written(module, "text", made - 1, 1)));
            module._Lab5KeyCells(made - 1);
            tables.push(keyCells(utf8.decode(resultBytes(module))));
        }
        tsv.push(written(module, "tsv", first, made - first));
        csv.push(written(module, "csv", first, made - first));
        yield { texts, tables };
    }
    return { tsv, csv };
}
