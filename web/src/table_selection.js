import { tableCell, trialColumns, trialRows } from "./measurement_table.js";
import { movedCell } from "./table_generator.js";

// The selection in the measurement table, a block of the trials' cells as
// in the desktop grid: the current cell starts at (1, 1); a click makes a
// cell current, dragging or Shift with a click or a moving key widens the
// block, the arrow keys, Home and End move the current cell (by the desktop
// windows' rule), Ctrl+A takes every trial.
// Nothing can change a cell's text.
const selection = { anchor: [1, 1], extent: [1, 1] };

function clamp([column, row]) {
    return [Math.min(trialColumns(), Math.max(1, column)), Math.min(trialRows(), Math.max(1, row))];
}

function bounds() {
    const [c1, r1] = selection.anchor, [c2, r2] = selection.extent;
    return { left: Math.min(c1, c2), right: Math.max(c1, c2), top: Math.min(r1, r2), bottom: Math.max(r1, r2) };
}

function show() {
    const { left, right, top, bottom } = bounds();
    for (let column = 1; column <= trialColumns(); ++column) {
        for (let row = 1; row <= trialRows(); ++row) {
            const cell = tableCell(column, row);
            cell.classList.toggle("selected", column >= left && column <= right && row >= top && row <= bottom);
            cell.classList.toggle("current", column === selection.extent[0] && row === selection.extent[1]);
        }
    }
}

function select(anchor, extent) {
    selection.anchor = clamp(anchor);
    selection.extent = clamp(extent);
    show();
}

function cellPlace(element) {
    const cell = element && element.closest && element.closest("[id^=cell-]");
    if (!cell) {
        return null;
    }
    const [column, row] = cell.id.split("-").slice(1).map(Number);
    return column > 0 && row > 0 ? [column, row] : null;
}

// The selected block's texts, row by row.
export function selectedCells() {
    const { left, right, top, bottom } = bounds();
    const block = [];
    for (let row = top; row <= bottom; ++row) {
        const texts = [];
        for (let column = left; column <= right; ++column) {
            texts.push(tableCell(column, row).textContent);
        }
        block.push(texts);
    }
    return block;
}

export function setUpTableSelection(grid) {
    let dragging = false;
    grid.addEventListener("mousedown", (event) => {
        const place = cellPlace(event.target);
        if (place && event.button === 0) {
            select(event.shiftKey ? selection.anchor : place, place);
            dragging = true;
            grid.focus();
            event.preventDefault();
        }
    });
    grid.addEventListener("mouseover", (event) => {
        const place = cellPlace(event.target);
        if (dragging && place) {
            select(selection.anchor, place);
        }
    });
    document.addEventListener("mouseup", () => { dragging = false; });
    grid.addEventListener("keydown", (event) => {
        const extent = movedCell(event.key, selection.extent);
        if (extent) {
            select(event.shiftKey ? selection.anchor : extent, extent);
            event.preventDefault();
        } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "a") {
            select([1, 1], [trialColumns(), trialRows()]);
            event.preventDefault();
        }
    });
    show();
}
