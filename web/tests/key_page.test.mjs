// The teacher's key page against lab5-key itself: for the same entries or
// roster file, separator and failed presses, the tables on the screen, page
// after page, and on the printed sheet are lab5-key's text output, the tsv
// and csv files the page hands out are lab5-key's bytes, and a roster's bad
// rows are told in Russian, as lab5-key tells them to a Russian teacher,
// with the page's inputs named where lab5-key names its options. A search
// shows lab5-key's keys whose heading holds the text. Printed, every entry
// stays whole on an A4 page, and a roster gives a student a page. The page
// makes no request after it has loaded and breaks no rule of its policy.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { keyOutput, russianEnvironment } from "./answer_key.mjs";
import { printInWebKit } from "./printing.mjs";
import {
    chooseRoster, dropRoster, engines, hookBound, keysShown, makeKeys, openKeyPage, pageAddress, startBrowser,
    sourceDir, testBound, webBuild,
} from "./page_fixture.mjs";

// The keys on the screen, the page shown.
function screenText(page) {
    return page.evaluate(() => [...document.querySelectorAll(".key-entry")].map((e) => e.textContent).join(""));
}

// The keys on the screen, page after page from the one shown, each page
// told as the page tells its place.
async function pagesText(page) {
    const pages = [];
    for (let turns = 0; ; ++turns) {
        pages.push({ text: await screenText(page), shown: await page.evaluate(
            () => (document.getElementById("key-browse").hidden ? "" : document.getElementById("key-page-shown")
                .textContent)) });
        if (turns > 1000 || await page.evaluate(() => document.getElementById("key-browse").hidden
                                                || document.getElementById("key-next").disabled)) {
            return pages;
        }
        await turnPage(page, "#key-next");
    }
}

// Presses a page button, or types a search, and waits for the page it shows.
async function turnPage(page, button, search = null) {
    await page.evaluate(() => { document.getElementById("key-page-shown").textContent = ""; });
    if (search === null) {
        await page.click(button);
    } else {
        await page.evaluate((text) => {
            const input = document.getElementById("key-search");
            input.value = text;
            input.dispatchEvent(new Event("input", { bubbles: true }));
        }, search);
    }
    await page.waitForFunction(() => document.getElementById("key-page-shown").textContent !== "");
}

// The sheet of every key that the page prints.
function sheetText(page) {
    return page.evaluate(() => [...document.querySelectorAll("#key-print-sheet pre")].map((e) => e.textContent).join(""));
}

// lab5-key's text output as its keys, each with the line break after it.
function keysOfText(text) {
    return text.split(/(?<=\n\n)/);
}

// The bytes the page hands the browser to save for a download button, caught
// where the page makes the file's address.
async function downloadedBytes(page, button) {
    await page.evaluate(() => {
        if (!globalThis.caughtFiles) {
            globalThis.caughtFiles = [];
            const make = URL.createObjectURL;
            URL.createObjectURL = (blob) => { globalThis.caughtFiles.push(blob); return make.call(URL, blob); };
        }
    });
    await page.click(button);
    await page.waitForFunction(() => globalThis.caughtFiles.length > 0);
    return Buffer.from(await page.evaluate(async () => {
        const file = globalThis.caughtFiles.pop();
        return Array.from(new Uint8Array(await file.arrayBuffer()));
    }));
}

// The browser's language is Russian: its separator is ",".
const cases = [
    { name: "00 to 99 with the browser's separator", input: {}, separator: "," },
    { name: "chosen point, good and bad entries", input: { entries: ["37", "-7,5", "-7.5", "abc", "1E4932", "05"],
                                                          separator: "." }, separator: "." },
    { name: "after a failed press that drew", input: { entries: ["37", "00"], separator: ",",
                                                      failed: ["1E4932", "abc"] }, separator: "," },
];

