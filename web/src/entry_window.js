// The entry window: the box for the record-book number and the button that
// fills the table. It keeps the desktop window's keys: the focus starts on
// the button; Tab and Shift+Tab move it between the button and the box, and
// Tab into the box selects its text; Enter in the box does nothing, as the
// window has no default button; Enter and Space on the button press it;
// Escape does nothing. (early_focus.js gives the button the focus, inline,
// before this module runs.)
export function setUpEntryWindow(press) {
    const window = document.getElementById("Form1");
    const button = document.getElementById("Form1-Button1");
    const edit = document.getElementById("Form1-Edit1");
    button.addEventListener("click", press);
    window.addEventListener("keydown", (event) => {
        if (event.key === "Tab" && !event.altKey && !event.ctrlKey) {
            event.preventDefault();
            if (document.activeElement === button) {
                edit.focus();
                edit.select();
            } else {
                button.focus();
            }
        } else if (event.key === "Enter" && event.target === edit) {
            event.preventDefault();
        }
    });
}

export function entryText() {
    return document.getElementById("Form1-Edit1").value;
}

// After a successful press the entry window goes away for good.
export function hideEntryWindow() {
    document.getElementById("Form1").hidden = true;
}
