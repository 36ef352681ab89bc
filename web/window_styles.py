"""The style rules that place the windows' controls as the descriptions do:
the entry window's, in the page's first paint, and the lab-work page's.

Positions, sizes, fonts and colours come from the window descriptions; the
table's column widths and column count from the measurement table's shape.
"""

# WCAG's contrast for normal text: a designed text colour that falls short
# against its background is darkened until it reaches it.
MINIMUM_CONTRAST = 4.5

# Arial's metric twin where Arial is missing; the old bitmap fonts have no
# counterpart on the web, so the same sans serif stands in for them.
FONT_FAMILIES = {
    "Arial": 'Arial, "Liberation Sans", sans-serif',
    "Arial Black": '"Arial Black", Arial, "Liberation Sans", sans-serif',
    "MS Sans Serif": '"MS Sans Serif", Arial, "Liberation Sans", sans-serif',
}


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def readable(text, background):
    """The text colour, darkened in steps until it reads on the background."""
    def contrast(colour):
        lighter, darker = sorted((luminance(colour), luminance(background)), reverse=True)
        return (lighter + 0.05) / (darker + 0.05)
    colour = text
    while contrast(colour) < MINIMUM_CONTRAST and any(colour):
        colour = tuple(max(0, c - 1) for c in colour)
    return colour


def css_colour(colour):
    return "#%02x%02x%02x" % colour


def font_css(font):
    return ("font-family: %s; font-size: %dpx; font-weight: %s; font-style: %s;"
            % (FONT_FAMILIES.get(font["family"], "sans-serif"), font["height"],
               "bold" if font["bold"] else "normal",
               "italic" if font["italic"] else "normal"))


def place_css(widget):
    x, y, width, height = widget.geometry()
    return "--left: %dpx; --top: %dpx; --width: %dpx; --height: %dpx;" % (x, y, width, height)


# A classic scroll bar's width: the lab-work page keeps its window's layout
# only where the window's extent fits beside one.
SCROLL_BAR_WIDTH = 20


def _rules():
    """A list of rules and the function that adds one to it."""
    rules = []

    def rule(selector, *declarations):
        rules.append("%s { %s }" % (selector, " ".join(d for d in declarations if d)))
    return rules, rule


def entry_window_css(forms):
    """Positions, sizes, fonts and colours of the entry window's controls,
    and the page's background behind it."""
    form1, form2 = forms["Form1"], forms["Form2"]
    rules, rule = _rules()
    sky = form1.colour("Color")
    rule(".entry-window", "--width: %dpx; --height: %dpx;"
         % (form1.number("Width"), form1.number("Height")))
    rule(".entry-client", "background: %s;" % css_colour(sky))
    for name in ("Label1", "Label2", "Edit1", "Button1"):
        widget = form1.find(name)
        background = widget.background() or sky
        colour = widget.colour("FontColor") or (0, 0, 0)
        rule("#Form1-%s" % name, place_css(widget), font_css(widget.font()),
             "color: %s;" % css_colour(readable(colour, background)),
             "background: %s;" % css_colour(background) if name != "Button1" else "")
    rule("body", "background: %s;" % css_colour(form2.colour("Color")))
    return "\n".join(rules) + "\n"


def lab_work_values(forms):
    """The figures of the lab-work page's style sheet (src/lab_work.css)."""
    width, _ = forms["Form2"].extent()
    return {"stacked_width": "%dpx" % (width + SCROLL_BAR_WIDTH)}


def lab_work_css(forms, table):
    """The lab-work window's extent, and positions, sizes, fonts and colours
    of its controls."""
    form2 = forms["Form2"]
    rules, rule = _rules()
    rule(".lab-work-layout", "--width: %dpx; --height: %dpx;" % form2.extent())
    for name in ("Panel1", "Panel2", "StringGrid1", "Image1", "Memo1"):
        rule("#Form2-%s" % name, place_css(form2.find(name)))
    title = form2.find("Label1")
    rule("#Form2-Label1", place_css(title), font_css(title.font()),
         "color: %s;" % css_colour(readable(title.colour("FontColor"), title.colour("Color"))),
         "background: %s;" % css_colour(title.colour("Color")))
    memo = form2.find("Memo1")
    rule("#Form2-Memo1", font_css(memo.font()),
         "background: %s;" % css_colour(memo.colour("Color")))
    grid = form2.find("StringGrid1")
    rule("#Form2-StringGrid1 table", font_css(grid.font()))
    # Each row and column is followed by its one-pixel grid line.
    label_width, trial_width = table["labelColumnWidth"] + 1, table["trialColumnWidth"] + 1
    rule("#Form2-StringGrid1", "--row-height: %dpx;" % (grid.number("DefaultRowHeight") + 1),
         "--label-width: %dpx;" % label_width, "--trial-width: %dpx;" % trial_width,
         "--table-width: %dpx;" % (label_width + (table["columns"] - 1) * trial_width))
    return "\n".join(rules) + "\n"
