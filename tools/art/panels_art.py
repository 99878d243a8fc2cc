#!/usr/bin/env python3
"""Writes the pictures of the cat panels, galleries and home widgets (SVG).

Run from anywhere: python3 tools/art/panels_art.py
It rewrites resources/UIs/Images/cat/*.svg. The palette is the one of
docs/art.md (shared with make_ui_art.py); the red-packet reds are kept to
the packet pictures.
"""
import math
import pathlib

from svg_files import svg

IMAGES = pathlib.Path(__file__).resolve().parents[2] / "resources" / "UIs" / "Images" / "cat"

CREAM = "#FFF4E3"
CREAM_DEEP = "#FFE3C2"
PAPER = "#FFFDF8"
LINE = "#F1D9BF"
BROWN = "#6B4A3A"
BROWN_SOFT = "#9C7B68"
ORANGE = "#FF9A3C"
ORANGE_LIGHT = "#FFB85F"
ORANGE_DEEP = "#E0702A"
MINT = "#6CCB98"
MINT_DEEP = "#4FA87A"
GOLD = "#FFD166"
GOLD_DEEP = "#E0A82E"
BLUSH = "#FFB3A7"
PACKET = "#E8473B"
PACKET_DEEP = "#C93A30"


def round_button(face, lip, symbol, size=112):
    """A round raised home button with a white symbol on its face."""
    r = size / 2 - 4
    return svg(size, size, f'<circle cx="{size / 2}" cy="{size / 2 + 4}" r="{r}" fill="{lip}"/>'
                           f'<circle cx="{size / 2}" cy="{size / 2 - 2}" r="{r}" fill="{face}" stroke="#FFFFFF" stroke-width="4"/>'
                           f'{symbol}')


def automerge():
    # Two arrows chasing each other: merging by itself.
    arrows = (f'<g fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round">'
              f'<path d="M34 50 A24 24 0 0 1 74 38"/><path d="M66 28 L76 38 L62 44"/>'
              f'<path d="M78 62 A24 24 0 0 1 38 74"/><path d="M46 84 L36 74 L50 68"/></g>')
    return round_button(ORANGE, ORANGE_DEEP, arrows)


def double_output():
    # "x2" drawn as strokes: the renderer draws no SVG text.
    sign = (f'<g fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="M28 46 L48 70 M48 46 L28 70"/><path d="M60 42 Q62 32 74 32 Q86 32 86 44 Q86 54 60 74 H88"/></g>')
    return round_button(MINT, MINT_DEEP, sign)


def red_packet_panel():
    """The red-packet panel: a tall packet with a rounded flap and a gold seal."""
    return svg(160, 200, f'''<rect x="0" y="6" width="160" height="194" rx="36" fill="{PACKET_DEEP}"/>
<rect x="0" y="0" width="160" height="194" rx="36" fill="{PACKET}"/>
<path d="M0 36 Q0 0 36 0 L124 0 Q160 0 160 36 L160 60 Q80 104 0 60 Z" fill="{PACKET_DEEP}"/>''')


def seal():
    return svg(120, 120, f'<circle cx="60" cy="64" r="52" fill="{GOLD_DEEP}"/>'
                         f'<circle cx="60" cy="58" r="52" fill="{GOLD}"/>'
                         f'<path d="M44 36 L60 56 L76 36 M60 56 V84 M46 62 H74 M46 73 H74" fill="none" '
                         f'stroke="{PACKET_DEEP}" stroke-width="7" stroke-linecap="round"/>')


