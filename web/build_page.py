#!/usr/bin/env python3
"""Makes the browser edition's page from the desktop program's own sources.

The page's markup is the template src/index.html. Its ${Form.property} and
${Form.Widget.property} places take the texts of the window descriptions
(forms/*.ui), whose positions, sizes, fonts and colours become its style
rules; the table's shape, row labels and column widths come from the C++
(the JSON that table_shape prints); resources/ gives the diagram and icon,
the desktop entry (packaging/debian/lab5.desktop) the description and the names an
installed page has. So the page shows what the desktop windows show, and
every text exists once in the repository.

Writes two editions of the page: a folder for a web server (index.html,
its one script, the WebAssembly module, the pictures, and what installs it as
an app that works offline: its manifest, icons and service worker) and one
self-contained file with all of it inside, for opening from a disk. The
teachers' key page (src/key.html, with lab5-key's answer key as its
WebAssembly module, which runs in a worker of the page, and lab5-key's
title and explanation, as the JSON that key_heading_texts.cpp prints) is made
the same way into both: key.html in the folder, and a file of its own.
"""
import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import shutil

from module_bundle import bundle
from web_app_manifest import desktop_entry, icon_files, manifest
from window_descriptions import form_text, load_forms
from window_styles import css_colour, entry_window_css, lab_work_css, lab_work_values

# The served folder's files that are copied as they are, by their names
# there; each page, its one script (its modules bundled) and its
# WebAssembly module are added to them. Paths are relative to the
# repository.
# The program's icon, by its name in the folder.
ICON = "lab5.png"
SITE_FILES = {
    "diagram.jpg": "resources/diagram.jpg",
    ICON: "resources/lab5.png",
}

# The service worker, written with the version of the files it keeps.
SERVICE_WORKER = "service_worker.js"
MANIFEST = "manifest.webmanifest"

# The modules the student's page and the key page start from; the others
# are what they import.
MAIN_MODULE = "main.js"
KEY_MAIN_MODULE = "key_main.js"
# The module the key page's worker starts from.
KEY_WORKER_MODULE = "key_worker.js"


# The templates' ${name} places, where a name may be a dotted path into a window.
PLACE_NAME = r"[a-z_][a-z0-9_.]*"


class PageValues(dict):
    """The template's values: the build's own, else a window's text, escaped."""

    def __init__(self, forms, **values):
        super().__init__(values)
        self.forms = forms

    def __missing__(self, name):
        return html.escape(form_text(self.forms, name), quote=True)


class Markup(str):
    """Markup of several lines, which takes the indentation of its place."""


def fill(template, values):
    """The template's ${name} places filled with values[name] in one pass;
    Markup in a place alone on its line is indented as the place is (other
    texts, such as an inline script allowed by its hash, stay as they are)."""
    place = r"\$\{(%s)\}" % PLACE_NAME
    pattern = re.compile(r"^([ \t]+)%s$|%s" % (place, place), re.M | re.I)

    def filled(match):
        indent, alone, inline_name = match.groups()
        value = values[alone or inline_name]
        if alone and isinstance(value, Markup):
            return indent + ("\n" + indent).join(value.split("\n"))
        return (indent or "") + str(value)
    return pattern.sub(filled, template)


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
    parser.add_argument("--key-module", required=True, type=pathlib.Path,
                        help="the answer key module's .js; its .wasm beside it")
    parser.add_argument("--key-single", required=True, type=pathlib.Path,
                        help="the key page's single file to write")
    parser.add_argument("--key-heading", required=True, type=pathlib.Path,
                        help="the key's title and explanation, as key_heading_texts.cpp prints "
                             "them")
    return parser.parse_args()


def table_markup(web, table):
    """The table's header cells and rows (src/table_row.html, of the cells of
    src/table_cell.html), the cells' ids cell-<column>-<row>."""
    row_template = (web / "table_row.html").read_text(encoding="utf-8").rstrip("\n")
    cell_template = (web / "table_cell.html").read_text(encoding="utf-8").rstrip("\n")
    trials = range(1, table["columns"])

    def cells(row):
        return Markup("\n".join(fill(cell_template, dict(column=c, row=row)) for c in trials))
    rows = "\n".join(fill(row_template, dict(row=r, label=html.escape(label), cells=cells(r)))
                     for r, label in enumerate(table["rowLabels"], start=1))
    return {"trial_count": len(trials), "header_cells": Markup(cells(0)),
            "table_rows": Markup(rows)}


