// What the browser tests share: a browser engine (engines.mjs) started with
// the user's language set, the page opened from its single file or from the
// served folder, and the page's controls driven and read as a student would
// see them.
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { serveFolder } from "../serve.mjs";
import { engines, launchEngine } from "./engines.mjs";

export { engines };

// Each browser test's bound and each set-up's: a fault fails its test within
// minutes, by name, while the bounded waits inside name the step.
export const testBound = { timeout: 10 * 60000 };
export const hookBound = { timeout: 3 * 60000 };

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "..", "..");
export const webBuild = path.resolve(process.env.LAB5_WEB_BUILD || path.join(sourceDir, "build-web"));

// Starts the engine ("chromium", "firefox", "webkit") with language as the
// user's preferred language.
export function startBrowser(language = "ru", engine = "chromium") {
    return launchEngine(engine, language, path.join(webBuild, "test-locales"));
}

// The pages, the student's and the teacher's key page, by their single
// files and their names in the served folder.
const pageFiles = { student: ["lab5.html", ""], key: ["lab5-key.html", "key.html"] };

// A page's two editions: edition "file" is its single file (lab5.html)
// opened from the disk, "served" the folder served on 127.0.0.1. Returns the
// address and a stop().
export async function pageAddress(edition, page = "student") {
    const [single, served] = pageFiles[page];
    if (edition === "file") {
        return { url: pathToFileURL(path.join(webBuild, single)).href, stop: async () => {} };
    }
    const server = await serveFolder(path.join(webBuild, "site"));
    // The browser's open connections end with the server.
    return { url: `http://127.0.0.1:${server.address().port}/${served}`,
             stop: () => new Promise((resolve) => {
                 server.close(resolve);
                 server.closeAllConnections();
             }) };
}

// Sets the user's preferred language ("ru", "en-US"), the one the page's
// number formatting follows, as the browser's language settings would; only
// Chromium changes it in a running browser, the others take it at start.
export async function setPreferredLanguage(page, language) {
    const session = await page.createCDPSession();
    await session.send("Network.setUserAgentOverride",
                       { userAgent: await page.browser().userAgent(), acceptLanguage: language });
}

// The student's page is ready when its entry window's button has the focus.
function entryWindowReady(page) {
    return page.waitForFunction(() => document.activeElement && document.activeElement.id === "Form1-Button1");
}

