// What the page prints: every key, on the sheet that the screen does not
// show (key_view.js). The sheet of up to sheet.keys keys from a roster of
// up to sheet.rosterBytes bytes is filled as they are made, so that the
// browser's own print command prints it whole. A longer one's would hold
// the page's memory for nothing until it is printed, if ever: its sheet is
// filled when the page's Print button is pressed, and emptied once printed;
// the browser's own print command prints the page of keys shown, and says
// how to print them all.
import { keyTexts } from "./answer_keys.js";
import { addToSheet, emptySheet, showMessage, showProgress } from "./key_view.js";

export const sheet = { keys: 10000, rosterBytes: 1024 * 1024 };

// How many keys the page asks the worker for at a time.
const partKeys = 1000;

let keyCount = 0;
let sheetKept = true;
let printing = 0;

// Keys about to be made, total of them, whose sheet is kept whole or not.
export function startSheet(total, whole) {
    keyCount = total;
    sheetKept = whole;
    ++printing;
    document.querySelector(".key-page").classList.toggle("key-sheet-later", !whole);
    document.getElementById("key-print-note").textContent = whole ? ""
        : `Напечатана только страница ключей, показанная на экране: чтобы напечатать все ключи (${total}), `
          + "нажмите на странице кнопку «Печать».";
}

// The Print button: once the keys are all made, the sheet of every key, in
// the browser's print.
export async function printKeys() {
    const asked = ++printing;
    const stopped = () => asked !== printing;
    if (!sheetKept) {
        const told = document.getElementById("key-message").textContent;
        for (let first = 0; first < keyCount; first += partKeys) {
            showProgress(first, keyCount, "Ключ готовится к печати");
            const texts = await keyTexts(first, partKeys);
            if (stopped()) {
                return;
            }
            await addToSheet(texts, stopped);
        }
        document.getElementById("key-progress").hidden = true;
        showMessage(told);
        document.querySelector(".key-page").classList.remove("key-sheet-later");
        window.addEventListener("afterprint", () => {
            if (!stopped()) {
                emptySheet();
                document.querySelector(".key-page").classList.add("key-sheet-later");
            }
        }, { once: true });
    }
    window.print();
}
