import { browserSeparatorText } from "./decimal_separator.js";
import { entryText, hideEntryWindow, setUpEntryWindow } from "./entry_window.js";
import { setUpErrorBox, showErrorBox } from "./error_box.js";
import { loadDiagram, showLabWork } from "./lab_work_page.js";
import { shownTrials, writeTableCell } from "./measurement_table.js";
import { recordPress, startScormSession } from "./scorm_record.js";
import { generateTable, initialSequenceState, startLoadingGenerator } from "./table_generator.js";

// The page's one run of the program: the sequence's state, kept from press to
// press as the program keeps its one sequence.
const program = { state: null, pressing: false };

// A press of the entry window's button: the lab-work page appears, the
// generator fills the table, and the entry window goes away; a failure
// leaves the cells written so far and shows the error box, which ends the
// press: the next one can come as soon as the box closes.
async function press() {
    if (program.pressing) {
        return;
    }
    program.pressing = true;
    try {
        if (program.state === null) {
            program.state = await initialSequenceState();
        }
        showLabWork();
        const text = entryText();
        const result = await generateTable(text, program.state, browserSeparatorText());
        program.state = result.state;
        for (const cell of result.cells) {
            writeTableCell(cell.column, cell.row, cell.text);
        }
        recordPress(text, shownTrials(), result.failure !== null);
        if (result.failure === null) {
            hideEntryWindow();
        } else {
            showErrorBox(result.failure);
        }
    } finally {
        program.pressing = false;
    }
}

// The entry window first, so that the student can start at once. The
// generator and the diagram load once the first frame is painted, so that
// the lab-work page is whole when it first shows; the browser's separator,
// slow to find on a phone, is found as the student first reaches for the
// page (a press finds it at the latest), so that a page nobody touches
// spends no time on it. A press waits for both if it must. Inside a course
// site the session with it opens at once, so that the site knows the student
// has started.
setUpEntryWindow(press);
setUpErrorBox();
startScormSession();
requestAnimationFrame(() => setTimeout(() => {
    startLoadingGenerator();
    loadDiagram();
}));
for (const reach of ["pointerdown", "keydown"]) {
    window.addEventListener(reach, () => setTimeout(browserSeparatorText), { once: true, capture: true });
}
