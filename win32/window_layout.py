"""Writes the Windows edition's window layouts from the desktop windows' descriptions.

Usage: window_layout.py FORMS_FOLDER OUTPUT_HEADER

Each window of forms/*.ui becomes a namespace (Form1Layout, Form2Layout) of constant
descriptions: the window's caption, place, size and colour, and for each control, in the
description's order (which is the windows' creation order, so the tab order where the
description gives one), its place, size, text, font, colours and the settings of its kind.
"""
import pathlib
import sys

from window_descriptions import load_forms, tab_stops


def wide(text):
    """A wide string literal; characters outside ASCII as universal character names."""
    out = []
    for character in text:
        code = ord(character)
        if character in '"\\':
            out.append("\\" + character)
        elif character == "\n":
            out.append("\\n")
        elif 0x20 <= code < 0x7F:
            out.append(character)
        elif code > 0xFFFF:
            out.append("\\U%08X" % code)
        else:
            out.append("\\u%04X" % code)
    return 'L"%s"' % "".join(out)


def colour(rgb):
    """A colour as Windows' COLORREF, 0x00BBGGRR; -1 where the description has none."""
    if rgb is None:
        return "-1"
    red, green, blue = rgb
    return "0x%02X%02X%02X" % (blue, green, red)


def enum(widget, name):
    """An enumeration's value without its class, or "" where the description has none."""
    node = widget.properties.get(name)
    return "" if node is None else node.findtext("enum").split("::")[-1]


def flag(value):
    return str(value).lower()


def optional_number(widget, name):
    return widget.number(name) if name in widget.properties else 0


def optional_text(widget, name):
    return widget.text(name) if name in widget.properties else ""


def control(widget, parent):
    left, top, width, height = widget.geometry()
    font = widget.font()
    if "plainText" in widget.properties:
        text = widget.text("plainText")
    else:
        text = optional_text(widget, "text")
    fields = [
        ("name", wide(widget.name)),
        ("parent", "&" + parent if parent else "nullptr"),
        ("left", left), ("top", top), ("width", width), ("height", height),
        ("text", wide(text)),
        ("accessibleName", wide(optional_text(widget, "accessibleName"))),
        ("accessibleDescription", wide(optional_text(widget, "accessibleDescription"))),
        ("font", "{%s, %d, %s, %s}" % (wide(font["family"]), -font["height"],
                                       flag(font["bold"]), flag(font["italic"]))
         if font else "{}"),
        ("fontColour", colour(widget.colour("FontColor"))),
        ("colour", colour(widget.background())),
        ("maxLength", optional_number(widget, "maxLength")),
        ("bevelWidth", optional_number(widget, "BevelWidth")),
        ("borderWidth", optional_number(widget, "BorderWidth")),
        ("columnCount", optional_number(widget, "ColCount")),
        ("rowCount", optional_number(widget, "RowCount")),
        ("rowHeight", optional_number(widget, "DefaultRowHeight")),
        ("picture", wide(optional_text(widget, "Picture").removeprefix(":/"))),
        ("copyCaption", wide(optional_text(widget, "CopyCaption"))),
    ]
    body = "".join("\n    .%s = %s," % (name, value) for name, value in fields)
    return "inline constexpr ControlDescription %s{%s\n};\n" % (widget.name, body)


def controls(widget, parent=None):
    for child in widget.children:
        yield child, parent
        yield from controls(child, child.name)


def form(name, widget, stops):
    created = [child.name for child, _ in controls(widget)]
    if [n for n in created if n in stops] != stops:
        sys.exit("window_layout.py: %s lists its tab stops %s out of its controls' order %s"
                 % (name, stops, created))
    visible = "Visible" in widget.properties and widget.properties["Visible"].findtext("bool")
    fields = [
        ("caption", wide(widget.text("windowTitle"))),
        ("left", widget.number("Left")), ("top", widget.number("Top")),
        ("width", widget.number("Width")), ("height", widget.number("Height")),
        ("colour", colour(widget.colour("Color"))),
        ("visible", flag(visible == "true")),
        ("stayOnTop", flag(enum(widget, "FormStyle") == "fsStayOnTop")),
        ("centred", flag(enum(widget, "Position") not in ("", "poDesigned"))),
        ("maximised", flag(enum(widget, "WindowState") == "wsMaximized")),
    ]
    body = "".join("\n    .%s = %s," % field for field in fields)
    out = ["namespace %sLayout {\n" % name,
           "inline constexpr FormDescription Form{%s\n};\n" % body]
    out += [control(child, parent) for child, parent in controls(widget)]
    out.append("}  // namespace %sLayout\n" % name)
    return "".join(out)


def main():
    folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    forms = load_forms(folder)
    text = ["// Made by win32/window_layout.py from forms/*.ui; do not edit.\n",
            "#pragma once\n#include \"control_description.h\"\n\nnamespace lab5 {\n\n"]
    text += [form(name, widget, tab_stops(folder, name)) + "\n" for name, widget in forms.items()]
    text.append("}  // namespace lab5\n")
    output.write_text("".join(text), encoding="utf-8")


if __name__ == "__main__":
    main()
