"""The desktop windows' descriptions (forms/*.ui) as the page reads them.

Each window is named as on the page: Form1 is the entry window (Unit1.ui),
Form2 the lab-work window (Unit2.ui).
"""
import xml.etree.ElementTree as ElementTree

FORM_FILES = {"Form1": "Unit1.ui", "Form2": "Unit2.ui"}


def _rgb(colour):
    return tuple(int(colour.find(k).text) for k in ("red", "green", "blue"))


class Widget:
    """One widget of a window description: its own properties and children."""

    def __init__(self, element):
        self.name = element.get("name")
        self.properties = {p.get("name"): p for p in element.findall("property")}
        self.children = [Widget(child) for child in element.findall("widget")]

    def text(self, name):
        """A string property, or a number's digits."""
        node = self.properties.get(name)
        if node is None:
            raise KeyError("%s has no property %s" % (self.name, name))
        value = node.find("string")
        if value is None:
            value = node.find("number")
        return value.text or ""

    def number(self, name):
        return int(self.properties[name].find("number").text)

    def geometry(self):
        rect = self.properties["geometry"].find("rect")
        return [int(rect.find(k).text) for k in ("x", "y", "width", "height")]

    def extent(self):
        """The width and height that hold every control placed on it."""
        placed = [child.geometry() for child in self.children if "geometry" in child.properties]
        edges = [(x + width, y + height) for x, y, width, height in placed]
        return max(right for right, _ in edges), max(bottom for _, bottom in edges)

    def colour(self, name):
        node = self.properties.get(name)
        return None if node is None else _rgb(node.find(".//color"))

    def background(self):
        palette = self.properties.get("palette")
        if palette is not None:
            return _rgb(palette.find(".//colorrole[@role='Base']//color"))
        return self.colour("Color")

    def font(self):
        node = self.properties.get("font")
        if node is None:
            return None
        font = node.find("font")
        return {"family": font.findtext("family"),
                "bold": font.findtext("bold") == "true",
                "italic": font.findtext("italic") == "true",
                "height": -self.number("FontHeight")}

    def find(self, name):
        if self.name == name:
            return self
        for child in self.children:
            found = child.find(name)
            if found:
                return found
        return None


def tab_stops(folder, name):
    """The window's tab order as its description lists it, or an empty list."""
    root = ElementTree.parse(folder / FORM_FILES[name]).getroot()
    return [stop.text for stop in root.findall("tabstops/tabstop")]


def load_forms(folder):
    """Both windows, by their names on the page."""
    return {name: Widget(ElementTree.parse(folder / file).getroot().find("widget"))
            for name, file in FORM_FILES.items()}


def form_text(forms, path):
    """The text that Form.property or Form.Widget.property names."""
    form, *widget, prop = path.split(".")
    if form not in forms or len(widget) > 1:
        raise KeyError(path)
    owner = forms[form].find(widget[0]) if widget else forms[form]
    if owner is None:
        raise KeyError(path)
    return owner.text(prop)
