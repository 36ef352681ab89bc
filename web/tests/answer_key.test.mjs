// The page gives the answer key's tables: every entry 00 to 99 and every
// hard entry, pressed as the first press after the page was opened, with the
// user's language Russian (",") on the single file and English (".") on the
// served folder; a failing entry shows the key's message in the error box.
// In every engine, each language in a browser started with it.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { describe, test } from "node:test";

import { environmentWithDecimalPoint, hardEntries, keyTables } from "./answer_key.mjs";
import { engines, enterAndPress, openPage, pageAddress, pageState, startBrowser } from "./page_fixture.mjs";

// The error box shows the key's message with its full stop; the hard
// entries that fail and hold characters it shows otherwise, as it shows them.
const shownOtherwise = new Map([
    ["\t7", "'\\u00097' is not a valid floating point value."],
    ["\u0663\u0667", "\u200e'\u2068\u0663\u0667\u2069' is not a valid floating point value."],
]);
const boxText = (entry, message) => shownOtherwise.get(entry) ?? `${message}.`;

// The 250 presses took WebKit 786 seconds on a machine loaded twelve times
// over: each press's own waits are bounded, and name the step.
const pressesBound = { timeout: 25 * 60000 };

// Runs use(page, url) on the page of the edition, in the engine started with
// the language; returns the page's errors. The browser and the server end
// with it, whatever happens.
async function withPage(language, engine, edition, use) {
    const browser = await startBrowser(language, engine);
    try {
        const address = await pageAddress(edition);
        try {
            const { page, errors } = await openPage(browser, address.url, { language });
            await use(page, address.url);
            await page.close();
            return errors;
        } finally {
            await address.stop();
        }
    } finally {
        await browser.close();
    }
}

const cases = [
    { language: "ru", separator: ",", edition: "file" },
    { language: "en-US", separator: ".", edition: "served" },
];

for (const engine of engines) {
    describe(`the answer key's tables in ${engine}`, { concurrency: true }, () => {
        for (const { language, separator, edition } of cases) {
            test(`with language ${language} (${edition})`, pressesBound, async () => {
                const expected = new Map([...keyTables(separator), ...keyTables(separator, hardEntries())]);
                const mismatches = [];
                const errors = await withPage(language, engine, edition, async (page, url) => {
                    for (const [entry, table] of expected) {
                        await page.goto(url, { waitUntil: "load" });
                        await enterAndPress(page, entry);
                        const state = await pageState(page);
                        const shown = table.error !== undefined
                            ? { error: state.errorBoxOpen ? state.errorMessage : null }
                            : { rows: state.errorBoxOpen ? state.errorMessage : state.rows.map((row) => row.slice(1)) };
                        const wanted = table.error !== undefined
                            ? { error: boxText(entry, table.error) } : { rows: table.rows };
                        if (JSON.stringify(shown) !== JSON.stringify(wanted)) {
                            mismatches.push({ entry, shown, wanted });
                        }
                    }
                });
                assert.deepEqual(mismatches, []);
                assert.deepEqual(errors, []);
            });
        }
    });
}

// A browser whose number format has a character as decimal separator that
// cannot stand in a number's text: the page gives what lab5-key gives with
// that separator in the regional settings, both falling back to ".". The
// number format is replaced through Chromium's page set-up.
const separatorCases = engines.includes("chromium") ? ["0", " ", "-", "E"] : [];
describe("a separator that cannot stand in a number", { concurrency: true }, () => {
    for (const point of separatorCases) {
        test(`"${point}"`, pressesBound, async () => {
            const entries = ["37", "7.5", "7,5", "-3", `7${point}5`, "abc"];
            const environment = environmentWithDecimalPoint(point);
            const expected = keyTables(null, entries, [], environment);
            rmSync(environment.LOCPATH, { recursive: true, force: true });
            const mismatches = [];
            const errors = await withPage("en-US", "chromium", "file", async (page, url) => {
                await page.evaluateOnNewDocument((decimal) => {
                    const formatToParts = Intl.NumberFormat.prototype.formatToParts;
                    Intl.NumberFormat.prototype.formatToParts = function (value) {
                        return formatToParts.call(this, value)
                            .map((part) => (part.type === "decimal" ? { ...part, value: decimal } : part));
                    };
                }, point);
                for (const [entry, table] of expected) {
                    await page.goto(url, { waitUntil: "load" });
                    await enterAndPress(page, entry);
                    const state = await pageState(page);
                    const shown = state.errorBoxOpen ? { error: state.errorMessage }
                        : { rows: state.rows.map((row) => row.slice(1)) };
                    const wanted = table.error !== undefined ? { error: boxText(entry, table.error) }
                        : { rows: table.rows };
                    if (JSON.stringify(shown) !== JSON.stringify(wanted)) {
                        mismatches.push({ entry, shown, wanted });
                    }
                }
            });
            assert.equal(expected.size, entries.length);
            assert.equal(expected.get("7.5").rows[1][0], "   7.54");
            assert.deepEqual(mismatches, []);
            assert.deepEqual(errors, []);
        });
    }
});
