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

// What the desktop box shows for the same texts, a line as the page wraps
// it itself.
test("the student's text reads in its place, its controls visible", testBound, async () => {
    const cases = [
        ["abc", `'abc${notANumber}`],
        ["\u202ex", `\u200e'\u2068\\u202Ex\u2069${notANumber}`],
        ["a\tb\u0001\u007f", `'a\\u0009b\\u0001\\u007F${notANumber}`],
        ["x\u2069 is fine", `\u200e'\u2068x\\u2069 is fine\u2069${notANumber}`],
        ["a\u2028b\u0085", `'a\\u2028b\\u0085${notANumber}`],
        ["\u05d0", `\u200e'\u2068\u05d0\u2069${notANumber}`],
        ["\u0627\u0644 37", `\u200e'\u2068\u0627\u0644 37\u2069${notANumber}`],
        ["\u200f37", `\u200e'\u2068\\u200F37\u2069${notANumber}`],
        ["\u061c1", `\u200e'\u2068\\u061C1\u2069${notANumber}`],
    ];
    for (const [typed, shown] of cases) {
        const { page, errors } = await openPage(browser, address.url);
        await enterAndPress(page, typed);
        const state = await pageState(page);
        assert.equal(state.errorBoxOpen, true);
        assert.equal(state.errorMessage, shown);
        assert.deepEqual(errors, []);
        await page.close();
    }
});

// Laid out left to right whatever the student typed: the opening quote
// stands left of the full stop on the box's one line.
test("the message reads left to right after a right-to-left letter", testBound, async () => {
    for (const typed of ["\u05d0", "\u0627\u0644 37"]) {
        const { page, errors } = await openPage(browser, address.url);
        await enterAndPress(page, typed);
        const ends = await page.evaluate(() => {
            const message = document.getElementById("ErrorBox-message");
            const text = message.firstChild;
            const place = (at) => {
                const range = document.createRange();
                range.setStart(text, at);
                range.setEnd(text, at + 1);
                const box = range.getBoundingClientRect();
                return { left: box.left, top: box.top };
            };
            return { quote: place(text.data.indexOf("'")), stop: place(text.data.length - 1) };
        });
        assert.ok(Math.abs(ends.quote.top - ends.stop.top) < 1, JSON.stringify(ends));
        assert.ok(ends.quote.left < ends.stop.left, JSON.stringify(ends));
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
        assert.ok(lines[0].startsWith(`'${typed.slice(0, 8)}`), lines[0]);
        assert.ok(lines.join("").endsWith(`${typed.slice(-8)}${notANumber}`), lines[6]);
        for (const line of lines) {
            assert.ok(line.length <= 80, line);
        }
        assert.deepEqual(errors, []);
        await page.close();
    }
});
