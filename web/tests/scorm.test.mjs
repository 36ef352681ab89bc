// The SCORM 1.2 package in a course site: the package built by make scorm,
// unpacked and served as a site serves it, its page in a frame of a host
// page whose window.API is a SCORM 1.2 run-time: a real one (scorm-again's,
// which refuses values its data model does not allow), or the tests' own
// lenient one, each made to misbehave as a site may. What the run-time
// holds after the presses is what the site's reports show the teacher.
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

// SCORM 1.2's limit on the suspend data, in characters.
const suspendDataLimit = 4096;

// What the run-time holds as the site would store it: the status, the
// suspend data and the interactions in order, each with its index.
const dataModel = (page) => page.evaluate(() => window.siteRecord());
const interactionsOf = (model) => model.interactions;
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
    copyFileSync(path.join(sourceDir, "web", "tests", "scorm_stub.js"), path.join(folder, "scorm_stub.js"));
    copyFileSync(path.join(sourceDir, "web", "node_modules", "scorm-again", "dist", "scorm12.js"),
                 path.join(folder, "scorm12.js"));
    site = await serveFolder(folder, 0, { asCourseSite: true });
}, hookBound);
after(async () => {
    await new Promise((resolve) => site.close(resolve));
    rmSync(folder, { recursive: true, force: true });
}, hookBound);
const siteUrl = (query = "") => `http://127.0.0.1:${site.address().port}/${query}`;

// A site of its own for each case, kept between the visits made to it, in
// the run-time named, misbehaving as the options say (scorm_host.html).
let sites = 0;
const newSite = (runtime, options = {}) => ({ site: `site-${++sites}-${Date.now()}`, runtime, ...options });
const siteQuery = (options) => `?${new URLSearchParams(options)}`;
const runtimes = ["scorm-again", "stub"];

// The student's visits to a site, each with its texts pressed in order and
// its options (the site's own, then the visit's); returns the table shown
// at the end of each visit, and what the site holds after the last with the
// calls of every visit.
async function visitSite(browser, site, visits) {
    const shown = [];
    let record, made;
    for (const [n, { texts, ...options }] of visits.entries()) {
        const page = await openInSite(browser, siteUrl(siteQuery({ ...site, ...options })));
        for (const [i, text] of texts.entries()) {
            if (i > 0) await closeErrorBoxInPage(page);
            await pressInPage(page, text);
        }
        shown.push(await shownTrials(page));
        if (n === visits.length - 1) {
            record = await dataModel(page);
            made = await page.evaluate(() => window.siteCalls());
        }
        await page.close();
    }
    return { shown, record, made };
}

// The presses a site holds, as a teacher reads them with the README's
// recipe: its interactions, then those the suspend data keeps (the same
// press may be in both), by id; each visit's, oldest first, in the order
// pressed.
function visitsHeld(record) {
    const { unrecorded: kept = [] } = record.suspend_data === "" ? {} : JSON.parse(record.suspend_data);
    const presses = new Map([...record.interactions.map(({ id, student_response: text }) => [id, text]), ...kept]);
    const visits = new Map();
    for (const [id, text] of presses) {
        const [, visit, press, outcome] = /^visit-(\d{8}T\d{9})-press-(\d+)-(failed|table)$/.exec(id);
        if (!visits.has(visit)) visits.set(visit, []);
        visits.get(visit).push({ press: Number(press), text, outcome });
    }
    return [...visits.keys()].sort().map((visit) => visits.get(visit).sort((a, b) => a.press - b.press));
}

