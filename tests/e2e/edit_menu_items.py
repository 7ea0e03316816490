#!/usr/bin/python3
"""Prints the first two items of the main window's Edit menu as a screen reader reads them through
AT-SPI: one line each, the caption (without its "&"), "|", and "enabled" or "disabled".

   edit_menu_items.py            (the program must be running on the same session bus)
"""
import sys
import time

import pyatspi


def main_window():
    deadline = time.time() + 30
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name.startswith("Kromvi - "):
                    return window
        time.sleep(0.2)
    return None


def find(node, role, name):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def main():
    window = main_window()
    if window is None:
        print("the main window never appeared on the accessibility bus")
        return 1
    edit = find(window, pyatspi.ROLE_MENU_ITEM, "Edit") or find(window, pyatspi.ROLE_MENU, "Edit")
    if edit is None:
        print("no Edit menu")
        return 1
    menu = edit.getChildAtIndex(0) if edit.getRole() == pyatspi.ROLE_MENU_ITEM else edit
    for i in range(2):
        item = menu.getChildAtIndex(i)
        state = "enabled" if item.getState().contains(pyatspi.STATE_ENABLED) else "disabled"
        print(f"{item.name}|{state}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
