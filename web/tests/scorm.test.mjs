// The SCORM 1.2 package in a course site: the package built by make scorm,
// unpacked and served as a site serves it, its page in a frame of a host
// page whose window.API is a real SCORM 1.2 run-time (scorm-again's, which
// refuses values its data model does not allow). What the run-time holds
// after the presses is what the site's reports show the teacher.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { serveFolder } from "../serve.mjs";
import { keyTables } from "./answer_key.mjs";
import {
    engines, hookBound, setPreferredLanguage, sourceDir, startBrowser, testBound, webBuild,
} from "./page_fixture.mjs";

// SCORM 1.2's limit on a fill-in response, in characters.
const responseLimit = 255;
const empty = ["", "", "", "", ""];
// The host page checks what it waits for on a timer, not on its animation
// frames, which stop while the page's own window has the foreground.
const polling = { polling: 100 };

// The run-time's data model as the site would store it.
const dataModel = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.API.renderCMIToJSONObject())));
// Its interactions in order: an object keyed by their numbers.
const interactionsOf = (model) => Object.values(model.cmi.interactions);
const calls = (page) => page.evaluate(() => window.lmsCalls);
// The visit an interaction's id names.
const visitOf = (id) => /^visit-([^-]+)-/.exec(id)[1];

// Types the text into the package's page's box and presses its button; returns
// once the press has finished.
async function pressInPage(page, text) {
    await page.evaluate((value) => {
        const sco = window.scoDocument();
        sco.getElementById("Form1-Edit1").value = value;
        sco.getElementById("Form1-Button1").click();
    }, text);
    await page.waitForFunction(() => {
        const sco = window.scoDocument();
        return sco.getElementById("Form1").hidden || sco.getElementById("ErrorBox").open;
    }, polling);
}

// Returns once the press that showed the box has finished. The box is closed
// at once, but its close event, on which the press ends, comes in a task of
// its own: a press made before it would be taken for the same press.
async function closeErrorBoxInPage(page) {
    await page.evaluate(() => new Promise((resolve) => {
        const sco = window.scoDocument();
        sco.getElementById("ErrorBox").addEventListener("close", () => setTimeout(resolve, 0), { once: true });
        sco.getElementById("ErrorBox-ok").click();
    }));
}

const shownTrials = (page) => page.evaluate(() => {
    const sco = window.scoDocument();
    return [0, 1, 2, 3].map((row) => [1, 2, 3, 4, 5].map(
        (column) => sco.getElementById(`cell-${column}-${row}`).textContent));
});

// The host page with its frame loaded and the page's button focused.
async function openInSite(browser, url) {
    const page = await browser.newPage();
    if (browser.engine === "chromium") {
        await setPreferredLanguage(page, "ru");
    }
    await page.goto(url);
    await page.waitForFunction(() => {
        const sco = window.scoDocument();
        return sco && sco.readyState === "complete" && sco.activeElement
            && sco.activeElement.id === "Form1-Button1";
    }, polling);
    return page;
}

// The package unpacked beside the host page and the run-time, and served.
let site, folder;
before(async () => {
    folder = mkdtempSync(path.join(os.tmpdir(), "lab5-scorm-"));
    const unpacked = spawnSync("python3", ["-m", "zipfile", "-e", path.join(webBuild, "lab5-scorm.zip"),
                                           path.join(folder, "package")], { encoding: "utf-8" });
    assert.equal(unpacked.status, 0, unpacked.stderr);
    copyFileSync(path.join(sourceDir, "web", "tests", "scorm_host.html"), path.join(folder, "index.html"));
    copyFileSync(path.join(sourceDir, "web", "node_modules", "scorm-again", "dist", "scorm12.js"),
                 path.join(folder, "scorm12.js"));
    site = await serveFolder(folder, 0, { asCourseSite: true });
}, hookBound);
after(async () => {
    await new Promise((resolve) => site.close(resolve));
    rmSync(folder, { recursive: true, force: true });
}, hookBound);
const siteUrl = (query = "") => `http://127.0.0.1:${site.address().port}/${query}`;

