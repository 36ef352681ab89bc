// The key page's worker: lab5-key's own C++ compiled to WebAssembly
// (lab5_key.js defines createLab5Key) reads the roster and makes and writes
// the keys here, off the thread that draws the page and answers the teacher,
// however long the roster or its fields; a workbook's parts are read from
// its zip and XML by the page, which has the browser's XML parser, and
// handed over here. The keys stay in the module's memory; the page asks
// for the texts of those it shows (answer_keys.js says what it asks and
// what it is given).
import { separatorTextOf } from "./decimal_separator.js";
import { nextTask } from "./next_task.js";
import { passText, usableSeparator } from "./wasm_module.js";

// The formats as the module numbers them.
const formats = { text: 0, tsv: 1, csv: 2 };

// How long keys are made at a stretch before they are handed to the page,
// and the worker looks whether a newer making has been asked for.
const sliceMilliseconds = 50;

const utf8 = new TextDecoder();

// The module, loaded once the page has said where its WebAssembly is.
let loaded = null;

function loadKey(wasmBase64) {
    const options = {};
    if (wasmBase64) {
        const bytes = atob(wasmBase64);
        options.wasmBinary = new Uint8Array(bytes.length);
        for (let i = 0; i < bytes.length; ++i) {
            options.wasmBinary[i] = bytes.charCodeAt(i);
        }
    }
    // The module is a thenable: wrapped, so that awaiting gives the module.
    return globalThis.createLab5Key(options).then((module) => ({ module }));
}

// The roster's bytes as the page hands them over, in parts, under the
// number of their sending.
let roster = { sending: 0, parts: [] };

// Hands the roster's bytes over in the module's memory, for the length of
// add; they are not kept here.
function passRoster(module, sending, add) {
    const { parts } = roster.sending === sending ? roster : { parts: [] };
    roster = { sending: 0, parts: [] };
    const length = parts.reduce((sum, part) => sum + part.length, 0);
    const buffer = module._malloc(Math.max(length, 1));
    try {
        let at = buffer;
        for (const part of parts) {
            module.HEAPU8.set(part, at);
            at += part.length;
        }
        return add(buffer, length);
    } finally {
        module._free(buffer);
    }
}

function resultBytes(module) {
    const start = module._Lab5KeyResult();
    return module.HEAPU8.slice(start, start + module._Lab5KeyResultLength());
}

const resultText = (module) => utf8.decode(resultBytes(module));

// The keys first to first + count - 1, as lab5-key writes them in the format.
function written(module, format, first, count) {
    module._Lab5KeyWrite(formats[format], first, count);
    return resultBytes(module);
}

// The first line of the text written last, decoded on its own: a slice of
// the whole text would keep all of it.
function firstLine(module) {
    const start = module._Lab5KeyResult();
    const bytes = module.HEAPU8.subarray(start, start + module._Lab5KeyResultLength());
    const end = bytes.indexOf(0x0a);
    return utf8.decode(end < 0 ? bytes : bytes.subarray(0, end));
}

// A key's cells as the module gives them, as lines of cells; null for a key
// that gives no table.
function keyCells(module, index) {
    module._Lab5KeyCells(index);
    const text = resultText(module);
    return text ? text.slice(0, -1).split("\n").map((line) => line.split("\t").slice(1)) : null;
}

// The making under way, and the first line of each key it has made, which
// the search looks through.
let makingNow = 0;
let headings = [];

// The folded form in which a search and the headings are compared: case
// aside, and ё as е, as a teacher may type a name.
const folded = (text) => text.toLocaleLowerCase("ru").replaceAll("ё", "е");

// The making whose roster is a workbook that the page is reading, as
// { making, module, done }: the number the page asked the making by, the
// module to hand the parts to, and what is called with the damage the page
// met, once it has read the workbook, or with null when a newer making is
// asked for.
let reading = null;

// Reads the roster, a workbook (the module's Lab5KeyReadRoster has returned
// -2), from the parts that the page's reading of its zip and XML hands over
// (workbookEntry, inflatedDamage, workbookPart and workbookRead below): as
// Lab5KeyReadRoster returns, or null once a newer making is asked for.
async function readWorkbook(module, making, reply) {
    const broken = await new Promise((done) => {
        reading = { making, module, done };
        reply({ workbook: true });
    });
    return broken && passText(module, broken.part, (part, length) =>
        module._Lab5KeyReadWorkbook(broken.damage, part, length));
}

// The module, while the page reads the workbook of the making asked as
// making, or null.
const readingModule = (making) => (reading && reading.making === making ? reading.module : null);

