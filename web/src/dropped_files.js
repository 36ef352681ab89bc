// A file dropped anywhere on the page is handed to take, rather than opened
// by the browser in place of the page; of several dropped at once, the
// first, with their number.
export function takeDroppedFiles(take) {
    const carriesFiles = (event) => event.dataTransfer && event.dataTransfer.types.includes("Files");
    document.addEventListener("dragover", (event) => {
        if (carriesFiles(event)) {
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        }
    });
    document.addEventListener("drop", (event) => {
        if (carriesFiles(event)) {
            event.preventDefault();
            const { files } = event.dataTransfer;
            if (files.length > 0) {
                take(files[0], files.length);
            }
        }
    });
}
