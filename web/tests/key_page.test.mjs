// The teacher's key page against lab5-key itself: for the same entries,
// separator and failed presses, the tables on the screen are lab5-key's
// text output, and the tsv and csv files the page hands out are lab5-key's
// bytes. Printed, every entry stays whole on an A4 page. The page makes no
// request after it has loaded and breaks no rule of its policy.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { keyOutput } from "./answer_key.mjs";
import { printInWebKit } from "./printing.mjs";
import { engines, makeKeys, openKeyPage, pageAddress, startBrowser } from "./page_fixture.mjs";

function screenText(page) {
    return page.evaluate(() => [...document.querySelectorAll(".key-entry")].map((e) => e.textContent).join(""));
}

// The bytes the page hands the browser to save for a download button, caught
// where the page makes the file's address.
async function downloadedBytes(page, button) {
    await page.evaluate(() => {
        if (!globalThis.caughtFiles) {
            globalThis.caughtFiles = [];
            const make = URL.createObjectURL;
            URL.createObjectURL = (blob) => { globalThis.caughtFiles.push(blob); return make.call(URL, blob); };
        }
    });
    await page.click(button);
    await page.waitForFunction(() => globalThis.caughtFiles.length > 0);
    return Buffer.from(await page.evaluate(async () => {
        const file = globalThis.caughtFiles.pop();
        return Array.from(new Uint8Array(await file.arrayBuffer()));
    }));
}

// The browser's language is Russian: its separator is ",".
const cases = [
    { name: "00 to 99 with the browser's separator", input: {}, separator: "," },
    { name: "chosen point, good and bad entries", input: { entries: ["37", "-7,5", "-7.5", "abc", "1E4932", "05"],
                                                          separator: "." }, separator: "." },
    { name: "after a failed press that drew", input: { entries: ["37", "00"], separator: ",",
                                                      failed: ["1E4932", "abc"] }, separator: "," },
];

for (const engine of engines) {
    describe(engine, () => {
        let browser, file;
        before(async () => { browser = await startBrowser("ru", engine); file = await pageAddress("file", "key"); });
        after(async () => { await browser.close(); await file.stop(); });

        test("the screen and the downloads are lab5-key's", async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            for (const { name, input, separator } of cases) {
                await makeKeys(page, input);
                const expected = (format) => keyOutput(format, separator, input.entries || [], input.failed || []);
                assert.equal(await screenText(page), expected("text").toString("utf-8"), `${name}: text`);
                assert.ok(expected("tsv").equals(await downloadedBytes(page, "#key-tsv")), `${name}: tsv`);
                assert.ok(expected("csv").equals(await downloadedBytes(page, "#key-csv")), `${name}: csv`);
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // lab5-key refuses the same failed press, with the same reason.
        test("a failed press that gives a table makes no key", async () => {
            const { page } = await openKeyPage(browser, file.url);
            await makeKeys(page, { entries: ["05"], failed: ["37"] });
            const run = spawnSync(process.env.LAB5_KEY, ["--after-failed", "37", "05"], { encoding: "utf-8" });
            assert.equal(run.status, 2);
            const reason = run.stderr.split("\n")[0].replace(/^lab5-key: /, "");
            assert.equal(await page.evaluate(() => document.getElementById("key-message").textContent),
                         `Ключ не составлен: ${reason}`);
            assert.equal(await screenText(page), "");
            await page.close();
        });

        // WebKit prints with its own printing, from the single file: its
        // print of the served page never gets the module loaded.
        test("printed, every entry is whole on an A4 page", async () => {
            const { page } = await openKeyPage(browser, file.url);
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-print-"));
            const pdf = path.join(folder, "key.pdf");
            try {
                if (engine === "webkit") {
                    await printInWebKit(file.url, null, pdf);
                } else {
                    writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
                }
                const pages = pageCount(pdf);
                // 100 entries, a few to a page, as lab5-key's PDF has them.
                const keyPdf = path.join(folder, "lab5-key.pdf");
                spawnSync(process.env.LAB5_KEY, ["--format", "pdf", "--output", keyPdf]);
                assert.ok(Math.abs(pages - pageCount(keyPdf)) <= 3, `${pages} pages, lab5-key ${pageCount(keyPdf)}`);
                const seen = [];
                for (let number = 1; number <= pages; ++number) {
                    const text = execFileSync("pdftotext", ["-layout", "-f", String(number), "-l", String(number),
                                                            pdf, "-"], { encoding: "utf-8" });
                    const entries = [...text.matchAll(/^\s*Номер (\d\d)\s*$/gm)].map((m) => m[1]);
                    assert.equal((text.match(/^\s*n = d \/ \(h2 - h1\)/gm) || []).length, entries.length,
                                 `page ${number}: each entry with its last line`);
                    assert.doesNotMatch(text, /Составить ключ/, "no controls printed");
                    seen.push(...entries);
                }
                assert.deepEqual(seen, keyOutput("text", ",", []).toString("utf-8").match(/^Номер \d\d$/gm)
                    .map((line) => line.slice(-2)), "every entry once, in order");
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            await page.close();
        });
    });
}

function pageCount(pdf) {
    return Number(/^Pages:\s+(\d+)$/m.exec(execFileSync("pdfinfo", [pdf], { encoding: "utf-8" }))[1]);
}

// Chromium alone saves downloads where a test can read them.
if (engines.includes("chromium")) {
    describe("chromium, served", () => {
        let browser, served, folder;
        before(async () => {
            browser = await startBrowser("ru", "chromium");
            served = await pageAddress("served", "key");
            folder = mkdtempSync(path.join(tmpdir(), "lab5-key-page-"));
        });
        after(async () => {
            await browser.close();
            await served.stop();
            rmSync(folder, { recursive: true, force: true });
        });

        test("the downloaded files are lab5-key's, with no request after load", async () => {
            const { page, requests, errors } = await openKeyPage(browser, served.url);
            const loaded = requests.length;
            const session = await browser.target().createCDPSession();
            await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
            await makeKeys(page, { entries: ["37", "abc"] });
            for (const format of ["tsv", "csv"]) {
                await page.click(`#key-${format}`);
                const saved = path.join(folder, `lab5-key.${format}`);
                for (let wait = 0; !existsSync(saved) && wait < 600; ++wait) {
                    await new Promise((resolve) => setTimeout(resolve, 50));
                }
                assert.ok(keyOutput(format, ",", ["37", "abc"]).equals(readFileSync(saved)), format);
            }
            assert.deepEqual(requests.slice(loaded).filter((url) => !url.startsWith("blob:")), []);
            assert.deepEqual(errors, []);
            await page.close();
        });

        // Tab goes through the inputs in order; the list of separators and
        // the button answer their keys.
        test("made with the keyboard alone", async () => {
            const { page } = await openKeyPage(browser, served.url);
            await page.focus("#key-entries");
            await page.keyboard.type("37 05");
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.id), "key-separator");
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.id), "key-failed");
            await page.keyboard.press("Tab");
            await page.evaluate(() => { document.getElementById("key-message").textContent = ""; });
            await page.keyboard.press("Enter");
            await page.waitForFunction(() => document.getElementById("key-message").textContent !== "");
            assert.equal(await screenText(page), keyOutput("text", ".", ["37", "05"]).toString("utf-8"));
            await page.close();
        });
    });
}
