// The folder's page loads its scripts and its WebAssembly module as files
// of its own site, which browsers refuse to a page opened from the disk
// (Firefox alone lets it through). Opened so, it says how to open it rather
// than showing a window whose button does nothing, naming the page's
// single file (the page's data-single-file).
if (location.protocol === "file:") {
    document.addEventListener("DOMContentLoaded", () => {
        const message = document.createElement("p");
        message.id = "served-only";
        message.setAttribute("role", "alert");
        message.textContent = "Эту страницу нужно открыть через веб-сервер: опубликуйте папку site на сервере "
            + "(например, make serve) или откройте с диска файл "
            + document.documentElement.dataset.singleFile + ".";
        document.body.replaceChildren(message);
    });
}
