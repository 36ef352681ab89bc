// The teacher's inputs, as lab5-key takes them on its command line. The
// entries are separated by spaces and line breaks; each failed press is a
// line of its own, as typed (a press with no text fails without drawing, so
// an empty line stands for nothing). The roster chosen ({ name, bytes }, or
// null) replaces the entries, with the columns and the sheet typed. The
// inputs of the columns, the sheet and the failed presses are named by
// their labels, for the messages about what was typed in them. The
// separator is the one chosen, or "" for that of the browser's language,
// which is given too.
export function keyInputs(roster) {
    const label = (input) => document.querySelector(`label[for="${input}"]`).textContent;
    const chosen = document.getElementById("key-separator").value;
    return {
        entries: document.getElementById("key-entries").value.split(/\s+/).filter(Boolean),
        failedPresses: document.getElementById("key-failed").value.split("\n").filter(Boolean),
        separator: chosen,
        language: navigator.language,
        roster: roster && { ...roster, columns: document.getElementById("key-columns").value.trim(),
                            sheet: document.getElementById("key-sheet").value.trim() },
        inputNames: { columns: label("key-columns"), sheet: label("key-sheet"), failedPresses: label("key-failed") },
    };
}

// Whether the separator follows the browser's language.
export function separatorFollowsBrowser() {
    return !document.getElementById("key-separator").value;
}
