// A workbook's zip (.xlsx, .ods) opened with what the browser has: its
// central directory read here, each part the key's C++ asks for unpacked by
// the browser's DecompressionStream, within the C++'s bounds as it goes,
// and parsed by the browser's XML parser. Each part is handed over as the
// events of its XML (ReplayXmlEvents in xml_events.h), so that the sheet is
// read from them by lab5-key's own C++.

// The kinds of damage as the module numbers them (WorkbookDamage).
export const damage = { zip: 0, inflated: 1, ratio: 2, xml: 3, documentType: 4 };

// A reason the workbook is not read, in part (its name; "" for the archive).
export class WorkbookDamage extends Error {
    constructor(kind, part = "") {
        super(`workbook damage ${kind} in ${part}`);
        this.kind = kind;
        this.part = part;
    }
}

const partDecoder = new TextDecoder();
const xmlnsNamespace = "http://www.w3.org/2000/xmlns/";

// The entries of the central directory: name, method, packed size and where
// the data start. Archives beyond 4 GB (zip64), encrypted entries and
// methods other than stored and deflate are no spreadsheet's.
function zipEntries(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const u16 = (at) => view.getUint16(at, true), u32 = (at) => view.getUint32(at, true);
    let end = -1;
    for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 0xFFFF); --at) {
        if (u32(at) === 0x06054B50) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        throw new WorkbookDamage(damage.zip);
    }
    const entries = [];
    for (let i = 0, at = u32(end + 16); i < u16(end + 10); ++i) {
        if (at + 46 > bytes.length || u32(at) !== 0x02014B50) {
            throw new WorkbookDamage(damage.zip);
        }
        const nameLength = u16(at + 28);
        const name = partDecoder.decode(bytes.subarray(at + 46, at + 46 + nameLength));
        const local = u32(at + 42);
        const packed = u32(at + 20);
        const method = u16(at + 10);
        if ((u16(at + 8) & 1) !== 0 || (method !== 0 && method !== 8) || local + 30 > bytes.length) {
            throw new WorkbookDamage(damage.zip, name);
        }
        const start = local + 30 + u16(local + 26) + u16(local + 28);
        if (u32(local) !== 0x04034B50 || start + packed > bytes.length) {
            throw new WorkbookDamage(damage.zip, name);
        }
        entries.push({ name, method, data: bytes.subarray(start, start + packed) });
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return entries;
}

// The entry's bytes unpacked, stopped where breaks (the module's
// Lab5KeyInflatedDamage for the bytes so far, as a promise) names a limit.
async function unpacked(entry, breaks) {
    const check = async (size) => {
        const broken = await breaks(size, entry.data.length);
        if (broken >= 0) {
            throw new WorkbookDamage(broken, entry.name);
        }
    };
    if (entry.method === 0) {
        await check(entry.data.length);
        return entry.data;
    }
    const reader = new Blob([entry.data]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
    const chunks = [];
    let size = 0;
    try {
        for (;;) {
            const { value, done } = await reader.read().catch(() => {
                throw new WorkbookDamage(damage.zip, entry.name);
            });
            if (done) {
                break;
            }
            size += value.length;
            await check(size);
            chunks.push(value);
        }
    } catch (error) {
        reader.cancel().catch(() => {});
        throw error;
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
        whole.set(chunk, at);
        at += chunk.length;
    }
    return whole;
}

// The XML's events: each element's start with its local name and its
// attributes (but the namespaces' declarations), its text, its end; walked
// without recursion, however deep the elements.
function xmlEvents(root) {
    const out = [];
    const open = [root];
    while (open.length > 0) {
        const node = open.pop();
        if (node === null) {
            out.push("\x06");
        } else if (node.nodeType === Node.ELEMENT_NODE) {
            out.push("\x01", node.localName);
            for (const attribute of node.attributes) {
                if (attribute.namespaceURI !== xmlnsNamespace) {
                    out.push("\x02", attribute.localName, "\x03", attribute.value);
                }
            }
            open.push(null);
            for (let child = node.lastChild; child; child = child.previousSibling) {
                open.push(child);
            }
        } else if (node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE) {
            out.push("\x05", node.data);
        }
    }
    return out.join("");
}

// The part's XML as its events. A document type is refused before the
// parser sees it, so that no entity of it expands.
function partEvents(name, bytes) {
    const text = partDecoder.decode(bytes);
    if (text.includes("<!DOCTYPE")) {
        throw new WorkbookDamage(damage.documentType, name);
    }
    const document = new DOMParser().parseFromString(text, "application/xml");
    if (document.getElementsByTagNameNS("*", "parsererror").length > 0) {
        throw new WorkbookDamage(damage.xml, name);
    }
    return xmlEvents(document.documentElement);
}

// Hands the workbook in bytes over to the module, which is in the page's
// worker: every entry's name to entry (which resolves with whether the part
// is wanted), and each part wanted as its events to part.
// breaks(before, inflated, packed) resolves with the limit that the parts
// unpacked break, or a negative number. Throws WorkbookDamage, or what the
// callbacks throw.
export async function handWorkbookOver(bytes, { entry, part, breaks }) {
    let before = 0;
    for (const found of zipEntries(bytes)) {
        if (!(await entry(found.name))) {
            continue;
        }
        const xml = await unpacked(found, (size, packed) => breaks(before, size, packed));
        before += xml.length;
        await part(found.name, partEvents(found.name, xml));
    }
}
