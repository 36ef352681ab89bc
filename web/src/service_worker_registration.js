// Hands the served page's files to its service worker (service_worker.js),
// once the page has loaded, so that the page opens again without a network.
// Browsers offer service workers to secure pages only (https, or this
// computer's own server); elsewhere the page works as it is, online.
if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
        navigator.serviceWorker.register("service_worker.js").catch((error) => {
            console.warn("The page will need a network the next time:", error);
        });
    });
}
