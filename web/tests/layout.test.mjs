// Where things are: on a desktop screen the windows' designed positions and
// sizes in CSS pixels; on a phone the lab-work page stacks the table, the
// instructions and the diagram with nothing to scroll sideways; printed, the
// lab-work page fills one A4 sheet.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { enterAndPress, openPage, pageAddress, startBrowser } from "./page_fixture.mjs";

let browser, address;
before(async () => { browser = await startBrowser(); address = await pageAddress("served"); });
after(async () => { await browser.close(); await address.stop(); });

function boxesOf(page, ids) {
    return page.evaluate((names) => Object.fromEntries(names.map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [id, [box.left, box.top, box.width, box.height].map(Math.round)];
    })), ids);
}

const sidewaysScroll = (page) => page.evaluate(
    () => document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth);

test("the desktop layout of both windows", async () => {
    const { page } = await openPage(browser, address.url);
    const entry = await boxesOf(page, ["Form1", "Form1-Button1", "Form1-Edit1"]);
    assert.deepEqual(entry.Form1, [373, 373, 534, 277], "centred at its designed size");
    assert.deepEqual(entry["Form1-Button1"].slice(2), [105, 33]);
    assert.deepEqual(entry["Form1-Edit1"].slice(2), [105, 47]);
    await enterAndPress(page, "37");
    const labWork = await boxesOf(page, ["Form2-Panel1", "Form2-Panel2", "Form2-StringGrid1", "Form2-Image1",
                                       "Form2-Memo1", "cell-0-1", "cell-1-1"]);
    assert.deepEqual(labWork, {
        "Form2-Panel1": [24, 64, 697, 641], "Form2-Panel2": [760, 232, 489, 473],
        "Form2-StringGrid1": [760, 68, 475, 149], "Form2-Image1": [58, 98, 625, 569],
        "Form2-Memo1": [798, 270, 413, 397], "cell-0-1": [762, 106, 191, 36], "cell-1-1": [953, 106, 56, 36],
    });
    await page.close();
});

test("narrow screens stack the table, the instructions and the diagram", async () => {
    for (const viewport of [{ width: 360, height: 640 }, { width: 360, height: 740 }, { width: 800, height: 600 }]) {
        const { page } = await openPage(browser, address.url, { viewport });
        assert.equal(await sidewaysScroll(page), 0, `entry window at ${viewport.width}`);
        await enterAndPress(page, "-7,5");
        assert.equal(await sidewaysScroll(page), 0, `lab-work page at ${viewport.width}`);
        const boxes = await boxesOf(page, ["Form2-StringGrid1", "Form2-Panel2", "Form2-Panel1", "cell-5-2"]);
        assert.ok(boxes["Form2-StringGrid1"][1] < boxes["Form2-Panel2"][1]);
        assert.ok(boxes["Form2-Panel2"][1] < boxes["Form2-Panel1"][1]);
        const cell = boxes["cell-5-2"];
        assert.ok(cell[0] + cell[2] <= viewport.width, "the last column is on the screen");
        const clipped = await page.evaluate(() => [...document.querySelectorAll("#Form2-StringGrid1 td, th")]
            .filter((c) => c.scrollWidth > c.clientWidth).map((c) => c.id));
        assert.deepEqual(clipped, [], "no cell cuts its text");
        await page.close();
    }
});

test("printing gives one A4 page", async () => {
    const { page } = await openPage(browser, address.url);
    await enterAndPress(page, "37");
    const pdf = Buffer.from(await page.pdf({ format: "A4", preferCSSPageSize: true })).toString("latin1");
    assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 1);
    await page.emulateMediaType("print");
    const shown = await page.evaluate(() => ["Form1", "Form2-StringGrid1", "Form2-Image1", "Form2-Memo1"]
        .map((id) => getComputedStyle(document.getElementById(id)).display !== "none"));
    assert.deepEqual(shown, [false, true, true, true]);
    await page.close();
});
