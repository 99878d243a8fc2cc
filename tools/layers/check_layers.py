#!/usr/bin/env python3
"""Refuses an include that runs up the layers.

The layers, lowest first, are listed in LAYERS; a file may include its own
layer and the ones below. The includes that still run upward, until each is
turned into an interface the upper layer installs, are listed one a line in
upward-includes.txt beside this script ("from-file -> included-header"); a
new upward include fails the check, and so does a listed one that is gone
(so the list only ever shrinks).

  tools/layers/check_layers.py SRC_DIR
"""
import pathlib
import re
import sys

# (layer, folders under src/), lowest first. A file belongs to the layer of
# the longest folder that holds it (or whose name starts the file's). The table records and their JSON reader
# are plain data below the services; the rest of tables/ reads the table
# store of core/.
LAYERS = [
    ("engine", ["engine"]),
    ("sdl", ["engine/sdl"]),
    ("records", ["tables/records", "tables/json", "tables/TableError"]),
    ("core", ["core"]),
    ("tables", ["tables"]),
    ("cat-model", ["cat/model"]),
    ("host", ["host"]),
    ("economy", ["economy"]),
    ("cat-play", ["cat/play"]),
    ("cat-scene", ["cat/scene"]),
    ("screens", ["screens"]),
    ("flow", ["flow"]),
    ("sim", ["sim"]),
]
RANK = {name: i for i, (name, _) in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(relative):
    best = None
    for name, folders in LAYERS:
        for folder in folders:
            inside = relative.startswith(folder + "/") or relative.startswith(folder + ".")
            if inside and (best is None or len(folder) > len(best[1])):
                best = (name, folder)
    return best[0] if best else None


def upward_includes(src):
    found = set()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = layer_of(relative)
        for line in path.read_text(encoding="utf-8").splitlines():
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1))
            # The SDL backend sits beside the engine, not above the game.
            if own and target and own != "sdl" and RANK[target] > RANK[own] and target != "sdl":
                found.add(f"{relative} -> {match.group(1)}")
            elif own and target == "sdl" and own not in ("sdl", "flow"):
                found.add(f"{relative} -> {match.group(1)}")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = pathlib.Path(sys.argv[1])
    listed_file = pathlib.Path(__file__).with_name("upward-includes.txt")
    listed = {l.strip() for l in listed_file.read_text(encoding="utf-8").splitlines() if l.strip() and not l.startswith("#")}
    found = upward_includes(src)
    new = sorted(found - listed)
    gone = sorted(listed - found)
    for entry in new:
        print(f"upward include (call through an interface the upper layer installs): {entry}")
    for entry in gone:
        print(f"listed upward include no longer exists, remove it from {listed_file.name}: {entry}")
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main())
