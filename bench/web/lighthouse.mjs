// Lighthouse's audit of the served folder's two pages, the student's and
// the teacher's key page, as a phone on a slow network sees them: its
// default mobile configuration (a mid-range phone's screen, the CPU slowed
// 4 times and a slow 4G network, simulated), in Debian's Chromium headless,
// three runs (or RUNS) of each, each with the machine's load when it
// started, as a shared machine's load moves the figures. Prints for each
// page the performance score (goal: at least 0.98), the First and Largest
// Contentful Paint, the Cumulative Layout Shift (goal: 0) and the Total
// Blocking Time (goal: at most 50 ms) of each run, the other categories'
// scores (goal: each 1.00), and the longest main-thread tasks of the last
// run (goal: none of 50 ms or more).
//   node bench/web/lighthouse.mjs [RUNS]
// Lighthouse sends no error reports when told so, and the browser resolves
// no name but the local server's: nothing else is asked for anything.
import { spawn } from "node:child_process";
import { loadavg } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { serveFolder } from "../../web/serve.mjs";
import { webBuild } from "../../web/tests/page_fixture.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const lighthouse = path.resolve(here, "..", "..", "web", "node_modules", ".bin", "lighthouse");
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

const categories = ["performance", "accessibility", "best-practices", "seo"];

function audit(url) {
    // The browser's sandbox needs a user other than root.
    // Chromium looks up Google's update and account servers even with its
    // background networking off: it resolves no name but the local server's.
    const browserFlags = ["--headless=new", "--disable-gpu", "--disable-dev-shm-usage",
                          "--host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"",
                          ...(process.getuid() === 0 ? ["--no-sandbox"] : [])];
    const args = [url, "--output=json", "--output-path=stdout", "--quiet", "--no-enable-error-reporting",
                  `--only-categories=${categories.join(",")}`, `--chrome-flags=${browserFlags.join(" ")}`];
    return new Promise((resolve, reject) => {
        const run = spawn(lighthouse, args, { env: { ...process.env, CHROME_PATH: chromium },
                                              stdio: ["ignore", "pipe", "inherit"] });
        let output = "";
        run.stdout.on("data", (chunk) => { output += chunk; });
        run.on("error", reject);
        run.on("exit", (code) => {
            if (code !== 0) {
                reject(new Error(`lighthouse ended with status ${code}`));
            } else {
                resolve(JSON.parse(output));
            }
        });
    });
}

const runs = Number(process.argv[2] || 3);
const pages = [["the student's page", ""], ["the key page", "key.html"]];
const server = await serveFolder(path.join(webBuild, "site"));
try {
    for (const [title, name] of pages) {
        console.log(`\n${title}\n\n| run | load (1 min) | performance | First Contentful Paint `
                    + "| Largest Contentful Paint | Cumulative Layout Shift | Total Blocking Time |\n"
                    + "|---|---|---|---|---|---|---|");
        const reports = [];
        for (let run = 1; run <= runs; ++run) {
            const load = loadavg()[0];
            const report = await audit(`http://127.0.0.1:${server.address().port}/${name}`);
            reports.push(report);
            const shown = (id) => report.audits[id].displayValue;
            console.log(`| ${run} | ${load.toFixed(1)} | ${report.categories.performance.score.toFixed(2)} `
                        + `| ${shown("first-contentful-paint")} | ${shown("largest-contentful-paint")} `
                        + `| ${shown("cumulative-layout-shift")} | ${shown("total-blocking-time")} |`);
        }
        summarise(reports);
    }
} finally {
    server.closeAllConnections();
    server.close();
}

// The goals met or missed over the runs, and what kept the last run from them.
function summarise(reports) {
    const last = reports[reports.length - 1];
    console.log(`Lighthouse ${last.lighthouseVersion}, ${last.configSettings.formFactor}, `
                + `throttling ${last.configSettings.throttlingMethod}, ${last.environment.hostUserAgent}`);
    const blocking = reports.map((report) => report.audits["total-blocking-time"].numericValue);
    const shift = reports.map((report) => report.audits["cumulative-layout-shift"].numericValue);
    const scores = reports.map((report) => report.categories.performance.score);
    console.log(`performance ${Math.min(...scores) >= 0.98 ? "met" : "missed"} (goal: at least 0.98 in every run); `
                + `Cumulative Layout Shift ${Math.max(...shift) === 0 ? "met" : "missed"} (goal: 0); `
                + `Total Blocking Time ${Math.max(...blocking) <= 50 ? "met" : "missed"} (goal: at most 50 ms)`);
    for (const name of categories.slice(1)) {
        const score = last.categories[name].score;
        console.log(`${last.categories[name].title}: ${score.toFixed(2)} ${score >= 1 ? "met" : "missed"}`);
    }
    // What keeps the main thread busy: the last run's longest tasks.
    const tasks = (last.audits["long-tasks"].details || { items: [] }).items;
    for (const task of tasks.slice(0, 5)) {
        console.log(`long task: ${Math.round(task.duration)} ms at ${Math.round(task.startTime)} ms, ${task.url}`);
    }
    // What keeps a category below 1: its audits that fell short.
    for (const name of categories) {
        for (const { id, weight } of last.categories[name].auditRefs) {
            const result = last.audits[id];
            if (weight > 0 && result.score !== null && result.score < 1) {
                console.log(`${name}: ${result.title} (${result.displayValue || result.score})`);
            }
        }
    }
}
