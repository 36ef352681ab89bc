// The page gives the answer key's tables: every entry 00 to 99 and every
// hard entry, pressed as the first press after the page was opened, with the
// user's language Russian (",") on the single file and English (".") on the
// served folder; a failing entry shows the key's message in the error box.
// In every engine, each language in a browser started with it.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { ErrorBoxMessage, HardEntries, KeyTables } from "./answer_key.mjs";
import { Engines, EnterAndPress, OpenPage, PageAddress, PageState, StartBrowser } from "./page_fixture.mjs";

const Cases = [
    { language: "ru", separator: ",", edition: "file" },
    { language: "en-US", separator: ".", edition: "served" },
];

for (const engine of Engines) {
    describe(`the answer key's tables in ${engine}`, { concurrency: true }, () => {
        for (const { language, separator, edition } of Cases) {
            test(`with language ${language} (${edition})`, async () => {
                const expected = new Map([...KeyTables(separator), ...KeyTables(separator, HardEntries())]);
                const browser = await StartBrowser(language, engine);
                const address = await PageAddress(edition);
                const { page, errors } = await OpenPage(browser, address.url, { language });
                const mismatches = [];
                for (const [entry, table] of expected) {
                    await page.goto(address.url, { waitUntil: "load" });
                    await EnterAndPress(page, entry);
                    const state = await PageState(page);
                    const shown = table.error !== undefined
                        ? { error: state.errorBoxOpen ? state.errorMessage : null }
                        : { rows: state.errorBoxOpen ? state.errorMessage : state.rows.map((row) => row.slice(1)) };
                    const wanted = table.error !== undefined
                        ? { error: ErrorBoxMessage(table.error) } : { rows: table.rows };
                    if (JSON.stringify(shown) !== JSON.stringify(wanted)) {
                        mismatches.push({ entry, shown, wanted });
                    }
                }
                await page.close();
                await browser.close();
                await address.stop();
                assert.deepEqual(mismatches, []);
                assert.deepEqual(errors, []);
            });
        }
    });
}
