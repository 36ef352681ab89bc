#!/usr/bin/env python3
"""Writes a zip archive for Windows: the named files of a folder, deflated,
at the archive's top level. A name outside ASCII is stored in UTF-8 with the
language encoding flag (general-purpose bit 11) set, which Windows' own zip
viewer needs to read it as UTF-8 and not in the OEM code page; Info-ZIP's zip
on Debian stores such names without the flag.

Usage: scripts/windows_zip.py ZIP FOLDER NAME...
"""
import pathlib
import sys
import zipfile


def write_zip(archive, folder, names):
    with zipfile.ZipFile(archive, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for name in names:
            # zipfile sets bit 11 for every name that is not ASCII.
            out.write(pathlib.Path(folder) / name, arcname=name)


def main(arguments):
    if len(arguments) < 3:
        print("usage: windows_zip.py ZIP FOLDER NAME...", file=sys.stderr)
        return 2
    try:
        write_zip(arguments[0], arguments[1], arguments[2:])
    except OSError as error:
        # No archive with some of the files.
        pathlib.Path(arguments[0]).unlink(missing_ok=True)
        print(f"windows_zip.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
