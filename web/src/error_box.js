// The error box: modal over the whole page, with the stop icon, the
// application title as its caption, the message and one OK button. While it
// is open nothing else on the page takes a click or a key; when it closes,
// the control that had the focus before gets it back.

// The text is the generator module's, laid out as the desktop box lays it
// out; the box shows it as it is.
export function showErrorBox(text) {
    const box = document.getElementById("ErrorBox");
    const ok = document.getElementById("ErrorBox-ok");
    document.getElementById("ErrorBox-message").textContent = text;
    return new Promise((resolve) => {
        const close = () => box.close();
        ok.addEventListener("click", close, { once: true });
        box.addEventListener("close", () => {
            ok.removeEventListener("click", close);
            resolve();
        }, { once: true });
        box.showModal();
        ok.focus();
    });
}