// Rosters as spreadsheets save them: a Russian-language one's CSV in
// Windows-1251 with semicolons, a header, an empty row, a name holding the
// delimiter and quotes, and a row with no record-book number; a UTF-8 one
// with a byte-order mark, tabs and CRLF, a stray quote opening its first row
// and a row with a field more; a list's own numbers taken for record-book
// numbers; and a wider UTF-8 sheet with tabs, its names and numbers in
// columns 3 and 4, and a row with no name (the last is printed).
const rosters = [
    { name: "Windows-1251, semicolons", file: "group-1251.csv", separator: ",", columns: "",
      bytes: execFileSync("iconv", ["-f", "UTF-8", "-t", "WINDOWS-1251"], { input:
          "ФИО;Зачётная книжка\r\nИванов Иван;2023-0437\r\n;;\r\nПетров Пётр;нет\r\n"
          + "\"Ёлкина; Алёна \"\"Ёлка\"\"\";1205\r\nЩукин Юрий;07\r\n" }),
      problems: ["group-1251.csv, строка 1: принята за заголовок, а не за студента",
                 "group-1251.csv, строка 4: нет ни одной цифры номера зачётной книжки в столбце 2"] },
    { name: "a stray quote first, tabs", file: "stray.txt", separator: ",", columns: "",
      bytes: Buffer.from("\uFEFF\"Иванов Иван\t2023-0401\r\nПетров Пётр\t2023-0402\t\r\n"
                         + "Сидоров Сидор\t2023-0403\r\n"),
      problems: ["stray.txt, строка 1: кавычка, открытая в этой строке, тянулась бы до строки 3, через строки "
                     + "со своими номерами: каждая строка прочитана отдельно, а кавычка — как обычный знак",
                 "stray.txt, строка 2: полей в этой строке 3, а в большинстве строк 2: разделитель внутри поля "
                     + "или пропущенное поле могли сдвинуть ФИО или номер зачётной книжки в другой столбец"] },
    { name: "a list's own numbers, columns 2,1", file: "numbered.csv", separator: ",", columns: "2,1",
      bytes: Buffer.from("№;ФИО\n1;Иванов\n2;Петров\n3;Сидоров\n4;Кузнецов\n5;Смирнов\n"),
      problems: ["numbered.csv: в столбце 1 числа идут по порядку, с 1 по 5, как в столбце «№» списка: "
                     + "возможно, это не столбец номеров зачётных книжек",
                 "numbered.csv, строка 1: принята за заголовок, а не за студента"] },
    { name: "UTF-8, tabs, columns 3,4", file: "wide-utf8.txt", separator: ".", columns: "3,4",
      bytes: Buffer.from("№\tГруппа\tФИО\tЗачётка\n1\tФИ-21\tИванов Иван\t2021-0537\n"
                         + "2\tФИ-21\t\t2021-0505\n3\tФИ-21\tСидорова Анна\t99\n"),
      problems: ["wide-utf8.txt, строка 1: принята за заголовок, а не за студента",
                 "wide-utf8.txt, строка 3: нет ФИО в столбце 3"] },
];

// lab5-key --roster run on the file in its folder by a Russian teacher, so
// that it names the file as the page does: its output in a format, and its
// lines about bad rows without the program's name.
function rosterKey(folder, { file, separator, columns, sheet }, format) {
    const run = spawnSync(process.env.LAB5_KEY, ["--separator", separator, "--format", format, "--roster", file,
                                                 ...(columns ? ["--columns", columns] : []),
                                                 ...(sheet ? ["--sheet", sheet] : [])],
                          { cwd: folder, env: russianEnvironment(), maxBuffer: 64 * 1024 * 1024 });
    assert.ok(run.status === 0 || run.status === 1, `lab5-key --roster ${file}: ${run.stderr}`);
    const problems = run.stderr.toString("utf-8").split("\n").filter(Boolean);
    return { output: run.stdout, problems: problems.map((line) => line.replace(/^lab5-key: /, "")) };
}

// lab5-key's first line on standard error for these arguments, in Russian,
// without the program's name, with the page's name of each option's input
// in place of the option.
function keyReason(args, folder) {
    const run = spawnSync(process.env.LAB5_KEY, args, { cwd: folder, encoding: "utf-8", env: russianEnvironment() });
    const first = run.stderr.split("\n").find((line) => !line.endsWith("принята за заголовок, а не за студента"));
    const reason = first.replace(/^lab5-key: /, "").replace(/^--columns:/, "Столбцы списка:")
        .replace(/^--after-failed:/, "Неудачные нажатия перед вводом номера:");
    return { status: run.status, reason };
}

function keyMessage(page) {
    return page.evaluate(() => document.getElementById("key-message").textContent);
}

function shownProblems(page) {
    return page.evaluate(() => [...document.querySelectorAll("#key-problems li")].map((item) => item.textContent));
}

