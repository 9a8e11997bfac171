#!/usr/bin/env python3
"""Checks that includes run one way through the layers listed in the top CMakeLists.txt.

A file under src/<layer>/ or tests/<layer>/ may include its own layer and the layers before it in
QVC_LAYERS; siblings written "a|b|c" may not include one another. A file outside a ui/ folder (an
engine, or a test of one) may not include a file inside one. src/app and tests/ui sit above every
layer. The hand-written fakes (tests/fakes) belong to no layer: a file that includes a fake is
checked against everything the fake includes.

Usage: check_layers.py [ROOT]   (ROOT defaults to the folder above this script)
Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp')
TOP = 'app'  # src/app and tests/ui: above every layer


def read_layers(root):
    """The layer list of the top CMakeLists.txt: a list of sets of sibling subsystems."""
    with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
        match = re.search(r'set\(QVC_LAYERS\s+([^)]*)\)', f.read())
    if not match:
        raise SystemExit('CMakeLists.txt sets no QVC_LAYERS')
    return [set(token.split('|')) for token in match.group(1).split()]


class Layers:
    def __init__(self, root):
        self.root = root
        self.rank = {}
        for index, siblings in enumerate(read_layers(root)):
            for name in siblings:
                self.rank[name] = index
        self.rank[TOP] = len(self.rank) + 1

    def owner(self, rel):
        """The layer a file belongs to, None for a fake or a file outside the layers."""
        parts = rel.split('/')
        if len(parts) < 3 or parts[0] not in ('src', 'tests'):
            return None
        if parts[0] == 'tests' and parts[1] == 'ui':
            return TOP
        return parts[1] if parts[1] in self.rank else None

    @staticmethod
    def is_ui(rel):
        return 'ui' in rel.split('/')[2:-1]

    def allowed(self, layer, target):
        return layer == target or self.rank[target] < self.rank[layer]


def source_files(root):
    for top in ('src', 'tests'):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


class IncludeGraph:
    """The project files each file includes, resolved the way the compiler finds them: beside
    the file first, then under src/, then under tests/. Names found nowhere (Qt, the standard
    library, generated files) are left out."""

    def __init__(self, root):
        self.root = root
        self.cache = {}

    def includes(self, rel):
        if rel not in self.cache:
            with open(os.path.join(self.root, rel), encoding='utf-8', errors='replace') as f:
                names = INCLUDE.findall(f.read())
            found = []
            for name in names:
                for base in (os.path.dirname(rel), 'src', 'tests'):
                    candidate = os.path.normpath(os.path.join(base, name)).replace(os.sep, '/')
                    if os.path.isfile(os.path.join(self.root, candidate)):
                        found.append(candidate)
                        break
            self.cache[rel] = found
        return self.cache[rel]


def check(root):
    """Every fault found under root, as printable lines."""
    layers = Layers(root)
    graph = IncludeGraph(root)
    faults = []
    for rel in source_files(root):
        parts = rel.split('/')
        if parts[0] == 'src' and len(parts) > 2 and parts[1] not in layers.rank:
            faults.append(f'{rel}: src/{parts[1]} is in no layer of QVC_LAYERS')
            continue
        layer = layers.owner(rel)
        if layer is None:
            continue
        # Walk through layer-less files (the fakes); a file with a layer is checked on its own.
        stack = [(target, [target]) for target in graph.includes(rel)]
        seen = set()
        while stack:
            target, chain = stack.pop()
            if target in seen:
                continue
            seen.add(target)
            target_layer = layers.owner(target)
            if target_layer is None:
                stack.extend((t, chain + [t]) for t in graph.includes(target))
                continue
            via = ' -> '.join(chain)
            if not layers.allowed(layer, target_layer):
                how = 'a sibling of' if layers.rank[target_layer] == layers.rank[layer] \
                    else 'above'
                faults.append(f'{rel}: includes {via}: {target_layer} is {how} {layer}')
            elif layer != TOP and not layers.is_ui(rel) and layers.is_ui(target):
                faults.append(f'{rel}: includes {via}: a window file, outside the core')
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) against the layer order; see QVC_LAYERS in CMakeLists.txt')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
