import { rosterSizeLimit, shownText } from "./answer_keys.js";
import { showMessage } from "./key_view.js";

// The roster chosen, as { name, bytes }, which replaces the entries, its
// file's name as lab5-key shows it, and how many files came with it.
let chosenRoster = null;
let shownName = "";
let filesTogether = 1;

export function currentRoster() {
    return chosenRoster;
}

// Shows whether a roster stands in for the entries, and which.
function showRosterChoice() {
    const chosen = document.getElementById("key-roster-chosen");
    chosen.hidden = chosenRoster === null;
    const others = filesTogether > 1 ? ` Перетащено файлов: ${filesTogether}; взят только этот, первый.` : "";
    chosen.textContent = chosenRoster ? `Выбран список «${shownName}»: номера не используются.${others}` : "";
    document.getElementById("key-roster-clear").hidden = chosenRoster === null;
    document.getElementById("key-entries").disabled = chosenRoster !== null;
}

// A file chosen or dropped: its bytes are the roster, read by the key's own
// C++ when the keys are made. A file larger than any roster is not read,
// nor a folder, nor a file the browser cannot read (gone, or not allowed):
// the browser's own reason is in its language, not the page's. Of several
// files dropped together (together, their number), file is the one taken.
// Returns whether the file became the roster.
export async function chooseRosterFile(file, together = 1) {
    const limit = await rosterSizeLimit();
    const name = await shownText(file.name);
    if (file.size > limit) {
        showMessage(`Файл «${name}» не прочитан: он больше ${limit / (1024 * 1024)} МБ, это не список группы.`);
        return false;
    }
    try {
        chosenRoster = { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    } catch {
        showMessage(`Файл «${name}» не прочитан: это папка, или файла уже нет, или браузеру не дали его прочитать.`);
        return false;
    }
    shownName = name;
    filesTogether = together;
    showRosterChoice();
    return true;
}

// Back to the entries: the file input is emptied and has the focus.
export function clearRoster() {
    chosenRoster = null;
    const input = document.getElementById("key-roster");
    input.value = "";
    showRosterChoice();
    input.focus();
}
