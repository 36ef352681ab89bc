// Selecting and copying in the table: the selected block of trials' cells
// as tab-separated text without their leading spaces, and as an HTML table.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, test } from "node:test";

import { engines, enterAndPress, hookBound, openPage, pageAddress, startBrowser, testBound } from "./page_fixture.mjs";

// What a copy puts on the clipboard, caught on its way there: a copy event
// of the test's own in Chromium, whose driver's keys cannot copy; Firefox
// gives such an event no data, so there, and in WebKit, Ctrl+C copies to the
// browser's clipboard, and Ctrl+V into a box of the test's own reads it back.
// Given WebKit's display, the copy is also read from the X display's
// clipboard, where other programs take it from, as xclip reads it: as
// UTF8_STRING, the text the page wrote;
// as text/plain, GTK's conversion gives CRLF line ends, as MIME's text/plain
// has them, whatever line ends the page wrote.
async function copyFromTable(page, engine, display) {
    if (engine === "chromium") {
        return page.evaluate(() => {
            const data = new DataTransfer();
            document.getElementById("Form2-StringGrid1").dispatchEvent(
                new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true }));
            return { text: data.getData("text/plain"), html: data.getData("text/html") };
        });
    }
    const focused = await page.evaluate(() => document.activeElement.id);
    await chord(page, "KeyC");
    const system = display ? systemClipboard(display) : undefined;
    await page.evaluate(() => {
        const box = document.createElement("textarea");
        box.id = "pasted";
        box.addEventListener("paste", (event) => {
            box.dataset.text = event.clipboardData.getData("text/plain");
            box.dataset.html = event.clipboardData.getData("text/html");
            event.preventDefault();
        });
        document.body.append(box);
        box.focus();
    });
    await chord(page, "KeyV");
    await page.waitForFunction(() => document.getElementById("pasted").dataset.text !== undefined);
    return page.evaluate((id) => {
        const box = document.getElementById("pasted");
        box.remove();
        document.getElementById(id).focus();
        return { text: box.dataset.text, html: box.dataset.html };
    }, focused).then((copied) => ({ ...copied, system }));
}

function systemClipboard(display) {
    const read = (target) => execFileSync("xclip", ["-selection", "clipboard", "-out", "-target", target],
                                          { env: { ...process.env, DISPLAY: display }, encoding: "utf-8",
                                            timeout: 30000 });
    return { utf8: read("UTF8_STRING"), mime: read("text/plain") };
}

async function chord(page, key) {
    await page.keyboard.down("Control");
    await page.keyboard.press(key);
    await page.keyboard.up("Control");
}

for (const engine of engines) describe(engine, () => {
    let browser, address;
    before(async () => { browser = await startBrowser("ru", engine); address = await pageAddress("file"); }, hookBound);
    after(async () => { await browser.close(); await address.stop(); }, hookBound);

    test("a dragged selection copies its block", testBound, async () => {
        const { page } = await openPage(browser, address.url);
        await enterAndPress(page, "-3");
        const from = await page.$("#cell-1-1"), to = await page.$("#cell-2-2");
        const start = await from.boundingBox(), end = await to.boundingBox();
        await page.mouse.move(start.x + 3, start.y + 10);
        await page.mouse.down();
        await page.mouse.move(end.x + end.width - 3, end.y + 10, { steps: 5 });
        await page.mouse.up();
        const copied = await copyFromTable(page, engine, browser.display);
        assert.equal(copied.text, "9,04\t9,07\n-0,28\t-0,3");
        if (engine === "webkit") {
            assert.equal(copied.system.utf8, "9,04\t9,07\n-0,28\t-0,3");
            assert.equal(copied.system.mime.replaceAll("\r\n", "\n"), "9,04\t9,07\n-0,28\t-0,3");
        }
        assert.match(copied.html, /<table><tr><td>9,04<\/td><td>9,07<\/td><\/tr><tr><td>-0,28<\/td><td>-0,3<\/td><\/tr><\/table>/);
        await page.close();
    });

    test("Ctrl+A in the table selects every trial", testBound, async () => {
        const { page } = await openPage(browser, address.url);
        await enterAndPress(page, "37");
        await page.focus("#Form2-StringGrid1");
        await page.keyboard.down("Control");
        await page.keyboard.press("KeyA");
        await page.keyboard.up("Control");
        const { text } = await copyFromTable(page, engine);
        assert.deepEqual(text.split("\n"), [
            "37,04\t37,07\t37,04\t37,01\t37", "3,72\t3,7\t3,74\t3,76\t3,78", "28,41\t26,87\t28,27\t28,43\t26,76"]);
        await page.close();
    });

    test("the arrow keys move the current cell, Shift widens the block", testBound, async () => {
        const { page } = await openPage(browser, address.url);
        await enterAndPress(page, "37");
        await page.click("#cell-3-2");
        for (const key of ["ArrowRight", "ArrowDown", "ArrowDown"]) {
            await page.keyboard.press(key);
        }
        await page.keyboard.down("Shift");
        await page.keyboard.press("ArrowLeft");
        await page.keyboard.press("ArrowUp");
        await page.keyboard.up("Shift");
        assert.equal((await copyFromTable(page, engine)).text, "3,74\t3,76\n28,27\t28,43");
        await page.keyboard.type("5");
        assert.equal(await page.$eval("#cell-4-3", (cell) => cell.textContent), "   28,43");
        await page.close();
    });

    test("Home and End move the current cell to the first and last trial", testBound, async () => {
        const { page } = await openPage(browser, address.url);
        await enterAndPress(page, "37");
        await page.click("#cell-3-2");
        await page.keyboard.press("End");
        assert.equal((await copyFromTable(page, engine)).text, "3,78");
        await page.keyboard.down("Shift");
        await page.keyboard.press("Home");
        await page.keyboard.up("Shift");
        assert.equal((await copyFromTable(page, engine)).text, "3,72\t3,7\t3,74\t3,76\t3,78");
        await page.keyboard.press("Home");
        await page.keyboard.press("ArrowDown");
        assert.equal((await copyFromTable(page, engine)).text, "28,41");
        await page.close();
    });

    // The test's own copy event in Chromium carries nothing the page did
    // not put there; the real copy elsewhere has the memo's selected text.
    test("with the focus elsewhere the browser copies as it always does", testBound, async () => {
        const { page } = await openPage(browser, address.url);
        await enterAndPress(page, "37");
        await page.focus("#Form2-Memo1");
        const selected = await page.evaluate(() => {
            const memo = document.getElementById("Form2-Memo1");
            memo.setSelectionRange(0, 8);
            return memo.value.slice(0, 8);
        });
        const copied = await copyFromTable(page, engine);
        assert.ok(["", selected].includes(copied.text), copied.text);
        assert.doesNotMatch(copied.html, /37,04/);
        await page.close();
    });
});
