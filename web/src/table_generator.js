import { lazyWasmModule, passText, usableSeparator } from "./wasm_module.js";

// The trial generator, the desktop program's own C++ compiled to WebAssembly.
const loadGenerator = lazyWasmModule("createLab5Table", "lab5-table-wasm");

export function startLoadingGenerator() {
    loadGenerator();
}

// The block of cell texts as the desktop program copies it, { text, html },
// by the module's C++; null while the module is not loaded (no press yet
// has shown the table).
export function copiedCells(block) {
    const module = loadGenerator.loaded;
    if (module === null) {
        return null;
    }
    module._Lab5CopyClear();
    for (const row of block) {
        module._Lab5CopyRow();
        for (const text of row) {
            passText(module, text, module._Lab5CopyCell);
        }
    }
    return { text: module.UTF8ToString(module._Lab5CopiedText()), html: module.UTF8ToString(module._Lab5CopiedHtml()) };
}

// The cell [column, row] that the key named (as keyboard events name it)
// makes current after [column, row], by the module's C++; null for a key
// that moves nothing, or while the module is not loaded.
export function movedCell(key, [column, row]) {
    const module = loadGenerator.loaded;
    if (module === null) {
        return null;
    }
    const moved = passText(module, key, (buffer, size) => module._Lab5MovedCell(buffer, size, column, row));
    return moved < 0 ? null : [moved >> 8, moved & 0xff];
}

// The state of the desktop program's sequence right after start-up.
export async function initialSequenceState() {
    const { module } = await loadGenerator();
    return module._Lab5InitialState() >>> 0;
}

// One press, with the separator the program takes for separatorText: the
// cells written, in order, as { column, row, text }; the error box's text
// when it failed (null otherwise); the sequence's new state.
export async function generateTable(text, state, separatorText) {
    const { module } = await loadGenerator();
    const separator = usableSeparator(module, separatorText);
    return passText(module, text, (buffer, size) => {
        const count = module._Lab5Generate(buffer, size, state, separator.charCodeAt(0));
        const cells = [];
        for (let i = 0; i < count; ++i) {
            cells.push({ column: module._Lab5CellColumn(i), row: module._Lab5CellRow(i),
                         text: module.UTF8ToString(module._Lab5CellText(i)) });
        }
        return { cells, failure: module._Lab5Failed() ? module.UTF8ToString(module._Lab5Failure()) : null,
                 state: module._Lab5StateAfter() >>> 0 };
    });
}
