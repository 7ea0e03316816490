#!/usr/bin/python3
"""A stand-in for the desktop portal's colour picker, for tests on a private session bus.

It owns org.freedesktop.portal.Desktop and answers PickColor as the test scripts it, through the
control interface org.kromvi.PortalStandIn on the portal's own object:

  Script(s answer, ad color, u version)  answer "0" (the colour), "1", "2", "never", "error" (an
                                         error reply to PickColor), "nocolor" (0 without a
                                         colour) or "badcolor" (0 with a colour of another
                                         type); the version the Screenshot interface reports
  ScriptVersion(s how)                   how the version query is answered: "ok" (the default
                                         after each Script), "silent" (never), "failed" (an
                                         error), "noproperty", "nointerface", "string" (a text)
  Calls() -> u                           PickColor calls since the last Script
  Closed() -> u                          requests closed by the client since the last Script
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
    def __init__(self, bus, path, portal):
        super().__init__(bus, path)
        self.portal = portal

    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, code, results):
        pass

    @dbus.service.method(REQUEST, in_signature="", out_signature="")
    def Close(self):
        self.portal.closed += 1
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PORTAL_PATH)
        self.bus = bus
        self.answer = "0"
        self.color = [0.0, 0.0, 0.0]
        self.version = 2
        self.version_how = "ok"
        self.calls = 0
        self.closed = 0
        self.last = ("", "")
        self.unanswered = []

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss",
                         out_signature="v", async_callbacks=("reply", "error"))
    def Get(self, interface, name, reply, error):
        how = self.version_how
        if how == "silent":
            self.unanswered.append((reply, error))  # kept, never called
        elif how == "failed":
            error(dbus.exceptions.DBusException(
                "the portal broke", name="org.freedesktop.DBus.Error.Failed"))
        elif how == "nointerface":
            error(dbus.exceptions.DBusException(
                "No such interface '%s'" % interface,
                name="org.freedesktop.DBus.Error.InvalidArgs"))
        elif how == "string":
            reply(dbus.String("two", variant_level=1))
        elif how == "ok" and interface == SCREENSHOT and name == "version":
            reply(dbus.UInt32(self.version, variant_level=1))
        else:
            error(dbus.exceptions.DBusException(
                "no such property", name="org.freedesktop.DBus.Error.UnknownProperty"))

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def PickColor(self, parent_window, options, sender):
        self.calls += 1
        token = str(options.get("handle_token", "stand_in_%d" % self.calls))
        self.last = (str(parent_window), token)
        path = "%s/request/%s/%s" % (PORTAL_PATH, sender[1:].replace(".", "_"), token)
        if self.answer == "error":
            raise dbus.exceptions.DBusException(
                "not allowed", name="org.freedesktop.DBus.Error.AccessDenied")
        request = Request(self.bus, path, self)
        if self.answer == "never":
            return dbus.ObjectPath(path)  # waits until the client closes it
        results = {}
        code = 0 if self.answer in ("nocolor", "badcolor") else int(self.answer)
        if self.answer == "0":
            results["color"] = dbus.Struct(self.color, signature="ddd", variant_level=1)
        elif self.answer == "badcolor":
            results["color"] = dbus.Struct(self.color[:2], signature="dd", variant_level=1)
        request.Response(dbus.UInt32(code), dbus.Dictionary(results, signature="sv"))
        request.remove_from_connection()
        return dbus.ObjectPath(path)

    @dbus.service.method(CONTROL, in_signature="sadu", out_signature="")
    def Script(self, answer, color, version):
        self.answer = str(answer)
        self.color = [float(c) for c in color]
        self.version = int(version)
        self.version_how = "ok"
        self.calls = 0
        self.closed = 0

    @dbus.service.method(CONTROL, in_signature="s", out_signature="")
    def ScriptVersion(self, how):
        self.version_how = str(how)

    @dbus.service.method(CONTROL, in_signature="", out_signature="u")
    def Closed(self):
        return self.closed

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
