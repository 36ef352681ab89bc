// Keeps the served page's files, so that after one visit the page opens and
// works without a network. The page builder puts before this its version,
// cacheName (named after a hash of the files' contents), pageFiles, the
// student's page's files' names in the folder, and keyPageFiles, the
// teacher's key page's own, kept only once the key page has been opened
// there: students, who never open it, do not download it.
//
// With a network every file comes from the server, so a version published
// in the same folder is the one shown at once, whole; the worker of that
// version, a new file to the browser, then keeps its files in a cache of
// its own and drops the old one. Only without a network do the files come
// from the cache, all of one version.

const keyPage = "key.html";

// Past any HTTP cache, which could still hold files of the old version.
function keep(cache, names) {
    return cache.addAll(names.map((name) => new Request(name, { cache: "no-cache" })));
}

function keepKeyPage() {
    return caches.open(cacheName).then((cache) => keep(cache, keyPageFiles));
}

const isKeyPage = (url) => new URL(url).pathname.endsWith("/" + keyPage);

// Whether an earlier version kept the key page, which this one keeps then too.
async function keyPageKept() {
    const names = (await caches.keys()).filter((name) => name.startsWith("lab5-"));
    for (const name of names) {
        if (await (await caches.open(name)).match(keyPage)) {
            return true;
        }
    }
    return false;
}

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(cacheName)
        .then(async (cache) => {
            await keep(cache, pageFiles);
            if (await keyPageKept()) {
                await keep(cache, keyPageFiles);
            }
        })
        .then(() => self.skipWaiting()));
});

// The key page that registered the worker was loaded before the worker
// took it over: its files are kept now.
self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("lab5-") && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim())
        .then(() => self.clients.matchAll({ type: "window" }))
        .then((windows) => (windows.some((client) => isKeyPage(client.url)) ? keepKeyPage() : null)));
});

// Without a network, a page that was never kept says so in words, in place
// of the browser's raw error, under the program's icon, which is kept: the
// browser has no cause to ask the server for one of its own.
function notKept() {
    const text = "<!DOCTYPE html><html lang=\"ru\"><meta charset=\"utf-8\"><title>Нет сети</title>"
        + `<link rel="icon" href="${iconFile}">`
        + "<p>Нет сети, а эта страница не сохранена для работы без сети. Откройте её один раз, "
        + "когда сеть будет: после этого она откроется и без сети.</p></html>";
    return new Response(text, { status: 503, headers: { "Content-Type": "text/html; charset=utf-8" } });
}

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    event.respondWith(fetch(event.request).then((response) => {
        // The key page opened again keeps its files up to date.
        if (event.request.mode === "navigate" && response.ok && isKeyPage(event.request.url)) {
            event.waitUntil(keepKeyPage().catch(() => {}));
        }
        return response;
    }, async (error) => {
        const cache = await caches.open(cacheName);
        // The folder's address and its index.html are one page, whatever query follows.
        const kept = await cache.match(event.request, { ignoreSearch: true });
        if (kept) {
            return kept;
        }
        if (event.request.mode === "navigate") {
            return notKept();
        }
        throw error;
    }));
});
