// Times the key page in headless Chromium making the keys of a roster of
// 10,000 students against one of 1,000 in the same run: the time per
// student (goal: within 1.2 times the small roster's) and the longest task
// the page's main thread ran meanwhile (goal: under 200 ms, so the page
// never freezes). Runs are alternated; medians are printed.
//   node bench/web/key_page_bench.mjs [RUNS]
import { openKeyPage, pageAddress, startBrowser } from "../../web/tests/page_fixture.mjs";

const runs = Number(process.argv[2] || 5);
const sizes = [1000, 10000];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from a roster of that many students dropped on the page to
// its keys all shown, and the longest task meanwhile. The roster is made in
// the page, as a spreadsheet saves it: a name and a record-book number a
// row, under a header.
async function timeRoster(browser, url, students) {
    const { page } = await openKeyPage(browser, url);
    await page.evaluate((count) => {
        const rows = ["ФИО;Зачётная книжка"];
        for (let i = 0; i < count; ++i) {
            rows.push(`Студентов Студент ${i};2023-${String(i % 10000).padStart(4, "0")}`);
        }
        globalThis.roster = new File([rows.join("\r\n") + "\r\n"], "group.csv");
        globalThis.longestTask = 0;
        globalThis.taskObserver = new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                globalThis.longestTask = Math.max(globalThis.longestTask, entry.duration);
            }
        });
    }, students);
    // The tasks from the drop on, in a task of their own.
    const time = await page.evaluate(async () => {
        globalThis.taskObserver.observe({ type: "longtask" });
        const files = new DataTransfer();
        files.items.add(globalThis.roster);
        const message = document.getElementById("key-message");
        message.textContent = "";
        const tables = document.getElementById("key-tables");
        const dropped = performance.now();
        tables.dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
        await new Promise((resolve) => {
            const check = () => (tables.getAttribute("aria-busy") === "false"
                && message.textContent.startsWith("Студентов") ? resolve() : setTimeout(check, 5));
            check();
        });
        const shown = performance.now() - dropped;
        // The last long task is reported after it has ended.
        await new Promise((resolve) => setTimeout(resolve, 100));
        globalThis.taskObserver.disconnect();
        return { shown, longest: globalThis.longestTask };
    });
    await page.close();
    return time;
}

const browser = await startBrowser("ru");
const file = await pageAddress("file", "key");
const results = Object.fromEntries(sizes.map((size) => [size, { shown: [], longest: [] }]));
try {
    for (let i = 0; i < runs; ++i) {
        for (const size of i % 2 ? [...sizes].reverse() : sizes) {
            const { shown, longest } = await timeRoster(browser, file.url, size);
            results[size].shown.push(shown);
            results[size].longest.push(longest);
        }
    }
} finally {
    await browser.close();
    await file.stop();
}

console.log(`key page, a roster dropped until its keys are shown, median of ${runs} runs`);
console.log(`${"students".padEnd(12)}${"ms".padStart(10)}${"ms/student".padStart(12)}${"/ 1,000".padStart(10)}`
            + `${"longest task ms".padStart(18)}`);
const perStudent = (size) => median(results[size].shown) / size;
for (const size of sizes) {
    const ratio = perStudent(size) / perStudent(sizes[0]);
    const longest = Math.max(...results[size].longest);
    const notes = (ratio > 1.2 ? "  (above the 1.2x goal)" : "") + (longest >= 200 ? "  (a task of 200 ms or more)" : "");
    console.log(`${String(size).padEnd(12)}${median(results[size].shown).toFixed(0).padStart(10)}`
                + `${perStudent(size).toFixed(3).padStart(12)}${(ratio.toFixed(2) + "x").padStart(10)}`
                + `${longest.toFixed(0).padStart(18)}${notes}`);
}
