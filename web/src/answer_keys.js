// The answer key, lab5-key's own C++ compiled to WebAssembly (lab5_key.js
// defines createLab5Key): the keys of the entries, laid out as lab5-key
// writes them. The page hands the texts over and reads the layouts back as
// bytes, so that a download holds exactly the bytes lab5-key writes.
import { loadWasmModule, usableSeparator } from "./wasm_module.js";

let keyLoading = null;

function loadKey() {
    if (!keyLoading) {
        keyLoading = loadWasmModule("createLab5Key", "lab5-key-wasm").then((module) => ({ module }));
    }
    return keyLoading;
}

// The formats as the module numbers them.
const formats = { text: 0, tsv: 1, csv: 2 };

function pass(module, add, text) {
    const size = module.lengthBytesUTF8(text);
    const buffer = module._malloc(size + 1);
    try {
        module.stringToUTF8(text, buffer, size + 1);
        add(buffer, size);
    } finally {
        module._free(buffer);
    }
}

// Hands the bytes over in the module's memory, for the length of add.
function passBytes(module, bytes, add) {
    const buffer = module._malloc(Math.max(bytes.length, 1));
    try {
        module.HEAPU8.set(bytes, buffer);
        add(buffer, bytes.length);
    } finally {
        module._free(buffer);
    }
}

function resultBytes(module) {
    const start = module._Lab5KeyResult();
    return module.HEAPU8.slice(start, start + module._Lab5KeyResultLength());
}

function written(module, format, index) {
    module._Lab5KeyWrite(formats[format], index);
    return resultBytes(module);
}

const utf8 = new TextDecoder();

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

// The keys of the entries (00 to 99 when there are none), each made after
// the failed presses, with the separator the program takes for the
// separator's text (which it returns as separator): the text of each as
// lab5-key shows it for people, and all of them as lab5-key's tsv and csv
// bytes. A failed press that would have given a table makes no keys: the
// error is lab5-key's message.
//
// With a roster ({ name, bytes, columns }: the file's name and bytes, and
// the columns as lab5-key's --columns takes them, or "") its students
// replace the entries: each key is under the student's name, and every row
// that gave no student is one of the problems, told as lab5-key tells it.
// A roster that cannot be read makes no keys either.
export async function makeKeys(entries, failedPresses, separator, roster = null) {
    const { module } = await loadKey();
    module._Lab5KeyClear();
    for (const press of failedPresses) {
        pass(module, module._Lab5KeyAddFailedPress, press);
    }
    const problems = [];
    if (roster) {
        let count = -1;
        pass(module, (name, nameLength) => pass(module, (columns, columnsLength) => passBytes(
            module, roster.bytes, (bytes, length) => {
                count = module._Lab5KeyReadRoster(name, nameLength, bytes, length, columns, columnsLength);
            }), roster.columns), roster.name);
        if (count < 0) {
            return { error: utf8.decode(resultBytes(module)), problems };
        }
        for (let i = 0; i < count; ++i) {
            module._Lab5KeyRosterProblem(i);
            problems.push(utf8.decode(resultBytes(module)));
        }
    } else {
        for (const entry of entries) {
            pass(module, module._Lab5KeyAddEntry, entry);
        }
    }
    const used = usableSeparator(module, separator);
    const count = module._Lab5KeyMake(used.charCodeAt(0));
    if (count < 0) {
        return { error: utf8.decode(resultBytes(module)), problems };
    }
    const texts = [];
    for (let i = 0; i < count; ++i) {
        texts.push(utf8.decode(written(module, "text", i)));
    }
    return { texts, problems, separator: used, tsv: written(module, "tsv", -1), csv: written(module, "csv", -1) };
}
