#!/usr/bin/env python3
"""Refuses an include that runs up the layers, a header path two layers share,
and a name declared outside its layer's namespace.

Each layer is one folder under src/, and its code includes from the folders
of its own layer and the ones below it, in the order of the chain. The build
already refuses an upward include from any file it compiles; a header that
no source of its own layer includes is compiled only from above, where every
lower folder is visible, so this check reads every header and source against
the same rule, from the layer table the build writes (one line a layer,
lowest first: "folder|linked-against|namespace"). Two layers holding the same
header path would let the nearer one hide the other, so that is refused too.
Each layer's code declares its names in the layer's own namespace; another
namespace may be opened only to forward-declare a class of a lower layer.

  tools/layers/check_layers.py SRC_DIR LAYERS_FILE
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# Comments, string and character literals, and preprocessor lines: no braces
# or namespaces in them count.
NOISE = re.compile(r'R"(\w*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*(?:.|\n)*?\*/|^[ \t]*#[^\n]*', re.M)
OPEN = re.compile(r'\bnamespace\s+([\w:]*)\s*\{|[{}]')
FORWARD = re.compile(r'^\s*(?:(?:class|struct)\s+\w+|enum\s+class\s+\w+\s*:\s*[\w:]+)\s*;\s*$')


def read_layers(layers_file):
    below, namespaces = {}, {}
    for line in layers_file.read_text(encoding="utf-8").splitlines():
        if line.strip():
            name, linked, namespace = line.split("|")
            below[name] = linked or None
            namespaces[name] = namespace
    return below, namespaces


def foreign_namespaces(text, own):
    """The namespaces other than `own` (or one inside it) in which the text
    declares more than forward declarations, with the line they open on."""
    code = NOISE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    stack, found = [], []
    for match in OPEN.finditer(code):
        token = match.group(0)
        if token == "}":
            if stack:
                path, start = stack.pop()
                if path is not None and start is not None:
                    body = code[start:match.start()]
                    inner = re.sub(r'\bnamespace\s+[\w:]*\s*\{[^{}]*\}', "", body)
                    if any(line.strip() and not FORWARD.match(line) for line in inner.splitlines()):
                        found.append((path, code.count("\n", 0, start) + 1))
            continue
        if token == "{":
            stack.append((None, None))
            continue
        outer = [p for p, _ in stack if p is not None]
        name = match.group(1) or "(anonymous)"
        path = "::".join(outer[-1:] + [name]) if outer else name
        inside = path == own or path.startswith(own + "::") or name == "(anonymous)"
        stack.append((path, None if inside else match.end()))
    return found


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


def check(src, below, namespaces):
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
            text = path.read_text(encoding="utf-8")
            for namespace, number in foreign_namespaces(text, namespaces[name]):
                found.append(f"name outside its layer's namespace {namespaces[name]}: "
                             f"{name}/{relative}:{number}: declares in {namespace}")
            for number, line in enumerate(text.splitlines(), start=1):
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
    found = check(pathlib.Path(sys.argv[1]), *read_layers(pathlib.Path(sys.argv[2])))
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
