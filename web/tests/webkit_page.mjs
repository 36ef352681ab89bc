// WebKit, the engine of Safari, driven through WebKitGTK's WebDriver and its
// miniBrowser in a virtual display, behind the part of puppeteer's Page that
// the browser tests use: so one test drives every engine.
//
// miniBrowser has one window, so a WebKit browser has one page at a time.
// Its window cannot be made as narrow as a phone: narrower viewports are an
// iframe of that size, in a page of the tests' own on the disk, which the
// page is opened in (a served page forbids being framed: open the single
// file there).
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { Builder, Key, Origin } from "selenium-webdriver";

import { bounded, waitInPage } from "./waiting.mjs";

const miniBrowser = process.env.MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const keys = {
    Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, Space: " ",
    Shift: Key.SHIFT, Control: Key.CONTROL, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Home: Key.HOME, End: Key.END, KeyA: "a", KeyC: "c", KeyV: "v",
};
const keyOf = (name) => keys[name] ?? name;
const script = (fn) => `return (${fn}).apply(null, arguments);`;

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer().listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        }).on("error", reject);
    });
}

// Xvfb picks a free display itself and writes its number once it listens.
export function startDisplay() {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24", "-dpi", "96",
                                "-nolisten", "tcp"], { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    return new Promise((resolve, reject) => {
        let text = "";
        xvfb.on("error", reject);
        xvfb.on("exit", (code) => reject(new Error(`Xvfb ended with status ${code}`)));
        xvfb.stdio[3].on("data", (data) => {
            text += data;
            if (text.includes("\n")) resolve({ xvfb, display: `:${text.trim()}` });
        });
    });
}

async function connect(port, deadline) {
    for (;;) {
        try {
            return await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
                browserName: "MiniBrowser",
                "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
            }).build();
        } catch (error) {
            if (Date.now() > deadline) throw error;
            await new Promise((resolve) => setTimeout(resolve, 200));
        }
    }
}

// Starts miniBrowser with the environment given (the locale that sets the
// user's language); returns a browser with newPage() and close(), and the
// X display it shows on.
export async function startWebKit(environment) {
    const { xvfb, display } = await startDisplay();
    const port = await freePort();
    const server = spawn("WebKitWebDriver", [`--port=${port}`], {
        stdio: "ignore", env: { ...process.env, ...environment, DISPLAY: display },
    });
    // A test that fails before closing the browser must not leave them running.
    const stop = () => { server.kill(); xvfb.kill(); };
    process.once("exit", stop);
    const folder = mkdtempSync(path.join(tmpdir(), "lab5-webkit-"));
    let driver;
    try {
        driver = await connect(port, Date.now() + 60000);
    } catch (error) {
        process.off("exit", stop);
        stop();
        rmSync(folder, { recursive: true, force: true });
        throw error;
    }
    const browser = {
        engine: "webkit",
        display,
        newPage: async () => new WebKitPage(driver, folder),
        // A driver that does not answer is ended with the rest.
        close: async () => {
            await bounded(driver.quit(), 60000, "closing webkit").catch(() => {});
            process.off("exit", stop);
            stop();
            rmSync(folder, { recursive: true, force: true });
        },
    };
    return browser;
}

