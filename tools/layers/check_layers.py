#!/usr/bin/env python3
"""Refuses an include that runs up the layers, and a header path two layers share.

Each layer is one folder under src/, and its code includes from the folders
of its own layer and the ones below it, in the order of the chain. The build
already refuses an upward include from any file it compiles; a header that
no source of its own layer includes is compiled only from above, where every
lower folder is visible, so this check reads every header and source against
the same rule, from the layer table the build writes (one line a layer,
lowest first: "folder|linked-against"). Two layers holding the same header
path would let the nearer one hide the other, so that is refused too.

  tools/layers/check_layers.py SRC_DIR LAYERS_FILE
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(layers_file):
    below = {}
    for line in layers_file.read_text(encoding="utf-8").splitlines():
        if line.strip():
            name, linked = line.split("|")
            below[name] = linked or None
    return below


def chain(name, below):
    """The layer and those below it, nearest first: the include search order."""
    order = []
    while name:
        order.append(name)
        name = below[name]
    return order


def resolve(include, own_dir, roots):
    """The layer whose folder holds `include` as a quoted include finds it, or None."""
    if (own_dir / include).is_file():
        return "own"
    for name, folder in roots:
        if (folder / include).is_file():
            return name
    return None


def check(src, below):
    found = []
    everywhere = [(name, src / name) for name in below]
    owners = {}
    for name in below:
        for path in sorted((src / name).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(src / name).as_posix()
            if path.suffix == ".h":
                owners.setdefault(relative, []).append(name)
            visible = [(layer, src / layer) for layer in chain(name, below)]
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
                match = INCLUDE.match(line)
                if not match or resolve(match.group(1), path.parent, visible):
                    continue
                target = resolve(match.group(1), path.parent, everywhere)
                if target:
                    found.append(f"upward include (call through an interface the upper layer installs): "
                                 f"{name}/{relative}:{number}: {name} includes {match.group(1)} of {target}")
    for relative, layers in sorted(owners.items()):
        if len(layers) > 1:
            found.append(f"header path in two layers (the nearer hides the other): {relative} in {', '.join(layers)}")
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = check(pathlib.Path(sys.argv[1]), read_layers(pathlib.Path(sys.argv[2])))
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
