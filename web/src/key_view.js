// What the key page shows of the keys: the line that says what was made,
// the progress of a long roster, the roster's rows that gave no student,
// and the keys themselves in lab5-key's text layout.

// Empties the tables for keys about to be made: printed, a roster's key is
// the grading sheet, a student to a page.
export function startKeys(forRoster) {
    const tables = document.getElementById("key-tables");
    tables.setAttribute("aria-busy", "true");
    tables.classList.toggle("key-roster", forRoster);
    tables.replaceChildren();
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

// Adds the keys after those shown, as a slice of their own: the browser lays
// out and draws only the slices in view, however many keys there are. Each
// key is lab5-key's text, its heading apart, and where it has a table, the
// same table with the trials as rows, which a narrow screen shows instead.
export function appendKeys(texts, tables, labels) {
    const slice = document.createElement("div");
    slice.className = "key-slice";
    slice.append(...texts.map((text, i) => {
        const block = document.createElement("div");
        block.className = "key-block";
        const lineEnd = text.indexOf("\n") + 1;
        for (const [part, kind] of [[text.slice(0, lineEnd), "key-heading"], [text.slice(lineEnd), "key-wide"]]) {
            const entry = document.createElement("pre");
            entry.className = `key-entry ${kind}`;
            entry.textContent = part;
            block.append(entry);
        }
        if (tables[i]) {
            block.classList.add("key-tabled");
            block.append(narrowTable(labels, tables[i]));
        }
        return block;
    }));
    document.getElementById("key-tables").append(slice);
}

// How far the making of many keys has come.
export function showProgress(made, total) {
    const progress = document.getElementById("key-progress");
    progress.hidden = false;
    progress.max = total;
    progress.value = made;
    showMessage(`Ключ составляется: готово ${made} из ${total}.`);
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