def policy_hash(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()


def data_address(path, kind):
    return "data:%s;base64,%s" % (kind, base64.b64encode(path.read_bytes()).decode())


def inline(text, element):
    """Text for inside an element of the page, which it must not end early."""
    if re.search(r"</%s" % element, text, re.I):
        raise SystemExit("build_page: an inline %s would end its element early" % element)
    return text


def write_service_worker(site, worker, key_files):
    """The service worker of the folder's files as they are now: its cache
    is named after their contents, so that a new version is a new worker.
    The key page's own files, key_files, are kept apart: only once a
    teacher has opened it."""
    names = sorted(path.name for path in site.iterdir() if path.name != SERVICE_WORKER)
    contents = hashlib.sha256()
    for name in names:
        data = (site / name).read_bytes()
        contents.update(b"%s\0%d\0" % (name.encode("utf-8"), len(data)) + data)
    version = ("const cacheName = %s;\nconst iconFile = %s;\nconst pageFiles = %s;\n"
               "const keyPageFiles = %s;\n"
               % (json.dumps("lab5-" + contents.hexdigest()[:20]), json.dumps(ICON),
                  json.dumps(["./"] + [name for name in names if name not in key_files]),
                  json.dumps(sorted(key_files))))
    (site / SERVICE_WORKER).write_text(version + worker, encoding="utf-8")


def write_page(args, site, single, *, template, main_module, module, factory, style, values,
               site_values, single_values, later_styles=None, installable=False, offline=False,
               worker_module=None):
    """One page in both editions: into the folder site as its page site_values
    names, and as the single file single.

    style is the style sheet of the page's ${style}; later_styles, by their
    places' names, are sheets of its own that the page applies later.

    module is the WebAssembly module's .js, its .wasm beside it, which
    defines the function factory; the page's modules start from main_module
    in src/. An installable page's folder edition links the manifest and
    registers the service worker; an offline page registers the worker alone.
    With worker_module, the module runs in a worker of the page whose modules
    start from worker_module: the folder has its script as a file of its
    own, named after it; the single file carries it as text, in the element
    of data named after it, which the page starts as a worker of its own
    making (a blob: address, which the single file's policy allows).
    """
    web = args.source / "web" / "src"
    template = (web / template).read_text(encoding="utf-8")
    module_js = module.read_text(encoding="utf-8")
    wasm = module.with_suffix(".wasm").read_bytes()
    # The single file's WebAssembly of lab5_table.js is in the element lab5-table-wasm.
    wasm_id = module.stem.replace("_", "-") + "-wasm"
    styles = {name: inline(text, "style")
              for name, text in dict(later_styles or {}, style=style).items()}
    style_hashes = " ".join(policy_hash(text) for text in styles.values())
    # Both editions run the module's glue code and the page's modules as one
    # module script, which runs once the page has been parsed; or the glue
    # and the worker's modules as the worker's one script.
    glue = module_js + "globalThis.%s = %s;\n" % (factory, factory)
    if worker_module:
        page_script = bundle(web, main_module)
        worker_script = glue + bundle(web, worker_module)
    else:
        page_script = glue + bundle(web, main_module)

    def page(**own):
        return fill(template, PageValues(
            args.forms, application_title=html.escape(args.title), **styles,
            single_file=single.name,
            **values, **own))

    # The folder: the page, its one script and the WebAssembly module, from
    # the same origin only.
    page_name = site_values.pop("name")
    script_name = pathlib.Path(page_name).with_suffix(".js").name
    (site / script_name).write_text(page_script, encoding="utf-8")
    if worker_module:
        (site / worker_module).write_text(worker_script, encoding="utf-8")
    (site / module.with_suffix(".wasm").name).write_bytes(wasm)
    # The folder's page cannot run from the disk, where browsers refuse its
    # module script: a small inline script says so instead.
    served_only = inline((web / "served_only.js").read_text(encoding="utf-8"), "script")
    scripts = fill((web / "served_scripts.html").read_text(encoding="utf-8"),
                   dict(served_only=served_only, page_script=script_name))
    inline_scripts = [served_only]
    # The worker's registration, small and run at the page's load, is
    # inside the page: no request of its own while the page starts.
    if installable or offline:
        registration = inline((web / "service_worker_registration.js").read_text(encoding="utf-8"),
                              "script")
        scripts += fill((web / "worker_registration.html").read_text(encoding="utf-8"),
                        dict(registration=registration))
        inline_scripts.append(registration)
    if installable:
        scripts += fill((web / "manifest_link.html").read_text(encoding="utf-8"),
                        dict(manifest=MANIFEST))
    # A policy that WebKit understands in every directive, without a warning:
    # it knows no manifest-src, so the manifest comes under default-src,
    # which allows the page's own origin and nothing else; every kind of
    # content the page has no use for is refused by name.
    csp = ("default-src %s; script-src %s 'wasm-unsafe-eval'; style-src %s; "
           "img-src 'self'; connect-src 'self'; %sobject-src 'none'; frame-src 'none'; "
           "font-src 'none'; "
           "media-src 'none'; base-uri 'none'; form-action 'none'"
           % ("'self'" if installable else "'none'",
              " ".join(["'self'"] + [policy_hash(text) for text in inline_scripts]),
              style_hashes, "worker-src 'self'; " if installable or offline else ""))
    (site / page_name).write_text(
        page(csp=csp, scripts=scripts.rstrip("\n"), inline_data="", **site_values),
        encoding="utf-8")

    # The single file: the same page with its parts inside, allowed by their
    # hashes. The WebAssembly module is base64 text in an element of data,
    # which the parser passes over without running it.
    page_script = inline(page_script, "script")
    csp = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; "
           "img-src data:; base-uri 'none'; form-action 'none'"
           % (policy_hash(page_script), style_hashes))
    wasm_data = fill((web / "inline_wasm.html").read_text(encoding="utf-8"),
                     dict(wasm_id=wasm_id, wasm_base64=base64.b64encode(wasm).decode()))
    if worker_module:
        csp += "; worker-src blob:"
        wasm_data += "\n" + fill((web / "inline_worker.html").read_text(encoding="utf-8"),
                                 dict(worker_id=pathlib.Path(worker_module).stem.replace("_", "-"),
                                      worker_script=inline(worker_script, "script")))
    scripts = fill((web / "single_scripts.html").read_text(encoding="utf-8"),
                   dict(page_script=page_script))
    single.write_text(
        page(csp=csp, scripts=scripts.rstrip("\n"), inline_data=wasm_data, **single_values),
        encoding="utf-8")


