// The page gives the answer key's tables: every entry 00 to 99 and every
// hard entry, pressed as the first press after the page was opened, with the
// user's language Russian (",") on the single file and English (".") on the
// served folder; a failing entry shows the key's message in the error box.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { errorBoxMessage, hardEntries, keyTables } from "./answer_key.mjs";
import { enterAndPress, openPage, pageAddress, pageState, startBrowser } from "./page_fixture.mjs";

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.close(); });

const cases = [
    { language: "ru", separator: ",", edition: "file" },
    { language: "en-US", separator: ".", edition: "served" },
];

describe("the answer key's tables", { concurrency: true }, () => {
    for (const { language, separator, edition } of cases) {
        test(`with language ${language} (${edition})`, async () => {
            const expected = new Map([...keyTables(separator), ...keyTables(separator, hardEntries())]);
            const address = await pageAddress(edition);
            const { page, errors } = await openPage(browser, address.url, { language });
            const mismatches = [];
            for (const [entry, table] of expected) {
                await page.goto(address.url, { waitUntil: "load" });
                await enterAndPress(page, entry);
                const state = await pageState(page);
                const shown = table.error !== undefined
                    ? { error: state.errorBoxOpen ? state.errorMessage : null }
                    : { rows: state.errorBoxOpen ? state.errorMessage : state.rows.map((row) => row.slice(1)) };
                const wanted = table.error !== undefined ? { error: errorBoxMessage(table.error) } : { rows: table.rows };
                if (JSON.stringify(shown) !== JSON.stringify(wanted)) {
                    mismatches.push({ entry, shown, wanted });
                }
            }
            await page.close();
            await address.stop();
            assert.deepEqual(mismatches, []);
            assert.deepEqual(errors, []);
        });
    }
});
