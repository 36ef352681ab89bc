// The answer key, lab5-key's own C++ compiled to WebAssembly, which runs in
// the page's worker (key_worker.js): the keys of the entries or of a
// roster's students, laid out as lab5-key writes them. The files to
// download are the bytes the module writes, exactly.
//
// The served page's worker is its own file; the single file carries the
// worker's script and the module as text (the elements lab5-key-worker and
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

// Asks the worker a question of a kind; calls hear with each answer.
function ask(kind, question, hear) {
    if (!worker) {
        worker = startWorker();
        worker.onmessage = ({ data: { id, ...answer } }) => {
            const listener = waiting.get(id);
            if (listener) {
                listener(answer);
            }
        };
    }
    const id = ++questions;
    waiting.set(id, hear);
    worker.postMessage({ id, kind, ...question });
    return id;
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

// Stops the making under way, if any: the worker drops it once a newer is
// asked for.
let stopMaking = () => {};

// The keys of the entries (00 to 99 when there are none), each made after
// the failed presses, with the separator the program takes for the
// separator's text, as they are made. Yields first { problems, total,
// labels, separator }, the separator taken, then { made, texts } for each
// part made: how many keys are made so far and, where there are at most
// textsUpTo keys, the text of each key of the part, in order, as lab5-key
// shows it for people (null otherwise: keyTexts gives them); the labels are
// those of its lines, for a narrow screen's layout of the keys' tables
// (keysOf). Returns { tsv, csv }: the keys as lab5-key's tsv and csv files,
// as blobs. A failed press that would have given a table makes no keys: it
// yields { error }, lab5-key's message, and ends.
//
// With a roster ({ name, bytes, columns }: the file's name and bytes, and
// the columns as lab5-key's --columns takes them, or "") its students
// replace the entries: each key is under the student's name, and every row
// that gave no student is one of the problems, told as lab5-key tells it.
// A roster that cannot be read yields { error, problems } and ends.
//
// The messages name the inputs of the columns and of the failed presses by
// inputNames ({ columns, failedPresses }), where lab5-key names its options.
// A making asked for later ends this one, which returns null.
export async function* makeKeys(entries, failedPresses, separator, roster, inputNames, textsUpTo) {
    stopMaking();
    const answers = [];
    let stopped = false, wake = () => {};
    const making = ask("make", { entries, failedPresses, separator, roster, inputNames, textsUpTo }, (answer) => {
        answers.push(answer);
        wake();
    });
    stopMaking = () => {
        stopped = true;
        waiting.delete(making);
        wake();
    };
    for (;;) {
        if (answers.length === 0 && !stopped) {
            await new Promise((resolve) => { wake = resolve; });
        }
        if (stopped) {
            return null;
        }
        const { tsv, csv, ...answer } = answers.shift();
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
// last asked for: { texts, tables }, each key's text as lab5-key shows it,
// and its table as lines of cells, under the labels of the lines, or null
// for a key that gives no table.
export function keysOf(indices) {
    return answerOf("keys", { indices });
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
