"""What lets a phone or a browser install the served page as an app: its
web app manifest, with the names and description of the program's desktop
entry, the windows' sky blue and the icon at the sizes platforms ask for.
"""
import json

from icon_sizes import maskable_icon, read_png, scaled_icon, write_png

# The icons' sizes: 192 and 512 are what Android, Chromium and Safari ask
# for.
ICON_SIZES = (192, 512)


def desktop_entry(text):
    """The keys of a desktop entry's [Desktop Entry] group."""
    keys, group = {}, None
    for line in text.splitlines():
        if line.startswith("["):
            group = line.strip()
        elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            keys[key.strip()] = value.strip()
    return keys


def icon_files(icon_png, background):
    """{file name: PNG data} of the plain and maskable icons at every size."""
    side, _, rows = read_png(icon_png)
    files = {}
    for size in ICON_SIZES:
        files["lab5-%d.png" % size] = write_png(scaled_icon(rows, size))
        files["lab5-maskable-%d.png" % size] = write_png(maskable_icon(rows, size, background))
    return files


def manifest(entry, short_name, colour, language):
    """The manifest's JSON text, for the page at the folder's top."""
    icons = [{"src": "lab5-%s%d.png" % (kind, size), "sizes": "%dx%d" % (size, size),
              "type": "image/png", "purpose": purpose}
             for kind, purpose in (("", "any"), ("maskable-", "maskable")) for size in ICON_SIZES]
    return json.dumps({
        "name": entry["Name"], "short_name": short_name, "description": entry["Comment"],
        "lang": language, "start_url": "./", "scope": "./", "display": "standalone",
        "theme_color": colour, "background_color": colour, "icons": icons,
    }, ensure_ascii=False, indent=2) + "\n"
