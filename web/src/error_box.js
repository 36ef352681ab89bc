// The error box: modal over the whole page, with the stop icon, the
// application title as its caption, the message and one OK button. While it
// is open nothing else on the page takes a click or a key; when it closes,
// by OK or by Escape, the control that had the focus before gets it back.

export function setUpErrorBox() {
    const box = document.getElementById("ErrorBox");
    document.getElementById("ErrorBox-ok").addEventListener("click", () => box.close());
}

// The text is the generator module's, laid out as the desktop box lays it
// out; the box shows it as it is. The box being modal, whatever showed it is
// done once it is shown: the browser tells of the close only in a later task,
// after a press that may follow OK at once.
export function showErrorBox(text) {
    const box = document.getElementById("ErrorBox");
    document.getElementById("ErrorBox-message").textContent = text;
    box.showModal();
    document.getElementById("ErrorBox-ok").focus();
}