class WebKitPage {
    constructor(driver, folder) {
        this.driver = driver;
        this.folder = folder;
        this.frame = null;
        this.keyboard = {
            press: (name) => this.act((a) => a.keyDown(keyOf(name)).keyUp(keyOf(name))),
            down: (name) => this.act((a) => a.keyDown(keyOf(name))),
            up: (name) => this.act((a) => a.keyUp(keyOf(name))),
            type: (text) => this.act((a) => a.sendKeys(text)),
        };
        this.mouse = {
            move: (x, y) => this.act((a) => a.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })),
            down: () => this.act((a) => a.press()),
            up: () => this.act((a) => a.release()),
        };
    }

    // Runs a sequence of input actions; keys and buttons held stay held
    // until let go, as the driver keeps them from one sequence to the next.
    async act(build) {
        await build(this.driver.actions({ async: true })).perform();
    }

    // WebKit's WebDriver reports neither requests nor console messages: the
    // tests' records of them stay empty here.
    on() {}

    async setViewport({ width, height }) {
        const window = this.driver.manage().window();
        for (let attempt = 0; attempt < 3; ++attempt) {
            const [innerWidth, innerHeight] = await this.driver.executeScript("return [innerWidth, innerHeight]");
            if (innerWidth === width && innerHeight === height) break;
            const rect = await window.getRect();
            await window.setRect({ width: rect.width + width - innerWidth,
                                   height: rect.height + height - innerHeight });
        }
        const [innerWidth] = await this.driver.executeScript("return [innerWidth, innerHeight]");
        this.frame = innerWidth === width ? null : { width, height };
    }

    async goto(url) {
        await this.driver.switchTo().defaultContent();
        if (!this.frame) {
            await this.driver.get(url);
            return;
        }
        const frame = path.join(this.folder, "frame.html");
        // A click gives the frame the focus before the page loads, as a
        // window has it, so that the page can give it to its button.
        writeFileSync(frame, `<!DOCTYPE html><body style="margin:0"><iframe style="border:0;display:block"` +
            ` width="${this.frame.width}" height="${this.frame.height}"></iframe>`);
        await this.driver.get(pathToFileURL(frame).href);
        await this.act((a) => a.move({ x: 10, y: 10, origin: Origin.VIEWPORT }).press().release());
        await this.driver.executeScript(
            "const frame = document.querySelector('iframe'); frame.src = arguments[0];" +
            "return new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }));", url);
        await this.driver.switchTo().frame(0);
    }

    evaluate(fn, ...args) {
        return this.driver.executeScript(script(fn), ...args);
    }

    waitForFunction(fn, options = {}, ...args) {
        return waitInPage(this, fn, options, ...args);
    }

    async $(selector) {
        const page = this;
        return {
            boundingBox: () => page.evaluate((s) => {
                const box = document.querySelector(s).getBoundingClientRect();
                return { x: box.x, y: box.y, width: box.width, height: box.height };
            }, selector),
            // A file input takes its file as the path typed into it.
            uploadFile: async (file) => page.driver.findElement({ css: selector }).sendKeys(file),
        };
    }

    $eval(selector, fn) {
        return this.driver.executeScript(`return (${fn})(document.querySelector(arguments[0]));`, selector);
    }

    async focus(selector) {
        await this.evaluate((s) => document.querySelector(s).focus(), selector);
    }

    // As puppeteer does, the element is scrolled into view first.
    async click(selector, { clickCount = 1 } = {}) {
        await this.evaluate((s) => document.querySelector(s).scrollIntoView({ block: "nearest" }), selector);
        const box = await (await this.$(selector)).boundingBox();
        await this.act((a) => {
            a = a.move({ x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2),
                         origin: Origin.VIEWPORT });
            for (let i = 0; i < clickCount; ++i) a = a.press().release();
            return a;
        });
    }

    // The phone-sized frame alone, where the page is in one.
    async screenshot({ path: file }) {
        let shot;
        if (this.frame) {
            await this.driver.switchTo().defaultContent();
            shot = await this.driver.findElement({ css: "iframe" }).takeScreenshot();
            await this.driver.switchTo().frame(0);
        } else {
            shot = await this.driver.takeScreenshot();
        }
        writeFileSync(file, Buffer.from(shot, "base64"));
    }

    // A click on the blank page takes the focus back from the frame, which
    // would keep it from the next page opened in the window.
    async close() {
        await this.driver.switchTo().defaultContent();
        await this.driver.get("about:blank");
        if (this.frame) {
            await this.act((a) => a.move({ x: 10, y: 10, origin: Origin.VIEWPORT }).press().release());
        }
    }
}
