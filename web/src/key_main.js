import { keyHeading, makeKeys } from "./answer_keys.js";
import { browserDecimalSeparator, followLanguageChanges } from "./decimal_separator.js";
import { downloadBytes } from "./download.js";

// The teacher's inputs, as lab5-key takes them on its command line. The
// entries are separated by spaces and line breaks; each failed press is a
// line of its own, as typed (a press with no text fails without drawing, so
// an empty line stands for nothing).
function keyInputs() {
    const chosen = document.getElementById("key-separator").value;
    return {
        entries: document.getElementById("key-entries").value.split(/\s+/).filter(Boolean),
        failedPresses: document.getElementById("key-failed").value.split("\n").filter(Boolean),
        separator: chosen || browserDecimalSeparator(),
    };
}

// The last keys made, for the downloads.
let keys = null;

function showKeys(texts) {
    const tables = document.getElementById("key-tables");
    tables.replaceChildren(...texts.map((text) => {
        const entry = document.createElement("pre");
        entry.className = "key-entry";
        entry.textContent = text;
        return entry;
    }));
}

async function showKeysOfInputs() {
    const tables = document.getElementById("key-tables");
    const message = document.getElementById("key-message");
    tables.setAttribute("aria-busy", "true");
    const { entries, failedPresses, separator } = keyInputs();
    const made = await makeKeys(entries, failedPresses, separator);
    if (made.error) {
        keys = null;
        showKeys([]);
        message.textContent = "Ключ не составлен: " + made.error;
    } else {
        keys = made;
        showKeys(made.texts);
        message.textContent = `Номеров в ключе: ${made.texts.length}, десятичный разделитель «${separator}».`;
    }
    tables.setAttribute("aria-busy", "false");
}

function download(format, type) {
    if (keys) {
        downloadBytes(keys[format], type, `lab5-key.${format}`);
    }
}

// The controls answer at once; a key made before the module has loaded
// waits for it.
async function start() {
    document.getElementById("key-form").addEventListener("submit", (event) => {
        event.preventDefault();
        showKeysOfInputs();
    });
    document.getElementById("key-print").addEventListener("click", () => window.print());
    document.getElementById("key-tsv").addEventListener("click",
                                                        () => download("tsv", "text/tab-separated-values"));
    document.getElementById("key-csv").addEventListener("click", () => download("csv", "text/csv"));
    // The browser's separator is read again when its languages change.
    followLanguageChanges(() => {
        if (!document.getElementById("key-separator").value) {
            showKeysOfInputs();
        }
    });
    const { title, explanation } = await keyHeading();
    document.title = title;
    document.getElementById("key-title").textContent = title;
    document.getElementById("key-explanation").textContent = explanation;
    await showKeysOfInputs();
}

start();
