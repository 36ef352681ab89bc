import { BrowserDecimalSeparator, FollowLanguageChanges } from "./decimal_separator.js";
import { EntryText, HideEntryWindow, SetUpEntryWindow } from "./entry_window.js";
import { ShowErrorBox } from "./error_box.js";
import { WriteTableCell } from "./measurement_table.js";
import { SetUpTableClipboard } from "./table_clipboard.js";
import { SetUpTableSelection } from "./table_selection.js";
import { GenerateTable, InitialSequenceState, StartLoadingGenerator } from "./table_generator.js";

// The page's one run of the program: the sequence's state, kept from press to
// press as the program keeps its one sequence, and the decimal separator.
const program = { state: null, separator: BrowserDecimalSeparator(), pressing: false };
FollowLanguageChanges(() => { program.separator = BrowserDecimalSeparator(); });

function ShowLabWork() {
    const labWork = document.getElementById("Form2");
    if (labWork.hidden) {
        labWork.hidden = false;
        document.title = labWork.getAttribute("aria-label");
    }
}

// A press of the entry window's button: the lab-work page appears, the
// generator fills the table, and the entry window goes away; a failure
// leaves the cells written so far and shows the error box.
async function Press() {
    if (program.pressing) {
        return;
    }
    program.pressing = true;
    try {
        if (program.state === null) {
            program.state = await InitialSequenceState();
        }
        ShowLabWork();
        const result = await GenerateTable(EntryText(), program.state, program.separator);
        program.state = result.state;
        for (const cell of result.cells) {
            WriteTableCell(cell.column, cell.row, cell.text);
        }
        if (result.failure === null) {
            HideEntryWindow();
        } else {
            await ShowErrorBox(result.failure);
        }
    } finally {
        program.pressing = false;
    }
}

// The entry window first, so that the student can start at once; the
// generator loads meanwhile, and a press waits for it if it must.
SetUpEntryWindow(Press);
SetUpTableSelection(document.getElementById("Form2-StringGrid1"));
SetUpTableClipboard(document.getElementById("Form2-StringGrid1"));
setTimeout(StartLoadingGenerator, 0);
