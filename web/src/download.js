// Hands bytes to the browser as a file to save, made in the page: no
// request leaves it. The file is the parts, arrays of bytes or blobs, one after
// another. The address lives only until the browser has taken the file.
export function downloadBytes(parts, type, name) {
    const address = URL.createObjectURL(new Blob(parts, { type }));
    const link = document.createElement("a");
    link.href = address;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 60000);
}
