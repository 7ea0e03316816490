#!/usr/bin/python3
"""Reads the main window as a screen reader does, through AT-SPI, and fails on any push button,
radio button, text, scroll bar or label that is shown without a name, and unless each mark's
property letters reach it as the description of their label.

   accessible_tree.py            (the program must be starting on the same session bus)
   accessible_tree.py --names TITLE
                                 prints the name of the window titled TITLE and of everything in
                                 it, one a line; fails when no such window is there
   accessible_tree.py --extents TITLE
                                 the same, each shown node a line "x y width height<TAB>name" in
                                 the desktop's coordinates, as the program reports them
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CHECKED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_LABEL,
}


def find_main_window(limit_seconds=30):
    deadline = time.time() + limit_seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name.startswith("Kromvi - "):
                    return window
        time.sleep(0.2)
    return None


def walk(node, path=""):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child, f"{path}/{child.getRoleName()}[{i}]"
        yield from walk(child, f"{path}/{child.getRoleName()}[{i}]")


def letters_change_is_announced(window):
    """Clicks the middle of the brightness bar, which gives mark 1 a colour without letters, and
    listens for the change of mark 1's letters."""
    bar = next(node for node, _ in walk(window) if node.name == "Brightness bar")
    extents = bar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    heard = []

    def on_change(event):
        if event.source is not None and event.source.name == "Properties of colour mark 1":
            heard.append(event.source.description)
            pyatspi.Registry.stop()

    def click():
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=False)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(
        on_change, "object:property-change:accessible-description")
    GLib.timeout_add(500, click)
    GLib.timeout_add(20000, give_up)
    pyatspi.Registry.start()
    if heard != [""]:
        print(f"FAIL: the change of mark 1's letters was announced as {heard}, not ['']")
        return False
    return True


def print_names(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                print(window.name)
                for node, _ in walk(window):
                    print(node.name)
                return 0
    return 1


def print_extents(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                for node, _ in [(window, "")] + list(walk(window)):
                    if not node.getState().contains(pyatspi.STATE_SHOWING):
                        continue
                    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    print(f"{e.x} {e.y} {e.width} {e.height}\t{node.name}")
                return 0
    return 1


def main():
    window = find_main_window()
    if window is None:
        print("FAIL: the main window never appeared on the accessibility bus")
        return 1
    unnamed, named = [], 0
    letters = {}
    for node, path in walk(window):
        if node.name.startswith("Properties of colour mark "):
            letters[node.name] = node.description
        if node.getRole() not in CHECKED_ROLES:
            continue
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if node.name.strip():
            named += 1
        else:
            unnamed.append(path)
    for path in unnamed:
        print(f"FAIL: no accessible name: {path}")
    if named == 0:
        print("FAIL: no named control found at all")
        return 1
    print(f"{named} controls named")
    # The six colours of the new palette are websafe, failsafe and named.
    expected = {f"Properties of colour mark {i}": "WFJ" for i in range(1, 7)}
    if letters != expected:
        print(f"FAIL: the property letters reach a screen reader as {letters}, not {expected}")
        return 1
    if unnamed or not letters_change_is_announced(window):
        return 1
    print("the change of mark 1's letters was announced")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--names":
        sys.exit(print_names(sys.argv[2]))
    if len(sys.argv) == 3 and sys.argv[1] == "--extents":
        sys.exit(print_extents(sys.argv[2]))
    sys.exit(main())
