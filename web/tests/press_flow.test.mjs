// The entry window's keys and the press of its button, on both editions of
// the page: the lab-work page with the filled table, the error box with the
// cells written before the failure, correcting and pressing again, the
// sequence after an overflow, and no request once the page has loaded.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { keyTables } from "./answer_key.mjs";
import {
    closeErrorBox, engines, hookBound, openPage, pageAddress, pageState, setPreferredLanguage, startBrowser,
    testBound, waitForPressDone, webBuild,
} from "./page_fixture.mjs";

const trials = (state) => state.rows.map((row) => row.slice(1));
const keyTable = (entry, afterFailed = []) => keyTables(",", [entry], afterFailed).get(entry);

async function selection(page) {
    return page.evaluate(() => {
        const edit = document.getElementById("Form1-Edit1");
        return [edit.selectionStart, edit.selectionEnd];
    });
}

// Clicks into the entry box, replaces its text by typing, as a student does.
// (Ctrl+A selects the text: Firefox's driver clicks three times without
// making it a triple click.)
async function typeEntry(page, text) {
    await page.click("#Form1-Edit1");
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyA");
    await page.keyboard.up("Control");
    await page.keyboard.press("Backspace");
    await page.keyboard.type(text);
}

for (const engine of engines) describe(engine, () => {
    let browser;
    before(async () => { browser = await startBrowser("ru", engine); }, hookBound);
    after(async () => { await browser.close(); }, hookBound);

    for (const edition of ["file", "served"]) {
        describe(`the ${edition} page`, () => {
            let address;
            before(async () => { address = await pageAddress(edition); }, hookBound);
            after(async () => { await address.stop(); }, hookBound);

            test("keys of the entry window, Enter on the button presses it", testBound, async () => {
                const { page, errors } = await openPage(browser, address.url);
                let state = await pageState(page);
                assert.equal(state.focused, "Form1-Button1");
                assert.equal(state.labWorkShown, false);
                await page.keyboard.press("Tab");
                assert.equal((await pageState(page)).focused, "Form1-Edit1");
                assert.deepEqual(await selection(page), [0, 1]);
                await page.keyboard.press("Enter");
                await page.keyboard.press("Escape");
                state = await pageState(page);
                assert.equal(state.labWorkShown, false);
                assert.equal(state.entryShown, true);
                await page.keyboard.down("Shift");
                await page.keyboard.press("Tab");
                await page.keyboard.up("Shift");
                assert.equal((await pageState(page)).focused, "Form1-Button1");
                await page.keyboard.press("Tab");
                await page.keyboard.press("Tab");
                assert.equal((await pageState(page)).focused, "Form1-Button1");
                await page.keyboard.press("Escape");
                assert.equal((await pageState(page)).entryShown, true);
                await page.keyboard.press("Enter");
                await waitForPressDone(page);
                state = await pageState(page);
                assert.deepEqual(trials(state), keyTable("1").rows);
                assert.deepEqual([state.entryShown, state.labWorkShown, state.errorBoxOpen], [false, true, false]);
                assert.deepEqual(state.rows.map((row) => row[0]),
                                 ["", "ТОЛЩИНА ПЛАСТИНЫ, (мм)", "ВЕРХ.МЕТКА, h1 (мм)", "НИЖН. МЕТКА, h2 (мм)"]);
                assert.deepEqual(errors, []);
                await page.close();
            });

            test("Space on the button presses it", testBound, async () => {
                const { page } = await openPage(browser, address.url);
                await page.keyboard.press(" ");
                await waitForPressDone(page);
                assert.deepEqual(trials(await pageState(page)), keyTable("1").rows);
                await page.close();
            });

            test("a failure, then the corrected entry; no request after load", testBound, async () => {
                const { page, requests, errors } = await openPage(browser, address.url);
                // The served folder's page asks for the generator's WebAssembly
                // as it starts, in Firefox after its load event: the press's
                // requests are counted from there.
                await page.waitForFunction(() => !document.querySelector('script[src="lab5_table.js"]')
                    || performance.getEntriesByType("resource").some((entry) => entry.name.endsWith("/lab5_table.wasm")));
                const loaded = requests.length;
                await typeEntry(page, "abc");
                await page.click("#Form1-Button1");
                await waitForPressDone(page);
                let state = await pageState(page);
                assert.deepEqual([state.entryShown, state.labWorkShown, state.errorBoxOpen], [true, true, true]);
                assert.equal(state.errorCaption, "lab5");
                assert.equal(state.errorMessage, "'abc' is not a valid floating point value.");
                assert.equal(state.focused, "ErrorBox-ok");
                const empty = ["", "", "", "", ""];
                assert.deepEqual(trials(state), [["     1", "", "", "", ""], empty, empty, empty]);
                // The box is modal: the entry window takes no click while it is open.
                await page.click("#Form1-Button1").catch(() => {});
                assert.equal((await pageState(page)).errorBoxOpen, true);
                await closeErrorBox(page);
                state = await pageState(page);
                assert.equal(state.focused, "Form1-Button1");
                await typeEntry(page, "37");
                await page.click("#Form1-Button1");
                await waitForPressDone(page);
                state = await pageState(page);
                assert.deepEqual(trials(state), keyTable("37").rows);
                assert.deepEqual([state.entryShown, state.labWorkShown], [false, true]);
                assert.equal(requests.length, loaded, requests.slice(loaded).join(" "));
                assert.deepEqual(errors, []);
                await page.close();
            });

            test("after an overflow the sequence has moved on by one draw", testBound, async () => {
                const { page } = await openPage(browser, address.url);
                await typeEntry(page, "1E4932");
                await page.click("#Form1-Button1");
                await waitForPressDone(page);
                const state = await pageState(page);
                assert.equal(state.errorMessage, "Floating point overflow.");
                assert.deepEqual(trials(state)[0], ["     1", "", "", "", ""]);
                await closeErrorBox(page);
                await typeEntry(page, "37");
                await page.click("#Form1-Button1");
                await waitForPressDone(page);
                assert.deepEqual(trials(await pageState(page)), keyTable("37", ["1E4932"]).rows);
                await page.close();
            });
        });
    }

    // Only Firefox would run the folder's page from the disk at all; every
    // engine says instead how to open it.
    test("the served folder opened from the disk says it must be served", testBound, async () => {
        const page = await browser.newPage();
        await page.goto(pathToFileURL(path.join(webBuild, "site", "index.html")).href);
        await page.waitForFunction(() => document.getElementById("served-only") !== null);
        const text = await page.evaluate(() => document.body.textContent);
        assert.match(text, /нужно открыть через веб-сервер/);
        assert.equal(await page.evaluate(() => document.getElementById("Form1")), null);
        await page.close();
    });

    // Only Chromium's language can change while it runs.
    test("the separator follows a change of the user's language", { ...testBound, skip: engine !== "chromium" }, async () => {
        const address = await pageAddress("file");
        const { page } = await openPage(browser, address.url, { language: "en-US" });
        await setPreferredLanguage(page, "ru");
        await page.evaluate(() => window.dispatchEvent(new Event("languagechange")));
        await page.keyboard.press("Enter");
        await waitForPressDone(page);
        assert.deepEqual(trials(await pageState(page)), keyTable("1").rows);
        await page.close();
    });
});

test("the served folder sends its Content-Security-Policy", testBound, async () => {
    const address = await pageAddress("served");
    for (const name of ["", "main.js", "lab5_table.wasm"]) {
        const response = await fetch(address.url + name);
        assert.equal(response.status, 200);
        assert.match(response.headers.get("content-security-policy"), /^default-src 'none'; script-src 'self' 'sha256-/);
    }
    assert.equal((await fetch(address.url + "../CMakeLists.txt")).status, 404);
    await address.stop();
});
