#!/usr/bin/env python3
"""Writes a compiled message catalog (.mo, from msgfmt) as the entries of a
C++ table, {"english", "translation"}, in the byte order of the English, for
a build that has no gettext: the key page's module speaks the catalog's
language from it."""
import argparse
import pathlib
import struct

MO_MAGIC = 0x950412DE


def read_mo(data):
    """The catalog's translations by their English; the header (the empty
    English) left out."""
    for order in "<>":
        magic, _, count, originals, translations = struct.unpack(order + "5I", data[:20])
        if magic == MO_MAGIC:
            break
    else:
        raise SystemExit("catalog_table: not a compiled message catalog")

    def string(table, index):
        length, offset = struct.unpack(order + "2I", data[table + 8 * index:table + 8 * index + 8])
        return data[offset:offset + length]

    entries = {string(originals, i): string(translations, i) for i in range(count)}
    entries.pop(b"", None)
    return entries


def cpp_string(text):
    """A C++ string literal of the bytes, octal escapes for all but plain
    ASCII (an octal escape has at most three digits, so no letter after it
    is taken in)."""
    plain = set(range(0x20, 0x7F)) - {ord('"'), ord("\\"), ord("?")}
    return '"' + "".join(chr(b) if b in plain else "\\%03o" % b for b in text) + '"'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--mo", required=True, type=pathlib.Path, help="the compiled catalog")
    parser.add_argument("--output", required=True, type=pathlib.Path, help="the table to write")
    args = parser.parse_args()
    entries = read_mo(args.mo.read_bytes())
    lines = ["// Made by catalog_table.py from %s." % args.mo.name]
    lines += ["{%s, %s}," % (cpp_string(english), cpp_string(entries[english]))
              for english in sorted(entries)]
    args.output.write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
