// Saves screenshots of the browser edition, as a student sees it on a
// desktop screen (1280 × 1024) and on a phone (360 × 740): the entry window,
// the error box for abc and the lab-work page for 37, as PNG files, in a
// folder for each engine (chromium, firefox, webkit).
//   node web/demo.mjs FOLDER      (LAB5_WEB_BUILD names the built page;
//                                  LAB5_ENGINES the engines, all by default)
import { mkdirSync } from "node:fs";
import path from "node:path";

import { CloseErrorBox, Engines, EnterAndPress, OpenPage, PageAddress, StartBrowser } from "./tests/page_fixture.mjs";

const folder = process.argv[2];
if (!folder) {
    console.error("usage: node web/demo.mjs FOLDER");
    process.exit(2);
}
const address = await PageAddress("file");
for (const engine of Engines) {
    const shots = path.join(folder, engine);
    mkdirSync(shots, { recursive: true });
    const browser = await StartBrowser("ru", engine);
    for (const viewport of [{ width: 1280, height: 1024 }, { width: 360, height: 740 }]) {
        const size = `${viewport.width}x${viewport.height}`;
        const { page } = await OpenPage(browser, address.url, { viewport });
        const Save = async (name) => {
            const file = path.join(shots, `${name}-${size}.png`);
            await page.screenshot({ path: file });
            console.log(file);
        };
        await Save("entry-window");
        await EnterAndPress(page, "abc");
        await Save("error-box-abc");
        await CloseErrorBox(page);
        await EnterAndPress(page, "37");
        await Save("lab-work-37");
        await page.close();
    }
    await browser.close();
}
await address.stop();
