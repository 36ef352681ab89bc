import { findScormApi } from "./scorm_api.js";

// What the course site records of a student's session, where the page runs
// inside a SCORM 1.2 run-time: every press as an interaction, whose text is
// the input that the answer key needs to rebuild the student's table, the
// table shown, the lesson's status and the session's time. The site is
// another program: a press it refuses is kept in the suspend data, whatever
// else it throws or refuses is passed over, and the page goes on as it does
// on its own.
const scormRecord = {
    api: null, started: 0, visit: "", nextInteraction: 0, pressesInVisit: 0, unrecorded: [], dropped: 0,
    finished: false,
};

// SCORM 1.2 allows 255 characters in a fill-in's response and 4096 in the
// suspend data.
const responseLimit = 255;
const suspendDataLimit = 4096;

// A site that refuses an interaction at one index for a reason of its own
// may take it at the next; one that refuses this many in a row takes none.
const interactionTries = 3;

function scormCall(name, ...args) {
    try {
        return String(scormRecord.api[name](...args));
    } catch {
        return "";
    }
}

// Whether the site took the value.
const scormSet = (element, value) => scormCall("LMSSetValue", element, value) === "true";

// A whole number as a site or an earlier visit gives it, or 0.
const wholeNumber = (value) => (Number.isSafeInteger(value) && value >= 0 ? value : 0);
const wholeNumberText = (text) => (/^\d+$/.test(text) ? wholeNumber(Number(text)) : 0);

const twoDigits = (number) => String(number).padStart(2, "0");

// The time of day as CMITime, HH:MM:SS.
function timeOfDay(date) {
    return [date.getHours(), date.getMinutes(), date.getSeconds()].map(twoDigits).join(":");
}

// The time since the session started as CMITimespan, HHHH:MM:SS.SS (at most
// four digits of hours; none below zero where the clock was set back).
function sessionTime() {
    const elapsed = Math.max(0, Math.floor((Date.now() - scormRecord.started) / 10));
    const hundredths = Math.min(elapsed, 9999 * 360000 + 359999);
    const seconds = Math.floor(hundredths / 100);
    return `${twoDigits(Math.floor(seconds / 3600))}:${twoDigits(Math.floor(seconds / 60) % 60)}:`
        + `${twoDigits(seconds % 60)}.${twoDigits(hundredths % 100)}`;
}

// The text typed, shortened where it is longer than the data model allows:
// its start, never half of a surrogate pair, then a mark and its whole
// length in characters.
function recordedResponse(text) {
    if (text.length <= responseLimit) {
        return text;
    }
    let characters = 0;
    for (const _ of text) {
        ++characters;
    }
    const mark = `[…] всего символов: ${characters}`;
    let end = responseLimit - mark.length;
    if (/[\ud800-\udbff]/.test(text[end - 1])) {
        end -= 1;
    }
    return text.slice(0, end) + mark;
}

function finishScormSession() {
    if (scormRecord.api !== null && !scormRecord.finished) {
        scormRecord.finished = true;
        scormSet("cmi.core.session_time", sessionTime());
        scormCall("LMSFinish", "");
    }
}

// What an earlier visit of this attempt left in the suspend data: the
// first index the page had not written an interaction at, and the presses
// the site did not take with the number of those given up for room. Anything else, or
// nothing, is taken as none.
function keptSuspendData(text) {
    let kept = null;
    try {
        kept = JSON.parse(text);
    } catch {
        kept = null;
    }
    if (kept === null || typeof kept !== "object") {
        return { interactions: 0, unrecorded: [], dropped: 0 };
    }
    const unrecorded = Array.isArray(kept.unrecorded) ? kept.unrecorded.filter(
        (press) => Array.isArray(press) && press.length === 2 && press.every((field) => typeof field === "string"))
        : [];
    return { interactions: wholeNumber(kept.interactions), unrecorded, dropped: wholeNumber(kept.dropped) };
}

