// Loads a WebAssembly module of the program's C++ through its factory
// (createLab5Table in lab5_table.js). The single-file page carries the
// module inline, as base64 text in the element named inlineId; the served
// page's factory fetches its .wasm file.
function loadWasmModule(factory, inlineId) {
    const options = {};
    const inline = document.getElementById(inlineId);
    if (inline) {
        const bytes = atob(inline.textContent.trim());
        options.wasmBinary = new Uint8Array(bytes.length);
        for (let i = 0; i < bytes.length; ++i) {
            options.wasmBinary[i] = bytes.charCodeAt(i);
        }
    }
    return globalThis[factory](options);
}

// A page's loader of one module: the first call starts loading it, and
// every call gives the same { module } (the module itself is a thenable,
// which a promise would wait on rather than give). Once loaded, the module
// is also the loader's loaded, for what must answer at once (null before).
export function lazyWasmModule(factory, inlineId) {
    let loading = null;
    const load = () => {
        if (!loading) {
            loading = loadWasmModule(factory, inlineId).then((module) => {
                load.loaded = module;
                return { module };
            });
        }
        return loading;
    };
    load.loaded = null;
    return load;
}

// Hands the text over in the module's memory, as UTF-8 with a NUL after it,
// for the length of use(buffer, size); gives what use gives.
export function passText(module, text, use) {
    const size = module.lengthBytesUTF8(text);
    const buffer = module._malloc(size + 1);
    try {
        module.stringToUTF8(text, buffer, size + 1);
        return use(buffer, size);
    } finally {
        module._free(buffer);
    }
}

// The separator the program takes for a separator's text (the browser's, or
// one a teacher chose): the text where it can stand in a number's text, "."
// otherwise, by the rule of the module's C++.
export function usableSeparator(module, text) {
    return passText(module, text, (buffer, size) => String.fromCharCode(module._Lab5DecimalSeparator(buffer, size)));
}
