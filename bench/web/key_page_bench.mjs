// Times the key page in headless Chromium with its CPU slowed 4 times, as a
// slow phone runs it: a roster chosen in the page until its keys are shown,
// of 1,000, 10,000 and 100,000 students and of one student whose name is
// 10 MB. Prints for each the time, the time per student against 1,000's
// (goal: within 1.2 times), the longest task the page's main thread ran
// meanwhile (goal: none of 50 ms or more, so that a click never waits) and
// the peak memory of the page's renderer process, its worker included
// (goal: under 300 MB for 100,000 students). Each roster is dropped in a
// browser of its own, so that no other page's memory counts; runs are
// alternated and medians printed.
//   node bench/web/key_page_bench.mjs [RUNS]      (3 runs by default)
//   node bench/web/key_page_bench.mjs --quick     (one run of 1,000 and 10,000, for CI)
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { openKeyPage, pageAddress, startBrowser } from "../../web/tests/page_fixture.mjs";

const quick = process.argv.includes("--quick");
const runs = quick ? 1 : Number(process.argv.slice(2).find((arg) => !arg.startsWith("--")) || 3);
const slowdown = 4;
// A roster of that many students, or { nameBytes }: one student whose name
// is that many bytes of UTF-8.
const rosters = quick ? [1000, 10000] : [1000, 10000, 100000, { nameBytes: 10 * 1024 * 1024 }];
const rosterName = (roster) => (typeof roster === "number" ? roster.toLocaleString("en") : "10 MB name");
// How long a roster may take to be shown, slowed, before the run fails.
const shownBound = 10 * 60000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The process id of the page's renderer: of the browser's renderers, the
// one that runs the key page's worker.
async function pageRenderer(browser) {
    const session = await browser.target().createCDPSession();
    const { processInfo } = await session.send("SystemInfo.getProcessInfo");
    await session.detach();
    const threads = (pid) => readdirSync(`/proc/${pid}/task`).map((task) => {
        try {
            return readFileSync(`/proc/${pid}/task/${task}/comm`, "utf-8").trim();
        } catch {
            return "";
        }
    });
    const [renderer] = processInfo.filter((process) => process.type === "renderer"
                                          && threads(process.id).includes("DedicatedWorker"));
    if (!renderer) {
        throw new Error("no renderer runs the key page's worker");
    }
    return renderer.id;
}

// A process's peak resident memory, in MB.
function peakMegabytes(pid) {
    const status = readFileSync(`/proc/${pid}/status`, "utf-8");
    return Number(/^VmHWM:\s+(\d+) kB$/m.exec(status)[1]) / 1024;
}

// The roster's file, as a spreadsheet saves it: a name and a record-book
// number a row, under a header.
function writeRoster(folder, roster) {
    const rows = ["ФИО;Зачётная книжка"];
    if (roster.nameBytes) {
        rows.push(`${"Я".repeat(roster.nameBytes / 2)};2023-0437`);
    }
    for (let i = 0; i < (typeof roster === "number" ? roster : 0); ++i) {
        rows.push(`Студентов Студент ${i};2023-${String(i % 10000).padStart(4, "0")}`);
    }
    const file = path.join(folder, "group.csv");
    writeFileSync(file, rows.join("\r\n") + "\r\n");
    return file;
}

// Milliseconds from the roster chosen in the page's file input to its keys
// all shown, the longest task meanwhile and the renderer's peak memory.
async function timeRoster(url, roster) {
    const browser = await startBrowser("ru");
    const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-bench-"));
    try {
        const file = writeRoster(folder, roster);
        const { page } = await openKeyPage(browser, url);
        const pid = await pageRenderer(browser);
        await page.evaluate(() => {
            globalThis.longestTask = 0;
            globalThis.taskObserver = new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) {
                    globalThis.longestTask = Math.max(globalThis.longestTask, entry.duration);
                }
            });
            globalThis.taskObserver.observe({ type: "longtask" });
            document.getElementById("key-message").textContent = "";
            document.getElementById("key-roster").addEventListener("change", () => {
                globalThis.chosen = performance.now();
            }, { once: true });
        });
        const session = await page.createCDPSession();
        await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
        await (await page.$("#key-roster")).uploadFile(file);
        // From the file chosen on, in a task of its own.
        const time = await page.evaluate(async (bound) => {
            const message = document.getElementById("key-message");
            const tables = document.getElementById("key-tables");
            const started = performance.now();
            await new Promise((resolve, reject) => {
                const check = () => {
                    if (tables.getAttribute("aria-busy") === "false" && message.textContent.startsWith("Студентов")) {
                        resolve();
                    } else if (performance.now() - started > bound) {
                        reject(new Error(`no keys shown in ${bound} ms: ${message.textContent}`));
                    } else {
                        setTimeout(check, 10);
                    }
                };
                check();
            });
            const shown = performance.now() - globalThis.chosen;
            // The last long task is reported after it has ended.
            await new Promise((resolve) => setTimeout(resolve, 200));
            globalThis.taskObserver.disconnect();
            return { shown, longest: globalThis.longestTask };
        }, shownBound);
        return { ...time, memory: peakMegabytes(pid) };
    } finally {
        await browser.close();
        rmSync(folder, { recursive: true, force: true });
    }
}

const file = await pageAddress("file", "key");
const results = rosters.map(() => ({ shown: [], longest: [], memory: [] }));
try {
    for (let i = 0; i < runs; ++i) {
        const order = rosters.map((_, index) => index);
        for (const index of i % 2 ? order.reverse() : order) {
            const { shown, longest, memory } = await timeRoster(file.url, rosters[index]);
            results[index].shown.push(shown);
            results[index].longest.push(longest);
            results[index].memory.push(memory);
        }
    }
} finally {
    await file.stop();
}

console.log(`key page, CPU slowed ${slowdown}x, a roster chosen until its keys are shown, median of ${runs} `
            + `run${runs > 1 ? "s" : ""}`);
console.log(`${"roster".padEnd(12)}${"ms".padStart(10)}${"ms/student".padStart(12)}${"/ 1,000".padStart(10)}`
            + `${"longest task ms".padStart(18)}${"peak MB".padStart(10)}`);
const perStudent = (index) => median(results[index].shown) / rosters[index];
rosters.forEach((roster, index) => {
    const longest = Math.max(...results[index].longest);
    const memory = Math.max(...results[index].memory);
    const counted = typeof roster === "number";
    const ratio = counted ? perStudent(index) / perStudent(0) : null;
    // The longest task is reported only from 50 ms on.
    const notes = (ratio > 1.2 ? "  (above the 1.2x goal)" : "") + (longest >= 50 ? "  (a task of 50 ms or more)" : "")
        + (roster === 100000 && memory >= 300 ? "  (300 MB or more)" : "");
    console.log(`${rosterName(roster).padEnd(12)}${median(results[index].shown).toFixed(0).padStart(10)}`
                + `${(counted ? perStudent(index).toFixed(3) : "").padStart(12)}`
                + `${(counted ? ratio.toFixed(2) + "x" : "").padStart(10)}`
                + `${(longest > 0 ? longest.toFixed(0) : "< 50").padStart(18)}${memory.toFixed(0).padStart(10)}${notes}`);
});
