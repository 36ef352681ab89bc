// The local server of the page's folder: a malformed address gets 400 and
// the server goes on serving; the page comes with its policy as a header.
import assert from "node:assert/strict";
import { request } from "node:http";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { serveFolder } from "../serve.mjs";

const declaredPolicy = "default-src 'none'";
let folder, server;

before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), "lab5-serve-"));
    writeFileSync(path.join(folder, "index.html"),
                  `<!DOCTYPE html><meta http-equiv="Content-Security-Policy" content="${declaredPolicy}">`);
    server = await serveFolder(folder);
});
after(async () => {
    await new Promise((resolve) => server.close(resolve));
    rmSync(folder, { recursive: true });
});

// The address goes to the server as it is written, without a client's
// normalising.
function get(address) {
    return new Promise((resolve, reject) => {
        const sent = request({ host: "127.0.0.1", port: server.address().port, path: address }, (response) => {
            response.resume();
            response.on("end", () => resolve(response));
        });
        sent.on("error", reject);
        sent.end();
    });
}

// A server that dies on the address never answers: the time limit tells.
test("a malformed address is a bad request, and serving goes on", { timeout: 60000 }, async () => {
    for (const address of ["/%E0%A4%A", "/%", "/%ZZ", "/index.html%"]) {
        assert.equal((await get(address)).statusCode, 400, address);
    }
    const page = await get("/");
    assert.equal(page.statusCode, 200);
    assert.equal(page.headers["content-security-policy"], `${declaredPolicy}; frame-ancestors 'none'`);
    assert.equal((await get("/%69ndex.html")).statusCode, 200);
    assert.equal((await get("/missing.html")).statusCode, 404);
});
