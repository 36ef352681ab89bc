// The course site's SCORM 1.2 run-time, where the page runs inside one: an
// object named API that the site puts in a window above the page's frame,
// or above the window that opened the page. It is searched for as SCORM 1.2
// says: up the chain of parent windows, then up the opener's. Windows of
// another origin cannot be looked into and are passed over; the chain is
// followed a bounded number of steps, as a browser's frames could only nest
// so deep by mistake.
const scormApiSteps = 500;

function scormApiIn(win) {
    try {
        const api = win.API;
        return api && typeof api.LMSInitialize === "function" ? api : null;
    } catch {
        return null;
    }
}

function scormApiAbove(start) {
    let win = start;
    for (let step = 0; win && step < scormApiSteps; ++step) {
        const api = scormApiIn(win);
        if (api !== null) {
            return api;
        }
        if (win.parent === win) {
            return null;
        }
        win = win.parent;
    }
    return null;
}

// The run-time's API object, or null where the page runs on its own.
export function findScormApi() {
    return scormApiAbove(window) || (window.opener ? scormApiAbove(window.opener) : null);
}
