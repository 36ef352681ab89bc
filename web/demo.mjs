// Saves screenshots of the browser edition, as a student sees it on a
// desktop screen (1280 × 1024) and on a phone (360 × 740): the entry window,
// the error box for abc and the lab-work page for 37, as PNG files, in a
// folder for each engine (chromium, firefox, webkit). Then the teacher's key
// page at 1280 × 1024 with the keys of 00 to 99, and in Chromium its first
// printed A4 page, made from the PDF it prints (pdftoppm, poppler-utils).
//   node web/demo.mjs FOLDER      (LAB5_WEB_BUILD names the built page;
//                                  LAB5_ENGINES the engines, all by default)
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";

import { closeErrorBox, engines, enterAndPress, openKeyPage, openPage, pageAddress, startBrowser }
    from "./tests/page_fixture.mjs";

const folder = process.argv[2];
if (!folder) {
    console.error("usage: node web/demo.mjs FOLDER");
    process.exit(2);
}
const address = await pageAddress("file");
const keyAddress = await pageAddress("file", "key");
for (const engine of engines) {
    const shots = path.join(folder, engine);
    mkdirSync(shots, { recursive: true });
    const browser = await startBrowser("ru", engine);
    for (const viewport of [{ width: 1280, height: 1024 }, { width: 360, height: 740 }]) {
        const size = `${viewport.width}x${viewport.height}`;
        const { page } = await openPage(browser, address.url, { viewport });
        const save = async (name) => {
            const file = path.join(shots, `${name}-${size}.png`);
            await page.screenshot({ path: file });
            console.log(file);
        };
        await save("entry-window");
        await enterAndPress(page, "abc");
        await save("error-box-abc");
        await closeErrorBox(page);
        await enterAndPress(page, "37");
        await save("lab-work-37");
        await page.close();
    }
    const { page } = await openKeyPage(browser, keyAddress.url);
    const file = path.join(shots, "key-page-1280x1024.png");
    await page.screenshot({ path: file });
    console.log(file);
    if (engine === "chromium") {
        const pdf = path.join(shots, "key-page-print.pdf");
        writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
        execFileSync("pdftoppm", ["-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                  path.join(shots, "key-page-print")]);
        console.log(path.join(shots, "key-page-print.png"));
    }
    await page.close();
    await browser.close();
}
await address.stop();
await keyAddress.stop();
