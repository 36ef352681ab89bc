// Bounded waits for the browser tests: a step that gets no answer fails
// after its bound, naming the step, rather than holding the suite until
// CTest ends it.

// The promise's value, or after ms milliseconds an error naming what was
// waited for, once giveUp() has ended what would not answer.
export function bounded(promise, ms, what, giveUp = () => {}) {
    let timer;
    const timeout = new Promise((resolve, reject) => {
        timer = setTimeout(() => {
            giveUp();
            reject(new Error(`${what}: no answer in ${ms / 1000} s`));
        }, ms);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// Runs fn(...args) in the page every options.polling milliseconds (50 when
// it is not a number) until it returns a truthy value, which it returns;
// fails after options.timeout milliseconds (30 s by default), naming fn.
// Each call is the driver's plain evaluation, so the page's policy, which
// forbids building functions from text, has nothing to refuse.
export async function waitInPage(page, fn, options = {}, ...args) {
    const timeout = options.timeout ?? 30000;
    const interval = typeof options.polling === "number" ? options.polling : 50;
    const deadline = Date.now() + timeout;
    for (;;) {
        const value = await page.evaluate(fn, ...args);
        if (value) return value;
        if (Date.now() > deadline) {
            throw new Error(`no answer in ${timeout / 1000} s from the page to ${String(fn).replace(/\s+/g, " ")}`);
        }
        await new Promise((resolve) => setTimeout(resolve, interval));
    }
}
