#!/usr/bin/env python3
"""The layer checker catches each kind of upward include planted in a small tree, and passes the
same tree without it."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'check_layers.py')
sys.path.insert(0, os.path.dirname(SCRIPT))
import check_layers  # noqa: E402

LAYERS = 'set(QVC_LAYERS platform common editor controls run|tools|effects shell)\n'

# A tree that keeps the order: every include runs down, through a fake or beside the file.
CLEAN = {
    'src/platform/Clock.h': '',
    'src/common/AppSettings.h': '#include "platform/Clock.h"\n',
    'src/editor/EditorBox.cpp': '#include "common/AppSettings.h"\n#include <QString>\n',
    'src/editor/ui/EditorWindow.h': '#include "editor/EditorBox.h"\n',
    'src/editor/EditorBox.h': '#include "Local.h"\n',
    'src/editor/Local.h': '',
    'src/run/Run.h': '#include "editor/EditorBox.h"\n',
    'src/effects/Health.h': '#include "common/AppSettings.h"\n',
    'src/shell/Menus.cpp': '#include "run/Run.h"\n#include "effects/Health.h"\n',
    'src/shell/ui/Main.cpp': '#include "editor/ui/EditorWindow.h"\n',
    'src/app/main.cpp': '#include "shell/ui/Main.cpp"\n',
    'src/assets/help/general.txt': '#include "shell/Menus.cpp"\n',
    'tests/fakes/FakeRun.h': '#include "run/Run.h"\n',
    'tests/run/RunTest.cpp': '#include "fakes/FakeRun.h"\n',
    'tests/ui/main.cpp': '#include "shell/ui/Main.cpp"\n',
}

# Each planted fault: the file it goes in, its text, and what the report must name.
FAULTS = [
    ('editor includes shell', 'src/editor/Bad.cpp', '#include "shell/Menus.cpp"\n',
     'shell is above editor'),
    ('a sibling includes a sibling', 'src/run/Bad.h', '#include "effects/Health.h"\n',
     'effects is a sibling of run'),
    ('a path that climbs out of its folder', 'src/common/Bad.h', '#include "../editor/Local.h"\n',
     'editor is above common'),
    ('a test reaches up through a fake', 'tests/editor/BadTest.cpp', '#include "fakes/FakeRun.h"\n',
     'fakes/FakeRun.h -> src/run/Run.h: run is above editor'),
    ('an engine includes a window', 'src/editor/Bad.cpp', '#include "editor/ui/EditorWindow.h"\n',
     'a window file, outside the core'),
    ('a core test includes a window', 'tests/editor/BadTest.cpp',
     '#include "editor/ui/EditorWindow.h"\n', 'a window file, outside the core'),
    ('a folder in no layer', 'src/gadgets/Gadget.cpp', '#include "common/AppSettings.h"\n',
     'src/gadgets is in no layer'),
]


def make_tree(root, files):
    with open(os.path.join(root, 'CMakeLists.txt'), 'w') as f:
        f.write(LAYERS)
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_in_order_passes(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, CLEAN)
            self.assertEqual(check_layers.check(root), [])

    def test_each_planted_fault_is_caught_and_named(self):
        for name, rel, text, expected in FAULTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                make_tree(root, {**CLEAN, rel: text})
                faults = check_layers.check(root)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(rel + ':'), faults[0])
                self.assertIn(expected, faults[0])

    def test_the_command_fails_on_a_fault_and_passes_without(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, CLEAN)
            run = lambda: subprocess.run([sys.executable, SCRIPT, root], capture_output=True,
                                         text=True)
            self.assertEqual(run().returncode, 0)
            make_tree(root, {'src/common/Bad.h': '#include "shell/Menus.cpp"\n'})
            result = run()
            self.assertEqual(result.returncode, 1)
            self.assertIn('src/common/Bad.h: includes src/shell/Menus.cpp', result.stdout)


if __name__ == '__main__':
    unittest.main()
