#!/usr/bin/env python3
"""Makes the browser edition's page from the desktop program's own sources.

The window descriptions (forms/*.ui) give the texts, positions, sizes, fonts
and colours; generator/measurement_table.h the table's row labels and column
widths; resources/ the diagram and the icon. So the page shows what the
desktop windows show, and every text exists once in the repository.

Writes two editions of the same page: a folder for a web server (index.html,
the style sheets, the scripts, the WebAssembly module, the pictures) and one
self-contained file with all of it inside, for opening from a disk.
"""
import argparse
import base64
import hashlib
import html
import pathlib
import re
import shutil
import xml.etree.ElementTree as ElementTree

# WCAG's contrast for normal text: a designed text colour that falls short
# against its background is darkened until it reaches it.
MinimumContrast = 4.5

# The page's scripts in the order the single file runs them; main.js last.
ScriptOrder = ["decimal_separator.js", "table_generator.js", "measurement_table.js",
               "table_selection.js", "table_clipboard.js", "error_box.js", "entry_window.js", "main.js"]


def ParseArguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the repository")
    parser.add_argument("--module", required=True, type=pathlib.Path, help="the module's .js; its .wasm beside it")
    parser.add_argument("--title", required=True, help="the application title, the error box's caption")
    parser.add_argument("--site", required=True, type=pathlib.Path, help="the folder to write")
    parser.add_argument("--single", required=True, type=pathlib.Path, help="the single file to write")
    return parser.parse_args()


class Widget:
    """One widget of a window description: its own properties and children."""

    def __init__(self, element):
        self.kind = element.get("class")
        self.name = element.get("name")
        self.properties = {p.get("name"): p for p in element.findall("property")}
        self.children = [Widget(child) for child in element.findall("widget")]

    def Text(self, name, default=""):
        node = self.properties.get(name)
        return default if node is None else (node.find("string").text or "")

    def Number(self, name):
        return int(self.properties[name].find("number").text)

    def Bool(self, name):
        node = self.properties.get(name)
        return node is not None and node.find("bool").text == "true"

    def Geometry(self):
        rect = self.properties["geometry"].find("rect")
        return [int(rect.find(k).text) for k in ("x", "y", "width", "height")]

    def Colour(self, name):
        node = self.properties.get(name)
        if node is None:
            return None
        colour = node.find(".//color")
        return tuple(int(colour.find(k).text) for k in ("red", "green", "blue"))

    def Background(self):
        base = self.properties.get("palette")
        if base is not None:
            colour = base.find(".//colorrole[@role='Base']//color")
            return tuple(int(colour.find(k).text) for k in ("red", "green", "blue"))
        return self.Colour("Color")

    def Font(self):
        node = self.properties.get("font")
        if node is None:
            return None
        font = node.find("font")
        return {"family": font.findtext("family"), "bold": font.findtext("bold") == "true",
                "italic": font.findtext("italic") == "true", "height": -self.Number("FontHeight")}

    def Find(self, name):
        if self.name == name:
            return self
        for child in self.children:
            found = child.Find(name)
            if found:
                return found
        return None


def LoadForm(path):
    return Widget(ElementTree.parse(path).getroot().find("widget"))


def LoadTable(header):
    """The row labels and column widths that the lab-work window's table gets."""
    text = header.read_text(encoding="utf-8")
    labels = re.search(r"RowLabels = \{(.*?)\};", text, re.S).group(1)
    widths = {name: int(value) for name, value in re.findall(r"constexpr int (\w+ColumnWidth) = (\d+);", text)}
    return re.findall(r'"([^"]*)"', labels), widths["LabelColumnWidth"], widths["TrialColumnWidth"]


