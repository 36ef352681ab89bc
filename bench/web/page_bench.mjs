// Times the browser edition in one headless Chromium, side by side with a
// baseline in the same run (absolute times vary on a shared machine; the
// ratios are what to compare):
//   - from navigation to the entry window's button having the focus, for
//     lab5.html and the served folder, against a blank page with one
//     focused button opened the same way, from the disk and from the same
//     local server (goal: at most 1.3 times);
//   - from a press of the button to the frame that paints the filled table
//     (goal: within one 16 ms frame);
//   - from a press with a pasted megabyte in the entry box to the frame that
//     paints the error box, against the same press with abc;
//   - the size of lab5.html (goal: at most 250 KB);
//   - in Chromium, Firefox and WebKit, from a paste of 1 MB and of 4 MB into
//     the entry box and a press to the frame that paints the error box,
//     against the same with abc (LAB5_ENGINES narrows the engines).
// runs are alternated; medians are printed. RUNS is 21 by default; its
// quick form, one run of each (the paste's too), only shows that every
// part still runs: its ratios are too noisy to compare.
//   node bench/web/page_bench.mjs [RUNS]      (quick form: RUNS 1)
import { statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { serveFolder } from "../../web/serve.mjs";
import {
    engines, openPage, pageAddress, pasteIntoEntry, startBrowser, webBuild,
} from "../../web/tests/page_fixture.mjs";

const runs = Number(process.argv[2] || 21);
const baselineFolder = path.join(path.dirname(fileURLToPath(import.meta.url)), "baseline");
const baseline = pathToFileURL(path.join(baselineFolder, "index.html")).href;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the start of the navigation to the first button taking
// the focus, as the page's own clock reports it.
async function timeToFocus(browser, url) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        document.addEventListener("focusin", (event) => {
            if (event.target.tagName === "BUTTON" && globalThis.focusedAt === undefined) {
                globalThis.focusedAt = performance.now();
            }
        });
    });
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => globalThis.focusedAt !== undefined);
    const time = await page.evaluate(() => globalThis.focusedAt);
    await page.close();
    return time;
}

// Milliseconds from a click on the button, with the entry holding text (its
// initial text by default), to the frame that paints the filled table or the
// error box; the pointer went down on the button a tenth of a second before.
async function timeToFrame(browser, url, until, text = null) {
    const { page } = await openPage(browser, url);
    if (text !== null) {
        await page.evaluate((value) => { document.getElementById("Form1-Edit1").value = value; }, text);
    }
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    // A student's press starts with the pointer going down on the button,
    // about a tenth of a second before the click.
    await page.evaluate(() => new Promise((resolve) => {
        document.getElementById("Form1-Button1").dispatchEvent(new PointerEvent("pointerdown", { bubbles: true }));
        setTimeout(resolve, 100);
    }));
    const time = await page.evaluate((awaited) => new Promise((resolve) => {
        const done = awaited === "table" ? () => document.getElementById("cell-5-3").textContent !== ""
                                         : () => document.getElementById("ErrorBox").open;
        const pressed = performance.now();
        document.getElementById("Form1-Button1").click();
        // A frame's callbacks run once its rendering starts, right before
        // it is painted.
        const wait = () => requestAnimationFrame(() => {
            if (done()) {
                resolve(performance.now() - pressed);
            } else {
                wait();
            }
        });
        wait();
    }), until);
    await page.close();
    return time;
}

// Milliseconds from a paste of text into the entry box (pasteIntoEntry:
// through the browser's clipboard where the test can fill it) to the frame
// that paints the error box, the page clicking the button once the box has
// been laid out with its text.
async function timePasteToBox(browser, engine, url, text) {
    const { page } = await openPage(browser, url);
    await page.evaluate(() => {
        window.addEventListener("paste", () => {
            const started = performance.now();
            requestAnimationFrame(() => setTimeout(() => {
                document.getElementById("Form1-Button1").click();
                const wait = () => requestAnimationFrame(() => {
                    if (document.getElementById("ErrorBox").open) {
                        window.pasteToBox = performance.now() - started;
                    } else {
                        wait();
                    }
                });
                wait();
            }));
        }, { capture: true, once: true });
    });
    await pasteIntoEntry(page, engine, text);
    await page.waitForFunction(() => window.pasteToBox !== undefined, { timeout: 120000 });
    const time = await page.evaluate(() => window.pasteToBox);
    await page.close();
    return time;
}