// Opens the page in a new tab and waits until ready(page) resolves; records
// every request that leaves the page and every console error or page error
// (a refused Content-Security-Policy shows as one).
export async function openPage(browser, url, { language = "ru", viewport = { width: 1280, height: 1024 },
                                               ready = entryWindowReady } = {}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    if (browser.engine === "chromium") {
        await setPreferredLanguage(page, language);
    }
    const requests = [], errors = [];
    // A data: address is part of the page, no request to anywhere.
    page.on("request", (request) => {
        if (!request.url().startsWith("data:")) {
            requests.push(request.url());
        }
    });
    // A resource that failed is named after the browser's words.
    page.on("console", (message) => {
        if (message.type() === "error") {
            const { url } = message.location();
            errors.push(url ? `${message.text()} (${url})` : message.text());
        }
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(url, { waitUntil: "load" });
    await ready(page);
    return { page, requests, errors };
}

// Whether the press has finished: the entry window gone, or the error box up.
export async function waitForPressDone(page) {
    await page.waitForFunction(() => document.getElementById("Form1").hidden
        || document.getElementById("ErrorBox").open);
}

// Types text into the entry box as a replacement of its text and presses
// the button with the mouse; returns once the press has finished.
export async function enterAndPress(page, text) {
    await page.evaluate((value) => { document.getElementById("Form1-Edit1").value = value; }, text);
    await page.click("#Form1-Button1");
    await waitForPressDone(page);
}

// What the student sees after a press: the table's 6 × 4 cell texts as
// rows, whether each window is shown, and the error box's caption and text.
export async function pageState(page) {
    return page.evaluate(() => {
        const rows = [];
        for (let row = 0; row < 4; ++row) {
            const cells = [];
            for (let column = 0; column < 6; ++column) {
                cells.push(document.getElementById(`cell-${column}-${row}`).textContent);
            }
            rows.push(cells);
        }
        const box = document.getElementById("ErrorBox");
        return {
            rows,
            entryShown: !document.getElementById("Form1").hidden,
            labWorkShown: !document.getElementById("Form2").hidden,
            errorBoxOpen: box.open,
            errorCaption: document.getElementById("ErrorBox-caption").textContent,
            errorMessage: document.getElementById("ErrorBox-message").textContent,
            focused: document.activeElement ? document.activeElement.id : null,
        };
    });
}

export async function closeErrorBox(page) {
    await page.click("#ErrorBox-ok");
    await page.waitForFunction(() => !document.getElementById("ErrorBox").open);
}

// The key page is ready when it shows its keys.
export function keysShown(page) {
    return page.waitForFunction(() => document.getElementById("key-tables").getAttribute("aria-busy") === "false"
        && document.getElementById("key-message").textContent !== "");
}

// The teacher's key page, opened as openPage opens the student's.
export function openKeyPage(browser, url, options = {}) {
    return openPage(browser, url, { ...options, ready: keysShown });
}

// Fills the key page's inputs as a teacher types them and presses its
// button; returns once the keys are shown.
export async function makeKeys(page, { entries = [], separator = "", failed = [] }) {
    await page.evaluate((entryText, chosen, failedText) => {
        document.getElementById("key-entries").value = entryText;
        document.getElementById("key-separator").value = chosen;
        document.getElementById("key-failed").value = failedText;
        document.getElementById("key-message").textContent = "";
    }, entries.join(" "), separator, failed.join("\n"));
    await page.click("#key-form button[type=submit]");
    await keysShown(page);
}

// Chooses a roster file on the key page, as a teacher does through its file
// input, with the separator, the roster's columns ("" for the first two)
// and a workbook's sheet ("" for the first); returns once its keys are shown.
export async function chooseRoster(page, file, { separator = "", columns = "", sheet = "" } = {}) {
    await page.evaluate((chosen, columnText, sheetText) => {
        document.getElementById("key-separator").value = chosen;
        document.getElementById("key-columns").value = columnText;
        document.getElementById("key-sheet").value = sheetText;
        document.getElementById("key-message").textContent = "";
    }, separator, columns, sheet);
    await (await page.$("#key-roster")).uploadFile(file);
    await keysShown(page);
}

// Drops a file of these bytes onto the key page, as a teacher drags it from
// a folder, with the further files ([{ name, bytes }]) dragged with it;
// returns once its keys are shown.
export async function dropRoster(page, name, bytes, others = []) {
    await page.evaluate((dropped) => {
        document.getElementById("key-message").textContent = "";
        const files = new DataTransfer();
        for (const { fileName, content } of dropped) {
            files.items.add(new File([new Uint8Array(content)], fileName));
        }
        document.getElementById("key-tables").dispatchEvent(new DragEvent("drop", {
            dataTransfer: files, bubbles: true, cancelable: true,
        }));
    }, [{ name, bytes }, ...others].map((file) => ({ fileName: file.name, content: Array.from(file.bytes) })));
    await keysShown(page);
}

// Pastes text into the entry box in place of its text, as a student does
// with Ctrl+V: through the browser's clipboard, filled by copying the text
// from a box of the test's own, in Firefox and WebKit; Chromium's headless
// clipboard is the test's own paste event, whose default the test does
// where the page leaves it. Returns once the box has taken the paste.
export async function pasteIntoEntry(page, engine, text) {
    if (engine === "chromium") {
        await page.evaluate((pasted) => {
            const edit = document.getElementById("Form1-Edit1");
            edit.focus();
            edit.select();
            const data = new DataTransfer();
            data.setData("text/plain", pasted);
            if (edit.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }))) {
                edit.setRangeText(pasted, edit.selectionStart, edit.selectionEnd, "end");
            }
        }, text);
        return;
    }
    await page.evaluate((copied) => {
        const box = document.createElement("textarea");
        box.id = "to-copy";
        box.value = copied;
        document.body.append(box);
        box.focus();
        box.select();
    }, text);
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    await page.evaluate(() => {
        document.getElementById("to-copy").remove();
        const edit = document.getElementById("Form1-Edit1");
        edit.focus();
        edit.select();
        edit.addEventListener("paste", () => setTimeout(() => { edit.dataset.pasted = "yes"; }), { once: true });
    });
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyV");
    await page.keyboard.up("Control");
    await page.waitForFunction(() => document.getElementById("Form1-Edit1").dataset.pasted === "yes",
                               { timeout: 120000 });
}
