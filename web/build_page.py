#!/usr/bin/env python3
"""Makes the browser edition's page from the desktop program's own sources.

The page's markup is the template src/index.html. Its ${Form.property} and
${Form.Widget.property} places take the texts of the window descriptions
(forms/*.ui), whose positions, sizes, fonts and colours become its style
rules; the table's shape, row labels and column widths come from the C++
(the JSON that table_shape prints); resources/ gives the diagram and icon,
the desktop entry (packaging/lab5.desktop) the description and the names an
installed page has. So the page shows what the desktop windows show, and
every text exists once in the repository.

Writes two editions of the same page: a folder for a web server (index.html,
the scripts, the WebAssembly module, the pictures, and what installs it as
an app that works offline: its manifest, icons and service worker) and one
self-contained file with all of it inside, for opening from a disk.
"""
import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import shutil
import string

from module_bundle import bundle, module_order
from web_app_manifest import desktop_entry, icon_files, manifest
from window_descriptions import form_text, load_forms
from window_styles import css_colour, windows_css

# The served folder's files that are copied as they are, by their names
# there; the page's modules, the WebAssembly module and index.html are
# added to them. Paths are relative to the repository.
SITE_FILES = {
    "diagram.jpg": "resources/diagram.jpg",
    "lab5.png": "resources/lab5.png",
    "service_worker_registration.js": "web/src/service_worker_registration.js",
}

# The service worker, written with the version of the files it keeps.
SERVICE_WORKER = "service_worker.js"
MANIFEST = "manifest.webmanifest"

# The module the page starts from; the others are what it imports.
MAIN_MODULE = "main.js"


class PageTemplate(string.Template):
    """${name} places, where a name may be a dotted path into a window."""

    idpattern = r"[a-z_][a-z0-9_.]*"


class PageValues(dict):
    """The template's values: the build's own, else a window's text, escaped."""

    def __init__(self, forms, **values):
        super().__init__(values)
        self.forms = forms

    def __missing__(self, name):
        return html.escape(form_text(self.forms, name), quote=True)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the repository")
    parser.add_argument("--module", required=True, type=pathlib.Path,
                        help="the module's .js; its .wasm beside it")
    parser.add_argument("--table-shape", required=True, type=pathlib.Path,
                        help="the table's shape, as table_shape prints it")
    parser.add_argument("--title", required=True,
                        help="the application title, the error box's caption")
    parser.add_argument("--site", required=True, type=pathlib.Path, help="the folder to write")
    parser.add_argument("--single", required=True, type=pathlib.Path,
                        help="the single file to write")
    return parser.parse_args()


def table_markup(table):
    """The table's columns, header row and rows of cells, ids cell-<column>-<row>."""
    trials = range(1, table["columns"])
    columns = '<col class="label-column">' + '<col class="trial-column">' * len(trials)
    head = '<tr><td id="cell-0-0"></td>%s</tr>' % "".join(
        '<td id="cell-%d-0"></td>' % c for c in trials)
    body = "".join(
        '<tr><th scope="row" id="cell-0-%d">%s</th>%s</tr>'
        % (r, html.escape(label), "".join('<td id="cell-%d-%d"></td>' % (c, r) for c in trials))
        for r, label in enumerate(table["rowLabels"], start=1))
    return {"table_columns": columns, "table_head": head, "table_body": body}