const browser = await startBrowser();
const served = await pageAddress("served");
const file = await pageAddress("file");
// The served folder's baseline comes through the same kind of server, so
// that both pay the same round trips.
const baselineServer = await serveFolder(baselineFolder);
const servedBaseline = `http://127.0.0.1:${baselineServer.address().port}/`;
const focus = { baseline: [], single: [], servedBaseline: [], served: [] };
const table = [];
const errorBox = { abc: [], megabyte: [] };
const errorTexts = { abc: "abc", megabyte: "7".repeat(1 << 20) };
const urls = { baseline: baseline, single: file.url, servedBaseline, served: served.url };
for (let i = 0; i < runs; ++i) {
    const order = i % 2 ? ["served", "servedBaseline", "single", "baseline"]
                        : ["baseline", "single", "servedBaseline", "served"];
    for (const name of order) {
        focus[name].push(await timeToFocus(browser, urls[name]));
    }
    table.push(await timeToFrame(browser, file.url, "table"));
    for (const name of i % 2 ? ["megabyte", "abc"] : ["abc", "megabyte"]) {
        errorBox[name].push(await timeToFrame(browser, file.url, "box", errorTexts[name]));
    }
}
await browser.close();
await served.stop();
await new Promise((resolve) => baselineServer.close(resolve));

// The paste in every engine, fewer runs: WebKit's driver is slow to start pages.
const pasteRuns = Math.ceil(runs / 3);
const pasteTexts = { abc: "abc", "1 MB": "7".repeat(1 << 20), "4 MB": "7".repeat(4 << 20) };
const paste = {};
for (const engine of engines) {
    const engineBrowser = await startBrowser("ru", engine);
    paste[engine] = { abc: [], "1 MB": [], "4 MB": [] };
    try {
        for (let i = 0; i < pasteRuns; ++i) {
            const names = Object.keys(pasteTexts);
            for (const name of i % 2 ? names.reverse() : names) {
                paste[engine][name].push(await timePasteToBox(engineBrowser, engine, file.url, pasteTexts[name]));
            }
        }
    } finally {
        await engineBrowser.close();
    }
}

const size = statSync(path.join(webBuild, "lab5.html")).size;
console.log(`browser edition, median of ${runs} runs`);
console.log(`${"to the button focused".padEnd(30)}${"ms".padStart(8)}${"/ baseline".padStart(12)}`);
const labels = { baseline: "blank page (file)", single: "lab5.html (file)",
                 servedBaseline: "blank page (served)", served: "served folder" };
const baselineOf = { baseline: "baseline", single: "baseline", servedBaseline: "servedBaseline", served: "servedBaseline" };
for (const name of ["baseline", "single", "servedBaseline", "served"]) {
    const label = labels[name];
    const ratio = median(focus[name]) / median(focus[baselineOf[name]]);
    const goal = ratio > 1.3 ? "  (above the 1.3x goal)" : "";
    console.log(`${label.padEnd(30)}${median(focus[name]).toFixed(1).padStart(8)}${(ratio.toFixed(2) + "x").padStart(12)}${goal}`);
}
const press = median(table);
console.log(`${"press to the table's frame".padEnd(30)}${press.toFixed(1).padStart(8)}${press > 16 ? "  (above one 16 ms frame)" : ""}`);
console.log(`${"lab5.html".padEnd(30)}${(size / 1024).toFixed(1).padStart(8)} KB${size > 250 * 1024 ? "  (above the 250 KB goal)" : ""}`);
const boxAbc = median(errorBox.abc);
const boxMegabyte = median(errorBox.megabyte);
console.log(`${"press to the error box, abc".padEnd(30)}${boxAbc.toFixed(1).padStart(8)}${"1.00x".padStart(12)}`);
console.log(`${"press to the error box, 1 MB".padEnd(30)}${boxMegabyte.toFixed(1).padStart(8)}${((boxMegabyte / boxAbc).toFixed(2) + "x").padStart(12)}`);
console.log(`paste and press to the error box, median of ${pasteRuns} runs`);
for (const engine of engines) {
    const abc = median(paste[engine].abc);
    for (const name of Object.keys(pasteTexts)) {
        const time = median(paste[engine][name]);
        console.log(`${`${engine}, ${name}`.padEnd(30)}${time.toFixed(1).padStart(8)}${((time / abc).toFixed(2) + "x").padStart(12)}`);
    }
}
