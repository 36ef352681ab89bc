#!/usr/bin/env python3
"""Prints the page after a press to a PDF file with WebKit's own printing.

WebKit's WebDriver cannot print, so the print tests open the page in a
WebKitGTK view of their own, type the entry, press the button and print to a
file on A4, backgrounds included, as Safari's "Print" does. The key page is
printed once it shows its keys.

Usage: webkit_print.py [--no-backgrounds] URL ENTRY OUTPUT.pdf     (needs a display: Xvfb)
       webkit_print.py [--no-backgrounds] --key-page URL OUTPUT.pdf

--no-backgrounds prints as browsers do by default, without backgrounds.
"""
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

Press = """document.getElementById("Form1-Edit1").value = %s;
document.getElementById("Form1-Button1").click();"""
PressDone = 'document.getElementById("Form1").hidden || document.getElementById("ErrorBox").open'
KeysShown = 'document.getElementById("key-tables").getAttribute("aria-busy") === "false"'


def main():
    arguments = sys.argv[1:]
    backgrounds = arguments[0] != "--no-backgrounds"
    if not backgrounds:
        arguments = arguments[1:]
    if arguments[0] == "--key-page":
        (url, output), entry, done = arguments[1:], None, KeysShown
    else:
        (url, entry, output), done = arguments, PressDone
    view = WebKit2.WebView()
    view.get_settings().set_print_backgrounds(backgrounds)
    window = Gtk.OffscreenWindow()
    window.set_default_size(1280, 1024)
    window.add(view)
    window.show_all()
    failure = []

    def Fail(message):
        failure.append(message)
        Gtk.main_quit()

    def Print():
        settings = Gtk.PrintSettings()
        settings.set_printer("Print to File")
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf")
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_URI, GLib.filename_to_uri(output))
        setup = Gtk.PageSetup()
        setup.set_paper_size(Gtk.PaperSize.new(Gtk.PAPER_NAME_A4))
        operation = WebKit2.PrintOperation.new(view)
        operation.set_print_settings(settings)
        operation.set_page_setup(setup)
        operation.connect("finished", lambda *_: Gtk.main_quit())
        operation.connect("failed", lambda _, error: Fail(error.message))
        operation.print_()

    def Poll():
        view.evaluate_javascript(done, -1, None, None, None, Polled)
        return False

    def Polled(view, result):
        value = view.evaluate_javascript_finish(result)
        if value.to_boolean():
            Print()
        else:
            GLib.timeout_add(100, Poll)

    def Loaded(view, event):
        if event == WebKit2.LoadEvent.FINISHED and entry is None:
            Poll()
        elif event == WebKit2.LoadEvent.FINISHED:
            view.evaluate_javascript(Press % json.dumps(entry), -1, None, None, None,
                                     lambda *_: Poll())

    view.connect("load-changed", Loaded)
    view.connect("load-failed",
                 lambda _view, _event, uri, error: Fail("%s: %s" % (uri, error.message)))
    GLib.timeout_add_seconds(120, lambda: Fail("timed out"))
    view.load_uri(url)
    Gtk.main()
    if failure:
        sys.exit("webkit_print: " + failure[0])


if __name__ == "__main__":
    main()
