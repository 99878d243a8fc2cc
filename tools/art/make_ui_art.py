#!/usr/bin/env python3
"""Writes the shared interface pictures (SVG) of the game from one palette.

Run from anywhere: python3 tools/art/make_ui_art.py
It rewrites resources/UIs/Images/*.svg and the inline icon sheet
resources/atlas/icons.svg with its frame list icons.json. The pictures are
drawn here by code, so a palette change is one edit and one run.
"""
import json
import math
import pathlib

from svg_files import svg, write

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"
IMAGES = ROOT / "UIs" / "Images"
ATLAS = ROOT / "atlas"

# The palette (also in resources/UIs/Theme.json and docs/art.md).
CREAM = "#FFF4E3"
CREAM_DEEP = "#FFE3C2"
PAPER = "#FFFDF8"
LINE = "#F1D9BF"
BROWN = "#6B4A3A"
ORANGE = "#FF9A3C"
ORANGE_LIGHT = "#FFB85F"
ORANGE_DEEP = "#E0702A"
MINT = "#6CCB98"
ROSE = "#F2857A"
ROSE_DEEP = "#D9645A"
GOLD = "#FFD166"
TRACK = "#F1DCC4"
BLUSH = "#FFB3A7"


def pill_button(top, bottom, lip, width=128, height=112, radius=48):
    """A raised rounded button: a darker lip under a softly graded face."""
    face_h = height - 8
    return svg(width, height, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
<rect x="0" y="8" width="{width}" height="{face_h}" rx="{radius}" fill="{lip}"/>
<rect x="0" y="0" width="{width}" height="{face_h}" rx="{radius}" fill="url(#g)"/>
<rect x="14" y="8" width="{width - 28}" height="{face_h * 0.34:.1f}" rx="{face_h * 0.17:.1f}" fill="#FFFFFF" opacity="0.22"/>''')


def rounded(width, height, radius, fill, stroke=None, stroke_width=0, opacity=1):
    inset = stroke_width / 2
    line = f' stroke="{stroke}" stroke-width="{stroke_width}"' if stroke else ""
    return svg(width, height, f'<rect x="{inset}" y="{inset}" width="{width - stroke_width}" '
                              f'height="{height - stroke_width}" rx="{radius}" fill="{fill}"{line} opacity="{opacity}"/>')


def paw(x, y, scale, color, opacity):
    toes = "".join(f'<ellipse cx="{dx}" cy="{dy}" rx="6" ry="8"/>' for dx, dy in ((-13, -14), (-4, -21), (6, -21), (15, -14)))
    return (f'<g transform="translate({x} {y}) scale({scale})" fill="{color}" opacity="{opacity}">'
            f'<ellipse cx="1" cy="2" rx="14" ry="12"/>{toes}</g>')


def cat_face(cx, cy, r):
    """The game's cat: a round orange face, ears, closed happy eyes, blush."""
    ear = r * 0.55
    return f'''<g>
<path d="M{cx - r * 0.85:.1f} {cy - r * 0.35:.1f} L{cx - r * 0.75:.1f} {cy - r - ear * 0.5:.1f} L{cx - r * 0.2:.1f} {cy - r * 0.8:.1f} Z" fill="{ORANGE}" stroke="{ORANGE_DEEP}" stroke-width="{r * 0.05:.1f}" stroke-linejoin="round"/>
<path d="M{cx + r * 0.85:.1f} {cy - r * 0.35:.1f} L{cx + r * 0.75:.1f} {cy - r - ear * 0.5:.1f} L{cx + r * 0.2:.1f} {cy - r * 0.8:.1f} Z" fill="{ORANGE}" stroke="{ORANGE_DEEP}" stroke-width="{r * 0.05:.1f}" stroke-linejoin="round"/>
<path d="M{cx - r * 0.7:.1f} {cy - r * 0.5:.1f} L{cx - r * 0.66:.1f} {cy - r - ear * 0.2:.1f} L{cx - r * 0.35:.1f} {cy - r * 0.78:.1f} Z" fill="{BLUSH}"/>
<path d="M{cx + r * 0.7:.1f} {cy - r * 0.5:.1f} L{cx + r * 0.66:.1f} {cy - r - ear * 0.2:.1f} L{cx + r * 0.35:.1f} {cy - r * 0.78:.1f} Z" fill="{BLUSH}"/>
<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.88:.1f}" fill="{ORANGE}" stroke="{ORANGE_DEEP}" stroke-width="{r * 0.05:.1f}"/>
<ellipse cx="{cx}" cy="{cy + r * 0.3:.1f}" rx="{r * 0.55:.1f}" ry="{r * 0.42:.1f}" fill="{CREAM}"/>
<path d="M{cx - r * 0.5:.1f} {cy - r * 0.08:.1f} q{r * 0.14:.1f} {-r * 0.16:.1f} {r * 0.28:.1f} 0" fill="none" stroke="{BROWN}" stroke-width="{r * 0.07:.1f}" stroke-linecap="round"/>
<path d="M{cx + r * 0.22:.1f} {cy - r * 0.08:.1f} q{r * 0.14:.1f} {-r * 0.16:.1f} {r * 0.28:.1f} 0" fill="none" stroke="{BROWN}" stroke-width="{r * 0.07:.1f}" stroke-linecap="round"/>
<ellipse cx="{cx - r * 0.6:.1f}" cy="{cy + r * 0.18:.1f}" rx="{r * 0.14:.1f}" ry="{r * 0.09:.1f}" fill="{BLUSH}"/>
<ellipse cx="{cx + r * 0.6:.1f}" cy="{cy + r * 0.18:.1f}" rx="{r * 0.14:.1f}" ry="{r * 0.09:.1f}" fill="{BLUSH}"/>
<path d="M{cx - r * 0.07:.1f} {cy + r * 0.12:.1f} h{r * 0.14:.1f} l{-r * 0.07:.1f} {r * 0.08:.1f} Z" fill="{ROSE_DEEP}"/>
<path d="M{cx - r * 0.16:.1f} {cy + r * 0.3:.1f} q{r * 0.08:.1f} {r * 0.1:.1f} {r * 0.16:.1f} 0 q{r * 0.08:.1f} {r * 0.1:.1f} {r * 0.16:.1f} 0" fill="none" stroke="{BROWN}" stroke-width="{r * 0.045:.1f}" stroke-linecap="round"/>
</g>'''


def background():
    paws = "".join(paw(x, y, s, ORANGE, 0.10) for x, y, s in
                   ((90, 160, 1.6), (620, 260, 1.2), (140, 560, 1.0), (600, 700, 1.7), (110, 1010, 1.4),
                    (560, 1130, 1.1), (360, 90, 0.9), (400, 1220, 1.0)))
    return svg(720, 1280, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="{CREAM}"/><stop offset="1" stop-color="{CREAM_DEEP}"/></linearGradient></defs>
<rect width="720" height="1280" fill="url(#g)"/>
<circle cx="640" cy="90" r="150" fill="{GOLD}" opacity="0.16"/>
<circle cx="40" cy="820" r="190" fill="{BLUSH}" opacity="0.14"/>
<circle cx="700" cy="1250" r="210" fill="{MINT}" opacity="0.10"/>
{paws}''')


