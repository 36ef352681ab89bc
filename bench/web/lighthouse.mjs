// Lighthouse's audit of the served folder, as a phone on a slow network
// sees it: its default mobile configuration (a mid-range phone's screen, the
// CPU slowed 4 times and a slow 4G network, simulated), in Debian's Chromium
// headless. Prints the four categories' scores (goal: each at least 0.95)
// and the Largest Contentful Paint and Total Blocking Time (goal: in
// Lighthouse's "good" range, at most 2.5 s and 200 ms).
//   node bench/web/lighthouse.mjs
// Lighthouse sends no error reports when told so, and the browser resolves
// no name but the local server's: nothing else is asked for anything.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { serveFolder } from "../../web/serve.mjs";
import { webBuild } from "../../web/tests/page_fixture.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const lighthouse = path.resolve(here, "..", "..", "web", "node_modules", ".bin", "lighthouse");
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

const categories = ["performance", "accessibility", "best-practices", "seo"];
const goodRange = { "largest-contentful-paint": 2500, "total-blocking-time": 200 };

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

const server = await serveFolder(path.join(webBuild, "site"));
try {
    const report = await audit(`http://127.0.0.1:${server.address().port}/`);
    console.log(`Lighthouse ${report.lighthouseVersion}, ${report.configSettings.formFactor}, `
                + `throttling ${report.configSettings.throttlingMethod}, ${report.environment.hostUserAgent}`);
    console.log("| category | score | goal |\n|---|---|---|");
    for (const name of categories) {
        const score = report.categories[name].score;
        console.log(`| ${report.categories[name].title} | ${score.toFixed(2)} | ${score >= 0.95 ? "met" : "missed"} |`);
    }
    for (const [id, limit] of Object.entries(goodRange)) {
        const measured = report.audits[id];
        console.log(`| ${measured.title} | ${measured.displayValue} | ${measured.numericValue <= limit ? "good" : "missed"} |`);
    }
    // What keeps a category below 1: its audits that fell short.
    for (const name of categories) {
        for (const { id, weight } of report.categories[name].auditRefs) {
            const result = report.audits[id];
            if (weight > 0 && result.score !== null && result.score < 1) {
                console.log(`${name}: ${result.title} (${result.displayValue || result.score})`);
            }
        }
    }
} finally {
    server.closeAllConnections();
    server.close();
}
