"""The page's JavaScript modules, in the order their imports give.

A module comes after every module it imports, so the single-file page can
run them as one script; the order follows the imports and cannot drift from
them.
"""
import re

# import { a, b } from "./name.js"; or import "./name.js"; at a line's start.
IMPORT = re.compile(r'^import\s+(?:[^;"]*?\s+from\s+)?"\./([^"]+)";\n?', re.M)
EXPORT = re.compile(r"^export ", re.M)


def module_order(folder, entry):
    """The file names of entry and every module it imports, imports first."""
    order, visiting = [], []

    def visit(name):
        if name in order:
            return
        if name in visiting:
            raise SystemExit("build_page: %s imports itself through %s"
                             % (name, " -> ".join(visiting)))
        visiting.append(name)
        for imported in IMPORT.findall((folder / name).read_text(encoding="utf-8")):
            visit(imported)
        visiting.pop()
        order.append(name)

    visit(entry)
    return order


def bundle(folder, entry):
    """The modules as one block of script: the imports dropped, the exports plain."""
    parts = []
    for name in module_order(folder, entry):
        text = (folder / name).read_text(encoding="utf-8")
        parts.append(EXPORT.sub("", IMPORT.sub("", text)))
    return "{\n" + "\n".join(parts) + "}\n"
