// The error box's message: the student's text stays between its quotes,
// whatever it holds, and an entry of any length the box takes gives the box,
// its message shortened to the desktop box's lines.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
    enterAndPress, hookBound, openPage, pageAddress, pageState, startBrowser, testBound,
} from "./page_fixture.mjs";

const notANumber = "' is not a valid floating point value.";

let browser;
let address;
before(async () => {
    browser = await startBrowser();
    address = await pageAddress("file");
}, hookBound);
after(async () => {
    await address.stop();
    await browser.close();
}, hookBound);

test("the student's text is isolated and its controls are visible", testBound, async () => {
    const cases = [
        ["\u202ex", "\u202ex"],
        ["a\tb\u0001\u007f", "a\u2409b\u2401\u2421"],
        ["x\u2069 is fine", "x\\u2069 is fine"],
        ["a\u2028b\u0085", "a\\u2028b\\u0085"],
    ];
    for (const [typed, shown] of cases) {
        const { page, errors } = await openPage(browser, address.url);
        await enterAndPress(page, typed);
        const state = await pageState(page);
        assert.equal(state.errorBoxOpen, true);
        assert.equal(state.errorMessage, `'\u2068${shown}\u2069${notANumber}`);
        assert.deepEqual(errors, []);
        await page.close();
    }
});

// A pasted page fails as a number like any other text: the box comes, with
// the first and last lines of the message around an omission mark.
test("an entry of megabytes gives the error box, shortened", testBound, async () => {
    for (const typed of ["7".repeat(1 << 20), "7 ab".repeat(1 << 20)]) {
        const { page, errors } = await openPage(browser, address.url);
        await enterAndPress(page, typed);
        const state = await pageState(page);
        assert.equal(state.errorBoxOpen, true);
        const lines = state.errorMessage.split("\n");
        assert.equal(lines.length, 7, state.errorMessage);
        assert.equal(lines[3], "[…]");
        assert.ok(lines[0].startsWith(`'\u2068${typed.slice(0, 8)}`), lines[0]);
        assert.ok(lines.join("").endsWith(`\u2069${notANumber}`), lines[6]);
        for (const line of lines) {
            assert.ok(line.length <= 82, line);
        }
        assert.deepEqual(errors, []);
        await page.close();
    }
});
