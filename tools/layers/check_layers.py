#!/usr/bin/env python3
"""Refuses an include that runs up the layers.

The build already refuses one from any file it compiles: each layer's code
sees only the headers of its own layer and the ones it is linked against.
A header that no source of its own layer includes is compiled only from
above, where every lower header is visible, so this check reads every
header and source against the same rule, from the layer table the build
writes (one line a layer, lowest first: "name|linked-against|paths", the
paths comma-separated folders or extensionless files under src/).

  tools/layers/check_layers.py SRC_DIR LAYERS_FILE
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(layers_file):
    paths, below = {}, {}
    for line in layers_file.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        name, linked, folders = line.split("|")
        paths[name] = folders.split(",")
        below[name] = linked or None
    return paths, below


def visible_layers(name, below):
    seen = set()
    while name:
        seen.add(name)
        name = below[name]
    return seen


def layer_of(relative, paths):
    """The layer of the longest path that holds the file, or None."""
    best = None
    for name, folders in paths.items():
        for folder in folders:
            inside = relative.startswith(folder + "/") or relative.startswith(folder + ".")
            if inside and (best is None or len(folder) > len(best[1])):
                best = (name, folder)
    return best[0] if best else None


def upward_includes(src, paths, below):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = layer_of(relative, paths)
        if own is None:
            continue
        visible = visible_layers(own, below)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            target = layer_of(match.group(1), paths) if match else None
            if target and target not in visible:
                found.append(f"{relative}:{number}: {own} includes {match.group(1)} of {target}")
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    paths, below = read_layers(pathlib.Path(sys.argv[2]))
    found = upward_includes(pathlib.Path(sys.argv[1]), paths, below)
    for entry in found:
        print(f"upward include (call through an interface the upper layer installs): {entry}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
