// The answer key, lab5-key's own C++ compiled to WebAssembly (lab5_key.js
// defines createLab5Key): the keys of the entries, laid out as lab5-key
// writes them. The page hands the texts over and reads the layouts back as
// bytes, so that a download holds exactly the bytes lab5-key writes.
import { loadWasmModule } from "./wasm_module.js";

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

// The keys of the entries (00 to 99 when there are none), each made after
// the failed presses, with the decimal separator: the text of each as
// lab5-key shows it for people, and all of them as lab5-key's tsv and csv
// bytes. A failed press that would have given a table makes no keys: the
// error is lab5-key's message.
export async function makeKeys(entries, failedPresses, separator) {
    const { module } = await loadKey();
    module._Lab5KeyClear();
    for (const entry of entries) {
        pass(module, module._Lab5KeyAddEntry, entry);
    }
    for (const press of failedPresses) {
        pass(module, module._Lab5KeyAddFailedPress, press);
    }
    const count = module._Lab5KeyMake(separator.charCodeAt(0));
    if (count < 0) {
        return { error: utf8.decode(resultBytes(module)) };
    }
    const texts = [];
    for (let i = 0; i < count; ++i) {
        texts.push(utf8.decode(written(module, "text", i)));
    }
    return { texts, tsv: written(module, "tsv", -1), csv: written(module, "csv", -1) };
}