for (const engine of engines) describe(engine, () => {
    let browser;
    before(async () => { browser = await startBrowser("ru", engine); }, hookBound);
    after(async () => { await browser.close(); }, hookBound);

    test("a failed press, then a good one: the texts, the table, the status", testBound, async () => {
        const page = await openInSite(browser, siteUrl());
        assert.deepEqual(await calls(page), [
            { call: "LMSInitialize" },
            { call: "LMSSetValue", element: "cmi.core.lesson_status", value: "incomplete", error: "0" }]);

        await pressInPage(page, "abc");
        let model = await dataModel(page);
        assert.equal(model.cmi.core.lesson_status, "incomplete");
        assert.deepEqual(JSON.parse(model.cmi.suspend_data),
                         { table: [["     1", "", "", "", ""], empty, empty, empty], failed: true });
        await closeErrorBoxInPage(page);

        await pressInPage(page, "37");
        // The texts typed, in order, are what the answer key takes to give
        // the student's table.
        const table = keyTables(",", ["37"], ["abc"]).get("37").rows;
        assert.deepEqual(await shownTrials(page), table);
        model = await dataModel(page);
        assert.equal(model.cmi.core.lesson_status, "completed");
        assert.deepEqual(JSON.parse(model.cmi.suspend_data), { table, failed: false });
        const interactions = interactionsOf(model);
        const visit = visitOf(interactions[0].id);
        assert.deepEqual(interactions.map(({ id, type, student_response: response, result }) =>
            ({ id, type, response, result })), [
            { id: `visit-${visit}-press-1-failed`, type: "fill-in", response: "abc", result: "neutral" },
            { id: `visit-${visit}-press-2-table`, type: "fill-in", response: "37", result: "neutral" }]);
        for (const interaction of interactions) {
            assert.match(interaction.time, /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/);
        }

        // A commit after each press; the end of the session when the page
        // is left, with its time.
        let made = await calls(page);
        assert.deepEqual(made.filter(({ call }) => call !== "LMSSetValue").map(({ call }) => call),
                         ["LMSInitialize", "LMSCommit", "LMSCommit"]);
        await page.evaluate(() => { document.getElementById("sco").src = "about:blank"; });
        await page.waitForFunction(() => window.lmsCalls.some(({ call }) => call === "LMSFinish"), polling);
        made = await calls(page);
        assert.deepEqual(made.filter(({ error }) => error !== undefined && error !== "0"), []);
        const times = made.filter(({ element }) => element === "cmi.core.session_time").map(({ value }) => value);
        assert.equal(times.length, 3);
        for (const time of times) {
            assert.match(time, /^\d{2,4}:[0-5]\d:[0-5]\d\.\d\d$/);
        }
        assert.equal(made.at(-1).call, "LMSFinish");
        await page.close();
    });

    // A student who fails, leaves and comes back starts the program afresh:
    // the ids tell the visits apart, and the presses of the table's visit
    // alone rebuild it. A site that keeps no count of the interactions
    // (here each visit's own run-time) gets ids unique across visits.
    test("each visit's presses are told apart, and rebuild its table", testBound, async () => {
        const records = [];
        for (const text of ["1E4932", "37"]) {
            const page = await openInSite(browser, siteUrl("?count="));
            await pressInPage(page, text);
            records.push(...interactionsOf(await dataModel(page)));
            records.at(-1).shown = await shownTrials(page);
            await page.close();
        }
        const [failed, table] = records;
        assert.match(failed.id, /^visit-\d{8}T\d{9}-press-1-failed$/);
        assert.match(table.id, /^visit-\d{8}T\d{9}-press-1-table$/);
        assert.notEqual(visitOf(failed.id), visitOf(table.id));
        const sameVisit = records.filter((record) => visitOf(record.id) === visitOf(table.id)
                                         && record.id.endsWith("-failed")).map((record) => record.student_response);
        assert.deepEqual(table.shown, keyTables(",", ["37"], sameVisit).get("37").rows);
        assert.notDeepEqual(table.shown, keyTables(",", ["37"], ["1E4932"]).get("37").rows);
    });

    // The count a site gives is taken only as a whole number.
    test("a count of interactions that is no whole number is taken as none", testBound, async () => {
        for (const count of ["-3", "3.7", "Infinity", "1e2", ""]) {
            const page = await openInSite(browser, siteUrl(`?count=${encodeURIComponent(count)}`));
            await pressInPage(page, "37");
            const set = (await calls(page)).filter(({ element }) => element && element.startsWith("cmi.interactions."));
            assert.ok(set.length > 0, count);
            assert.deepEqual(set.filter(({ element, error }) => !element.startsWith("cmi.interactions.0.")
                                                                || error !== "0"), [], count);
            await page.close();
        }
    });

    test("a text longer than the data model allows is shortened, marked, its length given", testBound, async () => {
        const page = await openInSite(browser, siteUrl());
        // 300 characters, each two UTF-16 units: any cut at an odd unit
        // would split one.
        const texts = ["ж".repeat(responseLimit), "ж".repeat(1000), "😀".repeat(300)];
        for (const text of texts) {
            await pressInPage(page, text);
            await closeErrorBoxInPage(page);
        }
        const responses = interactionsOf(await dataModel(page)).map((i) => i.student_response);
        assert.equal(responses[0], texts[0]);
        for (const [response, text, characters] of [[responses[1], texts[1], 1000], [responses[2], texts[2], 300]]) {
            assert.ok(response.length <= responseLimit, `${response.length} characters`);
            assert.ok(response.endsWith(`[…] всего символов: ${characters}`), response);
            const kept = response.slice(0, response.indexOf("[…]"));
            assert.ok(kept.length > responseLimit / 2 && text.startsWith(kept), kept);
            assert.doesNotMatch(kept, /[\ud800-\udbff](?![\udc00-\udfff])/);
        }
        await page.close();
    });

    test("a clock set back during the session gives a session time of zero", testBound, async () => {
        const page = await openInSite(browser, siteUrl());
        await page.evaluate(() => { window.scoDocument().defaultView.Date.now = () => 0; });
        await pressInPage(page, "37");
        const times = (await calls(page)).filter(({ element }) => element === "cmi.core.session_time");
        assert.deepEqual(times.map(({ value, error }) => [value, error]), [["00:00:00.00", "0"]]);
        await page.close();
    });

    // A site may open the page in a window of its own. (Only Chromium's
    // driver here lets a page open a window without a click.)
    test("the page opened in a window finds the run-time of the window that opened it",
         { ...testBound, skip: engine !== "chromium" }, async () => {
        const page = await openInSite(browser, siteUrl("?window"));
        await pressInPage(page, "37");
        const [interaction] = interactionsOf(await dataModel(page));
        assert.equal(interaction.student_response, "37");
        await page.evaluate(() => window.scoDocument().defaultView.close());
        await page.waitForFunction(() => window.lmsCalls.some(({ call }) => call === "LMSFinish"), polling);
        await page.close();
    });

    test("a run-time that throws on every call leaves the page as it is on its own", testBound, async () => {
        const page = await openInSite(browser, siteUrl("?throwing"));
        await pressInPage(page, "37");
        assert.deepEqual(await shownTrials(page), keyTables(",", ["37"]).get("37").rows);
        await page.close();
    });
});
