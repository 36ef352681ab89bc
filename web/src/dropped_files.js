// A file dropped anywhere on the page is handed to take, rather than opened
// by the browser in place of the page.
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
            const [file] = event.dataTransfer.files;
            if (file) {
                take(file);
            }
        }
    });
}
