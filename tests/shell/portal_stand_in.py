#!/usr/bin/python3
"""A stand-in for the desktop portal's colour picker, for tests on a private session bus.

It owns org.freedesktop.portal.Desktop and answers PickColor as the test scripts it, through the
control interface org.kromvi.PortalStandIn on the portal's own object:

  Script(s answer, ad color, u version)  answer "0" (the colour), "1", "2" or "never"; the
                                         version the Screenshot interface reports
  Calls() -> u                           PickColor calls since the last Script
  LastRequest() -> (ss)                  the parent window and handle_token of the last call

A real portal answers long after the call returns; this one answers before the call's own reply,
so a client that listens only after the call returns misses the answer.
"""

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.portal.Screenshot"
REQUEST = "org.freedesktop.portal.Request"
CONTROL = "org.kromvi.PortalStandIn"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, code, results):
        pass


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PORTAL_PATH)
        self.bus = bus
        self.answer = "0"
        self.color = [0.0, 0.0, 0.0]
        self.version = 2
        self.calls = 0
        self.last = ("", "")

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss",
                         out_signature="v")
    def Get(self, interface, name):
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(self.version, variant_level=1)
        raise dbus.exceptions.DBusException(
            "no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def PickColor(self, parent_window, options, sender):
        self.calls += 1
        token = str(options.get("handle_token", "stand_in_%d" % self.calls))
        self.last = (str(parent_window), token)
        path = "%s/request/%s/%s" % (PORTAL_PATH, sender[1:].replace(".", "_"), token)
        if self.answer != "never":
            request = Request(self.bus, path)
            results = {}
            if self.answer == "0":
                results["color"] = dbus.Struct(self.color, signature="ddd", variant_level=1)
            request.Response(dbus.UInt32(int(self.answer)),
                             dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
        return dbus.ObjectPath(path)

    @dbus.service.method(CONTROL, in_signature="sadu", out_signature="")
    def Script(self, answer, color, version):
        self.answer = str(answer)
        self.color = [float(c) for c in color]
        self.version = int(version)
        self.calls = 0

    @dbus.service.method(CONTROL, in_signature="", out_signature="u")
    def Calls(self):
        return self.calls

    @dbus.service.method(CONTROL, in_signature="", out_signature="(ss)")
    def LastRequest(self):
        return self.last


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus)
    name = dbus.service.BusName(PORTAL, bus)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