def policy_hash(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()


def data_address(path, kind):
    return "data:%s;base64,%s" % (kind, base64.b64encode(path.read_bytes()).decode())


def inline(text, element):
    """Text for inside an element of the page, which it must not end early."""
    if re.search(r"</%s" % element, text, re.I):
        raise SystemExit("build_page: an inline %s would end its element early" % element)
    return text


def write_service_worker(site, worker):
    """The service worker of the folder's files as they are now: its cache
    is named after their contents, so that a new version is a new worker."""
    names = sorted(path.name for path in site.iterdir() if path.name != SERVICE_WORKER)
    contents = hashlib.sha256()
    for name in names:
        data = (site / name).read_bytes()
        contents.update(b"%s\0%d\0" % (name.encode("utf-8"), len(data)) + data)
    version = ("const cacheName = %s;\nconst pageFiles = %s;\n"
               % (json.dumps("lab5-" + contents.hexdigest()[:20]), json.dumps(["./"] + names)))
    (site / SERVICE_WORKER).write_text(version + worker, encoding="utf-8")


def main():
    args = parse_arguments()
    source = args.source
    web = source / "web" / "src"
    forms = load_forms(source / "forms")
    table = json.loads(args.table_shape.read_text(encoding="utf-8"))
    template = PageTemplate((web / "index.html").read_text(encoding="utf-8"))
    modules = module_order(web, MAIN_MODULE)
    module_js = args.module.read_text(encoding="utf-8")
    wasm = args.module.with_suffix(".wasm").read_bytes()
    early_focus = (web / "early_focus.js").read_text(encoding="utf-8")
    # The style sheet is inside the page, allowed by its hash: the entry
    # window is drawn, and its button focused, without waiting for a second
    # file. serve.mjs reads the policy from the page to send it as a header.
    style = inline((web / "page.css").read_text(encoding="utf-8") + windows_css(forms, table),
                   "style")
    entry = desktop_entry((source / "packaging" / "lab5.desktop").read_text(encoding="utf-8"))
    sky = forms["Form2"].colour("Color")

    def page(**values):
        return template.substitute(PageValues(
            forms, style=style, early_focus=early_focus, application_title=html.escape(args.title),
            description=html.escape(entry["Comment"], quote=True), theme_colour=css_colour(sky),
            **table_markup(table), **values))

    # The folder: every part a file of its own, loaded from the same origin
    # only. The modules are fetched at once, side by side, not one import
    # after another. A diagram file is fetched at once, so that the page
    # makes no request after it has loaded.
    site = args.site
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name, path in SITE_FILES.items():
        shutil.copy(source / path, site / name)
    for name in modules:
        shutil.copy(web / name, site / name)
    (site / "lab5_table.js").write_text(module_js, encoding="utf-8")
    (site / "lab5_table.wasm").write_bytes(wasm)
    # The folder's page cannot run from the disk, where browsers refuse its
    # module scripts: a small inline script says so instead.
    served_only = inline((web / "served_only.js").read_text(encoding="utf-8"), "script")
    scripts = "\n".join(["<script>%s</script>" % served_only,
                         '<script src="lab5_table.js" defer></script>',
                         '<script type="module" src="%s"></script>' % MAIN_MODULE]
                        + ['<link rel="modulepreload" href="%s">' % name
                           for name in modules if name != MAIN_MODULE]
                        + ['<script src="service_worker_registration.js" defer></script>',
                           '<link rel="manifest" href="%s">' % MANIFEST])
    for name, data in icon_files((source / SITE_FILES["lab5.png"]).read_bytes(), sky).items():
        (site / name).write_bytes(data)
    (site / MANIFEST).write_text(manifest(entry, args.title, css_colour(sky), "ru"),
                                 encoding="utf-8")
    csp = ("default-src 'none'; script-src 'self' %s %s 'wasm-unsafe-eval'; style-src %s; "
           "img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
           "base-uri 'none'; form-action 'none'"
           % (policy_hash(early_focus), policy_hash(served_only), policy_hash(style)))
    (site / "index.html").write_text(
        page(csp=csp, icon="lab5.png", scripts=scripts, diagram_source="diagram.jpg",
             diagram_loading="", inline_data=""),
        encoding="utf-8")
    write_service_worker(site, (web / SERVICE_WORKER).read_text(encoding="utf-8"))

    # The single file: the same page with its parts inside, allowed by their
    # hashes. Everything runs after the page has been parsed: the module's
    # glue code goes into the page's one module script, and the WebAssembly
    # module is base64 text in an element of data, which the parser passes
    # over without running it. A diagram inside the page is decoded only
    # when the lab-work page is first shown, which keeps the entry window's
    # start quick.
    module = inline(module_js + "globalThis.createLab5Table = createLab5Table;\n"
                    + bundle(web, MAIN_MODULE), "script")
    csp = ("default-src 'none'; script-src %s %s 'wasm-unsafe-eval'; style-src %s; "
           "img-src data:; base-uri 'none'; form-action 'none'"
           % (policy_hash(early_focus), policy_hash(module), policy_hash(style)))
    wasm_data = ('<script type="application/octet-stream" id="lab5-table-wasm">%s</script>\n'
                 % base64.b64encode(wasm).decode())
    args.single.write_text(
        page(csp=csp, icon=data_address(source / SITE_FILES["lab5.png"], "image/png"),
             scripts='<script type="module">%s</script>' % module,
             diagram_source=data_address(source / SITE_FILES["diagram.jpg"], "image/jpeg"),
             diagram_loading=' loading="lazy" decoding="async"', inline_data=wasm_data),
        encoding="utf-8")


if __name__ == "__main__":
    main()