async function make(reply, { entries, failedPresses, separator, language, roster: sent, inputNames, sheet }, id) {
    const making = ++makingNow;
    if (reading) {
        reading.done(null);
        reading = null;
    }
    const { module } = await loaded;
    if (making !== makingNow) {
        return;
    }
    headings = [];
    module._Lab5KeyClear();
    passText(module, inputNames.columns, (columns, columnsLength) => passText(
        module, inputNames.sheet, (sheetInput, sheetInputLength) => passText(
            module, inputNames.failedPresses, (failed, failedLength) => module._Lab5KeyNameInputs(
                columns, columnsLength, sheetInput, sheetInputLength, failed, failedLength))));
    for (const press of failedPresses) {
        passText(module, press, module._Lab5KeyAddFailedPress);
    }
    const problems = [];
    const rosterLength = sent && roster.sending === sent.sending
        ? roster.parts.reduce((sum, part) => sum + part.length, 0) : 0;
    if (sent) {
        let count = passText(module, sent.name, (name, nameLength) => passText(
            module, sent.columns, (columns, columnsLength) => passText(
                module, sent.sheet, (sheetName, sheetNameLength) => passRoster(
                    module, sent.sending, (bytes, length) => module._Lab5KeyReadRoster(
                        name, nameLength, bytes, length, columns, columnsLength, sheetName, sheetNameLength)))));
        if (count === -2) {
            count = await readWorkbook(module, id, reply);
            if (making !== makingNow) {
                return;
            }
        }
        if (count < 0) {
            reply({ error: resultText(module), problems });
            return;
        }
        for (let i = 0; i < count; ++i) {
            module._Lab5KeyRosterProblem(i);
            problems.push(resultText(module));
        }
    } else {
        for (const entry of entries) {
            passText(module, entry, module._Lab5KeyAddEntry);
        }
    }
    const used = usableSeparator(module, separator || separatorTextOf(language));
    const total = module._Lab5KeyMake(used.charCodeAt(0));
    if (total < 0) {
        reply({ error: resultText(module), problems });
        return;
    }
    module._Lab5KeyLineLabels();
    const labels = resultText(module).slice(0, -1).split("\n");
    const withTexts = total <= sheet.keys && rosterLength <= sheet.rosterBytes;
    reply({ problems, total, labels, separator: used, sheet: withTexts });
    const tsv = [], csv = [];
    for (let made = 0; made < total;) {
        await nextTask();
        if (making !== makingNow) {
            return;
        }
        const first = made;
        const texts = [];
        for (const start = performance.now(); made < total && performance.now() - start < sliceMilliseconds;) {
            made = module._Lab5KeyMakeNext(1);
            if (made < 0) {
                reply({ error: resultText(module) });
                return;
            }
            module._Lab5KeyWrite(formats.text, made - 1, 1);
            headings.push(firstLine(module));
            if (withTexts) {
                texts.push(resultText(module));
            }
        }
        // The files' parts are kept by the browser, not in this worker.
        tsv.push(new Blob([written(module, "tsv", first, made - first)]));
        csv.push(new Blob([written(module, "csv", first, made - first)]));
        const part = { made, texts: withTexts ? texts : null };
        reply(made < total ? part : { ...part, tsv: new Blob(tsv), csv: new Blob(csv) });
    }
}

// What the page asks of the worker, by the kind of its question; each
// answers with what it gives, a making with several answers.
const answers = {
    load: (reply, { wasmBase64 }) => {
        loaded = loadKey(wasmBase64);
    },
    sizeLimit: async (reply) => {
        const { module } = await loaded;
        reply({ limit: module._Lab5KeyRosterSizeLimit() });
    },
    shownText: async (reply, { text }) => {
        const { module } = await loaded;
        passText(module, text, module._Lab5KeyShowText);
        reply({ text: resultText(module) });
    },
    rosterPart: (reply, { sending, bytes }) => {
        if (roster.sending !== sending) {
            roster = { sending, parts: [] };
        }
        roster.parts.push(bytes);
    },
    make,
    // A workbook's entry by its name, each of them: whether the module wants
    // the part unpacked and handed over.
    workbookEntry: (reply, { making, name }) => {
        const module = readingModule(making);
        reply({ wanted: module !== null && passText(module, name, module._Lab5KeyWorkbookEntry) === 1 });
    },
    // Which of the module's bounds the parts unpacked so far break, or -1.
    inflatedDamage: (reply, { making, before, inflated, packed }) => {
        const module = readingModule(making);
        reply({ damage: module ? module._Lab5KeyInflatedDamage(before, inflated, packed) : -1 });
    },
    // A part wanted, as its XML's events.
    workbookPart: (reply, { making, name, events }) => {
        const module = readingModule(making);
        if (module) {
            passText(module, name, (part, partLength) => passText(
                module, events, (text, length) => module._Lab5KeyWorkbookPart(part, partLength, text, length)));
        }
    },
    // The page has read the workbook, meeting the damage (-1 for none) in
    // the part.
    workbookRead: (reply, { making, damage, part }) => {
        if (readingModule(making)) {
            const { done } = reading;
            reading = null;
            done({ damage, part });
        }
    },
    // The keys of these numbers, as made so far, as answer_keys.js's keysOf
    // gives them.
    keys: async (reply, { indices, headingLength }) => {
        const { module } = await loaded;
        reply({ keys: indices.filter((index) => index < headings.length).map((index) => {
            const text = utf8.decode(written(module, "text", index, 1));
            const lineEnd = text.indexOf("\n");
            return { heading: text.slice(0, Math.min(lineEnd, headingLength)), headingLength: lineEnd,
                     rest: text.slice(lineEnd + 1), cells: keyCells(module, index) };
        }) });
    },
    // The texts of the keys first to first + count - 1, as lab5-key shows
    // them.
    texts: async (reply, { first, count }) => {
        const { module } = await loaded;
        const texts = [];
        for (let index = first; index < Math.min(first + count, headings.length); ++index) {
            texts.push(utf8.decode(written(module, "text", index, 1)));
        }
        reply({ texts });
    },
    // The numbers of the keys made whose first line holds the text.
    find: (reply, { text }) => {
        const wanted = folded(text);
        const found = [];
        headings.forEach((heading, index) => {
            if (folded(heading).includes(wanted)) {
                found.push(index);
            }
        });
        reply({ found: Int32Array.from(found) });
    },
};

self.onmessage = ({ data: { id, kind, ...question } }) => {
    answers[kind]((answer) => self.postMessage({ id, ...answer }), question, id);
};