for (const engine of engines) {
    describe(engine, () => {
        let browser, file;
        before(async () => { browser = await startBrowser("ru", engine); file = await pageAddress("file", "key"); }, hookBound);
        after(async () => { await browser.close(); await file.stop(); }, hookBound);

        test("the screen and the downloads are lab5-key's", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            for (const { name, input, separator } of cases) {
                await makeKeys(page, input);
                const expected = (format) => keyOutput(format, separator, input.entries || [], input.failed || []);
                const text = expected("text").toString("utf-8");
                assert.equal((await pagesText(page)).map((shown) => shown.text).join(""), text, `${name}: text`);
                assert.equal(await sheetText(page), text, `${name}: printed`);
                assert.ok(expected("tsv").equals(await downloadedBytes(page, "#key-tsv")), `${name}: tsv`);
                assert.ok(expected("csv").equals(await downloadedBytes(page, "#key-csv")), `${name}: csv`);
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // 00 to 99 are ten pages of 10; a search shows the keys whose
        // heading holds the text, a page of them at a time, and no text all.
        test("the keys a page at a time, and those searched for", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            const keys = keysOfText(keyOutput("text", ",", []).toString("utf-8"));
            const pages = await pagesText(page);
            assert.deepEqual(pages.map((shown) => shown.shown), [1, 11, 21, 31, 41, 51, 61, 71, 81, 91].map(
                (first) => `Ключи ${first}–${first + 9} из 100.`));
            pages.forEach((shown, i) => assert.equal(shown.text, keys.slice(10 * i, 10 * i + 10).join(""), `page ${i}`));
            await turnPage(page, "#key-previous");
            assert.equal(await screenText(page), keys.slice(80, 90).join(""), "back a page");
            const sevens = keys.filter((key) => key.split("\n")[0].includes("7"));
            assert.equal(sevens.length, 19);
            await turnPage(page, null, " 7 ");
            assert.equal(await page.evaluate(() => document.getElementById("key-page-shown").textContent),
                         "Найдено: 19. Ключи 1–10 из 19.");
            assert.equal(await screenText(page), sevens.slice(0, 10).join(""));
            await turnPage(page, "#key-next");
            assert.equal(await screenText(page), sevens.slice(10).join(""), "the next page of those found");
            await turnPage(page, null, "НОМЕР 9");
            assert.equal(await screenText(page), keys.slice(90).join(""), "case aside");
            await turnPage(page, null, "студент");
            assert.equal(await page.evaluate(() => document.getElementById("key-page-shown").textContent),
                         "Ничего не найдено.");
            assert.equal(await screenText(page), "");
            await turnPage(page, null, "");
            assert.equal(await screenText(page), keys.slice(0, 10).join(""), "no search, all");

            // A roster's students by their names, ё as е and case aside.
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-search-"));
            try {
                const roster = { file: "group.csv", separator: ",", columns: "" };
                const names = ["Ёлкина Алёна", "Петров Пётр", "Петрова Анна", "Иванов Иван"];
                for (let i = 0; names.length < 45; ++i) {
                    names.push(`Студентов Студент ${i}`);
                }
                writeFileSync(path.join(folder, roster.file), names.map((name, i) => `${name};2023-${String(i).padStart(4, "0")}\n`).join(""));
                await chooseRoster(page, path.join(folder, roster.file), roster);
                const students = keysOfText(rosterKey(folder, roster, "text").output.toString("utf-8"));
                assert.equal(students.length, 45);
                assert.deepEqual((await pagesText(page)).map((shown) => shown.shown),
                                 ["Ключи 1–10 из 45.", "Ключи 11–20 из 45.", "Ключи 21–30 из 45.",
                                  "Ключи 31–40 из 45.", "Ключи 41–45 из 45."]);
                assert.equal(await sheetText(page), students.join(""), "printed, every student");
                for (const [search, found] of [["елкина", [0]], ["ПЕТР", [1, 2]], ["ров пЁтр", [1]],
                                               ["2023-0003", [3]], ["Студент 3", [7, 34, 35, 36, 37, 38, 39, 40, 41, 42]]]) {
                    await turnPage(page, null, search);
                    assert.equal(await screenText(page), found.map((i) => students[i]).join(""), search);
                }
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // lab5-key refuses the same failed press, with the same reason.
        test("a failed press that gives a table makes no key", testBound, async () => {
            const { page } = await openKeyPage(browser, file.url);
            await makeKeys(page, { entries: ["05"], failed: ["37"] });
            const { status, reason } = keyReason(["--after-failed", "37", "05"]);
            assert.equal(status, 2);
            assert.equal(await keyMessage(page), `Ключ не составлен: ${reason}`);
            assert.equal(reason, "Неудачные нажатия перед вводом номера: «37» даёт таблицу, так что после такого "
                         + "нажатия других быть не могло");
            assert.equal(await screenText(page), "");
            await page.close();
        });

        test("a roster chosen or dropped gives lab5-key's keys and bad rows", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-roster-"));
            try {
                for (const roster of rosters) {
                    writeFileSync(path.join(folder, roster.file), roster.bytes);
                    await chooseRoster(page, path.join(folder, roster.file), roster);
                    const text = rosterKey(folder, roster, "text");
                    assert.deepEqual(await shownProblems(page), text.problems, `${roster.name}: bad rows`);
                    assert.deepEqual(text.problems, roster.problems, `${roster.name}: the header's note, a bad row`);
                    assert.equal(await screenText(page), text.output.toString("utf-8"), `${roster.name}: text`);
                    for (const format of ["tsv", "csv"]) {
                        assert.ok(rosterKey(folder, roster, format).output.equals(
                            await downloadedBytes(page, `#key-${format}`)), `${roster.name}: ${format}`);
                    }
                }
                // Printed, the grading sheet: each student on a page of its own.
                if (engine !== "webkit") {
                    const pdf = path.join(folder, "roster.pdf");
                    writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
                    const names = ["Иванов Иван", "Сидорова Анна"];
                    assert.equal(pageCount(pdf), names.length);
                    names.forEach((name, i) => assert.match(execFileSync("pdftotext", [
                        "-f", String(i + 1), "-l", String(i + 1), pdf, "-"], { encoding: "utf-8" }),
                                                            new RegExp(`^${name} — номер`, "m")));
                    // The bad row, with its line, above the first student.
                    const [, badRow] = rosterKey(folder, rosters.at(-1), "text").problems;
                    assert.ok(execFileSync("pdftotext", ["-f", "1", "-l", "1", pdf, "-"], { encoding: "utf-8" })
                        .includes(badRow), `printed bad row: ${badRow}`);
                }
                // Dropped onto the page, a roster replaces the chosen one.
                const [first] = rosters;
                await page.evaluate(() => { document.getElementById("key-columns").value = ""; });
                await dropRoster(page, first.file, first.bytes);
                assert.equal(await screenText(page), rosterKey(folder, { ...first, separator: "." }, "text")
                    .output.toString("utf-8"), "dropped");
                const rosterState = () => page.evaluate(() => ({
                    shown: document.getElementById("key-roster-chosen").hidden ? null
                        : document.getElementById("key-roster-chosen").textContent,
                    entries: !document.getElementById("key-entries").disabled,
                }));
                assert.match((await rosterState()).shown, /«group-1251\.csv»/, "the page names the roster used");
                assert.equal((await rosterState()).entries, false, "the entries are not used");
                // Cleared, the entries are back.
                await page.evaluate(() => { document.getElementById("key-message").textContent = ""; });
                await page.click("#key-roster-clear");
                await keysShown(page);
                assert.equal((await pagesText(page)).map((shown) => shown.text).join(""),
                             keyOutput("text", ".", []).toString("utf-8"), "cleared");
                assert.deepEqual(await shownProblems(page), []);
                assert.deepEqual(await rosterState(), { shown: null, entries: true });
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // lab5-key refuses the same file or columns, or finds no student in
        // the same file, with the same reason in Russian: the columns' input
        // named as the page names it.
        test("a roster that cannot be read or holds no student makes no key", testBound, async () => {
            const { page } = await openKeyPage(browser, file.url);
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-roster-"));
            try {
                writeFileSync(path.join(folder, "utf16.txt"), Buffer.from("\xFF\xFEa\x00", "latin1"));
                writeFileSync(path.join(folder, "group.csv"), "Иванов Иван,2023-0437\n");
                writeFileSync(path.join(folder, "columns.csv"), "Иванов Иван,2023-0437\n");
                writeFileSync(path.join(folder, "header.csv"), "ФИО;Номер\n");
                for (const [name, columns, status, expected] of [
                    ["utf16.txt", "", 2, "не удалось прочитать utf16.txt: это текст UTF-16, такой файл не читается; "
                        + "сохраните его как CSV (UTF-8 или Windows-1251)"],
                    ["group.csv", "3,3", 2,
                     "Столбцы списка: столбцы ФИО и номера должны быть разными, а указано «3,3»"],
                    ["columns.csv", "2", 2, "Столбцы списка: нужны два номера столбцов, считая с 1, через запятую "
                        + "(ФИО,НОМЕР), а указано «2»"],
                    ["header.csv", "", 1, "header.csv: в списке нет ни одного студента"]]) {
                    await chooseRoster(page, path.join(folder, name), { columns });
                    const { status: keyStatus, reason } = keyReason(
                        ["--roster", name, ...(columns ? ["--columns", columns] : [])], folder);
                    assert.equal(keyStatus, status, name);
                    assert.equal(reason, expected, name);
                    assert.equal(await keyMessage(page), `Ключ не составлен: ${expected}`, name);
                    assert.equal(await screenText(page), "", name);
                }
                // A folder is no file the page can read; the browser's own
                // reason would be in its language. Firefox's WebDriver puts
                // no folder in a file input.
                if (engine !== "firefox") {
                    const chosen = path.join(folder, "group-folder.csv");
                    mkdirSync(chosen);
                    await chooseRoster(page, chosen);
                    assert.equal(await keyMessage(page), "Файл «group-folder.csv» не прочитан: это папка, или файла "
                                 + "уже нет, или браузеру не дали его прочитать.");
                }
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            await page.close();
        });

        // The workbooks LibreOffice Calc and Gnumeric save of a list give
        // lab5-key's keys of each, which are the keys of that list as CSV;
        // a second sheet is taken by its name; a PDF, a sheet the workbook
        // does not have and a zip bomb are refused with lab5-key's reasons.
        test("a workbook gives lab5-key's keys; a PDF is refused by name", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-workbook-"));
            try {
                const rosters = path.join(sourceDir, "key", "rosters");
                const csv = { file: "wide_sheet.csv", separator: ".", columns: "2,3" };
                copyFileSync(path.join(rosters, csv.file), path.join(folder, csv.file));
                const fromCsv = rosterKey(folder, csv, "text");
                assert.ok(fromCsv.output.length > 0);
                for (const [name, sheet] of [
                    ["wide_sheet_libreoffice.xlsx", ""], ["wide_sheet_libreoffice.ods", ""],
                    ["wide_sheet_gnumeric.xlsx", ""], ["wide_sheet_gnumeric.ods", ""],
                    ["two_sheets_gnumeric.xlsx", "ПМ-23"], ["two_sheets_libreoffice.ods", "ПМ-23"]]) {
                    const roster = { ...csv, file: name, sheet };
                    copyFileSync(path.join(rosters, name), path.join(folder, name));
                    await chooseRoster(page, path.join(folder, name), roster);
                    const text = fromCsv.output.toString("utf-8");
                    assert.equal((await pagesText(page)).map((shown) => shown.text).join(""), text, name);
                    assert.equal(await sheetText(page), text, `${name}: printed`);
                    assert.deepEqual(await shownProblems(page), fromCsv.problems.map(
                        (line) => line.replace(csv.file, name)), `${name}: the header's note`);
                    assert.ok(rosterKey(folder, roster, "tsv").output.equals(
                        await downloadedBytes(page, "#key-tsv")), `${name}: tsv`);
                }
                // Made again while the page and its worker read the workbook
                // (at once, or a moment later), the keys are the workbook's,
                // made once.
                for (const delay of [0, 5, 20, 50]) {
                    await page.evaluate(async (wait) => {
                        document.getElementById("key-message").textContent = "";
                        const button = document.querySelector("#key-form button[type=submit]");
                        button.click();
                        await new Promise((resolve) => setTimeout(resolve, wait));
                        button.click();
                    }, delay);
                    await keysShown(page);
                    assert.equal((await pagesText(page)).map((shown) => shown.text).join(""),
                                 fromCsv.output.toString("utf-8"), `made again after ${delay} ms`);
                }
                writeFileSync(path.join(folder, "group.pdf"), "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
                writeFileSync(path.join(folder, "bomb.ods"), zipOf("content.xml", "<a>" + " ".repeat(8 << 20) + "</a>"));
                writeFileSync(path.join(folder, "laughs.ods"),
                              zipOf("content.xml", '<!DOCTYPE a [<!ENTITY a "ha">]><a>&a;</a>'));
                for (const [name, sheet, expected] of [
                    ["group.pdf", "", "не удалось прочитать group.pdf: это документ PDF, а не таблица; сохраните "
                        + "список как CSV или .xlsx"],
                    ["two_sheets_gnumeric.xlsx", "Нет", "не удалось прочитать two_sheets_gnumeric.xlsx: в нём нет "
                        + "листа «Нет»; его листы: «Справка», «ПМ-23»"],
                    ["bomb.ods", "", "не удалось прочитать bomb.ods: его часть content.xml распаковывается в 100 с "
                        + "лишним раз больше упакованной, как не бывает ни с одним листом: он принят за zip-бомбу"],
                    ["laughs.ods", "", "не удалось прочитать laughs.ods: его часть content.xml объявляет тип "
                        + "документа, чего не делает ни одна книга: он не читается"]]) {
                    await chooseRoster(page, path.join(folder, name), { sheet });
                    const { status, reason } = keyReason(["--roster", name, ...(sheet ? ["--sheet", sheet] : [])],
                                                         folder);
                    assert.equal(status, 2, name);
                    assert.equal(reason, expected, name);
                    assert.equal(await keyMessage(page), `Ключ не составлен: ${expected}`, name);
                    assert.equal(await screenText(page), "", name);
                }
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // Of several files dropped at once the first is the roster, and the
        // page says so.
        test("of files dropped together the first is taken, and told", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            const first = Buffer.from("Иванов Иван;2023-0437\n");
            await dropRoster(page, "first.csv", first, [{ name: "second.csv", bytes: Buffer.from("Петров;05\n") }]);
            assert.equal(await page.evaluate(() => document.getElementById("key-roster-chosen").textContent),
                         "Выбран список «first.csv»: номера не используются. Перетащено файлов: 2; взят только "
                         + "этот, первый.");
            assert.match(await screenText(page), /^Иванов Иван — номер 37 /);
            assert.doesNotMatch(await screenText(page), /Петров/);
            assert.deepEqual(errors, []);
            await page.close();
        });

        // A file's name from the teacher's folder is shown as lab5-key shows
        // it: its escapes and line separators as signs that drive nothing.
        test("a roster's file name is shown with its controls as signs", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            await dropRoster(page, "group\u001b]0;x\u0007\u2028.csv", Buffer.from("Иванов Иван;2023-0437\n"));
            assert.equal(await page.evaluate(() => document.getElementById("key-roster-chosen").textContent),
                         "Выбран список «group\\u001B]0;x\\u0007\\u2028.csv»: номера не используются.");
            assert.deepEqual(errors, []);
            await page.close();
        });

        // On a phone the keys fit the screen: the headings wrap, and each
        // table has its trials as rows, lab5-key's cells in them; a key with
        // no table shows its error line, wrapped.
        test("on a phone every key fits, its trials as rows", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url, { viewport: { width: 390, height: 844 } });
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-phone-"));
            try {
                const roster = { file: "group.csv", separator: ".", columns: "" };
                writeFileSync(path.join(folder, roster.file), "Константинопольская-Переславская Александра "
                              + "Вячеславовна;2023-0437\nИванов Иван;2023-0401\n");
                await chooseRoster(page, path.join(folder, roster.file), roster);
                let shown = await phoneView(page);
                assert.match(shown.headings[0], /\(зачётная книжка 2023-0437\)$/);
                assert.deepEqual(shown.tables, trialsAsRows(rosterKey(folder, roster, "tsv").output, 1));
                assert.deepEqual(shown.wideShown, [false, false]);

                await page.evaluate(() => { document.getElementById("key-message").textContent = ""; });
                await page.click("#key-roster-clear");
                await keysShown(page);
                const entries = ["37", "abc"];
                await makeKeys(page, { entries, separator: "." });
                shown = await phoneView(page);
                assert.deepEqual(shown.tables, trialsAsRows(keyOutput("tsv", ".", entries), 0));
                assert.deepEqual(shown.wideShown, [false, true], "the error line, wrapped");
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // A name of thousands of characters is cut on the screen, which
        // says so; the print and the files have it whole.
        test("a name too long for the screen is cut there alone", testBound, async () => {
            const { page, errors } = await openKeyPage(browser, file.url);
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-name-"));
            try {
                const roster = { file: "name.csv", separator: ",", columns: "" };
                writeFileSync(path.join(folder, roster.file), `${"Ы".repeat(3000)};2023-0437\nИванов Иван;2023-0401\n`);
                await chooseRoster(page, path.join(folder, roster.file), roster);
                const text = rosterKey(folder, roster, "text").output.toString("utf-8");
                const [heading] = text.split("\n");
                assert.equal(heading.length, 3000 + " — номер 37 (зачётная книжка 2023-0437)".length);
                assert.equal(await page.evaluate(() => document.querySelector(".key-heading").textContent),
                             `${heading.slice(0, 500)}… (показано начало: в строке больше 500 знаков; целиком она в `
                             + "файлах TSV и CSV и при печати)\n");
                assert.equal(await screenText(page), text.replace(heading, await page.evaluate(
                    () => document.querySelector(".key-heading").textContent.slice(0, -1))), "the rest whole");
                assert.equal(await sheetText(page), text, "printed whole");
                assert.ok(rosterKey(folder, roster, "tsv").output.equals(await downloadedBytes(page, "#key-tsv")), "tsv");
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            assert.deepEqual(errors, []);
            await page.close();
        });

        // A roster too long to keep its printed sheet has it made when the
        // Print button is pressed, every student on it, and emptied once
        // printed; the browser's own print shows the page on the screen, and
        // says how to print them all.
        if (engine === "chromium") {
            test("a long roster's sheet is made to print", testBound, async () => {
                const { page, errors } = await openKeyPage(browser, file.url);
                const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-long-"));
                try {
                    const roster = { file: "long.csv", separator: ",", columns: "" };
                    const rows = Array.from({ length: 10001 },
                                            (_, i) => `Студентов Студент ${i};2023-${String(i % 10000).padStart(4, "0")}\n`);
                    writeFileSync(path.join(folder, roster.file), rows.join(""));
                    await chooseRoster(page, path.join(folder, roster.file), roster);
                    const sheetSize = () => page.evaluate(() => document.querySelectorAll("#key-print-sheet pre").length);
                    assert.equal(await sheetSize(), 0, "no sheet kept");
                    const pdf = path.join(folder, "page.pdf");
                    writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
                    const printed = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf-8" }).replace(/\s+/g, " ");
                    assert.match(printed, /чтобы напечатать все ключи \(10001\), нажмите на странице кнопку «Печать»/);
                    assert.match(printed, /Студентов Студент 9 — номер 09/);
                    assert.doesNotMatch(printed, /Студентов Студент 10 /);

                    await page.evaluate(() => {
                        window.print = () => {
                            globalThis.printedSheet = [...document.querySelectorAll("#key-print-sheet pre")]
                                .map((e) => e.textContent).join("");
                        };
                    });
                    await page.click("#key-print");
                    await page.waitForFunction(() => globalThis.printedSheet !== undefined);
                    assert.equal(await page.evaluate(() => globalThis.printedSheet),
                                 rosterKey(folder, roster, "text").output.toString("utf-8"), "every student printed");
                    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
                    assert.equal(await sheetSize(), 0, "emptied once printed");
                } finally {
                    rmSync(folder, { recursive: true, force: true });
                }
                assert.deepEqual(errors, []);
                await page.close();
            });
        }

        // WebKit prints with its own printing, from the single file: its
        // print of the served page never gets the module loaded.
        test("printed, every entry is whole on an A4 page", testBound, async () => {
            const { page } = await openKeyPage(browser, file.url);
            const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-print-"));
            const pdf = path.join(folder, "key.pdf");
            try {
                if (engine === "webkit") {
                    await printInWebKit(file.url, null, pdf);
                } else {
                    writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
                }
                const pages = pageCount(pdf);
                // 100 entries, a few to a page, as lab5-key's PDF has them.
                const keyPdf = path.join(folder, "lab5-key.pdf");
                spawnSync(process.env.LAB5_KEY, ["--format", "pdf", "--output", keyPdf]);
                assert.ok(Math.abs(pages - pageCount(keyPdf)) <= 3, `${pages} pages, lab5-key ${pageCount(keyPdf)}`);
                const seen = [];
                for (let number = 1; number <= pages; ++number) {
                    const text = execFileSync("pdftotext", ["-layout", "-f", String(number), "-l", String(number),
                                                            pdf, "-"], { encoding: "utf-8" });
                    const entries = [...text.matchAll(/^\s*Номер (\d\d)\s*$/gm)].map((m) => m[1]);
                    assert.equal((text.match(/^\s*n = d \/ \(h2 - h1\)/gm) || []).length, entries.length,
                                 `page ${number}: each entry with its last line`);
                    assert.doesNotMatch(text, /Составить ключ/, "no controls printed");
                    seen.push(...entries);
                }
                assert.deepEqual(seen, keyOutput("text", ",", []).toString("utf-8").match(/^Номер \d\d$/gm)
                    .map((line) => line.slice(-2)), "every entry once, in order");
            } finally {
                rmSync(folder, { recursive: true, force: true });
            }
            await page.close();
        });
    });
}

// What a phone shows of the keys, and whatever is wider than the screen.
async function phoneView(page) {
    const shown = await page.evaluate(() => ({
        pageWidth: document.documentElement.scrollWidth,
        viewport: document.documentElement.clientWidth,
        overflowing: [...document.querySelectorAll(".key-heading, .key-wide, .key-narrow")]
            .filter((element) => element.getClientRects().length > 0
                     && (element.getBoundingClientRect().right > document.documentElement.clientWidth
                         || element.scrollWidth > element.clientWidth))
            .map((element) => element.textContent.slice(0, 40)),
        headings: [...document.querySelectorAll(".key-heading")].map((e) => e.textContent.trim()),
        tables: [...document.querySelectorAll(".key-block")].map((block) => {
            const table = block.querySelector(".key-narrow");
            return table && getComputedStyle(table).display === "table"
                ? [...table.tBodies[0].rows].map((row) => [...row.cells].map((c) => c.textContent)) : null;
        }),
        wideShown: [...document.querySelectorAll(".key-wide")].map((e) => e.getClientRects().length > 0),
    }));
    assert.ok(shown.pageWidth <= shown.viewport, `the page is ${shown.pageWidth} px wide on a ${shown.viewport} px screen`);
    assert.deepEqual(shown.overflowing, []);
    return shown;
}

// lab5-key's tsv records (the name, if any, in the first fields before the
// entry) as each key's trials: a row per trial, its number, d, h1, h2 and n;
// null for an entry that gives no table.
function trialsAsRows(tsv, before) {
    const records = tsv.toString("utf-8").trim().split("\n").map((line) => line.split("\t").slice(before));
    return [...new Set(records.map(([entry]) => entry))].map((entry) => {
        const lines = records.filter((record) => record[0] === entry);
        return lines[0][1] === "error" ? null
            : [0, 1, 2, 3, 4].map((trial) => lines.map((line) => line[2 + trial].trim()));
    });
}

// A zip archive of one part, deflated, as python's zipfile writes it.
function zipOf(part, text) {
    return execFileSync("python3", ["-c", "import sys, zipfile, io\n"
        + "out = io.BytesIO()\n"
        + "with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z: z.writestr(sys.argv[1], sys.stdin.read())\n"
        + "sys.stdout.buffer.write(out.getvalue())", part], { input: text, maxBuffer: 1 << 26 });
}

function pageCount(pdf) {
    return Number(/^Pages:\s+(\d+)$/m.exec(execFileSync("pdfinfo", [pdf], { encoding: "utf-8" }))[1]);
}

// Both editions carry the PDF key's title and explanation in their markup,
// so that nothing moves when the page's scripts run, and say what the page
// is for to a search engine: read once, with Chromium's tests.
test("the key page's title and explanation are in its markup", { skip: !engines.includes("chromium") }, () => {
    const folder = mkdtempSync(path.join(tmpdir(), "lab5-key-heading-"));
    try {
        const pdf = path.join(folder, "key.pdf");
        execFileSync(process.env.LAB5_KEY, ["--format", "pdf", "--output", pdf, "00"]);
        const [title, ...explanation] = execFileSync("pdftotext", ["-l", "1", pdf, "-"], { encoding: "utf-8" })
            .split("\n\n")[0].split("\n");
        for (const file of ["lab5-key.html", path.join("site", "key.html")]) {
            const markup = readFileSync(path.join(webBuild, file), "utf-8");
            const element = (pattern) => pattern.exec(markup)?.[1].replace(/\s+/g, " ");
            assert.equal(element(/<title>([^<]*)<\/title>/), title, file);
            assert.equal(element(/<h1 id="key-title">([^<]*)<\/h1>/), title, file);
            assert.equal(element(/<p id="key-explanation">([^<]*)<\/p>/), explanation.join(" "), file);
            assert.match(element(/<meta name="description" content="([^"]*)">/), /^Ключ ответов к лабораторной/, file);
        }
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

// Chromium alone saves downloads where a test can read them.
if (engines.includes("chromium")) {
    describe("chromium, served", () => {
        let browser, served, folder;
        before(async () => {
            browser = await startBrowser("ru", "chromium");
            served = await pageAddress("served", "key");
            folder = mkdtempSync(path.join(tmpdir(), "lab5-key-page-"));
        }, hookBound);
        after(async () => {
            await browser.close();
            await served.stop();
            rmSync(folder, { recursive: true, force: true });
        }, hookBound);

        test("the downloaded files are lab5-key's, with no request after load", testBound, async () => {
            const { page, requests, errors } = await openKeyPage(browser, served.url);
            const loaded = requests.length;
            const session = await browser.target().createCDPSession();
            await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
            await makeKeys(page, { entries: ["37", "abc"] });
            for (const format of ["tsv", "csv"]) {
                await page.click(`#key-${format}`);
                const saved = path.join(folder, `lab5-key.${format}`);
                for (let wait = 0; !existsSync(saved) && wait < 600; ++wait) {
                    await new Promise((resolve) => setTimeout(resolve, 50));
                }
                assert.ok(keyOutput(format, ",", ["37", "abc"]).equals(readFileSync(saved)), format);
            }
            assert.deepEqual(requests.slice(loaded).filter((url) => !url.startsWith("blob:")), []);
            assert.deepEqual(errors, []);
            await page.close();
        });

        // Tab goes through the inputs in order (the roster's file input
        // among them, which opens its dialog from the keyboard); the list of
        // separators and the button answer their keys.
        test("made with the keyboard alone", testBound, async () => {
            const { page } = await openKeyPage(browser, served.url);
            await page.focus("#key-entries");
            await page.keyboard.type("37 05");
            for (const next of ["key-roster", "key-columns", "key-sheet", "key-separator"]) {
                await page.keyboard.press("Tab");
                assert.equal(await page.evaluate(() => document.activeElement.id), next);
            }
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.id), "key-failed");
            await page.keyboard.press("Tab");
            await page.evaluate(() => { document.getElementById("key-message").textContent = ""; });
            await page.keyboard.press("Enter");
            await keysShown(page);
            assert.equal(await screenText(page), keyOutput("text", ".", ["37", "05"]).toString("utf-8"));
            await page.close();
        });
    });
}
