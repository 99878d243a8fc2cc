"""Every text the game can show, with where it comes from.

The shipped font is a subset: it must hold each character of the texts in
the resources (the screens, the tables, the name lists, the legal texts),
of the string literals in the game's code, and of printable ASCII (digits,
Latin, the player's typed numbers).
"""
import json
import pathlib
import re

# Not shown by the game: notes for people, and the simulator's inputs.
SKIPPED = {"README.md"}
SKIPPED_FOLDERS = {"Simulation", "Fonts"}
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def _json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from _json_strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from _json_strings(item)


def shown_texts(root):
    """Yields (where, text) for every text the game can show."""
    root = pathlib.Path(root)
    yield "printable ASCII", "".join(chr(c) for c in range(0x20, 0x7F))
    resources = root / "resources"
    for path in sorted(resources.rglob("*")):
        relative = path.relative_to(resources)
        if not path.is_file() or path.name in SKIPPED or relative.parts[0] in SKIPPED_FOLDERS:
            continue
        if path.suffix == ".json":
            for text in _json_strings(json.loads(path.read_text(encoding="utf-8"))):
                yield f"resources/{relative}", text
        elif path.suffix == ".txt":
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                yield f"resources/{relative}:{number}", line
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for literal in LITERAL.findall(line):
                if any(ord(c) > 0x7E for c in literal):
                    yield f"{path.relative_to(root)}:{number}", literal


def characters(root):
    """The set of code points the font must cover (control characters aside)."""
    return sorted({ord(c) for _, text in shown_texts(root) for c in text if ord(c) >= 0x20})
