#!/usr/bin/env python3
"""Checks the shape of the source tree and exits non-zero when it is broken.

1. Layers: a folder of src/ includes only folders of a lower layer or its own
   (modes/<mode> folders form one layer and must not form a cycle among themselves).
   app/ is the composition root and nothing includes it; qltool/ is a front end
   over the core and nothing includes it either.
2. The core: a file that is not UI by its name includes no UI file of the project
   and no Qt header outside Qt Core, in any spelling (<QWidget>, <QtWidgets/QWidget>,
   <qwidget.h>, "QtGui/qpainter.h").

Usage: check_layers.py SRC_DIR QTCORE_INCLUDE_DIR | --self-test QTCORE_INCLUDE_DIR
"""

import os
import re
import sys

LAYERS = ["base", "keyboard", "lang", "engine", "accounts", "extras", "mainwin", "modes", "net"]
FRONT_ENDS = ["app", "qltool"]
UI_NAME = re.compile(r"_(window|dialog|widget|chart|view|player|ui)\.(cpp|h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_NAME = re.compile(r"^(Qt[A-Za-z]*/)?(Q[A-Za-z0-9_]*|q[a-z0-9_]*\.h)$")


def folder_of(rel):
    """The unit of layering: a top folder, or modes/<mode>."""
    parts = rel.split("/")
    if parts[0] == "modes" and len(parts) > 2:
        return "modes/" + parts[1]
    return parts[0]


def layer_of(folder):
    top = folder.split("/")[0]
    if top in LAYERS:
        return LAYERS.index(top)
    if top in FRONT_ENDS:
        return len(LAYERS)
    return None


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def is_qt_core_header(name, qtcore_dir):
    module, _, header = name.rpartition("/")
    if module:
        return module == "QtCore"
    return os.path.exists(os.path.join(qtcore_dir, header))


def check(src, qtcore_dir):
    problems = []
    edges = {}
    for root, _, files in os.walk(src):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            if "/" not in rel:
                continue
            here = folder_of(rel)
            here_layer = layer_of(here)
            if here_layer is None:
                problems.append(f"{rel}: folder '{here}' is in no layer")
                continue
            core = not UI_NAME.search(f) and here.split("/")[0] != "app"
            with open(path, encoding="utf-8", errors="replace") as fh:
                text = strip_comments(fh.read())
            for kind, name in INCLUDE.findall(text):
                target = os.path.join(src, name)
                if kind == '"' and os.path.exists(target):
                    there = folder_of(name)
                    there_layer = layer_of(there)
                    if core and UI_NAME.search(name):
                        problems.append(f"{rel}: a core file includes the UI file {name}")
                    if there == here:
                        continue
                    edges.setdefault(here, set()).add(there)
                    if there.split("/")[0] in FRONT_ENDS:
                        problems.append(f"{rel}: includes {name}, but nothing includes {there}/")
                    elif there_layer is not None and there_layer > here_layer:
                        problems.append(f"{rel}: {here} includes {name} of the higher layer {there}")
                    continue
                if core and QT_NAME.match(name) and not is_qt_core_header(name, qtcore_dir):
                    problems.append(f"{rel}: a core file includes the Qt header <{name}> outside Qt Core")
    problems.extend(find_cycles(edges))
    return problems


def find_cycles(edges):
    problems = []
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                cycle = stack[stack.index(nxt):] + [nxt]
                problems.append("folder cycle: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node)
    return problems


def self_test(qtcore_dir):
    """The checker itself: a small tree with each fault must report each one."""
    import tempfile

    files = {
        "base/clock.h": '#include <QObject>\n#include <QtCore/QTimer>\n',
        "base/bad.h": '#include "engine/session.h"\n',
        "engine/session.h": '#include "base/clock.h"\n#include <QtWidgets/QWidget>\n#include <qpainter.h>\n',
        "engine/fine_widget.h": '#include <QWidget>\n',
        "engine/uses_it.cpp": '#include "engine/fine_widget.h"\n// #include <QLabel> in a comment\n',
        "modes/a/a.h": '#include "modes/b/b.h"\n',
        "modes/b/b.h": '#include "modes/a/a.h"\n',
        "app/main.cpp": '#include "engine/fine_widget.h"\n',
        "lang/root_user.h": '#include "app/main.cpp"\n',
    }
    expected = [
        "base/bad.h: base includes engine/session.h of the higher layer engine",
        "engine/session.h: a core file includes the Qt header <QtWidgets/QWidget> outside Qt Core",
        "engine/session.h: a core file includes the Qt header <qpainter.h> outside Qt Core",
        "engine/uses_it.cpp: a core file includes the UI file engine/fine_widget.h",
        "lang/root_user.h: includes app/main.cpp, but nothing includes app/",
        "folder cycle: engine -> base -> engine",
        "folder cycle: modes/a -> modes/b -> modes/a",
    ]
    with tempfile.TemporaryDirectory() as tmp:
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(tmp, rel)), exist_ok=True)
            with open(os.path.join(tmp, rel), "w") as fh:
                fh.write(text)
        found = check(tmp, qtcore_dir)
    missing = [e for e in expected if e not in found]
    extra = [f for f in found if f not in expected]
    for m in missing:
        print("not reported: " + m)
    for e in extra:
        print("reported wrongly: " + e)
    return 1 if missing or extra else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--self-test":
        return self_test(sys.argv[2])
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(sys.argv[1], sys.argv[2])
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) in the shape of the source tree", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