def main():
    args = parse_arguments()
    source = args.source
    web = source / "web" / "src"
    args.forms = load_forms(source / "forms")
    table = json.loads(args.table_shape.read_text(encoding="utf-8"))
    site = args.site
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name, path in SITE_FILES.items():
        shutil.copy(source / path, site / name)
    icon = data_address(source / SITE_FILES[ICON], "image/png")
    desktop_file = source / "packaging" / "debian" / "lab5.desktop"
    entry = desktop_entry(desktop_file.read_text(encoding="utf-8"))
    sky = args.forms["Form2"].colour("Color")
    for name, data in icon_files((source / SITE_FILES[ICON]).read_bytes(), sky).items():
        (site / name).write_bytes(data)
    (site / MANIFEST).write_text(manifest(entry, args.title, css_colour(sky), "ru"),
                                 encoding="utf-8")

    # The student's page. Its style sheets are inside the page, allowed by
    # their hashes: the entry window is drawn, and its button focused,
    # without waiting for a second file, and with the rules of the entry
    # window alone; the lab-work page's join them when it is first shown.
    # serve.mjs reads the policy from the page to send it as a header. The
    # diagram is fetched, or decoded from the single file, once the entry
    # window is painted (main.js), which keeps the window's start quick.
    lab_work_style = (fill((web / "lab_work.css").read_text(encoding="utf-8"),
                           lab_work_values(args.forms))
                      + lab_work_css(args.forms, table))
    write_page(args, site, args.single, template="index.html", main_module=MAIN_MODULE,
               module=args.module, factory="createLab5Table",
               style=(web / "page.css").read_text(encoding="utf-8") + entry_window_css(args.forms),
               later_styles=dict(lab_work_style=lab_work_style),
               values=dict(table_markup(web, table),
                           description=html.escape(entry["Comment"], quote=True),
                           memo_rows=len(
                               form_text(args.forms, "Form2.Memo1.plainText").split("\n")),
                           theme_colour=css_colour(sky)),
               installable=True,
               site_values=dict(name="index.html", icon=ICON, diagram_source="diagram.jpg"),
               single_values=dict(icon=icon,
                                  diagram_source=data_address(source / SITE_FILES["diagram.jpg"],
                                                              "image/jpeg")))
    # The teacher's key page, beside it in the folder but linked from
    # nowhere the students see.
    student_files = {path.name for path in site.iterdir()}
    heading = json.loads(args.key_heading.read_text(encoding="utf-8"))
    write_page(args, site, args.key_single, template="key.html", main_module=KEY_MAIN_MODULE,
               module=args.key_module, factory="createLab5Key",
               style=(web / "key.css").read_text(encoding="utf-8"),
               values=dict(key_title=html.escape(heading["title"]),
                           key_explanation=html.escape(heading["explanation"])),
               offline=True, worker_module=KEY_WORKER_MODULE,
               site_values=dict(name="key.html", icon=ICON), single_values=dict(icon=icon))
    # The worker keeps the student's page; the key page's own files it keeps
    # only for a browser that has opened the key page.
    write_service_worker(site, (web / SERVICE_WORKER).read_text(encoding="utf-8"),
                         {path.name for path in site.iterdir()} - student_files)

if __name__ == "__main__":
    main()
