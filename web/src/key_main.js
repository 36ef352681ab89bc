import { makeKeys } from "./answer_keys.js";
import { followLanguageChanges } from "./decimal_separator.js";
import { downloadBytes } from "./download.js";
import { takeDroppedFiles } from "./dropped_files.js";
import { keyInputs, separatorFollowsBrowser } from "./key_inputs.js";
import { followPageControls, pageSize, pagesReady, showPage, startPages } from "./key_pages.js";
import { printKeys, sheet, startSheet } from "./key_print.js";
import { addToSheet, finishKeys, showProblems, showProgress, startKeys } from "./key_view.js";
import { chooseRosterFile, clearRoster, currentRoster } from "./roster_choice.js";

// The keys last made whole, as lab5-key's tsv and csv files, for the
// downloads; null while keys are being made or none could be.
let madeKeys = null;
// The making asked for last: one asked for later stops it.
let keysAsked = 0;

// Makes the keys of the inputs: each part made goes onto the printed sheet
// (of a key not too long), and the first page is shown once its keys are
// made. The count is told once that page is shown with every key made.
async function showKeysOfInputs() {
    const asked = ++keysAsked;
    const stopped = () => asked !== keysAsked;
    const inputs = keyInputs(currentRoster());
    const { roster } = inputs;
    madeKeys = null;
    startKeys(roster !== null);
    startSheet(0, true);
    const making = makeKeys(inputs, sheet);
    let made = 0, total = 0, problems = 0, used = "", firstPage = null;
    for (;;) {
        const { value, done } = await making.next();
        if (stopped()) {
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
            ({ total, separator: used } = value);
            startPages(total, value.labels);
            startSheet(total, value.sheet);
        } else {
            if (value.texts) {
                await addToSheet(value.texts, stopped);
            }
            ({ made } = value);
            if (firstPage === null && made >= Math.min(pageSize, total)) {
                firstPage = showPage(0);
            }
            if (made < total) {
                showProgress(made, total);
            }
        }
    }
    await firstPage;
    if (stopped()) {
        return;
    }
    const count = roster ? `Студентов в ключе: ${total}` : `Номеров в ключе: ${total}`;
    const skipped = problems > 0 ? `, замечаний к списку: ${problems}` : "";
    finishKeys(`${count}${skipped}, десятичный разделитель «${used}».`);
    pagesReady();
}

async function takeRosterFile(file, together = 1) {
    if (await chooseRosterFile(file, together)) {
        await showKeysOfInputs();
    }
}

function download(format, type) {
    if (madeKeys) {
        downloadBytes([madeKeys[format]], type, `lab5-key.${format}`);
    }
}

// The controls answer at once; a key made before the worker has loaded the
// module waits for it.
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
    document.getElementById("key-print").addEventListener("click", () => {
        if (madeKeys) {
            printKeys();
        } else {
            window.print();
        }
    });
    document.getElementById("key-tsv").addEventListener("click",
                                                        () => download("tsv", "text/tab-separated-values"));
    document.getElementById("key-csv").addEventListener("click", () => download("csv", "text/csv"));
    // The browser's separator is read again when its languages change.
    followLanguageChanges(() => {
        if (separatorFollowsBrowser()) {
            showKeysOfInputs();
        }
    });
    followPageControls();
    await showKeysOfInputs();
}

start();
