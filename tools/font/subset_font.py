#!/usr/bin/python3
"""Writes resources/Fonts/wqy-microhei.ttf: WenQuanYi Micro Hei (Debian's
fonts-wqy-microhei, Apache-2.0) cut down to the characters the game shows.

Run it after adding texts; tools/font/check_font.py (a test) says when it is
needed. The output is the same for the same inputs: no timestamps, sorted
characters, fonttools from Debian 12 (python3-fonttools).

    tools/font/subset_font.py [--source FILE.ttc]
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

from shown_texts import characters

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
OUTPUT = ROOT / "resources" / "Fonts" / "wqy-microhei.ttf"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", default=SOURCE, help="the font collection to cut (face 0 is used)")
    args = parser.parse_args()
    font = TTFont(args.source, fontNumber=0, recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    wanted = characters(ROOT)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    missing = sorted(set(wanted) - set(font.getBestCmap()))
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(OUTPUT))
    print(f"{OUTPUT.relative_to(ROOT)}: {len(wanted) - len(missing)} characters, {OUTPUT.stat().st_size} bytes")
    if missing:
        print("not in the source font: " + " ".join(f"U+{c:04X}" for c in missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