def logo():
    return svg(400, 360, f'''<ellipse cx="200" cy="330" rx="150" ry="18" fill="{BROWN}" opacity="0.12"/>
{cat_face(200, 200, 130)}''')


def spinner():
    dots = []
    for i in range(8):
        a = math.radians(i * 45)
        dots.append(f'<circle cx="{56 + 38 * math.sin(a):.1f}" cy="{56 - 38 * math.cos(a):.1f}" r="{10 - i * 0.7:.1f}" '
                    f'fill="#FFFFFF" opacity="{1 - i * 0.11:.2f}"/>')
    return svg(112, 112, "".join(dots))


def close():
    return svg(72, 72, f'''<circle cx="36" cy="38" r="32" fill="{ROSE_DEEP}"/><circle cx="36" cy="34" r="32" fill="{ROSE}"/>
<path d="M24 22 L48 46 M48 22 L24 46" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>''')


def checkmark():
    return svg(48, 48, f'''<rect x="0" y="0" width="48" height="48" rx="12" fill="{MINT}"/>
<path d="M12 25 L21 34 L37 15" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>''')


def knob():
    return svg(68, 68, f'''<circle cx="34" cy="36" r="30" fill="{BROWN}" opacity="0.18"/>
<circle cx="34" cy="33" r="30" fill="#FFFFFF"/><circle cx="34" cy="33" r="12" fill="{ORANGE}"/>''')


