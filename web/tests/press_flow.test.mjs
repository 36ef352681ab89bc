// The entry window's keys and the press of its button, on both editions of
// the page: the lab-work page with the filled table, the error box with the
// cells written before the failure, correcting and pressing again, the
// sequence after an overflow, and no request once the page has loaded.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { keyTables } from "./answer_key.mjs";
import {
    closeErrorBox, engines, enterAndPress, hookBound, openPage, pageAddress, pageState, pasteIntoEntry, setPreferredLanguage,
    startBrowser, testBound, waitForPressDone, webBuild,
} from "./page_fixture.mjs";

const trials = (state) => state.rows.map((row) => row.slice(1));

// The icons the served folder's manifest names: the browser fetches them for
// itself, when it likes, to offer the page for installing.
const manifestIcons = JSON.parse(readFileSync(path.join(webBuild, "site", "manifest.webmanifest"), "utf-8"))
    .icons.map((icon) => icon.src);
const pageRequests = (requests) => requests.filter((url) => !manifestIcons.some((icon) => url.endsWith("/" + icon)));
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
                // and the diagram once it has painted, in Firefox after its
                // load event: the press's requests are counted from there.
                await page.waitForFunction(() => location.protocol === "file:"
                    || ["/lab5_table.wasm", "/diagram.jpg"].every((name) => performance.getEntriesByType("resource")
                        .some((entry) => entry.name.endsWith(name))));
                const loaded = pageRequests(requests).length;
                // One script for the page's modules (and the worker's
                // registration), not a request a module.
                assert.ok(requests.filter((url) => url.endsWith(".js")).length <= 2, requests.join(" "));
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
                const made = pageRequests(requests);
                assert.equal(made.length, loaded, made.slice(loaded).join(" "));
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

    // OK and the next press in one go, the quickest a student can be: the
    // browser tells of the box's close only in a later task, which the
    // press must not wait for. Each failure is pressed again three times,
    // then 37 fills the table in the sequence's place after them.
    test("a press right after OK is taken", testBound, async () => {
        const address = await pageAddress("file");
        for (const failing of ["abc", "1E4932"]) {
            const { page, errors } = await openPage(browser, address.url);
            const failed = Array(4).fill(failing);
            await enterAndPress(page, failing);
            for (const entry of [...failed.slice(1), "37"]) {
                assert.equal((await pageState(page)).errorBoxOpen, true, `the box before ${entry}`);
                await page.evaluate((text) => {
                    document.getElementById("Form1-Edit1").value = text;
                    document.getElementById("ErrorBox-ok").click();
                    document.getElementById("Form1-Button1").click();
                }, entry);
                await waitForPressDone(page);
            }
            const state = await pageState(page);
            assert.deepEqual([state.entryShown, state.errorBoxOpen], [false, false]);
            assert.deepEqual(trials(state), keyTable("37", failed).rows);
            assert.deepEqual(errors, []);
            await page.close();
        }
        await address.stop();
    });

    // A paste of megabytes: the box takes the first 1,000 characters, as the
    // desktop's box does, at once and says so (WebKit alone would keep
    // 524,288, silently); the
    // press fails on the text the box holds, in the desktop box's 7 lines,
    // each on a line of its own on the screen.
    test("a long paste is cut, says so, and the box tells the text kept", testBound, async () => {
        const address = await pageAddress("file");
        for (const pasted of ["x".repeat(1 << 20), "7 ab".repeat(1 << 20)]) {
            const { page, errors } = await openPage(browser, address.url);
            await pasteIntoEntry(page, engine, pasted);
            const held = await page.evaluate(() => {
                const edit = document.getElementById("Form1-Edit1");
                return { length: edit.value.length, end: edit.value.slice(-12),
                         notice: document.getElementById("Form1-Edit1-cut").textContent };
            });
            assert.equal(held.length, 1000);
            assert.equal(held.end, pasted.slice(1000 - 12, 1000));
            assert.equal(held.notice, "В поле помещается не более 1000 знаков, остальные отброшены");
            assert.equal(await page.evaluate(() => {
                const notice = document.getElementById("Form1-Edit1-cut").getBoundingClientRect();
                const entry = document.getElementById("Form1").getBoundingClientRect();
                return notice.height > 0 && notice.bottom <= entry.bottom && notice.right <= entry.right;
            }), true, "the notice is shown inside the entry window");
            await page.click("#Form1-Button1");
            await waitForPressDone(page);
            const state = await pageState(page);
            const lines = state.errorMessage.split("\n");
            assert.equal(lines.length, 7, state.errorMessage);
            assert.ok(lines[0].startsWith(`'${pasted.slice(0, 8)}`), lines[0]);
            assert.ok(lines.slice(4).join("").endsWith(`${held.end}' is not a valid floating point value.`),
                      lines.slice(4).join("\n"));
            const shownLines = await page.evaluate(() => {
                const range = document.createRange();
                range.selectNodeContents(document.getElementById("ErrorBox-message"));
                return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
            });
            assert.equal(shownLines, 7, "the box breaks no line of the message");
            assert.deepEqual(errors, []);
            await page.close();
        }
        await address.stop();
    });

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

// The directives WebKit knows (WebCore's ContentSecurityPolicyDirectiveNames):
// any other it names in a console warning at every load.
const webKitDirectives = new Set([
    "base-uri", "child-src", "connect-src", "default-src", "font-src", "form-action", "frame-ancestors",
    "frame-src", "img-src", "media-src", "object-src", "plugin-types", "report-to", "report-uri", "sandbox",
    "script-src", "script-src-attr", "script-src-elem", "style-src", "style-src-attr", "style-src-elem",
    "upgrade-insecure-requests", "block-all-mixed-content", "worker-src", "require-trusted-types-for",
    "trusted-types", "prefetch-src",
]);

test("the served folder sends its Content-Security-Policy", testBound, async () => {
    const address = await pageAddress("served");
    for (const name of ["", "index.js", "lab5_table.wasm"]) {
        const response = await fetch(address.url + name);
        assert.equal(response.status, 200);
        const policy = response.headers.get("content-security-policy");
        assert.match(policy, /^default-src 'self'; script-src 'self' 'sha256-/);
        const directives = new Map(policy.split(/;\s*/).map((part) => [part.split(" ")[0], part.split(" ").slice(1)]));
        assert.deepEqual([...directives.keys()].filter((name) => !webKitDirectives.has(name)), [],
                         "directives WebKit warns about");
        for (const refused of ["object-src", "frame-src", "font-src", "media-src", "base-uri", "form-action",
                               "frame-ancestors"]) {
            assert.deepEqual(directives.get(refused), ["'none'"], refused);
        }
    }
    assert.equal((await fetch(address.url + "../CMakeLists.txt")).status, 404);
    await address.stop();
});
