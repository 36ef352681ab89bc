import { copiedCells } from "./table_generator.js";
import { selectedCells } from "./table_selection.js";

// Copying from the measurement table while it has the focus: the selected
// block as the desktop program copies it, tab-separated text without the
// cells' leading spaces, so that spreadsheets take the numbers as numbers,
// and an HTML table for word processors. Elsewhere on the page the browser
// copies as it always does.
export function setUpTableClipboard(grid) {
    document.addEventListener("copy", (event) => {
        const copied = grid.contains(document.activeElement) ? copiedCells(selectedCells()) : null;
        if (copied !== null) {
            event.clipboardData.setData("text/plain", copied.text);
            event.clipboardData.setData("text/html", copied.html);
            event.preventDefault();
        }
    });
}
