// Times the browser edition in one headless Chromium, side by side with a
// baseline in the same run (absolute times vary on a shared machine; the
// ratios are what to compare):
//   - from navigation to the entry window's button having the focus, for
//     lab5.html and the served folder, against a blank page with one
//     focused button opened the same way, from the disk and from the same
//     local server (goal: at most 1.5 times);
//   - from a press of the button to the frame that paints the filled table
//     (goal: within one 16 ms frame);
//   - the size of lab5.html (goal: at most 250 KB).
// Runs are alternated; medians are printed.
//   node bench/web/page_bench.mjs [RUNS]
import { statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { serveFolder } from "../../web/serve.mjs";
import { openPage, pageAddress, startBrowser, webBuild } from "../../web/tests/page_fixture.mjs";

const runCount = Number(process.argv[2] || 21);
const baselineFolder = path.join(path.dirname(fileURLToPath(import.meta.url)), "baseline");
const baselineUrl = pathToFileURL(path.join(baselineFolder, "index.html")).href;

const medianOf = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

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

// Milliseconds from a click on the button to the frame that paints the
// filled table.
async function timeToTable(browser, url) {
    const { page } = await openPage(browser, url);
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    const time = await page.evaluate(() => new Promise((resolve) => {
        const pressed = performance.now();
        document.getElementById("Form1-Button1").click();
        // A frame's callbacks run once its rendering starts, right before
        // it is painted.
        const wait = () => requestAnimationFrame(() => {
            if (document.getElementById("cell-5-3").textContent !== "") {
                resolve(performance.now() - pressed);
            } else {
                wait();
            }
        });
        wait();
    }));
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
const urls = { baseline: baselineUrl, single: file.url, servedBaseline, served: served.url };
for (let i = 0; i < runCount; ++i) {
    const order = i % 2 ? ["served", "servedBaseline", "single", "baseline"]
                        : ["baseline", "single", "servedBaseline", "served"];
    for (const name of order) {
        focus[name].push(await timeToFocus(browser, urls[name]));
    }
    table.push(await timeToTable(browser, file.url));
}
await browser.close();
await served.stop();
await new Promise((resolve) => baselineServer.close(resolve));

const size = statSync(path.join(webBuild, "lab5.html")).size;
console.log(`browser edition, median of ${runCount} runs`);
console.log(`${"to the button focused".padEnd(30)}${"ms".padStart(8)}${"/ baseline".padStart(12)}`);
const labels = { baseline: "blank page (file)", single: "lab5.html (file)",
                 servedBaseline: "blank page (served)", served: "served folder" };
const baselineOf = { baseline: "baseline", single: "baseline", servedBaseline: "servedBaseline", served: "servedBaseline" };
for (const name of ["baseline", "single", "servedBaseline", "served"]) {
    const label = labels[name];
    const ratio = medianOf(focus[name]) / medianOf(focus[baselineOf[name]]);
    const goal = ratio > 1.5 ? "  (above the 1.5x goal)" : "";
    console.log(`${label.padEnd(30)}${medianOf(focus[name]).toFixed(1).padStart(8)}${(ratio.toFixed(2) + "x").padStart(12)}${goal}`);
}
const press = medianOf(table);
console.log(`${"press to the table's frame".padEnd(30)}${press.toFixed(1).padStart(8)}${press > 16 ? "  (above one 16 ms frame)" : ""}`);
console.log(`${"lab5.html".padEnd(30)}${(size / 1024).toFixed(1).padStart(8)} KB${size > 250 * 1024 ? "  (above the 250 KB goal)" : ""}`);
