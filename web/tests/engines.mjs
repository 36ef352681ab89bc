// The three browser engines students use, each started with the user's
// language: Chromium and Firefox through puppeteer-core (Firefox over
// WebDriver BiDi), WebKit through its WebDriver (webkit_page.mjs).
// LAB5_ENGINES ("chromium firefox") narrows the engines the tests run in.
//
// Whatever fails, a browser must end with its test: each engine's close is
// bounded, and ends the browser's processes when it gets no answer.
import puppeteer from "puppeteer-core";

import { compileLocale } from "./compiled_locale.mjs";
import { startWebKit } from "./webkit_page.mjs";
import { bounded, waitInPage } from "./waiting.mjs";

export const engines = (process.env.LAB5_ENGINES || "chromium firefox webkit").split(/[\s,]+/).filter(Boolean);

const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const firefox = process.env.FIREFOX || "/usr/bin/firefox-esr";

// The locales WebKit takes the language from, compiled in a folder of the
// tests' own: the machine's own locales may lack them. Compiled once, then
// kept.
function locale(language, folder) {
    const name = { ru: "ru_RU", "en-US": "en_US" }[language];
    if (!name) throw new Error(`no locale for the language ${language}`);
    const locale = compileLocale(folder, name);
    return { LOCPATH: folder, LANG: locale, LC_ALL: locale, LANGUAGE: "" };
}

// Starts the engine with language ("ru", "en-US") as the user's preferred
// language; localeFolder keeps WebKit's locales. The browser's engine
// names it.
export async function launchEngine(engine, language, localeFolder) {
    let browser;
    if (engine === "chromium") {
        browser = await puppeteer.launch({
            executablePath: chromium,
            headless: true,
            args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking",
                   "--disable-dev-shm-usage", `--lang=${language}`],
            env: { ...process.env, LANGUAGE: language, LANG: "C.UTF-8" },
            protocolTimeout: 120000,
        });
    } else if (engine === "firefox") {
        browser = await puppeteer.launch({
            browser: "firefox",
            executablePath: firefox,
            headless: true,
            extraPrefsFirefox: { "intl.accept_languages": language, "intl.locale.requested": language },
            protocolTimeout: 120000,
        });
    } else if (engine === "webkit") {
        return startWebKit(locale(language, localeFolder));
    } else {
        throw new Error(`no browser engine ${engine} (engines: chromium firefox webkit)`);
    }
    browser.engine = engine;
    // puppeteer's own waitForFunction builds the predicate with Function()
    // inside the page, which the page's policy forbids (Firefox before 141
    // applies it to the driver's scripts too): the pages wait as WebKit's do.
    const newPage = browser.newPage.bind(browser);
    browser.newPage = async (...options) => {
        const page = await newPage(...options);
        page.waitForFunction = (fn, waiting, ...args) => waitInPage(page, fn, waiting, ...args);
        return page;
    };
    const close = browser.close.bind(browser);
    browser.close = () => bounded(close(), closeBound, `closing ${engine}`,
                                  () => browser.process()?.kill("SIGKILL"));
    return browser;
}

// How long a browser may take to close before its process is ended.
export const closeBound = 60000;
