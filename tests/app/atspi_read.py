#!/usr/bin/python3
"""Reads named controls of one application over the accessibility bus, as a
screen reader such as Orca reads them: the name, the role, and the value the
control shows without being opened.

Usage: atspi_read.py APPLICATION NAME...
Prints one JSON object: for each name found, {"role", "interfaces", "value"}.
"""
import json
import sys
import time

import pyatspi

SEARCH_SECONDS = 20


def find_application(name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == name:
            return application
    return None


def collect(node, wanted, found):
    try:
        name = node.name
        role = node.getRole()
    except Exception:  # the control went away while being read
        return
    if name in wanted:
        found[name] = node
    # The entries of a list are not looked into: their names are no controls.
    if role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_MENU):
        return
    for child in node:
        if child is not None:
            collect(child, wanted, found)


def selected_entry(node):
    """The name of an entry marked selected in the control's own list."""
    for child in node:
        for entry in child or []:
            if entry is not None and entry.getState().contains(pyatspi.STATE_SELECTED):
                return entry.name
    return None


def shown_value(node, interfaces):
    # What Orca says as a list's value: its text, its value, or its selected entry.
    if "Text" in interfaces:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    if "Value" in interfaces:
        return str(node.queryValue().currentValue)
    return selected_entry(node)


def main():
    application_name, wanted = sys.argv[1], set(sys.argv[2:])
    found = {}
    deadline = time.monotonic() + SEARCH_SECONDS
    while time.monotonic() < deadline:
        application = find_application(application_name)
        if application is not None:
            collect(application, wanted, found)
            if wanted <= found.keys():
                break
        time.sleep(0.1)
    result = {}
    for name, node in found.items():
        interfaces = sorted(pyatspi.listInterfaces(node))
        result[name] = {"role": node.getRoleName(), "interfaces": interfaces, "value": shown_value(node, interfaces)}
    print(json.dumps(result))


if __name__ == "__main__":
    main()
