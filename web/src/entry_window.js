// The entry window: the box for the record-book number and the button that
// fills the table. It keeps the desktop window's keys: the focus starts on
// the button; Tab and Shift+Tab move it between the button and the box, and
// Tab into the box selects its text; Enter in the box does nothing, as the
// window has no default button; Enter and Space on the button press it;
// Escape does nothing. (The button's autofocus gives it the focus before any
// script runs.)
export function setUpEntryWindow(press) {
    const window = document.getElementById("Form1");
    const button = document.getElementById("Form1-Button1");
    const edit = document.getElementById("Form1-Edit1");
    button.addEventListener("click", press);
    keepEntriesShort(edit, document.getElementById("Form1-Edit1-cut"));
    // Browsers refuse autofocus in a frame from another origin (a course
    // site's, or a page opened from the disk inside one): there the button
    // takes the focus once the page has painted, unless something has it.
    requestAnimationFrame(() => setTimeout(() => {
        if (!document.activeElement || document.activeElement === document.body) {
            button.focus();
        }
    }));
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

// The entry box takes no more characters than the window's description
// allows it, as the desktop's box does: a pasted page of megabytes would
// freeze the page for seconds while the browser lays out the one-line box
// (and WebKit would keep only its first 524,288 characters without a word).
// A longer text is cut before the box takes it, and the entry window says so
// in the description's words.
function keepEntriesShort(edit, notice) {
    const longest = Number(edit.dataset.longest);
    const say = (typed) => {
        notice.textContent = typed >= longest ? notice.dataset.notice.replace("%1", String(longest)) : "";
    };
    // A paste or a drop puts the text where the selection is, as the browser
    // would, only no more of it than fits.
    const insert = (event, data) => {
        const text = data ? data.getData("text/plain") : "";
        const room = longest - (edit.value.length - (edit.selectionEnd - edit.selectionStart));
        if (text.length <= room) {
            return;
        }
        event.preventDefault();
        edit.setRangeText(text.slice(0, Math.max(0, room)), edit.selectionStart, edit.selectionEnd, "end");
        say(Infinity);
    };
    edit.addEventListener("paste", (event) => insert(event, event.clipboardData));
    edit.addEventListener("drop", (event) => insert(event, event.dataTransfer));
    // Whatever else put a longer text there is cut too; an edit that leaves
    // room clears the notice.
    edit.addEventListener("input", () => {
        const typed = edit.value.length;
        if (typed > longest) {
            edit.value = edit.value.slice(0, longest);
        }
        say(typed);
    });
}

export function entryText() {
    return document.getElementById("Form1-Edit1").value;
}

// After a successful press the entry window goes away for good.
export function hideEntryWindow() {
    document.getElementById("Form1").hidden = true;
}
