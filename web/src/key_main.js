import { keyHeading, makeKeys, rosterSizeLimit } from "./answer_keys.js";
import { browserSeparatorText, followLanguageChanges } from "./decimal_separator.js";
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
        separator: chosen || browserSeparatorText(),
        roster: roster && { ...roster, columns: document.getElementById("key-columns").value.trim() },
    };
}

// The last keys made, for the downloads.
let keys = null;
// The roster chosen, as { name, bytes }, which replaces the entries.
let roster = null;

function showKeys(texts) {
    const tables = document.getElementById("key-tables");
    // Printed, a roster's key is the grading sheet: a student to a page.
    tables.classList.toggle("key-roster", roster !== null);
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
    const { entries, failedPresses, separator, roster: chosen } = keyInputs();
    const made = await makeKeys(entries, failedPresses, separator, chosen);
    showProblems(made.problems);
    if (made.error) {
        keys = null;
        showKeys([]);
        message.textContent = "Ключ не составлен: " + made.error;
    } else {
        keys = made;
        showKeys(made.texts);
        const count = chosen ? `Студентов в ключе: ${made.texts.length}` : `Номеров в ключе: ${made.texts.length}`;
        const skipped = made.problems.length > 0 ? `, строк списка без студента: ${made.problems.length}` : "";
        message.textContent = `${count}${skipped}, десятичный разделитель «${made.separator}».`;
    }
    tables.setAttribute("aria-busy", "false");
}

// The roster's rows that gave no student, each as lab5-key reports it.
function showProblems(problems) {
    const list = document.createElement("ul");
    list.append(...problems.map((problem) => {
        const item = document.createElement("li");
        item.textContent = problem;
        return item;
    }));
    document.getElementById("key-problems").replaceChildren(...(problems.length > 0 ? [list] : []));
}

// Shows whether a roster stands in for the entries, and which.
function showRosterChoice(name) {
    const chosen = document.getElementById("key-roster-chosen");
    chosen.hidden = roster === null;
    chosen.textContent = roster ? `Выбран список «${name}»: номера не используются.` : "";
    document.getElementById("key-roster-clear").hidden = roster === null;
    document.getElementById("key-entries").disabled = roster !== null;
}

// A file chosen or dropped: its bytes are the roster, read by the key's own
// C++ when the keys are made. A file larger than any roster is not read.
async function chooseRoster(file) {
    const message = document.getElementById("key-message");
    if (file.size > await rosterSizeLimit()) {
        message.textContent = `Файл «${file.name}» не прочитан: он больше `
            + `${await rosterSizeLimit() / (1024 * 1024)} МБ, это не список группы.`;
        return;
    }
    try {
        roster = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    } catch (error) {
        message.textContent = `Файл «${file.name}» не прочитан: ${error.message}`;
        return;
    }
    showRosterChoice(file.name);
    await showKeysOfInputs();
}

async function clearRoster() {
    roster = null;
    document.getElementById("key-roster").value = "";
    showRosterChoice("");
    document.getElementById("key-roster").focus();
    await showKeysOfInputs();
}

// A file dropped anywhere on the page is taken as the roster, rather than
// opened by the browser in place of the page.
function takeDroppedFiles() {
    const carriesFiles = (event) => event.dataTransfer && event.dataTransfer.types.includes("Files");
    document.addEventListener("dragover", (event) => {
        if (carriesFiles(event)) {
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        }
    });
    document.addEventListener("drop", (event) => {
        if (carriesFiles(event)) {
            event.preventDefault();
            const [file] = event.dataTransfer.files;
            if (file) {
                // The file input no longer names the roster used.
                document.getElementById("key-roster").value = "";
                chooseRoster(file);
            }
        }
    });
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
    document.getElementById("key-roster").addEventListener("change", (event) => {
        const [file] = event.target.files;
        if (file) {
            chooseRoster(file);
        }
    });
    document.getElementById("key-roster-clear").addEventListener("click", clearRoster);
    takeDroppedFiles();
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