// The suspend data after a press, a line of JSON: the table shown and
// whether the press failed; the first index this attempt has not written
// an interaction at; the presses the site did not take as interactions, as
// [id, text], and how many of those were given up. Where it would pass the
// limit, the oldest presses give way: the last visits are those a teacher
// checks, and the number given up says that earlier ones are incomplete.
function suspendData(table, failed) {
    for (;;) {
        const data = JSON.stringify({
            table, failed, interactions: scormRecord.nextInteraction,
            unrecorded: scormRecord.unrecorded, dropped: scormRecord.dropped,
        });
        if (data.length <= suspendDataLimit || scormRecord.unrecorded.length === 0) {
            return data;
        }
        scormRecord.unrecorded.shift();
        ++scormRecord.dropped;
    }
}

// Writes a press as an interaction at the first index the site takes its id
// at, from the first that this attempt has not used. Returns whether the
// site took each of its values; an index whose id it took is used, whatever
// it did with the rest.
function recordInteraction(id, response) {
    for (let tries = 0; tries < interactionTries; ++tries) {
        const interaction = `cmi.interactions.${scormRecord.nextInteraction + tries}.`;
        if (scormSet(interaction + "id", id)) {
            scormRecord.nextInteraction += tries + 1;
            const values = [["type", "fill-in"], ["student_response", response], ["result", "neutral"],
                            ["time", timeOfDay(new Date())]];
            return values.map(([field, value]) => scormSet(interaction + field, value)).every(Boolean);
        }
    }
    return false;
}

// Opens the session where the page runs inside a run-time. A lesson not
// attempted before becomes incomplete: a run-time sets a status left unset
// to completed when the session ends, and a student who never saw a table
// has not completed it. Some run-times give that status as empty.
export function startScormSession() {
    let api = null;
    try {
        api = findScormApi();
    } catch {
        api = null;
    }
    if (api === null) {
        return;
    }
    scormRecord.api = api;
    if (scormCall("LMSInitialize", "") !== "true") {
        scormRecord.api = null;
        return;
    }
    scormRecord.started = Date.now();
    // The visit's start in UTC, to the millisecond, as letters and digits:
    // the presses of one visit are those whose ids carry it.
    scormRecord.visit = new Date(scormRecord.started).toISOString().replace(/[-:.Z]/g, "");
    // The interactions are write-only: the page cannot see which indices
    // hold one. It counts those it wrote in the suspend data and starts
    // after the larger of that count and the site's, so that a site that
    // miscounts them, or gives no whole number, never has an earlier
    // visit's written over.
    const kept = keptSuspendData(scormCall("LMSGetValue", "cmi.suspend_data"));
    scormRecord.nextInteraction = Math.max(kept.interactions,
                                           wholeNumberText(scormCall("LMSGetValue", "cmi.interactions._count")));
    scormRecord.unrecorded = kept.unrecorded;
    scormRecord.dropped = kept.dropped;
    const status = scormCall("LMSGetValue", "cmi.core.lesson_status");
    if (status === "not attempted" || status === "") {
        scormSet("cmi.core.lesson_status", "incomplete");
    }
    window.addEventListener("pagehide", finishScormSession);
}

// Records a press: the text typed; the table as it is shown after it, as
// rows 0-3 of the five trials' cells; whether it failed. A press is an
// interaction whose id names its visit (the page opened once), its number
// in the visit and whether it failed, so the site's report of interactions
// shows it beside the text: a visit starts the program afresh, so the
// presses of one visit alone rebuild its table. A press the site does not
// take whole is kept in the suspend data with the table, which no
// interaction field is meant for: the state the page has reached.
export function recordPress(text, table, failed) {
    if (scormRecord.api === null || scormRecord.finished) {
        return;
    }
    const press = ++scormRecord.pressesInVisit;
    const id = `visit-${scormRecord.visit}-press-${press}-${failed ? "failed" : "table"}`;
    const response = recordedResponse(text);
    if (!recordInteraction(id, response)) {
        scormRecord.unrecorded.push([id, response]);
    }
    scormSet("cmi.suspend_data", suspendData(table, failed));
    if (!failed) {
        scormSet("cmi.core.lesson_status", "completed");
    }
    scormSet("cmi.core.session_time", sessionTime());
    scormCall("LMSCommit", "");
}
