import { setUpTableClipboard } from "./table_clipboard.js";
import { setUpTableSelection } from "./table_selection.js";

// The lab-work page: hidden until the first press, which shows it for good.
// The page's start draws the entry window alone: the lab-work page's style
// sheet comes out of its template and its table takes the selection and the
// keys when the page is first shown.
export function showLabWork() {
    const labWork = document.getElementById("Form2");
    if (!labWork.hidden) {
        return;
    }
    document.head.append(document.getElementById("lab-work-styles").content);
    loadDiagram();
    const grid = document.getElementById("Form2-StringGrid1");
    setUpTableSelection(grid);
    setUpTableClipboard(grid);
    labWork.hidden = false;
    document.title = labWork.getAttribute("aria-label");
}

// The diagram, fetched (or decoded from the single file) once the entry
// window is painted, or as the lab-work page shows if that is sooner.
export function loadDiagram() {
    const diagram = document.getElementById("Form2-Image1");
    if (!diagram.hasAttribute("src")) {
        diagram.src = diagram.dataset.src;
    }
}
