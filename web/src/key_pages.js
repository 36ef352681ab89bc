// Which keys the screen shows: a page of them at a time, of all the keys
// or of those whose heading holds the text searched for, so that a roster
// of a whole faculty costs the page no more than a page of keys. The
// teacher turns the pages with the buttons beside the search.
import { findKeys, keysOf } from "./answer_keys.js";
import { showKeys, shownHeadingLength } from "./key_view.js";

// The keys on a page: a screen or two on a computer, and few enough for a
// slow phone to lay them out, narrow tables and all, well within 50 ms.
export const pageSize = 10;

let total = 0;
let labels = [];
// The numbers of the keys found, or null: all of them.
let found = null;
let page = 0;
// The page asked for last: an answer to one before it is not shown.
let pageAsked = 0;
// Whether every key is made: the pages beyond the first wait until then.
let ready = false;

const listed = () => (found ? found.length : total);
const element = (id) => document.getElementById(id);

// Sets the pages of the keys about to be made, total of them, whose tables'
// lines have these labels: the search and the page buttons wait until all
// are made.
export function startPages(keyCount, lineLabels) {
    total = keyCount;
    labels = lineLabels;
    found = null;
    page = 0;
    ready = false;
    ++pageAsked;
    element("key-search").value = "";
    element("key-search").disabled = true;
}

// Once every key is made: the search and the pages answer.
export function pagesReady() {
    ready = true;
    element("key-search").disabled = false;
    showPosition();
}

function showPosition() {
    const count = listed();
    const from = page * pageSize;
    const to = Math.min(from + pageSize, count);
    const shown = `Ключи ${from + 1}–${to} из ${count}.`;
    element("key-page-shown").textContent = !found ? shown : count > 0 ? `Найдено: ${count}. ${shown}`
        : "Ничего не найдено.";
    element("key-previous").disabled = !ready || page === 0;
    element("key-next").disabled = !ready || to >= count;
}

// Shows the page of that number (from 0) of the keys listed; resolves once
// it is shown, or a page asked for later has taken its place.
export async function showPage(number) {
    const asked = ++pageAsked;
    page = number;
    const first = page * pageSize;
    const indices = [];
    for (let i = first; i < Math.min(first + pageSize, listed()); ++i) {
        indices.push(found ? found[i] : i);
    }
    const keys = await keysOf(indices, shownHeadingLength);
    if (asked !== pageAsked) {
        return;
    }
    showKeys(keys, labels);
    element("key-browse").hidden = total <= pageSize;
    showPosition();
}

// The keys whose heading holds the text, from their first page; all of them
// for no text.
async function search(text) {
    const asked = ++pageAsked;
    const keys = text.trim() ? await findKeys(text.trim()) : null;
    if (asked === pageAsked) {
        found = keys;
        await showPage(0);
    }
}

export function followPageControls() {
    element("key-search").addEventListener("input", (event) => search(event.target.value));
    element("key-previous").addEventListener("click", () => showPage(page - 1));
    element("key-next").addEventListener("click", () => showPage(page + 1));
}
