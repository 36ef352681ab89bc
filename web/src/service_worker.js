// Keeps the served page's files, so that after one visit the page opens and
// works without a network. The page builder puts before this its version,
// cacheName (named after a hash of the files' contents), and pageFiles, the
// files' names in the folder.
//
// With a network every file comes from the server, so a version published
// in the same folder is the one shown at once, whole; the worker of that
// version, a new file to the browser, then keeps its files in a cache of
// its own and drops the old one. Only without a network do the files come
// from the cache, all of one version.

self.addEventListener("install", (event) => {
    // Past any HTTP cache, which could still hold files of the old version.
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(pageFiles.map((name) => new Request(name, { cache: "no-cache" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("lab5-") && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    event.respondWith(fetch(event.request).catch(async (error) => {
        const cache = await caches.open(cacheName);
        // The folder's address and its index.html are one page, whatever query follows.
        const kept = await cache.match(event.request, { ignoreSearch: true });
        if (!kept) {
            throw error;
        }
        return kept;
    }));
});
