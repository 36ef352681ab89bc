// The served page installed as an app in Chromium: its manifest is valid and
// its service worker active; with the server gone the page opens again and
// gives the key's table; a version published in the same folder is served
// at the next visit with a network, and then kept in place of the old one.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { serveFolder } from "../serve.mjs";
import { keyOutput, keyTables } from "./answer_key.mjs";
import {
    enterAndPress, hookBound, keysShown, openPage, pageState, sourceDir, startBrowser, webBuild,
} from "./page_fixture.mjs";

const desktopName = /^Name=(.*)$/m.exec(readFileSync(path.join(sourceDir, "packaging", "debian", "lab5.desktop"), "utf-8"))[1];
const trials = (state) => state.rows.map((row) => row.slice(1));

let browser, folder, site, server, port;

// The folder served on one port throughout, as a published site keeps its
// address; stopped, it is a network that answers nothing.
async function startServer() {
    server = await serveFolder(site, port);
    port = server.address().port;
}

function stopServer() {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
}

// The page builder run again into the same folder, with another
// application title, which the error box's caption shows.
function publish(title) {
    const run = spawnSync("python3", [
        "-B", path.join(sourceDir, "web", "build_page.py"), "--source", sourceDir,
        "--module", path.join(webBuild, "web", "lab5_table.js"),
        "--table-shape", path.join(webBuild, "web", "table_shape.json"),
        "--title", title, "--site", site, "--single", path.join(folder, "lab5.html"),
        "--key-module", path.join(webBuild, "web", "lab5_key.js"),
        "--key-single", path.join(folder, "lab5-key.html"),
        "--key-heading", path.join(webBuild, "web", "key_heading.json")],
        { encoding: "utf-8", env: { ...process.env, PYTHONPATH: path.join(sourceDir, "forms") } });
    assert.equal(run.status, 0, run.stderr);
}

// The page reloaded as a student reloads it, ready once ВВОД has the focus.
async function reload(page) {
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === "Form1-Button1");
}

// Waits until the worker of the folder's version is active and controls
// the page, and its cache alone is kept; returns the caches kept then, or
// after a minute.
function cachesOnceSettled(page, name) {
    return page.evaluate(async (expected) => {
        for (const start = Date.now(); ;) {
            const registration = await navigator.serviceWorker.ready;
            const names = await caches.keys();
            if ((registration.active.state === "activated" && navigator.serviceWorker.controller
                 && names.join() === expected) || Date.now() - start > 60000) {
                return names;
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }, name);
}

const publishedCache = () => /^const cacheName = "([^"]+)";/m.exec(
    readFileSync(path.join(site, "service_worker.js"), "utf-8"))[1];

async function pressOffline(page, expectedCaption) {
    await stopServer();
    const responses = [];
    page.on("response", (response) => responses.push(response));
    await reload(page);
    assert.ok(responses.length > 0);
    for (const response of responses) {
        assert.ok(response.fromServiceWorker(), `${response.url()} came from the network`);
    }
    await enterAndPress(page, "37");
    const state = await pageState(page);
    assert.equal(state.labWorkShown, true);
    assert.deepEqual(trials(state), keyTables(",", ["37"]).get("37").rows);
    assert.equal(state.errorCaption, expectedCaption);
    page.removeAllListeners("response");
    await startServer();
}

before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), "lab5-offline-"));
    site = path.join(folder, "site");
    cpSync(path.join(webBuild, "site"), site, { recursive: true });
    await startServer();
    browser = await startBrowser("ru");
}, hookBound);
after(async () => {
    await browser.close();
    await stopServer();
    rmSync(folder, { recursive: true, force: true });
}, hookBound);

test("installed, offline and updated in place", { timeout: 240000 }, async () => {
    const { page, requests, errors } = await openPage(browser, `http://127.0.0.1:${port}/`);
    const session = await page.createCDPSession();
    const { errors: manifestErrors, data } = await session.send("Page.getAppManifest");
    assert.deepEqual(manifestErrors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, desktopName);
    assert.equal(manifest.display, "standalone");
    // The theme is the windows' sky blue, as the page's background shows it.
    const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    assert.equal(background, `rgb(${[1, 3, 5].map((i) => parseInt(manifest.theme_color.slice(i, i + 2), 16)).join(", ")})`);
    // Each icon is a picture of the size it claims.
    for (const icon of manifest.icons) {
        const size = await page.evaluate(async (source) => {
            const image = new Image();
            image.src = source;
            await image.decode();
            return `${image.naturalWidth}x${image.naturalHeight}`;
        }, icon.src);
        assert.equal(size, icon.sizes, icon.src);
    }
    assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512" && icon.purpose === "maskable"));
    assert.deepEqual(await cachesOnceSettled(page, publishedCache()), [publishedCache()]);
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    await session.detach();

    await pressOffline(page, "lab5");

    publish("lab5 2");
    await reload(page);
    assert.equal((await pageState(page)).errorCaption, "lab5 2");
    assert.deepEqual(await cachesOnceSettled(page, publishedCache()), [publishedCache()]);
    await pressOffline(page, "lab5 2");

    const origin = `http://127.0.0.1:${port}/`;
    assert.deepEqual(requests.filter((url) => !url.startsWith(origin)), []);
    assert.deepEqual(errors, []);
    await page.close();
});

// A student's browser never downloads the key page; a teacher's keeps it
// once opened there. Offline, a page never kept says so in words.
test("the key page offline, once a teacher has opened it", { timeout: 240000 }, async () => {
    const origin = `http://127.0.0.1:${port}/`;
    const { page, errors } = await openPage(browser, origin);
    assert.deepEqual(await cachesOnceSettled(page, publishedCache()), [publishedCache()]);
    const keyPageKept = () => page.evaluate(async () => Boolean(await caches.match("key.html")));
    assert.equal(await keyPageKept(), false, "kept for a student");

    await stopServer();
    await page.goto(`${origin}key.html`, { waitUntil: "load" });
    assert.match(await page.evaluate(() => document.body.textContent), /^Нет сети, а эта страница не сохранена/);
    await startServer();
    // The page not kept failed to load, as the browser's console says.
    const loaded = errors.length;

    await page.goto(`${origin}key.html`, { waitUntil: "load" });
    await keysShown(page);
    // Offline only once every file of the key page is kept.
    await page.waitForFunction(
        () => Promise.all(["key.html", "key.js", "key_worker.js", "lab5_key.wasm"].map((name) => caches.match(name)))
            .then((kept) => kept.every(Boolean)),
        { timeout: 60000 });
    await stopServer();
    await page.reload({ waitUntil: "load" });
    await keysShown(page);
    // Every key, on the sheet the page prints.
    const shown = await page.evaluate(() => [...document.querySelectorAll("#key-print-sheet pre")].map((e) => e.textContent));
    assert.equal(shown.join(""), keyOutput("text", ",", []).toString("utf-8"));
    await startServer();
    assert.deepEqual(errors.slice(loaded), []);
    await page.close();
});