def gold_button():
    return svg(128, 112, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="#FFE29A"/><stop offset="1" stop-color="{GOLD}"/></linearGradient></defs>
<rect x="0" y="8" width="128" height="104" rx="48" fill="{GOLD_DEEP}"/>
<rect x="0" y="0" width="128" height="104" rx="48" fill="url(#g)"/>
<rect x="14" y="8" width="100" height="35.4" rx="17.7" fill="#FFFFFF" opacity="0.3"/>''')


def video_badge():
    """The play sign on buttons that show a reward video first."""
    return svg(48, 48, f'<rect x="2" y="6" width="44" height="36" rx="10" fill="#FFFFFF"/>'
                       f'<path d="M19 15 L33 24 L19 33 Z" fill="{ORANGE_DEEP}"/>')


def lock():
    return svg(64, 64, f'''<path d="M20 28 V20 A12 12 0 0 1 44 20 V28" fill="none" stroke="{BROWN_SOFT}" stroke-width="7"/>
<rect x="12" y="26" width="40" height="32" rx="9" fill="{BROWN_SOFT}"/>
<circle cx="32" cy="40" r="5" fill="{CREAM}"/><rect x="30" y="40" width="4" height="9" rx="2" fill="{CREAM}"/>''')


def cell_cursor():
    return svg(96, 96, f'<rect x="3" y="3" width="90" height="90" rx="26" fill="{GOLD}" fill-opacity="0.25" '
                       f'stroke="{ORANGE}" stroke-width="6"/>')


def rays():
    """Soft sun rays behind a new cat."""
    beams = "".join(f'<path d="M160 160 L{160 + 170 * c:.1f} {160 + 170 * s:.1f} L{160 + 170 * c2:.1f} {160 + 170 * s2:.1f} Z"/>'
                    for c, s, c2, s2 in _ray_corners(12))
    return svg(320, 320, f'''<defs><radialGradient id="g"><stop offset="0" stop-color="{GOLD}" stop-opacity="0.9"/>
<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient></defs>
<g fill="url(#g)">{beams}</g><circle cx="160" cy="160" r="90" fill="url(#g)"/>''')


def _ray_corners(count):
    for i in range(count):
        a = 2 * math.pi * i / count
        yield math.cos(a - 0.12), math.sin(a - 0.12), math.cos(a + 0.12), math.sin(a + 0.12)


def stamp_done():
    return svg(120, 120, f'''<g transform="rotate(-14 60 60)"><circle cx="60" cy="60" r="50" fill="none" stroke="{MINT}" stroke-width="6"/>
<path d="M36 62 L53 78 L86 44" fill="none" stroke="{MINT}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/></g>''')


def cattery():
    """The cattery: a round-roofed cat house with a paw on its door."""
    return svg(240, 220, f'''<ellipse cx="120" cy="206" rx="100" ry="12" fill="{BROWN}" opacity="0.14"/>
<rect x="40" y="92" width="160" height="112" rx="18" fill="{CREAM_DEEP}" stroke="{ORANGE_DEEP}" stroke-width="5"/>
<path d="M20 104 L120 24 L220 104 Z" fill="{ORANGE}" stroke="{ORANGE_DEEP}" stroke-width="6" stroke-linejoin="round"/>
<path d="M92 204 V150 A28 28 0 0 1 148 150 V204 Z" fill="{BROWN}"/>
<g fill="{GOLD}" transform="translate(120 176) scale(0.7)"><ellipse cx="1" cy="2" rx="14" ry="12"/>
<ellipse cx="-13" cy="-14" rx="6" ry="8"/><ellipse cx="-4" cy="-21" rx="6" ry="8"/><ellipse cx="6" cy="-21" rx="6" ry="8"/><ellipse cx="15" cy="-14" rx="6" ry="8"/></g>''')



def main():
    pictures = {
        "automerge_button": automerge(),
        "double_button": double_output(),
        "rp_panel": red_packet_panel(),
        "rp_seal": seal(),
        "button_gold": gold_button(),
        "video_badge": video_badge(),
        "lock": lock(),
        "cell_cursor": cell_cursor(),
        "rays": rays(),
        "stamp_done": stamp_done(),
        "cattery": cattery(),
    }
    IMAGES.mkdir(parents=True, exist_ok=True)
    for name, text in pictures.items():
        (IMAGES / f"{name}.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
