import { nextTask } from "./next_task.js";

// What the key page shows of the keys: the line that says what was made,
// the progress of a long roster, the roster's rows that gave no student,
// and the keys themselves in lab5-key's text layout: on the screen a page of
// them at a time, printed every one of them.

// Empties the tables for keys about to be made: printed, a roster's key is
// the grading sheet, a student to a page.
export function startKeys(forRoster) {
    const tables = document.getElementById("key-tables");
    tables.setAttribute("aria-busy", "true");
    tables.replaceChildren();
    document.getElementById("key-browse").hidden = true;
    const sheet = document.getElementById("key-print-sheet");
    sheet.classList.toggle("key-roster", forRoster);
    sheet.replaceChildren();
}

export function emptySheet() {
    document.getElementById("key-print-sheet").replaceChildren();
}

// How long the page adds keys to the printed sheet at a stretch before the
// browser gets its turn to draw and to answer the teacher: well within the
// 50 ms after which a click waits noticeably, on a slow phone too.
const sliceMilliseconds = 10;

// Adds the keys, lab5-key's texts, to the sheet that is printed, after
// those there: a slice at a time. The sheet is not drawn on the screen.
// Resolves once all are added, or stops early when stop() says so.
export async function addToSheet(texts, stop) {
    const sheet = document.getElementById("key-print-sheet");
    for (let added = 0; added < texts.length;) {
        if (added > 0) {
            await nextTask();
            if (stop()) {
                return;
            }
        }
        const slice = document.createDocumentFragment();
        for (const start = performance.now(); added < texts.length && performance.now() - start < sliceMilliseconds;) {
            const entry = document.createElement("pre");
            entry.className = "key-sheet-entry";
            entry.textContent = texts[added++];
            slice.append(entry);
        }
        sheet.append(slice);
    }
}

// A key's table with the trials as rows, under the labels of its lines,
// for a screen too narrow for lab5-key's layout.
function narrowTable(labels, lines) {
    const table = document.createElement("table");
    table.className = "key-narrow";
    const cell = (kind, text, scope) => {
        const element = document.createElement(kind);
        element.textContent = text;
        if (scope) {
            element.scope = scope;
        }
        return element;
    };
    const head = table.createTHead().insertRow();
    head.append(cell("td", labels[0]), ...labels.slice(1).map((label) => cell("th", label, "col")));
    const body = table.createTBody();
    lines[0].forEach((trial, column) => {
        body.insertRow().append(cell("th", trial, "row"), ...lines.slice(1).map((line) => cell("td", line[column])));
    });
    return table;
}

// The longest heading the screen shows whole: a longer one (a roster's
// field of megabytes) would take the browser seconds to lay out. The files
// and the print have it whole.
export const shownHeadingLength = 500;

function shownHeading({ heading, headingLength }) {
    return heading.length === headingLength ? `${heading}\n`
        : `${heading}… (показано начало: в строке больше ${shownHeadingLength} знаков; `
          + "целиком она в файлах TSV и CSV и при печати)\n";
}

// Shows these keys on the screen in place of those shown, as keysOf gives
// them. Each key is lab5-key's text, its heading apart, and where it has a
// table, the same table with the trials as rows, which a narrow screen
// shows instead.
export function showKeys(keys, labels) {
    document.getElementById("key-tables").replaceChildren(...keys.map((key) => {
        const block = document.createElement("div");
        block.className = "key-block";
        for (const [part, kind] of [[shownHeading(key), "key-heading"], [key.rest, "key-wide"]]) {
            const entry = document.createElement("pre");
            entry.className = `key-entry ${kind}`;
            entry.textContent = part;
            block.append(entry);
        }
        if (key.cells) {
            block.classList.add("key-tabled");
            block.append(narrowTable(labels, key.cells));
        }
        return block;
    }));
}

// How far the making of many keys, or what else is said, has come.
export function showProgress(made, total, what = "Ключ составляется") {
    const progress = document.getElementById("key-progress");
    progress.hidden = false;
    progress.max = total;
    progress.value = made;
    showMessage(`${what}: готово ${made} из ${total}.`);
}

// Ends the making with the message: the keys shown, or none.
export function finishKeys(message, { keep = true } = {}) {
    const tables = document.getElementById("key-tables");
    if (!keep) {
        tables.replaceChildren();
    }
    document.getElementById("key-progress").hidden = true;
    showMessage(message);
    tables.setAttribute("aria-busy", "false");
}

export function showMessage(text) {
    document.getElementById("key-message").textContent = text;
}

// The roster's rows that gave no student, each as lab5-key reports it.
export function showProblems(problems) {
    const list = document.createElement("ul");
    list.append(...problems.map((problem) => {
        const item = document.createElement("li");
        item.textContent = problem;
        return item;
    }));
    document.getElementById("key-problems").replaceChildren(...(problems.length > 0 ? [list] : []));
}
