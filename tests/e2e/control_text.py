#!/usr/bin/python3
"""Prints the text of a control of the main window as a screen reader reads it through AT-SPI,
without touching the control or the clipboard (which the autocopy may write at any moment).

   control_text.py NAME          NAME: the control's accessible name, e.g. "Name of colour mark 2"
                                 (the program must be running on the same session bus)
"""
import sys

import pyatspi

from edit_menu_items import main_window


def find_named(node, name):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.name == name:
            return child
        found = find_named(child, name)
        if found is not None:
            return found
    return None


def main(name):
    window = main_window()
    if window is None:
        print("the main window never appeared on the accessibility bus", file=sys.stderr)
        return 1
    control = find_named(window, name)
    if control is None:
        print(f"no control named '{name}'", file=sys.stderr)
        return 1
    print(control.queryText().getText(0, -1))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
