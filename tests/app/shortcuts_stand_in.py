#!/usr/bin/python3
"""A stand-in for the desktop portal's GlobalShortcuts, for tests on a private session bus.

It owns org.freedesktop.portal.Desktop and answers CreateSession, ListShortcuts and BindShortcuts
as the test scripts it, through the control interface org.kromvi.ShortcutsStandIn:

  Script(s how, as bound)   how: "ok", "error" (an error reply to CreateSession), "refuse" (the
                            session's Response with code 2), "nointerface" (no such interface);
                            bound: the ids the session already has
  Calls() -> as             the methods called since the last Script, in order
  LastBind() -> (sss)       the id, description and preferred trigger of the last bind
  Press(s id, b ours)       sends Activated for `id`, on the client's session (ours) or another
The answers come before the calls' own replies, as a real portal's may.
"""

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
REQUEST = "org.freedesktop.portal.Request"
CONTROL = "org.kromvi.ShortcutsStandIn"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, code, results):
        pass


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PORTAL_PATH)
        self.bus = bus
        self.how = "ok"
        self.bound = []
        self.calls = []
        self.last_bind = ("", "", "")
        self.session = ""

    def answer(self, sender, options, code, results):
        token = str(options.get("handle_token", "t%d" % len(self.calls)))
        path = "%s/request/%s/%s" % (PORTAL_PATH, sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)
        request.Response(dbus.UInt32(code), dbus.Dictionary(results, signature="sv"))
        request.remove_from_connection()
        return dbus.ObjectPath(path)

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender):
        self.calls.append("CreateSession")
        if self.how == "error":
            raise dbus.exceptions.DBusException(
                "not allowed", name="org.freedesktop.DBus.Error.AccessDenied")
        if self.how == "nointerface":
            raise dbus.exceptions.DBusException(
                "No such interface", name="org.freedesktop.DBus.Error.UnknownMethod")
        self.session = "%s/session/%s/%s" % (PORTAL_PATH, sender[1:].replace(".", "_"),
                                             options.get("session_handle_token", "s"))
        if self.how == "refuse":
            return self.answer(sender, options, 2, {})
        return self.answer(sender, options, 0, {"session_handle": dbus.String(self.session)})

    @dbus.service.method(SHORTCUTS, in_signature="oa{sv}", out_signature="o",
                         sender_keyword="sender")
    def ListShortcuts(self, session, options, sender):
        self.calls.append("ListShortcuts")
        shortcuts = dbus.Array([dbus.Struct((i, dbus.Dictionary({"description": "x"},
                                                                  signature="sv")),
                                            signature="sa{sv}") for i in self.bound],
                               signature="(sa{sv})")
        return self.answer(sender, options, 0, {"shortcuts": shortcuts})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
        self.calls.append("BindShortcuts")
        if len(shortcuts) == 1:
            sid, props = shortcuts[0]
            self.last_bind = (str(sid), str(props.get("description", "")),
                              str(props.get("preferred_trigger", "")))
            self.bound.append(str(sid))
        return self.answer(sender, options, 0, {"shortcuts": shortcuts})

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.method(CONTROL, in_signature="sas", out_signature="")
    def Script(self, how, bound):
        self.how = str(how)
        self.bound = [str(b) for b in bound]
        self.calls = []
        self.last_bind = ("", "", "")

    @dbus.service.method(CONTROL, in_signature="", out_signature="as")
    def Calls(self):
        return dbus.Array(self.calls, signature="s")

    @dbus.service.method(CONTROL, in_signature="", out_signature="sss")
    def LastBind(self):
        return self.last_bind

    @dbus.service.method(CONTROL, in_signature="sb", out_signature="")
    def Press(self, shortcut_id, ours):
        session = self.session if ours else PORTAL_PATH + "/session/other/s"
        self.Activated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(1),
                       dbus.Dictionary({"activation_token": "tok"}, signature="sv"))


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(PORTAL, bus)
    Portal(bus)
    GLib.MainLoop().run()
    del name


if __name__ == "__main__":
    main()
