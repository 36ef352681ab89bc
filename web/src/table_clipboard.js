import { TableCell } from "./measurement_table.js";

// Copying from the measurement table: the selected block of cells as
// tab-separated text without the cells' leading spaces, so that spreadsheets
// take the numbers as numbers, and as an HTML table for word processors.
function SelectedBlock(grid) {
    const selection = document.getSelection();
    if (!selection || selection.isCollapsed || !selection.containsNode(grid, true)) {
        return null;
    }
    const cells = [...grid.querySelectorAll("[id^=cell-]")].filter(
        (cell) => selection.containsNode(cell, true) && cell.textContent !== "");
    if (cells.length === 0) {
        return null;
    }
    const places = cells.map((cell) => cell.id.split("-").slice(1).map(Number));
    const columns = places.map(([column]) => column), rows = places.map(([, row]) => row);
    const block = [];
    for (let row = Math.min(...rows); row <= Math.max(...rows); ++row) {
        const texts = [];
        for (let column = Math.min(...columns); column <= Math.max(...columns); ++column) {
            texts.push(TableCell(column, row).textContent.replace(/^ +/, ""));
        }
        block.push(texts);
    }
    return block;
}

function EscapeHtml(text) {
    return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

export function BlockAsPlainText(block) {
    return block.map((row) => row.join("\t")).join("\n");
}

export function BlockAsHtml(block) {
    // The charset lets office programs read the Cyrillic texts whatever
    // their own default encoding.
    return '<html><head><meta charset="utf-8"></head><body><table>'
        + block.map((row) => "<tr>" + row.map((text) => `<td>${EscapeHtml(text)}</td>`).join("") + "</tr>").join("")
        + "</table></body></html>";
}

// Ctrl+A with the table focused selects the whole table, as in the program.
export function SetUpTableClipboard(grid) {
    document.addEventListener("copy", (event) => {
        const block = SelectedBlock(grid);
        if (block) {
            event.clipboardData.setData("text/plain", BlockAsPlainText(block));
            event.clipboardData.setData("text/html", BlockAsHtml(block));
            event.preventDefault();
        }
    });
    grid.addEventListener("keydown", (event) => {
        if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "a") {
            document.getSelection().selectAllChildren(grid.querySelector("table"));
            event.preventDefault();
        }
    });
}
