// WebKit's own printing, to a file, in a display of its own; Debian's
// python, which finds Debian's bindings of WebKitGTK. The student's page is
// printed after a press with the entry; the key page (entry null) once it
// shows its keys; with backgrounds, unless told otherwise.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { startDisplay } from "./webkit_page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

export async function printInWebKit(url, entry, pdf, { backgrounds = true } = {}) {
    const { xvfb, display } = await startDisplay();
    try {
        const args = [...(backgrounds ? [] : ["--no-backgrounds"]),
                      ...(entry === null ? ["--key-page", url, pdf] : [url, entry, pdf])];
        const run = spawn("/usr/bin/python3", [path.join(here, "webkit_print.py"), ...args],
                          { env: { ...process.env, DISPLAY: display }, stdio: ["ignore", "ignore", "pipe"] });
        let errors = "";
        run.stderr.on("data", (data) => { errors += data; });
        const status = await new Promise((resolve) => run.on("exit", resolve));
        assert.equal(status, 0, errors);
    } finally {
        xvfb.kill();
    }
}
