// The answer key, lab5-key's own C++ compiled to WebAssembly, which runs in
// the page's worker (key_worker.js): the keys of the entries or of a
// roster's students, laid out as lab5-key writes them. The files to
// download are the bytes the module writes, exactly. A workbook's zip and
// XML are read here, where the browser's XML parser is (a worker has none),
// its parts handed to the module in the worker.
import { nextTask } from "./next_task.js";
import { handWorkbookOver, WorkbookDamage } from "./workbook_parts.js";

// The served page's worker is its own file; the single file carries the
// worker's script and the module as text (the elements key-worker and
// lab5-key-wasm), from which the worker is made in the page.
function startWorker() {
    const script = document.getElementById("key-worker");
    const worker = script
        ? new Worker(URL.createObjectURL(new Blob([script.textContent], { type: "text/javascript" })))
        : new Worker("key_worker.js");
    const inline = document.getElementById("lab5-key-wasm");
    worker.postMessage({ kind: "load", wasmBase64: inline ? inline.textContent.trim() : null });
    return worker;
}

let worker = null;
let questions = 0;
// What each question asked is waiting for: the answers to it, in order.
const waiting = new Map();

// Hands the worker a message, with the buffers it takes over.
function post(message, transfer = []) {
    if (!worker) {
        worker = startWorker();
        worker.onmessage = ({ data: { id, ...answer } }) => {
            const listener = waiting.get(id);
            if (listener) {
                listener(answer);
            }
        };
    }
    worker.postMessage(message, transfer);
}

// Asks the worker a question of a kind; calls hear with each answer.
function ask(kind, question, hear) {
    const id = ++questions;
    waiting.set(id, hear);
    post({ id, kind, ...question });
    return id;
}

// How much of a roster's bytes is handed to the worker at a time: each part
// is copied in a task of its own, however large the file.
const rosterPartBytes = 1024 * 1024;
let rostersSent = 0;

// Hands the roster's bytes to the worker in parts; resolves with the number
// the worker knows them by, or null once stopped() says so.
async function sendRoster(bytes, stopped) {
    const sending = ++rostersSent;
    for (let start = 0; start < bytes.length; start += rosterPartBytes) {
        if (start > 0) {
            await nextTask();
            if (stopped()) {
                return null;
            }
        }
        const part = bytes.slice(start, start + rosterPartBytes);
        post({ kind: "rosterPart", sending, bytes: part }, [part.buffer]);
    }
    return sending;
}

// A question with one answer.
function answerOf(kind, question = {}) {
    return new Promise((resolve) => {
        const id = ask(kind, question, (answer) => {
            waiting.delete(id);
            resolve(answer);
        });
    });
}

// The largest roster file lab5-key reads, in bytes.
export async function rosterSizeLimit() {
    return (await answerOf("sizeLimit")).limit;
}

// A text from outside, such as a file's name, as lab5-key shows it.
export async function shownText(text) {
    return (await answerOf("shownText", { text })).text;
}

// Reads the workbook in bytes, the roster of the making asked as making,
// for the module in the worker: the module says which of its parts it
// wants and whether their unpacking breaks its bounds, is handed each part
// as its events, and then reads the sheet from them, or tells the damage
// met here. Stops once stopped() says so; the worker then has a newer
// making, and answers this one's questions without its module.
async function readWorkbook(making, bytes, stopped) {
    const stop = new Error("a newer making was asked for");
    const asked = async (kind, question) => {
        const answer = await answerOf(kind, { making, ...question });
        if (stopped()) {
            throw stop;
        }
        return answer;
    };
    let broken = { kind: -1, part: "" };
    try {
        await handWorkbookOver(bytes, {
            entry: async (name) => (await asked("workbookEntry", { name })).wanted,
            part: (name, events) => post({ kind: "workbookPart", making, name, events }),
            breaks: async (before, inflated, packed) =>
                (await asked("inflatedDamage", { before, inflated, packed })).damage,
        });
    } catch (error) {
        if (error === stop) {
            return;
        }
        if (!(error instanceof WorkbookDamage)) {
            throw error;
        }
        broken = error;
    }
    if (!stopped()) {
        post({ kind: "workbookRead", making, damage: broken.kind, part: broken.part });
    }
}

// Stops the making under way, if any: the worker drops it once a newer is
// asked for.
let stopMaking = () => {};

// The keys of the inputs, as keyInputs gives them: of the entries (00 to
// 99 when there are none), each made after the failed presses, with the
// separator the program takes for the separator's text ("" for the
// language's), as they are made.
// Yields first { problems, total, labels, separator, sheet }, the separator
// taken, then { made, texts } for each part made: how many keys are made so
// far and, for at most sheet.keys keys from a roster of at most
// sheet.rosterBytes bytes, or none (then sheet is true), the text of each
// key of the part, in order, as lab5-key shows it for people (null
// otherwise: keyTexts gives them); the labels are those of its lines, for a
// narrow screen's layout of the keys' tables (keysOf). Returns { tsv, csv }: the keys as
// lab5-key's tsv and csv files, as blobs. A failed press that would have
// given a table makes no keys: it yields { error }, lab5-key's message, and
// ends.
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
// A making asked for later ends this one, which returns null.
export async function* makeKeys({ entries, failedPresses, separator, language, roster, inputNames }, sheet) {
    stopMaking();
    const answers = [];
    let stopped = false, making = null, wake = () => {};
    stopMaking = () => {
        stopped = true;
        waiting.delete(making);
        wake();
    };
    const sent = roster && { name: roster.name, columns: roster.columns, sheet: roster.sheet,
                             sending: await sendRoster(roster.bytes, () => stopped) };
    if (stopped) {
        return null;
    }
    const question = { entries, failedPresses, separator, language, roster: sent, inputNames, sheet };
    making = ask("make", question, (answer) => {
        answers.push(answer);
        wake();
    });
    for (;;) {
        if (answers.length === 0 && !stopped) {
            await new Promise((resolve) => { wake = resolve; });
        }
        if (stopped) {
            return null;
        }
        const { tsv, csv, workbook, ...answer } = answers.shift();
        if (workbook) {
            await readWorkbook(making, roster.bytes, () => stopped);
            continue;
        }
        yield answer;
        if (answer.error !== undefined) {
            return null;
        }
        if (tsv) {
            waiting.delete(making);
            return { tsv, csv };
        }
    }
}

// The keys of these numbers (from 0, in the order made), of the making
// last asked for, each as { heading, headingLength, rest, cells }: lab5-key's
// text of it, its first line apart, without the line break, cut to at most
// headingLength characters (headingLength its length whole) and the lines
// after it, and its table as lines of cells, under the labels of the lines,
// or null for a key that gives no table.
export async function keysOf(indices, headingLength) {
    return (await answerOf("keys", { indices, headingLength })).keys;
}

// The texts of the keys first to first + count - 1, as lab5-key shows them.
export async function keyTexts(first, count) {
    return (await answerOf("texts", { first, count })).texts;
}

// The numbers of the keys whose first line (the entry, or the student's
// name and record-book number) holds the text, case aside and ё as е.
export async function findKeys(text) {
    return (await answerOf("find", { text })).found;
}
