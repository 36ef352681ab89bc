// What a screen reader gets: axe-core finds no violations on the entry
// window, in the error box or on the filled lab-work page, and the table,
// the error box and the controls carry the desktop program's roles, names
// and descriptions.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";

import { CloseErrorBox, EnterAndPress, OpenPage, PageAddress, StartBrowser } from "./page_fixture.mjs";

const AxeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf-8");

let browser, address;
before(async () => { browser = await StartBrowser(); address = await PageAddress("file"); });
after(async () => { await browser.close(); await address.stop(); });

async function Violations(page) {
    // axe runs as a script of its own, which the page's policy would refuse.
    if (!(await page.evaluate(() => typeof globalThis.axe !== "undefined"))) {
        await page.addScriptTag({ content: AxeSource });
    }
    const results = await page.evaluate(() => globalThis.axe.run(document));
    assert.ok(results.passes.length > 10, "axe checked the page");
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

async function OpenForAxe(viewport) {
    const { page } = await OpenPage(browser, address.url, { viewport });
    await page.setBypassCSP(true);
    await page.reload({ waitUntil: "load" });
    return page;
}

for (const viewport of [{ width: 1280, height: 1024 }, { width: 360, height: 740 }]) {
    test(`no violations in any state at ${viewport.width} × ${viewport.height}`, async () => {
        const page = await OpenForAxe(viewport);
        assert.deepEqual(await Violations(page), [], "entry window");
        await EnterAndPress(page, "abc");
        assert.deepEqual(await Violations(page), [], "error box");
        await CloseErrorBox(page);
        await EnterAndPress(page, "37");
        assert.deepEqual(await Violations(page), [], "lab-work page");
        await page.close();
    });
}

async function AccessibleNodes(page) {
    const nodes = [];
    const Walk = (node) => { nodes.push(node); (node.children || []).forEach(Walk); };
    Walk(await page.accessibility.snapshot({ interestingOnly: false }));
    return (role, name) => nodes.find((node) => node.role === role && node.name === name);
}

test("roles, names and descriptions", async () => {
    const { page } = await OpenPage(browser, address.url);
    let Find = await AccessibleNodes(page);
    assert.match(Find("button", "ВВОД").description, /^Открывает окно лабораторной работы/);
    assert.ok(Find("textbox", "Две последние цифры номера зачетной книжки"));
    await EnterAndPress(page, "");
    Find = await AccessibleNodes(page);
    const box = Find("alertdialog", "lab5");
    assert.ok(box, "the error box is an alert dialog named by its caption");
    assert.equal(box.description, "'\u2068\u2069' is not a valid floating point value.");
    await CloseErrorBox(page);
    Find = await AccessibleNodes(page);
    const table = Find("table", "Таблица измерений");
    assert.ok(table, "the measurement table");
    assert.ok(Find("rowheader", "ТОЛЩИНА ПЛАСТИНЫ, (мм)"));
    assert.ok(Find("columnheader", " 1"), "the trial numbers head their columns");
    assert.ok(Find("textbox", "Краткая инструкция"));
    assert.ok(Find("image", "Ход луча в плоскопараллельной пластине"));
    await page.close();
});
