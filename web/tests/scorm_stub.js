// A course site's SCORM 1.2 run-time of the tests' own, simpler than a real
// one and more lenient, as many sites are: it takes an interaction at any
// index, in any order, and holds only what the lab work's page sets and
// reads. What it holds is its record, which it starts from: the host page
// keeps it between visits. Its error codes are SCORM 1.2's.
class StubScorm12API {
    constructor(record) {
        this.record = record || { lesson_status: "not attempted", suspend_data: "", interactions: [] };
        this.error = "0";
    }

    answer(value, error = "0") {
        this.error = error;
        return value;
    }

    LMSInitialize() { return this.answer("true"); }
    LMSFinish() { return this.answer("true"); }
    LMSCommit() { return this.answer("true"); }
    LMSGetLastError() { return this.error; }
    LMSGetErrorString() { return ""; }
    LMSGetDiagnostic() { return ""; }

    LMSGetValue(element) {
        if (element === "cmi.core.lesson_status" || element === "cmi.suspend_data") {
            return this.answer(this.record[element.split(".").at(-1)]);
        }
        if (element === "cmi.interactions._count") {
            return this.answer(String(this.record.interactions.length));
        }
        // Not implemented.
        return this.answer("", "401");
    }

    LMSSetValue(element, value) {
        const text = String(value);
        const interaction = /^cmi\.interactions\.(\d+)\.(id|type|student_response|result|time)$/.exec(element);
        if (interaction) {
            const index = Number(interaction[1]);
            let held = this.record.interactions.find((entry) => entry.index === index);
            if (!held) {
                held = { index };
                this.record.interactions.push(held);
                this.record.interactions.sort((a, b) => a.index - b.index);
            }
            held[interaction[2]] = text;
            return this.answer("true");
        }
        if (element === "cmi.suspend_data") {
            // Incorrect data type: longer than a CMIString4096.
            if (text.length > 4096) {
                return this.answer("false", "405");
            }
            this.record.suspend_data = text;
            return this.answer("true");
        }
        if (element === "cmi.core.lesson_status") {
            if (!["passed", "completed", "failed", "incomplete", "browsed"].includes(text)) {
                return this.answer("false", "405");
            }
            this.record.lesson_status = text;
            return this.answer("true");
        }
        if (element === "cmi.core.session_time") {
            return this.answer("true");
        }
        return this.answer("false", "401");
    }
}
