#!/usr/bin/python3
"""Reads the running lab5 through the desktop accessibility bus (AT-SPI), as
a screen reader does, and prints what it finds.

  screen_reader.py cells         the texts of the table's data columns, rows
                                 0 to 3, tab-separated, one row a line
  screen_reader.py row-headers   the row headers of rows 1 to 3, one a line
  screen_reader.py alert TITLE   the message of the error box titled TITLE
  screen_reader.py extents TITLE ROLE
                                 where the first control of role ROLE (as
                                 AT-SPI names it: "push button") in the
                                 window titled TITLE is on the screen:
                                 "x y width height"
  screen_reader.py describe TITLE NAME
                                 the role (as AT-SPI names it) and the
                                 states of the control named NAME in
                                 the window titled TITLE, one a line
  screen_reader.py cell-states ROW COLUMN
                                 the states of the table's cell at ROW,
                                 COLUMN (from 0), on one line

Waits up to E2E_TIMEOUT seconds for each thing to appear. Runs with Debian's
own Python, where python3-pyatspi lives.
"""
import os
import sys
import time

import pyatspi

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "30"))
PROGRAM = "lab5"
LAB_WORK_TITLE = "ЛАБОРАТОРНАЯ РАБОТА № 5"
TABLE_NAME = "Таблица измерений"
ROWS = range(0, 4)
DATA_COLUMNS = range(1, 6)
LABELLED_ROWS = range(1, 4)


def wait_for(what, find):
    """Calls find until it returns something; the bus answers with errors
    while the program is still registering its objects."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = find()
        except Exception:
            found = None
        if found is not None:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: timed out waiting for {what}")
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def top_level(title, role=None):
    app = application()
    if app is None:
        return None
    for window in app:
        if window.name == title and (role is None or window.getRole() == role):
            return window
    return None


def measurement_table():
    window = wait_for(f'the window "{LAB_WORK_TITLE}"', lambda: top_level(LAB_WORK_TITLE))
    table = wait_for(
        f'the table "{TABLE_NAME}"',
        lambda: pyatspi.findDescendant(
            window, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == TABLE_NAME
        ),
    )
    return table


def filled(table):
    # Names read before the press may be cached; the bus has the current ones.
    table.clearCache()
    cells = table.queryTable()
    return cells if cells.getAccessibleAt(1, 1).name else None


def print_cells():
    table = measurement_table()
    cells = wait_for("the table to be filled", lambda: filled(table))
    for row in ROWS:
        print("\t".join(cells.getAccessibleAt(row, column).name for column in DATA_COLUMNS))


def print_row_headers():
    cells = measurement_table().queryTable()
    for row in LABELLED_ROWS:
        print(cells.getRowHeader(row).name)


def states(accessible):
    # The bus has the current states, not those read before.
    accessible.clearCache()
    return " ".join(sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()))


def print_cell_states(row, column):
    print(states(measurement_table().queryTable().getAccessibleAt(row, column)))


def print_alert(title):
    alert = wait_for(f'the error box "{title}"', lambda: top_level(title, pyatspi.ROLE_ALERT))
    message = wait_for(
        "the error box's message",
        lambda: pyatspi.findDescendant(
            alert, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name),
    )
    print(message.name)


def print_extents(title, role):
    window = wait_for(f'the window "{title}"', lambda: top_level(title))
    control = wait_for(
        f'a control of role "{role}"',
        lambda: pyatspi.findDescendant(window, lambda a: a.getRoleName() == role),
    )
    box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x, box.y, box.width, box.height)


def print_description(title, name):
    window = wait_for(f'the window "{title}"', lambda: top_level(title))
    control = wait_for(
        f'the control "{name}"', lambda: pyatspi.findDescendant(window, lambda a: a.name == name))
    print(control.getRoleName())
    print(states(control))


def main(arguments):
    if arguments == ["cells"]:
        print_cells()
    elif arguments == ["row-headers"]:
        print_row_headers()
    elif len(arguments) == 2 and arguments[0] == "alert":
        print_alert(arguments[1])
    elif len(arguments) == 3 and arguments[0] == "describe":
        print_description(arguments[1], arguments[2])
    elif len(arguments) == 3 and arguments[0] == "cell-states":
        print_cell_states(int(arguments[1]), int(arguments[2]))
    elif len(arguments) == 3 and arguments[0] == "extents":
        print_extents(arguments[1], arguments[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
