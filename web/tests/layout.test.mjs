// Where things are, in every engine: on a desktop screen the windows'
// designed positions and sizes in CSS pixels; on a phone the lab-work page
// stacks the table, the instructions and the diagram with nothing to scroll
// sideways, whatever the width of the scroll bar; printed, the lab-work page
// fills one white A4 sheet.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { engines, enterAndPress, hookBound, openPage, pageAddress, startBrowser, testBound } from "./page_fixture.mjs";
import { printInWebKit } from "./printing.mjs";

function boxesOf(page, ids) {
    return page.evaluate((names) => Object.fromEntries(names.map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [id, [box.left, box.top, box.width, box.height].map(Math.round)];
    })), ids);
}

const sidewaysScroll = (page) => page.evaluate(
    () => document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth);

// The share of the first page's pixels in the colour ("rgb(r, g, b)"),
// within a small distance for the antialiasing and the picture's JPEG.
function colourShare(pdf, colour) {
    const [r, g, b] = colour.match(/\d+/g).map(Number);
    const ppm = execFileSync("pdftoppm", ["-r", "20", "-f", "1", "-l", "1", pdf]);
    const [, width, height] = ppm.toString("latin1", 0, 20).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/).map(Number);
    const pixels = ppm.subarray(ppm.length - width * height * 3);
    let count = 0;
    for (let i = 0; i < pixels.length; i += 3) {
        count += Math.abs(pixels[i] - r) + Math.abs(pixels[i + 1] - g) + Math.abs(pixels[i + 2] - b) < 24;
    }
    return count / (width * height);
}

// The first page's margins, in millimetres, left and top: where its first
// pixel that is not white lies.
function printedMargins(pdf) {
    const resolution = 100;
    const ppm = execFileSync("pdftoppm", ["-r", String(resolution), "-f", "1", "-l", "1", "-gray", pdf]);
    const [, width, height] = ppm.toString("latin1", 0, 20).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/).map(Number);
    const pixels = ppm.subarray(ppm.length - width * height);
    let left = width;
    let top = height;
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < Math.min(width, left); x++) {
            if (pixels[y * width + x] < 240) {
                left = x;
                top = Math.min(top, y);
            }
        }
    }
    return [left, top].map((pixels) => pixels * 25.4 / resolution);
}

// The share of dark pixels in the box of the first word of the PDF's first
// page that matches text, as pdftotext finds it.
function darkShare(pdf, text) {
    const words = execFileSync("pdftotext", ["-bbox", "-f", "1", "-l", "1", pdf, "-"], { encoding: "utf-8" });
    const word = [...words.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
        .find((match) => text.test(match[5]));
    assert.ok(word, `${text} is on the page`);
    const [x, y, right, bottom] = word.slice(1, 5).map((value) => Number(value) * 2);
    const ppm = execFileSync("pdftoppm", ["-r", "144", "-f", "1", "-l", "1", "-x", String(Math.floor(x)),
                                          "-y", String(Math.floor(y)), "-W", String(Math.ceil(right - x)),
                                          "-H", String(Math.ceil(bottom - y)), pdf]);
    const [, width, height] = ppm.toString("latin1", 0, 20).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/).map(Number);
    const pixels = ppm.subarray(ppm.length - width * height * 3);
    let count = 0;
    for (let i = 0; i < pixels.length; i += 3) {
        count += pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 96;
    }
    return count / (width * height);
}