def Luminance(colour):
    def Channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (Channel(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def Readable(text, background):
    """The text colour, darkened in steps until it reads on the background."""
    def Contrast(colour):
        lighter, darker = sorted((Luminance(colour), Luminance(background)), reverse=True)
        return (lighter + 0.05) / (darker + 0.05)
    colour = text
    while Contrast(colour) < MinimumContrast and any(colour):
        colour = tuple(max(0, c - 1) for c in colour)
    return colour


def Css(colour):
    return "#%02x%02x%02x" % colour


def FontCss(font):
    # Arial's metric twin where Arial is missing; the old bitmap fonts have
    # no counterpart on the web, so the same sans serif stands in for them.
    families = {"Arial": 'Arial, "Liberation Sans", sans-serif',
                "Arial Black": '"Arial Black", Arial, "Liberation Sans", sans-serif',
                "MS Sans Serif": '"MS Sans Serif", Arial, "Liberation Sans", sans-serif'}
    return ("font-family: %s; font-size: %dpx; font-weight: %s; font-style: %s;"
            % (families.get(font["family"], "sans-serif"), font["height"],
               "bold" if font["bold"] else "normal", "italic" if font["italic"] else "normal"))


def PlaceCss(widget):
    x, y, width, height = widget.Geometry()
    return "--left: %dpx; --top: %dpx; --width: %dpx; --height: %dpx;" % (x, y, width, height)


def WindowsCss(form1, form2, table):
    """Positions, sizes, fonts and colours of both windows' controls."""
    labels, label_width, trial_width = table
    rules = []

    def Rule(selector, *declarations):
        rules.append("%s { %s }" % (selector, " ".join(d for d in declarations if d)))

    sky1 = form1.Colour("Color")
    Rule(".entry-window", "--width: %dpx; --height: %dpx;" % (form1.Number("Width"), form1.Number("Height")))
    Rule(".entry-client", "background: %s;" % Css(sky1))
    for name in ("Label1", "Label2", "Edit1", "Button1"):
        widget = form1.Find(name)
        background = widget.Background() or sky1
        colour = widget.Colour("FontColor") or (0, 0, 0)
        Rule("#Form1-%s" % name, PlaceCss(widget), FontCss(widget.Font()),
             "color: %s;" % Css(Readable(colour, background)),
             "background: %s;" % Css(background) if name != "Button1" else "")
    Rule("body", "background: %s;" % Css(form2.Colour("Color")))
    for name in ("Panel1", "Panel2", "StringGrid1", "Image1", "Memo1"):
        Rule("#Form2-%s" % name, PlaceCss(form2.Find(name)))
    title = form2.Find("Label1")
    Rule("#Form2-Label1", PlaceCss(title), FontCss(title.Font()),
         "color: %s;" % Css(Readable(title.Colour("FontColor"), title.Colour("Color"))),
         "background: %s;" % Css(title.Colour("Color")))
    memo = form2.Find("Memo1")
    Rule("#Form2-Memo1", FontCss(memo.Font()), "background: %s;" % Css(memo.Colour("Color")))
    grid = form2.Find("StringGrid1")
    Rule("#Form2-StringGrid1 table", FontCss(grid.Font()))
    # Each row and column is followed by its one-pixel grid line.
    Rule("#Form2-StringGrid1", "--row-height: %dpx;" % (grid.Number("DefaultRowHeight") + 1),
         "--label-width: %dpx;" % (label_width + 1), "--trial-width: %dpx;" % (trial_width + 1),
         "--table-width: %dpx;" % (label_width + 1 + (grid.Number("ColCount") - 1) * (trial_width + 1)))
    return "\n".join(rules) + "\n"


def Attribute(name, value):
    return ' %s="%s"' % (name, html.escape(value, quote=True)) if value else ""


def Body(form1, form2, table, title, diagram_source, inline_diagram, early_focus):
    """The page's markup: the lab-work window, the entry window over it and the error box.

    A diagram inside the page is decoded only when the lab-work page is first
    shown, which keeps the entry window's start quick; a diagram file is
    fetched at once, so that the page makes no request after it has loaded.
    """
    image_loading = ' loading="lazy" decoding="async"' if inline_diagram else ""
    # The entry window comes first, with the script that focuses its button.
    labels, _, _ = table
    grid = form2.Find("StringGrid1")
    columns, rows = grid.Number("ColCount"), grid.Number("RowCount")
    image, memo, heading = form2.Find("Image1"), form2.Find("Memo1"), form2.Find("Label1")
    e = html.escape

    header = "".join('<td id="cell-%d-0"></td>' % c for c in range(1, columns))
    body_rows = "".join(
        '<tr><th scope="row" id="cell-0-%d">%s</th>%s</tr>'
        % (r, e(labels[r - 1]), "".join('<td id="cell-%d-%d"></td>' % (c, r) for c in range(1, columns)))
        for r in range(1, rows))
    table_markup = (
        '<table%s%s><colgroup><col class="label-column">%s</colgroup>'
        '<thead><tr><td id="cell-0-0"></td>%s</tr></thead><tbody>%s</tbody></table>'
        % (Attribute("aria-label", grid.Text("accessibleName")),
           ' aria-describedby="Form2-StringGrid1-description"',
           '<col class="trial-column">' * (columns - 1), header, body_rows))
    return f"""<div id="Form1" class="entry-window" role="dialog"{Attribute("aria-label", form1.Text("windowTitle"))}>
<div class="caption-bar" aria-hidden="true">{e(form1.Text("windowTitle"))}</div>
<div class="entry-client">
<p id="Form1-Label1" class="entry-label placed">{e(form1.Find("Label1").Text("text"))}</p>
<p id="Form1-Label2" class="entry-label placed">{e(form1.Find("Label2").Text("text"))}</p>
<button id="Form1-Button1" class="placed" type="button"{Attribute("aria-description", form1.Find("Button1").Text("accessibleDescription"))}>{e(form1.Find("Button1").Text("text"))}</button>
<input id="Form1-Edit1" class="placed" type="text" autocomplete="off" spellcheck="false"{Attribute("value", form1.Find("Edit1").Text("text"))}{Attribute("aria-label", form1.Find("Edit1").Text("accessibleName"))}>
</div>
</div>
<script>{early_focus}</script>
<main id="Form2" class="lab-work" hidden{Attribute("aria-label", form2.Text("windowTitle"))}>
<h1 class="visually-hidden">{e(form2.Text("windowTitle"))}</h1>
<div class="lab-work-layout">
<div id="Form2-StringGrid1" class="string-grid placed" tabindex="0">{table_markup}
<p id="Form2-StringGrid1-description" class="visually-hidden">{e(grid.Text("accessibleDescription"))}</p></div>
<section id="Form2-Panel2" class="panel placed"{Attribute("aria-label", form2.Find("Panel2").Text("accessibleName"))}><div class="panel-bevel"></div>
<textarea id="Form2-Memo1" class="placed" spellcheck="false"{Attribute("aria-label", memo.Text("accessibleName"))} aria-describedby="Form2-Memo1-description">{e(memo.Text("plainText"))}</textarea>
<p id="Form2-Memo1-description" class="visually-hidden">{e(memo.Text("accessibleDescription"))}</p></section>
<section id="Form2-Panel1" class="panel placed"{Attribute("aria-label", form2.Find("Panel1").Text("accessibleName"))}><div class="panel-bevel"></div>
<img id="Form2-Image1" class="placed"{image_loading} src="{diagram_source}"{Attribute("alt", image.Text("accessibleName"))} aria-describedby="Form2-Image1-description">
<p id="Form2-Image1-description" class="visually-hidden">{e(image.Text("accessibleDescription"))}</p>
<p id="Form2-Label1" class="placed" aria-hidden="true">{e(heading.Text("text"))}</p></section>
</div>
</main>
<dialog id="ErrorBox" class="error-box" role="alertdialog" aria-labelledby="ErrorBox-caption" aria-describedby="ErrorBox-message">
<div id="ErrorBox-caption" class="caption-bar">{e(title)}</div>
<div class="error-box-client"><svg class="stop-icon" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true"><circle cx="16" cy="16" r="15" fill="#e00000" stroke="#800000"/><path d="M10 10 22 22M22 10 10 22" stroke="#fff" stroke-width="4"/></svg>
<p id="ErrorBox-message"></p></div>
<div class="error-box-buttons"><button id="ErrorBox-ok" type="button">OK</button></div>
</dialog>
"""


def Head(form1, csp, icon_source, styles, scripts):
    return f"""<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="{csp}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(form1.Text("windowTitle"))}</title>
<link rel="icon" href="{icon_source}">
{styles}
{scripts}
</head>
<body>
"""


def SingleScript(source):
    """The page's modules as one script: the imports dropped, the exports plain."""
    parts = []
    for name in ScriptOrder:
        text = (source / name).read_text(encoding="utf-8")
        text = re.sub(r"^import .*?;\n", "", text, flags=re.M | re.S)
        text = re.sub(r"^export ", "", text, flags=re.M)
        parts.append(text)
    return "{\n" + "\n".join(parts) + "}\n"


def Hash(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()


def main():
    args = ParseArguments()
    source = args.source
    web = source / "web" / "src"
    form1 = LoadForm(source / "forms" / "Unit1.ui")
    form2 = LoadForm(source / "forms" / "Unit2.ui")
    table = LoadTable(source / "generator" / "measurement_table.h")
    windows_css = WindowsCss(form1, form2, table)
    diagram = source / "resources" / "diagram.jpg"
    icon = source / "resources" / "lab5.png"
    module_js = args.module.read_text(encoding="utf-8")
    early_focus = (web / "early_focus.js").read_text(encoding="utf-8")
    wasm = args.module.with_suffix(".wasm").read_bytes()

    # The folder: every part a file of its own, loaded from the same origin only.
    site = args.site
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in ScriptOrder:
        shutil.copy(web / name, site / name)
    shutil.copy(diagram, site / "diagram.jpg")
    shutil.copy(icon, site / "lab5.png")
    (site / "lab5_table.js").write_text(module_js, encoding="utf-8")
    (site / "lab5_table.wasm").write_bytes(wasm)
    # The style sheet is inside the page, allowed by its hash: the entry
    # window is drawn, and its button focused, without waiting for a second
    # file. serve.mjs reads the policy from here to send it as a header too.
    style = (web / "page.css").read_text(encoding="utf-8") + windows_css
    if re.search(r"</style", style, re.I):
        raise SystemExit("build_page: the style sheet would end its element early")
    served_only = (web / "served_only.js").read_text(encoding="utf-8")
    site_csp = ("default-src 'none'; script-src 'self' %s %s 'wasm-unsafe-eval'; style-src %s; "
                "img-src 'self'; connect-src 'self'; base-uri 'none'; form-action 'none'"
                % (Hash(early_focus), Hash(served_only), Hash(style)))
    styles = "<style>%s</style>" % style
    # The modules are fetched at once, side by side, not one import after another.
    scripts = ("<script>%s</script>\n" % served_only
               + '<script src="lab5_table.js" defer></script>\n'
               '<script type="module" src="main.js"></script>\n'
               + "\n".join('<link rel="modulepreload" href="%s">' % name for name in ScriptOrder[:-1]))
    page = (Head(form1, site_csp, "lab5.png", styles, scripts)
            + Body(form1, form2, table, args.title, "diagram.jpg", False, early_focus) + "</body>\n</html>\n")
    (site / "index.html").write_text(page, encoding="utf-8")

    # The single file: the same page with its parts inside, allowed by their
    # hashes; the WebAssembly module travels as base64 text.
    # Everything runs after the page has been parsed: the module's glue code
    # goes into the page's one module script, and the WebAssembly module is
    # data, which the parser passes over without running it.
    wasm_data = '<script type="application/octet-stream" id="lab5-table-wasm">%s</script>\n' % (
        base64.b64encode(wasm).decode())
    module = module_js + "globalThis.createLab5Table = createLab5Table;\n" + SingleScript(web)
    for inline in (module,):
        if re.search(r"</script", inline, re.I):
            raise SystemExit("build_page: an inline part would end its element early")
    single_csp = ("default-src 'none'; script-src %s %s 'wasm-unsafe-eval'; style-src %s; "
                  "img-src data:; base-uri 'none'; form-action 'none'"
                  % (Hash(early_focus), Hash(module), Hash(style)))
    data = lambda path, kind: "data:%s;base64,%s" % (kind, base64.b64encode(path.read_bytes()).decode())
    single = (Head(form1, single_csp, data(icon, "image/png"), "<style>%s</style>" % style,
                   "<script type=\"module\">%s</script>" % module)
              + Body(form1, form2, table, args.title, data(diagram, "image/jpeg"), True, early_focus)
              + wasm_data + "</body>\n</html>\n")
    args.single.write_text(single, encoding="utf-8")


if __name__ == "__main__":
    main()
