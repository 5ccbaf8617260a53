"""The program's windows as a screen reader reaches them, through the accessibility bus.

screen_reader.py list: one line per object of the program, "role<TAB>name", indented by depth.
screen_reader.py press NAME: the default action of the program's push button of that name.
"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"


def accessibility_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def objects(bus, name, path, depth=0):
    """(depth, role, name, object) for the object and all below it."""
    node = bus.get_object(name, path, introspect=False)
    role = str(node.GetRoleName(dbus_interface=ACCESSIBLE))
    label = str(node.Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties"))
    yield depth, role, label, node
    for child_name, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
        yield from objects(bus, str(child_name), str(child_path), depth + 1)


def program(bus):
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)
    for name, path in registry.GetChildren(dbus_interface=ACCESSIBLE):
        application = list(objects(bus, str(name), str(path)))
        if application[0][2] == "chomper-valdoro":
            return application
    sys.exit("chomper-valdoro is not among the applications a screen reader sees")


def main():
    bus = accessibility_bus()
    if sys.argv[1] == "list":
        for depth, role, label, _ in program(bus):
            print("  " * depth + role + "\t" + label.encode("unicode_escape").decode())
    elif sys.argv[1] == "press":
        buttons = [node for _, role, label, node in program(bus) if role == "push button" and label == sys.argv[2]]
        if len(buttons) != 1:
            sys.exit(f"{len(buttons)} push buttons named {sys.argv[2]!r}")
        buttons[0].DoAction(0, dbus_interface="org.a11y.atspi.Action")


main()
