import { selectedCells } from "./table_selection.js";

// Copying from the measurement table while it has the focus: the selected
// block as tab-separated text without the cells' leading spaces, so that
// spreadsheets take the numbers as numbers, and as an HTML table for word
// processors. Elsewhere on the page the browser copies as it always does.
function withoutLeadingSpaces(block) {
    return block.map((row) => row.map((text) => text.replace(/^ +/, "")));
}

function escapeHtml(text) {
    return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

export function blockAsPlainText(block) {
    return block.map((row) => row.join("\t")).join("\n");
}

export function blockAsHtml(block) {
    // The charset lets office programs read the Cyrillic texts whatever
    // their own default encoding.
    return '<html><head><meta charset="utf-8"></head><body><table>'
        + block.map((row) => "<tr>" + row.map((text) => `<td>${escapeHtml(text)}</td>`).join("") + "</tr>").join("")
        + "</table></body></html>";
}

export function setUpTableClipboard(grid) {
    document.addEventListener("copy", (event) => {
        if (grid.contains(document.activeElement)) {
            const block = withoutLeadingSpaces(selectedCells());
            event.clipboardData.setData("text/plain", blockAsPlainText(block));
            event.clipboardData.setData("text/html", blockAsHtml(block));
            event.preventDefault();
        }
    });
}
