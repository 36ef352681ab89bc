// The lab-work page's measurement table: cell (column, row) is the element
// with the id cell-<column>-<row>, as the page builder names them. Column 0
// holds the row labels, row 0 the trial numbers. Its shape is the one the
// builder took from the C++ (table_shape): a header row and a row a value,
// a label column and a column a trial.
export function tableCell(column, row) {
    return document.getElementById(`cell-${column}-${row}`);
}

const table = () => document.querySelector("#Form2-StringGrid1 table");

// The last column and the last row of the trials' values.
export const trialColumns = () => table().rows[0].cells.length - 1;
export const trialRows = () => table().rows.length - 1;

// Sets a cell's text. A trial's number heads its column once written; until
// then the cell is a plain empty cell, as an empty header reads as nothing.
export function writeTableCell(column, row, text) {
    const cell = tableCell(column, row);
    cell.textContent = text;
    if (row === 0 && column > 0) {
        cell.setAttribute("role", "columnheader");
    }
}

// The trials' cells as the page shows them: rows 0 to trialRows(), columns 1
// to trialColumns().
export function shownTrials() {
    const rows = [];
    for (let row = 0; row <= trialRows(); ++row) {
        const cells = [];
        for (let column = 1; column <= trialColumns(); ++column) {
            cells.push(tableCell(column, row).textContent);
        }
        rows.push(cells);
    }
    return rows;
}
