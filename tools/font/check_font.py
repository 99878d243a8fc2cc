#!/usr/bin/python3
"""Checks that the shipped font holds every character the game can show.

A text whose character is missing is named with where it comes from and the
character; the fix is a new texts or a run of tools/font/subset_font.py.

    tools/font/check_font.py REPOSITORY [FONT]
"""
import pathlib
import sys

from fontTools.ttLib import TTFont

from shown_texts import shown_texts


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    font_file = pathlib.Path(argv[2]) if len(argv) == 3 else root / "resources" / "Fonts" / "wqy-microhei.ttf"
    if not font_file.is_file():
        print(f"no font at {font_file}", file=sys.stderr)
        return 1
    covered = set(TTFont(str(font_file), lazy=True).getBestCmap())
    findings = 0
    for where, text in shown_texts(root):
        lacking = sorted({c for c in text if ord(c) >= 0x20 and ord(c) not in covered})
        if lacking:
            findings += 1
            listed = ", ".join(f"'{c}' (U+{ord(c):04X})" for c in lacking)
            print(f"{where}: the font lacks {listed} of the text \"{text}\"")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
