#!/usr/bin/env python3
"""Writes the pictures of the play feedback and the switch states (SVG).

Run from anywhere: python3 tools/art/feel_art.py
It rewrites resources/UIs/Images/switch_track_on.svg, switch_track_off.svg
(a switch reads by colour: an orange track with a tick while on, a grey one
with a ring while off; the marks sit at the track's free end, leaving room
for the state word the settings screen writes beside them), resources/UIs/Images/guide_finger.svg (the first-play
guide's pointing hand) and resources/Board/spark.svg, glow.svg (the merge
burst and the new-kind glow).
"""
import pathlib

from svg_files import svg, write

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"
IMAGES = ROOT / "UIs" / "Images"
BOARD = ROOT / "Board"

ORANGE = "#FF9A3C"
ORANGE_DEEP = "#E0702A"
GOLD = "#FFD166"
BROWN = "#6B4A3A"
GREY = "#CFC6BE"
GREY_DEEP = "#A99E95"
SKIN = "#FFE9D6"


def track(fill, edge, mark):
    """168x76, the knob's free side carries the mark."""
    return svg(168, 76, f'''<rect x="2" y="2" width="164" height="72" rx="36" fill="{fill}" stroke="{edge}" stroke-width="4"/>
<rect x="14" y="8" width="140" height="18" rx="9" fill="#FFFFFF" opacity="0.18"/>
{mark}''')


def track_on():
    # The knob sits left while on, so the tick is drawn on the right.
    tick = ('<path d="M134 39 L141 46 L153 31" fill="none" stroke="#FFFFFF" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    return track(ORANGE, ORANGE_DEEP, tick)


def track_off():
    ring = f'<circle cx="25" cy="38" r="9" fill="none" stroke="{GREY_DEEP}" stroke-width="4"/>'
    return track(GREY, GREY_DEEP, ring)


def finger():
    """A pointing hand, its fingertip at the top left quarter (30, 8) of 96x112."""
    return svg(96, 112, f'''<g stroke="{BROWN}" stroke-width="5" stroke-linejoin="round" fill="{SKIN}">
<path d="M22 50 L22 14 Q22 4 31 4 Q40 4 40 14 L40 46 L40 38 Q40 30 49 30 Q58 30 58 38 L58 48 L58 44 Q58 36 67 36
Q76 36 76 44 L76 54 L76 52 Q76 45 84 45 Q92 45 92 53 L92 78 Q92 106 64 106 L46 106 Q30 106 22 92 L8 68
Q4 60 10 56 Q16 52 22 60 Z"/></g>
<path d="M28 12 Q31 8 34 12" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>''')


def spark():
    """A four-pointed star, tinted by the burst."""
    return svg(32, 32, '''<path d="M16 0 Q18 14 32 16 Q18 18 16 32 Q14 18 0 16 Q14 14 16 0 Z" fill="#FFFFFF"/>''')


def glow():
    return svg(128, 128, f'''<defs><radialGradient id="g"><stop offset="0" stop-color="{GOLD}" stop-opacity="0.95"/>
<stop offset="0.55" stop-color="{GOLD}" stop-opacity="0.45"/><stop offset="1" stop-color="{GOLD}" stop-opacity="0"/>
</radialGradient></defs><circle cx="64" cy="64" r="64" fill="url(#g)"/>''')


def main():
    write(IMAGES / "switch_track_on.svg", track_on())
    write(IMAGES / "switch_track_off.svg", track_off())
    write(IMAGES / "guide_finger.svg", finger())
    write(BOARD / "spark.svg", spark())
    write(BOARD / "glow.svg", glow())


if __name__ == "__main__":
    main()
