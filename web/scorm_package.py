#!/usr/bin/env python3
"""Packs the single-file page as a SCORM 1.2 package for a course site.

The package is a zip with imsmanifest.xml at its root, which names one
sharable content object (SCO) launched from lab5.html, the page itself: the
single file runs from any folder the site unpacks it into, and talks to
the site's run-time through the API object the site puts above its frame
(scorm_record.js). The zip's entries carry a fixed date, so the same page
always gives the same package.
"""
import argparse
import pathlib
import xml.etree.ElementTree as ElementTree
import zipfile

from window_descriptions import form_text, load_forms

CONTENT_PACKAGING = "http://www.imsproject.org/xsd/imscp_rootv1p1p2"
ADL_CONTENT_PACKAGING = "http://www.adlnet.org/xsd/adlcp_rootv1p2"
LAUNCH_FILE = "lab5.html"
MANIFEST = "imsmanifest.xml"
# The zip format's earliest date.
FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the repository")
    parser.add_argument("--page", required=True, type=pathlib.Path, help="the single-file page")
    parser.add_argument("--output", required=True, type=pathlib.Path, help="the zip to write")
    return parser.parse_args()


def manifest(title, files):
    """The manifest: one organization of one item, whose SCO holds the files."""
    ElementTree.register_namespace("", CONTENT_PACKAGING)
    ElementTree.register_namespace("adlcp", ADL_CONTENT_PACKAGING)

    def element(parent, name, text=None, **attributes):
        node = ElementTree.SubElement(parent, "{%s}%s" % (CONTENT_PACKAGING, name), attributes)
        node.text = text
        return node

    root = ElementTree.Element("{%s}manifest" % CONTENT_PACKAGING, identifier="lab5",
                               version="1.0")
    metadata = element(root, "metadata")
    element(metadata, "schema", "ADL SCORM")
    element(metadata, "schemaversion", "1.2")
    organizations = element(root, "organizations", default="lab5-organization")
    organization = element(organizations, "organization", identifier="lab5-organization")
    element(organization, "title", title)
    item = element(organization, "item", identifier="lab5-item", identifierref="lab5-sco")
    element(item, "title", title)
    resources = element(root, "resources")
    resource = element(resources, "resource", identifier="lab5-sco", type="webcontent",
                       href=LAUNCH_FILE, **{"{%s}scormtype" % ADL_CONTENT_PACKAGING: "sco"})
    for name in files:
        element(resource, "file", href=name)
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"


def add_file(package, name, data):
    info = zipfile.ZipInfo(name, FIXED_DATE)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    package.writestr(info, data)


def main():
    args = parse_arguments()
    title = form_text(load_forms(args.source / "forms"), "Form2.windowTitle")
    files = {LAUNCH_FILE: args.page.read_bytes()}
    partial = args.output.with_name(args.output.name + ".part")
    with zipfile.ZipFile(partial, "w") as package:
        add_file(package, MANIFEST, manifest(title, files))
        for name, data in files.items():
            add_file(package, name, data)
    partial.replace(args.output)


if __name__ == "__main__":
    main()
