// The error box: modal over the whole page, with the stop icon, the
// application title as its caption, the message and one OK button. While it
// is open nothing else on the page takes a click or a key; when it closes,
// the control that had the focus before gets it back.
export function showErrorBox(message) {
    const box = document.getElementById("ErrorBox");
    const ok = document.getElementById("ErrorBox-ok");
    document.getElementById("ErrorBox-message").textContent = message;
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