def avatar():
    return svg(150, 150, f'''<circle cx="75" cy="75" r="72" fill="{CREAM}" stroke="{ORANGE}" stroke-width="6"/>
{cat_face(75, 84, 44)}''')


def ripple():
    return svg(110, 110, '<circle cx="55" cy="55" r="48" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
                         '<circle cx="55" cy="55" r="30" fill="#FFFFFF" opacity="0.35"/>')


def icons():
    """The inline icon sheet for <sprite=N>: 0 fish, 1 red packet, 2 coin, 3 paw."""
    size = 64
    fish = (f'<g transform="translate(0 0)"><path d="M8 32 Q24 12 44 24 L58 14 L56 32 L58 50 L44 40 Q24 52 8 32 Z" '
            f'fill="{ORANGE}" stroke="{ORANGE_DEEP}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="20" cy="29" r="3.5" fill="{BROWN}"/></g>')
    packet = (f'<g transform="translate(64 0)"><rect x="12" y="6" width="40" height="52" rx="8" fill="#E8473B"/>'
              f'<path d="M12 20 Q32 34 52 20 L52 14 Q52 6 44 6 L20 6 Q12 6 12 14 Z" fill="#C93A30"/>'
              f'<circle cx="32" cy="28" r="8" fill="{GOLD}"/></g>')
    coin = (f'<g transform="translate(128 0)"><circle cx="32" cy="34" r="26" fill="#E0A82E"/>'
            f'<circle cx="32" cy="31" r="26" fill="{GOLD}"/>'
            f'<path d="M24 19 L32 30 L40 19 M32 30 V45 M25 33 H39 M25 39 H39" fill="none" stroke="#B9791A" '
            f'stroke-width="4" stroke-linecap="round"/></g>')
    paw_icon = f'<g transform="translate(192 0)">{paw(32, 40, 1.25, BROWN, 1)}</g>'
    write(ATLAS / "icons.svg", svg(size * 4, size, fish + packet + coin + paw_icon))
    frames = {str(i): {"x": i * size, "y": 0, "w": size, "h": size} for i in range(4)}
    write(ATLAS / "icons.json", json.dumps({"frames": frames}, indent=2) + "\n")


def main():
    pictures = {
        "white": svg(8, 8, '<rect width="8" height="8" fill="#FFFFFF"/>'),
        "bg_warm": background(),
        "logo_cat": logo(),
        "panel": svg(128, 128, f'<rect x="0" y="6" width="128" height="122" rx="44" fill="{LINE}"/>'
                               f'<rect x="2" y="2" width="124" height="118" rx="42" fill="{PAPER}" stroke="{LINE}" stroke-width="3"/>'),
        "card": rounded(64, 64, 20, CREAM),
        "button_orange": pill_button(ORANGE_LIGHT, ORANGE, ORANGE_DEEP),
        "button_cream": pill_button("#FFF8EC", "#FFEBD0", "#EBC495"),
        "button_rose": pill_button("#F79C92", ROSE, ROSE_DEEP),
        "checkbox": rounded(48, 48, 12, "#FFFFFF", "#E0B48A", 4),
        "checkmark": checkmark(),
        "spinner": spinner(),
        "ripple": ripple(),
        "tip_pill": rounded(96, 84, 40, "#4A3428", opacity=0.92),
        "close": close(),
        "bar_track": rounded(88, 44, 22, TRACK),
        "bar_fill": svg(72, 36, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="{ORANGE_LIGHT}"/><stop offset="1" stop-color="{ORANGE}"/></linearGradient></defs>
<rect width="72" height="36" rx="18" fill="url(#g)"/>'''),
        "switch_track": rounded(168, 76, 38, TRACK),
        "switch_knob": knob(),
        "avatar": avatar(),
    }
    for name, text in pictures.items():
        write(IMAGES / f"{name}.svg", text)
    icons()


if __name__ == "__main__":
    main()
