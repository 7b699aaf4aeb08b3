#!/usr/bin/python3
# Looks on the AT-SPI bus for a showing accessible of one process with the
# given name and role, as a screen reader would find it. Exits 0 when found;
# otherwise prints what the process shows and exits 1.
#
# usage: find-accessible.py <process id> <name> <role name, e.g. "text">
import sys

import pyatspi


def walk(node):
    if node is None:
        return
    yield node
    # The page's own content, slow to walk, is the page's: nothing of the program's is inside it.
    if node.getRoleName() == "document web" or not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def main():
    pid, name, role = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    seen = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for node in walk(app):
            showing = node.getState().contains(pyatspi.STATE_SHOWING)
            if node.name == name and node.getRoleName() == role and showing:
                return 0
            seen.append(f"{node.name!r} ({node.getRoleName()}{'' if showing else ', hidden'})")
    print(f"no showing {role} {name!r}; process {pid} shows: " + ", ".join(seen) if seen
          else f"no application of process {pid} on the accessibility bus")
    return 1


sys.exit(main())
