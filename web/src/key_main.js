import { keyHeading, makeKeys } from "./answer_keys.js";
import { followLanguageChanges } from "./decimal_separator.js";
import { downloadBytes } from "./download.js";
import { takeDroppedFiles } from "./dropped_files.js";
import { keyInputs, separatorFollowsBrowser } from "./key_inputs.js";
import { appendKeys, finishKeys, showProblems, showProgress, startKeys } from "./key_view.js";
import { chooseRosterFile, clearRoster, currentRoster } from "./roster_choice.js";

// The keys last made whole, as lab5-key's tsv and csv bytes, for the
// downloads; null while keys are being made or none could be.
let madeKeys = null;
// The making asked for last: one asked for later stops it.
let keysAsked = 0;

async function showKeysOfInputs() {
    const asked = ++keysAsked;
    const { entries, failedPresses, separator, roster, inputNames } = keyInputs(currentRoster());
    madeKeys = null;
    startKeys(roster !== null);
    const making = makeKeys(entries, failedPresses, separator, roster, inputNames);
    let shown = 0, total = 0, problems = 0, labels = [], used = separator;
    for (;;) {
        const { value, done } = await making.next();
        if (asked !== keysAsked) {
            await making.return();
            return;
        }
        if (done) {
            madeKeys = value;
            break;
        }
        if (value.problems) {
            showProblems(value.problems);
            problems = value.problems.length;
        }
        if (value.error !== undefined) {
            finishKeys("Ключ не составлен: " + value.error, { keep: false });
            return;
        }
        if (value.total !== undefined) {
            ({ total, labels, separator: used } = value);
        } else {
            appendKeys(value.texts, value.tables, labels);
            shown += value.texts.length;
            if (shown < total) {
                showProgress(shown, total);
            }
        }
    }
    const count = roster ? `Студентов в ключе: ${total}` : `Номеров в ключе: ${total}`;
    const skipped = problems > 0 ? `, замечаний к списку: ${problems}` : "";
    finishKeys(`${count}${skipped}, десятичный разделитель «${used}».`);
}

async function takeRosterFile(file, together = 1) {
    if (await chooseRosterFile(file, together)) {
        await showKeysOfInputs();
    }
}

function download(format, type) {
    if (madeKeys) {
        downloadBytes(madeKeys[format], type, `lab5-key.${format}`);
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
            takeRosterFile(file);
        }
    });
    document.getElementById("key-roster-clear").addEventListener("click", () => {
        clearRoster();
        showKeysOfInputs();
    });
    // A dropped file is the roster used: the file input no longer names it.
    takeDroppedFiles((file, together) => {
        document.getElementById("key-roster").value = "";
        takeRosterFile(file, together);
    });
    document.getElementById("key-print").addEventListener("click", () => window.print());
    document.getElementById("key-tsv").addEventListener("click",
                                                        () => download("tsv", "text/tab-separated-values"));
    document.getElementById("key-csv").addEventListener("click", () => download("csv", "text/csv"));
    // The browser's separator is read again when its languages change.
    followLanguageChanges(() => {
        if (separatorFollowsBrowser()) {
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
