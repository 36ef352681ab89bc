import { findScormApi } from "./scorm_api.js";

// What the course site records of a student's session, where the page runs
// inside a SCORM 1.2 run-time: every press as an interaction, whose text is
// the input that the answer key needs to rebuild the student's table, the
// table shown, the lesson's status and the session's time. The site is
// another program: whatever it throws or refuses is passed over, and the
// page goes on as it does on its own.
const scormRecord = { api: null, started: 0, visit: "", nextInteraction: 0, pressesInVisit: 0, finished: false };

// SCORM 1.2 allows 255 characters in a fill-in's response.
const responseLimit = 255;

function scormCall(name, ...args) {
    try {
        return String(scormRecord.api[name](...args));
    } catch {
        return "";
    }
}

const scormSet = (element, value) => scormCall("LMSSetValue", element, value);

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

// Opens the session where the page runs inside a run-time. A lesson not
// attempted before becomes incomplete: a run-time sets a status left unset
// to completed when the session ends, and a student who never saw a table
// has not completed it.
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
    // A site that gives no whole number of interactions kept has them
    // numbered from 0: the ids, unique to the visit, still tell them apart.
    const kept = scormCall("LMSGetValue", "cmi.interactions._count");
    scormRecord.nextInteraction = /^\d+$/.test(kept) && Number.isSafeInteger(Number(kept)) ? Number(kept) : 0;
    if (scormCall("LMSGetValue", "cmi.core.lesson_status") === "not attempted") {
        scormSet("cmi.core.lesson_status", "incomplete");
    }
    window.addEventListener("pagehide", finishScormSession);
}

// Records a press: the text typed; the table as it is shown after it, as
// rows 0-3 of the five trials' cells; whether it failed. A press is an
// interaction whose id names its visit (the page opened once), its number
// in the visit and whether it failed, so the site's report of interactions
// shows it beside the text: a visit starts the program afresh, so the
// presses of one visit alone rebuild its table. The table, which no interaction
// field is meant for, is the session's suspend data: the state the page
// has reached.
export function recordPress(text, table, failed) {
    if (scormRecord.api === null || scormRecord.finished) {
        return;
    }
    const n = scormRecord.nextInteraction++;
    const interaction = `cmi.interactions.${n}.`;
    const press = ++scormRecord.pressesInVisit;
    scormSet(interaction + "id", `visit-${scormRecord.visit}-press-${press}-${failed ? "failed" : "table"}`);
    scormSet(interaction + "type", "fill-in");
    scormSet(interaction + "student_response", recordedResponse(text));
    scormSet(interaction + "result", "neutral");
    scormSet(interaction + "time", timeOfDay(new Date()));
    scormSet("cmi.suspend_data", JSON.stringify({ table, failed }));
    if (!failed) {
        scormSet("cmi.core.lesson_status", "completed");
    }
    scormSet("cmi.core.session_time", sessionTime());
    scormCall("LMSCommit", "");
}
