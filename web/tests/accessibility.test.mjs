// What a screen reader gets: axe-core finds no violations on the entry
// window, in the error box or on the filled lab-work page, and the table,
// the error box and the controls carry the desktop program's roles, names
// and descriptions.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";

import {
    closeErrorBox, dropRoster, enterAndPress, hookBound, keysShown, makeKeys, openKeyPage, openPage, pageAddress,
    startBrowser, testBound,
} from "./page_fixture.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf-8");

let browser, address;
before(async () => { browser = await startBrowser(); address = await pageAddress("file"); }, hookBound);
after(async () => { await browser.close(); await address.stop(); }, hookBound);

async function axeViolations(page) {
    // axe runs as a script of its own, which the page's policy would refuse.
    if (!(await page.evaluate(() => typeof globalThis.axe !== "undefined"))) {
        await page.addScriptTag({ content: axeSource });
    }
    const results = await page.evaluate(() => globalThis.axe.run(document));
    assert.ok(results.passes.length > 10, "axe checked the page");
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

async function openForAxe(viewport) {
    const { page } = await openPage(browser, address.url, { viewport });
    await page.setBypassCSP(true);
    await page.reload({ waitUntil: "load" });
    return page;
}

for (const viewport of [{ width: 1280, height: 1024 }, { width: 360, height: 740 }]) {
    test(`no violations in any state at ${viewport.width} × ${viewport.height}`, testBound, async () => {
        const page = await openForAxe(viewport);
        assert.deepEqual(await axeViolations(page), [], "entry window");
        await enterAndPress(page, "abc");
        assert.deepEqual(await axeViolations(page), [], "error box");
        await closeErrorBox(page);
        await enterAndPress(page, "37");
        assert.deepEqual(await axeViolations(page), [], "lab-work page");
        await page.close();
    });
}

// The teacher's key page with its keys, an entry's error among them, with
// the message of keys that cannot be made, and with a roster's bad row.
test("no violations on the key page", testBound, async () => {
    const key = await pageAddress("file", "key");
    const { page } = await openKeyPage(browser, key.url);
    await page.setBypassCSP(true);
    await page.reload({ waitUntil: "load" });
    await keysShown(page);
    await makeKeys(page, { entries: ["37", "abc"] });
    assert.deepEqual(await axeViolations(page), [], "keys");
    await makeKeys(page, { entries: ["05"], failed: ["37"] });
    assert.deepEqual(await axeViolations(page), [], "no keys");
    await dropRoster(page, "group.csv", Buffer.from("Иванов Иван,2023-0437\n,2021-0505\n"));
    assert.equal(await page.evaluate(() => document.querySelectorAll("#key-problems li").length), 1);
    assert.deepEqual(await axeViolations(page), [], "a roster with a bad row");
    await page.close();
    await key.stop();
});

async function accessibleNodes(page) {
    const nodes = [];
    const walk = (node) => { nodes.push(node); (node.children || []).forEach(walk); };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    return (role, name) => nodes.find((node) => node.role === role && node.name === name);
}

test("roles, names and descriptions", testBound, async () => {
    const { page } = await openPage(browser, address.url);
    let find = await accessibleNodes(page);
    assert.match(find("button", "ВВОД").description, /^Открывает окно лабораторной работы/);
    assert.ok(find("textbox", "Две последние цифры номера зачетной книжки"));
    await enterAndPress(page, "");
    find = await accessibleNodes(page);
    const box = find("alertdialog", "lab5");
    assert.ok(box, "the error box is an alert dialog named by its caption");
    assert.equal(box.description, "'' is not a valid floating point value.");
    await closeErrorBox(page);
    find = await accessibleNodes(page);
    const table = find("table", "Таблица измерений");
    assert.ok(table, "the measurement table");
    assert.ok(find("rowheader", "ТОЛЩИНА ПЛАСТИНЫ, (мм)"));
    assert.ok(find("columnheader", " 1"), "the trial numbers head their columns");
    assert.ok(find("textbox", "Краткая инструкция"));
    assert.ok(find("image", "Ход луча в плоскопараллельной пластине"));
    await page.close();
});
