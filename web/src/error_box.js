// The error box: modal over the whole page, with the stop icon, the
// application title as its caption, the message and one OK button. While it
// is open nothing else on the page takes a click or a key; when it closes,
// the control that had the focus before gets it back.

// The message is laid out as the desktop box lays it out: lines of at most
// lineWidth characters, broken after a space where a line has one, and a
// message of more than shownLines lines shortened to its first and last keptLines
// lines around the omissionMark.
const lineWidth = 80;
const keptLines = 3;
const shownLines = 2 * keptLines + 1;
const omissionMark = "[…]";
const firstStrongIsolate = "\u2068";
const popDirectionalIsolate = "\u2069";

const isLowSurrogate = (text, at) => at < text.length && /[\udc00-\udfff]/.test(text[at]);

// Lines from the start of the text, each ending at a line feed, after the
// last space that keeps it within the width, or at the width, never between
// the halves of a surrogate pair; at most count lines.
function linesFromStart(text, count) {
    const lines = [];
    let start = 0;
    while (lines.length < count && (start < text.length || lines.length === 0)) {
        const limit = Math.min(text.length, start + lineWidth);
        const lineFeed = text.indexOf("\n", start);
        let end = limit;
        let next = limit;
        if (lineFeed !== -1 && lineFeed < limit) {
            end = lineFeed;
            next = lineFeed + 1;
        } else if (limit < text.length) {
            const space = text.lastIndexOf(" ", limit - 1);
            if (space >= start) {
                end = next = space + 1;
            } else if (isLowSurrogate(text, limit) && limit - 1 > start) {
                end = next = limit - 1;
            }
        }
        lines.push(text.slice(start, end));
        start = next;
        if (start === text.length && lineFeed === end) {
            lines.push("");
        }
    }
    return lines;
}

// The last count lines, laid out from the end as linesFromStart lays them out
// from the start.
function linesFromEnd(text, count) {
    const lines = [];
    let end = text.length;
    while (lines.length < count && end > 0) {
        const limit = Math.max(0, end - lineWidth);
        const lineFeed = text.lastIndexOf("\n", end - 1);
        let start = limit;
        let previousEnd = limit;
        if (lineFeed !== -1 && lineFeed >= limit) {
            start = lineFeed + 1;
            previousEnd = lineFeed;
        } else if (limit > 0) {
            const space = text.indexOf(" ", limit - 1);
            if (space !== -1 && space + 1 < end) {
                start = previousEnd = space + 1;
            } else if (isLowSurrogate(text, limit)) {
                start = previousEnd = limit + 1;
            }
        }
        lines.unshift(text.slice(start, end));
        end = previousEnd;
    }
    return lines;
}

// A control character, line or paragraph separator or isolate control as a
// visible sign: C0 controls and DEL as their control pictures, the others as
// \uXXXX.
function visibleSign(character) {
    const code = character.charCodeAt(0);
    if (code < 0x20) {
        return String.fromCharCode(0x2400 + code);
    }
    if (code === 0x7f) {
        return "\u2421";
    }
    return `\\u${code.toString(16).toUpperCase().padStart(4, "0")}`;
}

// The message with its controls visible and the text between its opening
// quote (its first character) and its last quote, the student's, isolated.
function marked(message) {
    const visible = (text) => text.replace(/[\u0000-\u001f\u007f-\u009f\u2028\u2029\u2066-\u2069]/g, visibleSign);
    const close = message.startsWith("'") ? message.lastIndexOf("'") : -1;
    if (close <= 0) {
        return visible(message);
    }
    return "'" + firstStrongIsolate + visible(message.slice(1, close)) + popDirectionalIsolate
        + visible(message.slice(close));
}

// Each line is a paragraph of its own for the direction of its text: a line
// that holds part of the isolated text gets its own pair of marks. Whether a
// line starts inside the isolation is told by the next mark after its start.
function isolatedPerLine(lines) {
    let nextMarkIsPop = false;
    for (let i = lines.length - 1; i >= 0; --i) {
        const line = lines[i];
        if (line === omissionMark) {
            continue;
        }
        const marks = [...line.matchAll(/[\u2068\u2069]/g)].map((match) => match[0]);
        const insideAtStart = marks.length === 0 ? nextMarkIsPop : marks[0] === popDirectionalIsolate;
        const insideAtEnd = marks.length === 0 ? insideAtStart : marks[marks.length - 1] === firstStrongIsolate;
        nextMarkIsPop = insideAtStart;
        lines[i] = (insideAtStart ? firstStrongIsolate : "") + line + (insideAtEnd ? popDirectionalIsolate : "");
    }
    return lines;
}

// The message as the box shows it, with its full stop already added: the
// student's text kept between its quotes, isolated, its line breaks and other
// controls visible, and a long message shortened in the desktop box's lines.
export function displayedMessage(message) {
    const text = marked(message);
    const lines = linesFromStart(text, shownLines + 1);
    if (lines.length <= shownLines) {
        return isolatedPerLine([text]).join("\n");
    }
    return isolatedPerLine([...linesFromStart(text, keptLines), omissionMark, ...linesFromEnd(text, keptLines)])
        .join("\n");
}

export function showErrorBox(message) {
    const box = document.getElementById("ErrorBox");
    const ok = document.getElementById("ErrorBox-ok");
    document.getElementById("ErrorBox-message").textContent = displayedMessage(message);
    return new Promise((resolve) => {
        const close = () => box.close();
        ok.addEventListener("click", close, { once: true });
        box.addEventListener("close", () => {
            ok.removeEventListener("click", close);
            resolve();
        }, { once: true });
        box.showModal();
        ok.focus();
    });
}