// Every press of every visit is held once, numbered in its visit, and the
// presses of a visit rebuild with lab5-key the table it ended with; no
// interaction's id was taken twice at one index.
function assertRebuilt({ shown, record, made }, visits, what) {
    const held = visitsHeld(record);
    assert.deepEqual(held.map((presses) => presses.map(({ text }) => text)), visits.map(({ texts }) => texts), what);
    for (const [n, presses] of held.entries()) {
        assert.deepEqual(presses.map(({ press }) => press), presses.map((_, i) => i + 1), what);
        const failed = presses.filter(({ outcome }) => outcome === "failed").map(({ text }) => text);
        const last = presses.at(-1);
        if (last.outcome === "table") {
            assert.deepEqual(shown[n], keyTables(",", [last.text], failed).get(last.text).rows,
                             `${what}, visit ${n + 1}`);
        }
    }
    const indices = made.filter(({ element, error }) => /^cmi\.interactions\.\d+\.id$/.test(element) && error === "0")
        .map(({ element }) => element);
    assert.deepEqual(indices, [...new Set(indices)], what);
}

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
        assert.equal(model.lesson_status, "incomplete");
        assert.deepEqual(JSON.parse(model.suspend_data), {
            table: [["     1", "", "", "", ""], empty, empty, empty], failed: true,
            interactions: 1, unrecorded: [], dropped: 0 });
        await closeErrorBoxInPage(page);

        await pressInPage(page, "37");
        // The texts typed, in order, are what the answer key takes to give
        // the student's table.
        const table = keyTables(",", ["37"], ["abc"]).get("37").rows;
        assert.deepEqual(await shownTrials(page), table);
        model = await dataModel(page);
        assert.equal(model.lesson_status, "completed");
        assert.deepEqual(JSON.parse(model.suspend_data),
                         { table, failed: false, interactions: 2, unrecorded: [], dropped: 0 });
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

    // The count a site gives is taken only as a whole number: on a site
    // that holds nothing yet, the first press is interaction 0.
    const wrongCounts = ["abc", "-3", "3.7", "Infinity", "1e1", "0x1", " 1", "", "missing", "undefined"];
    test("a count of interactions that is no whole number is taken as none", testBound, async () => {
        for (const count of wrongCounts) {
            const page = await openInSite(browser, siteUrl(siteQuery({ count })));
            await pressInPage(page, "37");
            const set = (await calls(page)).filter(({ element }) => element && element.startsWith("cmi.interactions."));
            assert.ok(set.length > 0, count);
            assert.deepEqual(set.filter(({ element, error }) => !element.startsWith("cmi.interactions.0.")
                                                                || error !== "0"), [], count);
            await page.close();
        }
    });

    // SCORM 1.2's interactions are write-only: the page counts those it
    // wrote in the suspend data, so that a second visit to a site whose
    // count is wrong, or too low, goes on after the first visit's.
    test("a count the site gets wrong never has an earlier visit's presses written over", testBound, async () => {
        for (const runtime of runtimes) {
            for (const count of [...wrongCounts, "0", "1"]) {
                const visits = [{ texts: ["1E4932", "5"] }, { texts: ["37"], count }];
                assertRebuilt(await visitSite(browser, newSite(runtime), visits), visits, `${runtime}, ${count}`);
            }
        }
    });

    // Where the site refuses an interaction, the page tries the next index,
    // then keeps the press in the suspend data; where the site takes its id
    // but not its text, it keeps it there too. Each case, in each run-time,
    // with the indices whose id the site took.
    const refusals = [
        // A count too high: scorm-again takes interactions only in order;
        // the stub takes them anywhere.
        { count: "99", indices: { "scorm-again": [], stub: [99, 100, 101] } },
        // A site that will not take one index: the stub takes the press at
        // the next; scorm-again then refuses every one after it.
        { refuse: String.raw`^cmi\.interactions\.1\.`, indices: { "scorm-again": [0], stub: [0, 2, 3] } },
        { refuse: "student_response$", indices: { "scorm-again": [0, 1, 2], stub: [0, 1, 2] } },
        // A site that keeps no interactions at all.
        { refuse: String.raw`^cmi\.interactions\.`, indices: { "scorm-again": [], stub: [] } },
    ];
    test("a press the site refuses is taken at the next index, or kept in the suspend data", testBound, async () => {
        for (const runtime of runtimes) {
            for (const { indices, ...misbehaviour } of refusals) {
                const what = `${runtime}, ${JSON.stringify(misbehaviour)}`;
                const visits = [{ texts: ["1E4932", "5"] }, { texts: ["37"] }];
                const visited = await visitSite(browser, newSite(runtime, misbehaviour), visits);
                assertRebuilt(visited, visits, what);
                assert.deepEqual(visited.record.interactions.filter(({ id }) => id).map(({ index }) => index),
                                 indices[runtime], what);
            }
        }
    });

    // A site that keeps no interactions, and presses whose texts take twice
    // their length in JSON: the oldest give way, counted, and the rest
    // stays within SCORM 1.2's limit, which both run-times hold to.
    test("the presses kept in the suspend data give way oldest first at its limit", testBound, async () => {
        for (const runtime of runtimes) {
            const texts = Array.from({ length: 10 }, (_, i) => `${"\"".repeat(250)}${i}`);
            const visits = [{ texts }, { texts: ["37"] }];
            const { shown, record, made } = await visitSite(
                browser, newSite(runtime, { refuse: String.raw`^cmi\.interactions\.` }), visits);
            const suspendData = made.filter(({ element }) => element === "cmi.suspend_data");
            assert.equal(suspendData.length, 11, runtime);
            for (const { value, error } of suspendData) {
                assert.ok(value.length <= suspendDataLimit, `${runtime}: ${value.length} characters`);
                assert.equal(error, "0", runtime);
            }
            const { unrecorded, dropped, table, failed } = JSON.parse(record.suspend_data);
            assert.deepEqual([table, failed], [shown[1], false], runtime);
            const pressed = [...texts, "37"];
            assert.ok(dropped > 0 && dropped < texts.length, `${runtime}: ${dropped} given up`);
            assert.deepEqual(unrecorded.map(([, text]) => text), pressed.slice(dropped), runtime);
            assert.deepEqual(shown[1], keyTables(",", ["37"]).get("37").rows, runtime);
        }
    });

    // A run-time that gives the status of a lesson never attempted as empty
    // gets incomplete too; a status that the student reached stays.
    test("a lesson whose status is empty or not attempted becomes incomplete, then completed", testBound, async () => {
        for (const runtime of runtimes) {
            for (const [status, opened] of [["", "incomplete"], ["not attempted", "incomplete"],
                                            ["completed", null]]) {
                const page = await openInSite(browser, siteUrl(siteQuery({ runtime, status })));
                const set = (await calls(page)).filter(({ element }) => element === "cmi.core.lesson_status");
                assert.deepEqual(set.map(({ value, error }) => [value, error]), opened ? [[opened, "0"]] : [],
                                 `${runtime}, "${status}"`);
                await pressInPage(page, "37");
                assert.equal((await dataModel(page)).lesson_status, "completed", `${runtime}, "${status}"`);
                await page.close();
            }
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
