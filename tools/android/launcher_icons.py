#!/usr/bin/env python3
"""Writes the Android app's launcher icons from the game's own logo
(resources/UIs/Images/logo_cat.svg, the login screen's cat) with
rsvg-convert (Debian's librsvg2-bin):

  - mipmap-anydpi-v26/ic_launcher.xml and ic_launcher_round.xml: the
    adaptive icon, the logo as its foreground over a cream background;
  - mipmap-<density>/ic_launcher_foreground.png: that foreground, 108 dp,
    the cat inside the 66 dp circle every launcher mask keeps;
  - mipmap-<density>/ic_launcher.png and ic_launcher_round.png: the icon
    for launchers older than adaptive icons, 48 dp;
  - values/ic_launcher_colors.xml: the background colour.

  tools/android/launcher_icons.py [RES_DIR]

RES_DIR defaults to android/app/src/main/res beside this tools/ folder.
The same logo and the same rsvg-convert write the same bytes.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
LOGO = ROOT / "resources" / "UIs" / "Images" / "logo_cat.svg"
BACKGROUND = "#FFE9CC"
# Pixels per dp of each density bucket.
DENSITIES = {"mdpi": 1, "hdpi": 1.5, "xhdpi": 2, "xxhdpi": 3, "xxxhdpi": 4}
FOREGROUND_DP = 108
LEGACY_DP = 48
# The logo's drawing (ears to chin, shadow left out) in its own units, and
# how much of an icon it may fill: 60 of the foreground's 108 dp stays
# inside the 66 dp safe circle; the older icon's square has more room.
LOGO_BOX = (54, 26, 292, 300)  # x, y, width, height
FOREGROUND_FILL = 60 / FOREGROUND_DP
LEGACY_FILL = 0.76

ADAPTIVE = """<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/android/launcher_icons.py. -->
<adaptive-icon xmlns:android="http://schemas.android.com/apk/res/android">
    <background android:drawable="@color/ic_launcher_background" />
    <foreground android:drawable="@mipmap/ic_launcher_foreground" />
</adaptive-icon>
"""

COLORS = f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/android/launcher_icons.py: the launcher icon's
     background, the cream of the game's screens. -->
<resources>
    <color name="ic_launcher_background">{BACKGROUND}</color>
</resources>
"""


def logo_drawing():
    """The logo's shapes without its svg element and its floor shadow."""
    text = LOGO.read_text(encoding="utf-8")
    inner = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    if not inner:
        sys.exit(f"{LOGO}: no <svg> element")
    body = inner.group(1)
    return re.sub(r'<ellipse[^>]*opacity="[^"]*"/>\s*', "", body, count=1)


def icon_svg(size, fill, shape):
    """An icon `size` units square, the logo centred filling `fill` of it,
    over `shape` (none, a rounded square or a circle of the background)."""
    x, y, w, h = LOGO_BOX
    scale = size * fill / max(w, h)
    dx = size / 2 - (x + w / 2) * scale
    dy = size / 2 - (y + h / 2) * scale
    under = ""
    if shape == "square":
        r = size * 0.18
        under = f'<rect x="{size * 0.04}" y="{size * 0.04}" width="{size * 0.92}" height="{size * 0.92}" ' \
                f'rx="{r}" fill="{BACKGROUND}"/>'
    elif shape == "circle":
        under = f'<circle cx="{size / 2}" cy="{size / 2}" r="{size * 0.46}" fill="{BACKGROUND}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">{under}'
            f'<g transform="translate({dx:.3f} {dy:.3f}) scale({scale:.5f})">{logo_drawing()}</g></svg>\n')


def render(svg_text, pixels, out):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as svg:
        svg.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(pixels), "-o", str(out), svg.name],
                       check=True)
    finally:
        pathlib.Path(svg.name).unlink()


def write(res):
    for folder in ("mipmap-anydpi-v26",):
        (res / folder).mkdir(parents=True, exist_ok=True)
        for name in ("ic_launcher.xml", "ic_launcher_round.xml"):
            (res / folder / name).write_text(ADAPTIVE, encoding="utf-8")
    (res / "values").mkdir(parents=True, exist_ok=True)
    (res / "values" / "ic_launcher_colors.xml").write_text(COLORS, encoding="utf-8")
    for density, per_dp in DENSITIES.items():
        folder = res / f"mipmap-{density}"
        folder.mkdir(parents=True, exist_ok=True)
        render(icon_svg(FOREGROUND_DP, FOREGROUND_FILL, "none"), round(FOREGROUND_DP * per_dp),
               folder / "ic_launcher_foreground.png")
        render(icon_svg(LEGACY_DP, LEGACY_FILL, "square"), round(LEGACY_DP * per_dp), folder / "ic_launcher.png")
        render(icon_svg(LEGACY_DP, LEGACY_FILL, "circle"), round(LEGACY_DP * per_dp),
               folder / "ic_launcher_round.png")


def main():
    res = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "android" / "app" / "src" / "main" / "res"
    write(res)
    return 0


if __name__ == "__main__":
    sys.exit(main())
