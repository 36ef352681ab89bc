// Serves the page's folder on 127.0.0.1 for a look or for the tests, with a
// Content-Security-Policy that lets the page load its own files only.
//   node web/serve.mjs FOLDER [PORT]     (port 0 picks a free one)
// Prints "serving http://127.0.0.1:PORT/" once it listens.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";

// Each page declares its policy itself; as a header it can also forbid
// framing the page, which a declaration inside the page cannot. The other
// files carry index.html's.
function declaredPolicy(page) {
    const declared = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
    return declared ? declared[1] + "; frame-ancestors 'none'" : null;
}

async function contentSecurityPolicy(root) {
    const policy = declaredPolicy(await readFile(path.join(root, "index.html"), "utf-8"));
    if (!policy) {
        throw new Error(`${root}/index.html declares no Content-Security-Policy`);
    }
    return policy;
}

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
    ".jpg": "image/jpeg", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// asCourseSite serves the folder as a course site serves a package it has
// unpacked, with no policy of its own: the page's own declaration alone, and
// the page may be framed.
export async function serveFolder(folder, port = 0, { asCourseSite = false } = {}) {
    const root = path.resolve(folder);
    const policy = asCourseSite ? {} : { "Content-Security-Policy": await contentSecurityPolicy(root) };
    const server = createServer(async (request, response) => {
        let name;
        try {
            name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        } catch {
            // An address that is no valid percent-encoding names no file.
            response.writeHead(400, { "Content-Type": "text/plain" }).end("bad request\n");
            return;
        }
        const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
        const type = types[path.extname(file)];
        if (!file.startsWith(root + path.sep) || !type || !["GET", "HEAD"].includes(request.method)) {
            response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
            return;
        }
        try {
            const body = await readFile(file);
            const own = !asCourseSite && type.startsWith("text/html") ? declaredPolicy(body.toString("utf-8")) : null;
            response.writeHead(200, { "Content-Type": type, ...(own ? { "Content-Security-Policy": own } : policy),
                                      "X-Content-Type-Options": "nosniff", "Cache-Control": "no-cache" });
            response.end(request.method === "HEAD" ? undefined : body);
        } catch {
            response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        }
    });
    return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
    if (!process.argv[2]) {
        console.error("usage: node web/serve.mjs FOLDER [PORT]");
        process.exit(2);
    }
    const server = await serveFolder(process.argv[2], Number(process.argv[3] || 8000));
    console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