for (const engine of engines) describe(engine, () => {
    let browser, served, file;
    before(async () => {
        browser = await startBrowser("ru", engine);
        [served, file] = await Promise.all([pageAddress("served"), pageAddress("file")]);
    }, hookBound);
    after(async () => { await browser.close(); await served.stop(); await file.stop(); }, hookBound);

    test("the desktop layout of both windows", testBound, async () => {
        const { page } = await openPage(browser, served.url);
        const entry = await boxesOf(page, ["Form1", "Form1-Button1", "Form1-Edit1"]);
        assert.deepEqual(entry.Form1, [373, 373, 534, 277], "centred at its designed size");
        assert.deepEqual(entry["Form1-Button1"].slice(2), [105, 33]);
        assert.deepEqual(entry["Form1-Edit1"].slice(2), [105, 47]);
        await enterAndPress(page, "37");
        const labWork = await boxesOf(page, ["Form2-Panel1", "Form2-Panel2", "Form2-StringGrid1", "Form2-Image1",
                                           "Form2-Memo1", "cell-0-1", "cell-1-1"]);
        assert.deepEqual(labWork, {
            "Form2-Panel1": [24, 64, 697, 641], "Form2-Panel2": [760, 232, 489, 473],
            "Form2-StringGrid1": [760, 68, 475, 149], "Form2-Image1": [58, 98, 625, 569],
            "Form2-Memo1": [798, 270, 413, 397], "cell-0-1": [762, 106, 191, 36], "cell-1-1": [953, 106, 56, 36],
        });
        await page.close();
    });

    // The single file: WebKit's phone-sized frame cannot hold the served
    // page, which forbids being framed. Firefox's scroll bar would take 12
    // pixels of the width, Chromium's and WebKit's none.
    // A course site's frame is as wide as its page leaves it: 801 to 1,269
    // pixels cannot hold the lab-work window's 1,249 and a scroll bar.
    test("narrow screens stack the table, the instructions and the diagram", testBound, async () => {
        for (const viewport of [{ width: 320, height: 640 }, { width: 360, height: 740 }, { width: 375, height: 667 },
                                { width: 800, height: 600 }, { width: 801, height: 600 }, { width: 1000, height: 700 },
                                { width: 1200, height: 800 }, { width: 1248, height: 800 },
                                { width: 1269, height: 700 }]) {
            const { page } = await openPage(browser, file.url, { viewport });
            assert.equal(await sidewaysScroll(page), 0, `entry window at ${viewport.width}`);
            await enterAndPress(page, "-7,5");
            assert.equal(await sidewaysScroll(page), 0, `lab-work page at ${viewport.width}`);
            assert.equal(await page.evaluate(() => document.documentElement.clientWidth), viewport.width,
                         "no scroll bar takes from the width");
            const boxes = await boxesOf(page, ["Form2-StringGrid1", "Form2-Panel2", "Form2-Panel1", "cell-5-2"]);
            assert.ok(boxes["Form2-StringGrid1"][1] < boxes["Form2-Panel2"][1]);
            assert.ok(boxes["Form2-Panel2"][1] < boxes["Form2-Panel1"][1]);
            const cell = boxes["cell-5-2"];
            assert.ok(cell[0] + cell[2] <= viewport.width, "the last column is on the screen");
            // Where the screen holds the table's designed 475 pixels and the
            // page's margins, the table keeps them, and its columns theirs.
            if (viewport.width >= 475 + 16) {
                const table = await boxesOf(page, ["Form2-StringGrid1", "cell-0-1", "cell-1-1"]);
                assert.deepEqual([table["Form2-StringGrid1"][2], table["cell-0-1"][2], table["cell-1-1"][2]],
                                 [475, 191, 56], `the table at ${viewport.width}`);
            }
            const clipped = await page.evaluate(() => [...document.querySelectorAll("#Form2-StringGrid1 td, th")]
                .filter((c) => c.scrollWidth > c.clientWidth).map((c) => c.id));
            assert.deepEqual(clipped, [], "no cell cuts its text");
            // The diagram's title stays clear of its point label C, whose top is
            // 140 pixels down the 525 of the picture.
            const title = await boxesOf(page, ["Form2-Label1", "Form2-Image1"]);
            const [image, label] = [title["Form2-Image1"], title["Form2-Label1"]];
            assert.ok(label[1] + label[3] <= image[1] + image[3] * 140 / 525,
                      `the title (${label}) covers C on the diagram (${image}) at ${viewport.width}`);
            await page.close();
        }
    });

    // On a phone every line of the instructions shows as designed, none
    // broken in two, and none hidden in the box.
    test("the instructions fit a phone's screen", testBound, async () => {
        for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 740 }]) {
            const { page } = await openPage(browser, file.url, { viewport });
            await enterAndPress(page, "37");
            const memo = await page.evaluate(() => {
                const box = document.getElementById("Form2-Memo1");
                const style = getComputedStyle(box);
                // The same text in the box's font and width, once as lines that
                // wrap where the width ends and once unbroken.
                const heightAs = (whiteSpace) => {
                    const copy = document.createElement("div");
                    copy.textContent = box.value;
                    Object.assign(copy.style, { font: style.font, whiteSpace, position: "absolute",
                                                width: `${box.clientWidth - parseFloat(style.paddingLeft)
                                                          - parseFloat(style.paddingRight)}px` });
                    document.body.append(copy);
                    const height = copy.getBoundingClientRect().height;
                    copy.remove();
                    return height;
                };
                const rect = box.getBoundingClientRect();
                return { wrapped: heightAs("pre-wrap"), unbroken: heightAs("pre"), fontSize: parseFloat(style.fontSize),
                         hidden: box.scrollHeight - box.clientHeight, sideways: box.scrollWidth - box.clientWidth,
                         right: rect.right };
            });
            assert.equal(memo.wrapped, memo.unbroken, `a line breaks in two at ${viewport.width}`);
            assert.ok(memo.hidden <= 0 && memo.sideways <= 0, `the box scrolls at ${viewport.width}: ${JSON.stringify(memo)}`);
            assert.ok(memo.right <= viewport.width, `the box ends off the screen at ${viewport.width}`);
            assert.ok(memo.fontSize >= 12, `the instructions are too small to read at ${viewport.width}`);
            await page.close();
        }
    });

    // Printed with the browser's default of no backgrounds, the selected
    // first cell keeps its value in black: no white text left without its
    // navy ground.
    test("the selected cell prints as plain text", testBound, async () => {
        const folder = mkdtempSync(path.join(tmpdir(), "lab5-print-"));
        const pdf = path.join(folder, "page.pdf");
        try {
            if (engine === "webkit") {
                await printInWebKit(file.url, "37", pdf, { backgrounds: false });
            } else {
                const { page } = await openPage(browser, file.url);
                await enterAndPress(page, "37");
                assert.equal(await page.evaluate(() => document.getElementById("cell-1-1").className), "selected current");
                writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true, printBackground: false }));
                await page.close();
            }
            // WebKit's own print runs in the test's locale, with ".".
            assert.ok(darkShare(pdf, /^37[.,]04$/) > 0.05, "the first value prints dark");
            assert.ok(darkShare(pdf, /^37[.,]07$/) > 0.05, "a value beside it prints dark");
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    });

    // The single file: WebKit's own print of the served page never gets
    // its generator loaded in the view the test makes.
    test("printing gives one white A4 page", testBound, async () => {
        const { page } = await openPage(browser, file.url);
        const sky = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
        const folder = mkdtempSync(path.join(tmpdir(), "lab5-print-"));
        const pdf = path.join(folder, "page.pdf");
        try {
            if (engine === "webkit") {
                await printInWebKit(file.url, "37", pdf);
            } else {
                await enterAndPress(page, "37");
                writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true, printBackground: true }));
            }
            assert.match(execFileSync("pdfinfo", [pdf], { encoding: "utf-8" }), /^Pages:\s+1$/m);
            // The sheet's 12 mm margin, whether the engine takes the page's
            // margin or its own print settings' (WebKitGTK's 6.35 mm).
            for (const margin of printedMargins(pdf)) {
                assert.ok(margin > 11.5 && margin < 16, `printed margins ${printedMargins(pdf)} mm`);
            }
            // With backgrounds printed, the sky blue is the diagram's own, not the sheet's.
            assert.ok(colourShare(pdf, sky) < 0.05, `the sheet is ${sky}`);
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
        if (engine === "chromium") {
            await page.emulateMediaType("print");
            const shown = await page.evaluate(() => ["Form1", "Form2-StringGrid1", "Form2-Image1", "Form2-Memo1"]
                .map((id) => getComputedStyle(document.getElementById(id)).display !== "none"));
            assert.deepEqual(shown, [false, true, true, true]);
        }
        await page.close();
    });
});
