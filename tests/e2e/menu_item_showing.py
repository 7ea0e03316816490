#!/usr/bin/python3
"""Tells whether an item of the main window's menus is on the screen, as a screen reader sees it
through AT-SPI: exit status 0 when the item is showing (its menu is open), 1 when it is not.
For a platform where no window list can be asked from outside (native Wayland).

   menu_item_showing.py CAPTION  CAPTION without its "&", e.g. "Exit"
                                 (the program must be running on the same session bus)
"""
import sys

import pyatspi

from edit_menu_items import main_window


def showing_item(node, caption):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_MENU_ITEM and child.name == caption and \
                child.getState().contains(pyatspi.STATE_SHOWING):
            return True
        if showing_item(child, caption):
            return True
    return False


if __name__ == "__main__":
    window = main_window()
    sys.exit(0 if window is not None and showing_item(window, sys.argv[1]) else 1)
