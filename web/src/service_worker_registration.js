// Hands the served page's files to its service worker (service_worker.js),
// once the page has loaded, so that the page opens again without a network.
// Browsers offer service workers to secure pages only (https, or this
// computer's own server); elsewhere the page works as it is, online. An
// installable page links its manifest then too: a browser would fetch it at
// once, while the page starts.
window.addEventListener("load", () => {
    const manifest = document.getElementById("manifest-link");
    if (manifest) {
        document.head.append(manifest.content);
    }
    if ("serviceWorker" in navigator) {
        navigator.serviceWorker.register("service_worker.js").catch((error) => {
            console.warn("The page will need a network the next time:", error);
        });
    }
});
