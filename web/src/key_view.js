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

// Adds the keys' texts after those shown.
export function appendKeys(texts) {
    const entries = document.createDocumentFragment();
    entries.append(...texts.map((text) => {
        const entry = document.createElement("pre");
        entry.className = "key-entry";
        entry.textContent = text;
        return entry;
    }));
    document.getElementById("key-tables").append(entries);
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
