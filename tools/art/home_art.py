#!/usr/bin/env python3
"""Writes the pictures of the home screen and of the red-packet screens (SVG).

Run from anywhere: python3 tools/art/home_art.py
It rewrites resources/UIs/Images/home/*.svg, resources/UIs/Images/red/*.svg
and the inline icons appended to the shared sheet's numbers (0 fish, 1 red
packet, 2 coin, 3 paw live in atlas/icons.svg): resources/atlas/icons/4.svg
ball of yarn, 5.svg mouse, 6.svg draw coin. The palette is the game's
(docs/art.md); the packet red and its shade are kept to red packets.
"""
import math
import pathlib

from svg_files import svg, write

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"
HOME = ROOT / "UIs" / "Images" / "home"
RED = ROOT / "UIs" / "Images" / "red"
ICONS = ROOT / "atlas" / "icons"

CREAM = "#FFF4E3"
PAPER = "#FFFDF8"
BROWN = "#6B4A3A"
ORANGE = "#FF9A3C"
ORANGE_LIGHT = "#FFB85F"
ORANGE_DEEP = "#E0702A"
MINT = "#6CCB98"
MINT_DEEP = "#4FA97B"
ROSE = "#F2857A"
ROSE_DEEP = "#D9645A"
GOLD = "#FFD166"
GOLD_DEEP = "#E0A82E"
GOLD_LINE = "#B9791A"
PACKET = "#E8473B"
PACKET_DEEP = "#C93A30"
SKY = "#7CC6F2"
SKY_DEEP = "#4F9FD1"
LILAC = "#B79CF0"
LILAC_DEEP = "#8E72D6"
BLUSH = "#FFB3A7"


# --- small drawings shared by icons, buttons and popups ---

def yen(cx, cy, size, color, width):
    """The yuan sign in strokes (pictures carry no text: the rasteriser draws none)."""
    h = size / 2
    return (f'<path d="M{cx - h * 0.6:.1f} {cy - h:.1f} L{cx:.1f} {cy - h * 0.05:.1f} L{cx + h * 0.6:.1f} {cy - h:.1f} '
            f'M{cx:.1f} {cy - h * 0.05:.1f} V{cy + h:.1f} M{cx - h * 0.5:.1f} {cy + h * 0.15:.1f} H{cx + h * 0.5:.1f} '
            f'M{cx - h * 0.5:.1f} {cy + h * 0.5:.1f} H{cx + h * 0.5:.1f}" fill="none" stroke="{color}" '
            f'stroke-width="{width:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')


def star(cx, cy, r, fill, stroke, width):
    points = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round"/>')


def packet(x, y, w, h, seal=GOLD):
    """A red packet: a rounded envelope, its darker flap and a gold seal."""
    r = w * 0.16
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r:.1f}" fill="{PACKET}" stroke="{PACKET_DEEP}" stroke-width="{w * 0.05:.1f}"/>'
            f'<path d="M{x} {y + h * 0.26:.1f} Q{x + w / 2:.1f} {y + h * 0.52:.1f} {x + w} {y + h * 0.26:.1f} L{x + w} {y + r:.1f} '
            f'Q{x + w} {y} {x + w - r:.1f} {y} L{x + r:.1f} {y} Q{x} {y} {x} {y + r:.1f} Z" fill="{PACKET_DEEP}"/>'
            f'<circle cx="{x + w / 2:.1f}" cy="{y + h * 0.40:.1f}" r="{w * 0.17:.1f}" fill="{seal}" stroke="{GOLD_LINE}" stroke-width="{w * 0.03:.1f}"/>'
            + yen(x + w / 2, y + h * 0.40, w * 0.17, PACKET_DEEP, w * 0.04))


def coin(cx, cy, r, face=GOLD, rim=GOLD_DEEP, mark="yen"):
    """A coin; its mark is the yuan sign (cash, red points) or a star (draw coins)."""
    sign = yen(cx, cy, r * 1.0, GOLD_LINE, r * 0.14) if mark == "yen" else star(cx, cy, r * 0.55, "#FFFFFF", GOLD_LINE, r * 0.08)
    return (f'<circle cx="{cx}" cy="{cy + r * 0.1:.1f}" r="{r}" fill="{rim}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{face}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.72:.1f}" fill="none" stroke="{GOLD_LINE}" stroke-width="{r * 0.08:.1f}" opacity="0.55"/>'
            + sign)


def yarn(cx, cy, r):
    lines = "".join(f'<path d="M{cx - r * 0.9:.1f} {cy + k * r * 0.3:.1f} Q{cx:.1f} {cy + k * r * 0.3 - r * 0.5:.1f} {cx + r * 0.9:.1f} {cy + k * r * 0.3:.1f}" '
                    f'fill="none" stroke="#C24E7A" stroke-width="{r * 0.1:.1f}" stroke-linecap="round"/>' for k in (-1, 0, 1))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#F28DB2" stroke="#C24E7A" stroke-width="{r * 0.1:.1f}"/>{lines}'
            f'<path d="M{cx + r * 0.7:.1f} {cy + r * 0.7:.1f} q{r * 0.4:.1f} {r * 0.3:.1f} {r * 0.2:.1f} {r * 0.6:.1f}" fill="none" stroke="#C24E7A" stroke-width="{r * 0.1:.1f}" stroke-linecap="round"/>')


def mouse(cx, cy, s):
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            f'<path d="M20 6 q14 4 8 16" fill="none" stroke="#8C8C9C" stroke-width="3" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="4" rx="22" ry="16" fill="#B9B9C8" stroke="#8C8C9C" stroke-width="3"/>'
            f'<circle cx="-14" cy="-10" r="9" fill="#B9B9C8" stroke="#8C8C9C" stroke-width="3"/><circle cx="-14" cy="-10" r="4.5" fill="{BLUSH}"/>'
            f'<circle cx="-20" cy="2" r="2.8" fill="{BROWN}"/><circle cx="-27" cy="6" r="2.5" fill="{ROSE_DEEP}"/></g>')


def badge(face, deep, glyph, size=112):
    """A round chunky entry icon: a lip, a face with a soft highlight, the glyph."""
    c = size / 2
    r = size / 2 - 6
    return svg(size, size, f'''<circle cx="{c}" cy="{c + 5}" r="{r}" fill="{deep}"/>
<circle cx="{c}" cy="{c}" r="{r}" fill="{face}" stroke="#FFFFFF" stroke-width="5"/>
<ellipse cx="{c}" cy="{c - r * 0.52:.1f}" rx="{r * 0.62:.1f}" ry="{r * 0.26:.1f}" fill="#FFFFFF" opacity="0.25"/>
{glyph}''')


def glyphs():
    """The entry icons' glyphs, drawn on a 112 badge."""
    wheel_slices = "".join(
        f'<path d="M56 56 L{56 + 30 * math.cos(math.radians(a)):.1f} {56 + 30 * math.sin(math.radians(a)):.1f} '
        f'A30 30 0 0 1 {56 + 30 * math.cos(math.radians(a + 45)):.1f} {56 + 30 * math.sin(math.radians(a + 45)):.1f} Z" '
        f'fill="{(GOLD, PACKET, "#FFFFFF", ORANGE)[i % 4]}"/>' for i, a in enumerate(range(0, 360, 45)))
    return {
        "deposit": (ROSE, ROSE_DEEP,
                    f'<ellipse cx="56" cy="60" rx="30" ry="24" fill="#FFC4D0" stroke="#C9506A" stroke-width="4"/>'
                    f'<path d="M36 42 l6 -12 l8 10" fill="#FFC4D0" stroke="#C9506A" stroke-width="4" stroke-linejoin="round"/>'
                    f'<ellipse cx="84" cy="60" rx="7" ry="8" fill="#FF9FB2" stroke="#C9506A" stroke-width="3"/>'
                    f'<circle cx="48" cy="54" r="3.5" fill="{BROWN}"/><rect x="50" y="36" width="16" height="5" rx="2.5" fill="#C9506A"/>'
                    f'<rect x="40" y="80" width="8" height="10" rx="3" fill="#C9506A"/><rect x="64" y="80" width="8" height="10" rx="3" fill="#C9506A"/>'
                    + coin(56, 26, 11)),
        "sign": (MINT, MINT_DEEP,
                 f'<rect x="30" y="32" width="52" height="50" rx="10" fill="#FFFFFF" stroke="{MINT_DEEP}" stroke-width="4"/>'
                 f'<rect x="30" y="32" width="52" height="16" rx="8" fill="{ROSE}"/>'
                 f'<rect x="40" y="24" width="6" height="16" rx="3" fill="{BROWN}"/><rect x="66" y="24" width="6" height="16" rx="3" fill="{BROWN}"/>'
                 f'<path d="M42 64 l9 9 l17 -18" fill="none" stroke="{MINT_DEEP}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'),
        "wheel": (LILAC, LILAC_DEEP,
                  f'<circle cx="56" cy="56" r="34" fill="{PACKET_DEEP}"/>{wheel_slices}'
                  f'<circle cx="56" cy="56" r="9" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>'
                  f'<path d="M56 14 l8 12 h-16 Z" fill="{BROWN}"/>'),
        "lottery": (ORANGE, ORANGE_DEEP,
                    f'<rect x="26" y="44" width="60" height="40" rx="8" fill="{PACKET}" stroke="{PACKET_DEEP}" stroke-width="4"/>'
                    f'<rect x="22" y="34" width="68" height="16" rx="6" fill="{PACKET_DEEP}"/>'
                    f'<rect x="51" y="34" width="10" height="50" fill="{GOLD}"/>'
                    f'<path d="M56 34 q-18 -18 -22 -4 q0 8 22 4 q18 -18 22 -4 q0 8 -22 4" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>'),
        "tlb": (PACKET, PACKET_DEEP,
                f'<circle cx="56" cy="60" r="28" fill="#FFFFFF" stroke="{PACKET_DEEP}" stroke-width="4"/>'
                f'<path d="M56 42 v18 l12 8" fill="none" stroke="{BROWN}" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="M30 32 l10 -8 M82 32 l-10 -8" stroke="{GOLD}" stroke-width="7" stroke-linecap="round"/>'),
        "cashtask": (GOLD, GOLD_DEEP,
                     f'<path d="M34 50 Q30 88 56 88 Q82 88 78 50 Z" fill="#C98A3A" stroke="#8E5A1E" stroke-width="4"/>'
                     f'<path d="M40 50 q16 -14 32 0" fill="none" stroke="#8E5A1E" stroke-width="5"/>'
                     f'<rect x="42" y="40" width="28" height="10" rx="5" fill="#8E5A1E"/>' + coin(56, 70, 12)),
        "gametask": (SKY, SKY_DEEP,
                     f'<rect x="32" y="28" width="48" height="60" rx="8" fill="#FFFFFF" stroke="{SKY_DEEP}" stroke-width="4"/>'
                     f'<rect x="44" y="22" width="24" height="12" rx="5" fill="{BROWN}"/>'
                     f'<path d="M40 48 l5 5 l9 -9 M40 66 l5 5 l9 -9" fill="none" stroke="{MINT_DEEP}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                     f'<rect x="58" y="46" width="16" height="5" rx="2.5" fill="{SKY_DEEP}"/><rect x="58" y="64" width="16" height="5" rx="2.5" fill="{SKY_DEEP}"/>'),
        "receive": (ROSE, ROSE_DEEP, packet(34, 24, 44, 60)),
        "lucky": (GOLD, GOLD_DEEP, packet(34, 26, 44, 60, "#FFFFFF")
                  + star(84, 30, 14, "#FFFFFF", GOLD_LINE, 2)),
        "drawpoint": (MINT, MINT_DEEP, coin(52, 58, 26, "#FFE9A8", GOLD_DEEP, "star")
                      + f'<circle cx="82" cy="32" r="14" fill="{ROSE}" stroke="#FFFFFF" stroke-width="3"/><path d="M78 25 l10 7 l-10 7 Z" fill="#FFFFFF"/>'),
        "dividend": (LILAC, LILAC_DEEP, coin(44, 62, 18) + coin(68, 50, 18)),
        "goldegg": (GOLD, GOLD_DEEP, f'<ellipse cx="56" cy="60" rx="24" ry="30" fill="#FFE08A" stroke="{GOLD_LINE}" stroke-width="4"/>'
                    f'<path d="M34 58 l8 -6 l7 6 l7 -6 l7 6 l7 -6 l8 6" fill="none" stroke="{GOLD_LINE}" stroke-width="3"/>'),
        "rank": (SKY, SKY_DEEP, f'<path d="M36 30 h40 v14 q0 22 -20 26 q-20 -4 -20 -26 Z" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="4"/>'
                 f'<rect x="50" y="70" width="12" height="12" fill="{GOLD_LINE}"/><rect x="40" y="80" width="32" height="10" rx="4" fill="{BROWN}"/>'),
        "trial": (MINT, MINT_DEEP, star(56, 58, 32, GOLD, GOLD_LINE, 4)),
        "gallery": (ORANGE, ORANGE_DEEP,
                    f'<rect x="28" y="30" width="56" height="52" rx="8" fill="#FFFFFF" stroke="{ORANGE_DEEP}" stroke-width="4"/>'
                    f'<path d="M56 36 v40" stroke="{ORANGE_DEEP}" stroke-width="4"/>'
                    f'<path d="M44 48 l4 -6 l4 6 M60 48 l4 -6 l4 6" fill="none" stroke="{ORANGE}" stroke-width="4" stroke-linejoin="round"/>'),
        "help": (SKY, SKY_DEEP, '<path d="M42 44 q0 -16 14 -16 q14 0 14 14 q0 10 -14 14 v8" fill="none" stroke="#FFFFFF" '
                 'stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/><circle cx="56" cy="80" r="6" fill="#FFFFFF"/>'),
        "settings": (BROWN, "#4A3428",
                     "".join(f'<rect x="51" y="22" width="10" height="20" rx="4" fill="#FFFFFF" transform="rotate({a} 56 56)"/>' for a in range(0, 360, 45))
                     + f'<circle cx="56" cy="56" r="22" fill="#FFFFFF"/><circle cx="56" cy="56" r="9" fill="{BROWN}"/>'),
    }


def home_pictures():
    pictures = {f"icon_{name}": badge(face, deep, glyph) for name, (face, deep, glyph) in glyphs().items()}
    pictures["redpoint"] = svg(32, 32, f'<circle cx="16" cy="16" r="14" fill="{PACKET}" stroke="#FFFFFF" stroke-width="4"/>')
    # The label plate under an entry icon: a brown pill with a light rim.
    pictures["label_plate"] = svg(120, 40, f'<rect x="2" y="2" width="116" height="36" rx="18" fill="{BROWN}" opacity="0.82" stroke="#FFFFFF" stroke-width="3"/>')
    # The money bar: a cream pill with an orange rim; the packet icon sits on its left.
    pictures["money_bar"] = svg(240, 72, f'''<rect x="2" y="8" width="236" height="62" rx="31" fill="{ORANGE_DEEP}"/>
<rect x="2" y="2" width="236" height="62" rx="31" fill="{PAPER}" stroke="{ORANGE}" stroke-width="4"/>''')
    pictures["plus"] = svg(48, 48, f'<circle cx="24" cy="26" r="20" fill="{ORANGE_DEEP}"/><circle cx="24" cy="23" r="20" fill="{ORANGE}"/>'
                                   f'<path d="M24 13 v20 M14 23 h20" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    pictures["packet"] = svg(64, 80, packet(4, 4, 56, 72))
    # The sky red packet: a packet under a small parachute, with sparkles.
    pictures["sky_packet"] = svg(132, 168, f'''<path d="M14 62 Q66 -10 118 62 Z" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="4" stroke-linejoin="round"/>
<path d="M14 62 Q40 46 66 62 Q92 46 118 62" fill="{ORANGE_LIGHT}" stroke="{GOLD_LINE}" stroke-width="4"/>
<path d="M18 62 L46 96 M114 62 L86 96 M66 62 L66 94" stroke="{BROWN}" stroke-width="3"/>
{packet(38, 90, 56, 72)}
<path d="M112 100 l3 7 l7 1 l-5 5 l1 7 l-6 -4 l-6 4 l1 -7 l-5 -5 l7 -1 Z" fill="#FFFFFF" opacity="0.9"/>
<circle cx="22" cy="120" r="4" fill="#FFFFFF" opacity="0.8"/>''')
    pictures["progress_track"] = svg(88, 28, f'<rect x="1" y="1" width="86" height="26" rx="13" fill="{BROWN}" opacity="0.55" stroke="#FFFFFF" stroke-width="2"/>')
    pictures["progress_fill"] = svg(72, 24, f'<rect width="72" height="24" rx="12" fill="{GOLD}"/><rect x="6" y="3" width="60" height="7" rx="3.5" fill="#FFFFFF" opacity="0.45"/>')
    # The top band behind the bars: a soft fade from cream so the bars read over the board;
    # the wall's dots still show through at its top, so it is no flat bar.
    pictures["top_band"] = svg(720, 200, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="{CREAM}" stop-opacity="0.75"/><stop offset="1" stop-color="{CREAM}" stop-opacity="0"/></linearGradient></defs>
<rect width="720" height="200" fill="url(#g)"/>''')
    for name, text in pictures.items():
        write(HOME / f"{name}.svg", text)


def red_pictures():
    rays = "".join(
        f'<path d="M200 200 L{200 + 200 * math.cos(math.radians(a)):.1f} {200 + 200 * math.sin(math.radians(a)):.1f} '
        f'L{200 + 200 * math.cos(math.radians(a + 12)):.1f} {200 + 200 * math.sin(math.radians(a + 12)):.1f} Z" fill="{GOLD}"/>'
        for a in range(0, 360, 30))
    pictures = {
        # The red popup: a packet-red panel with a gold rim and a lighter arch on top.
        "panel_red": svg(128, 160, f'''<rect x="0" y="8" width="128" height="152" rx="40" fill="{PACKET_DEEP}"/>
<rect x="2" y="2" width="124" height="150" rx="38" fill="{PACKET}" stroke="{GOLD}" stroke-width="4"/>
<path d="M6 52 Q64 92 122 52 L122 40 Q122 6 88 6 L40 6 Q6 6 6 40 Z" fill="#F0655A"/>'''),
        "card_cream": svg(64, 64, f'<rect x="1" y="1" width="62" height="62" rx="20" fill="{PAPER}" stroke="{GOLD}" stroke-width="2"/>'),
        "button_gold": svg(128, 112, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="#FFE597"/><stop offset="1" stop-color="{GOLD}"/></linearGradient></defs>
<rect x="0" y="8" width="128" height="104" rx="48" fill="{GOLD_DEEP}"/>
<rect x="0" y="0" width="128" height="104" rx="48" fill="url(#g)"/>
<rect x="14" y="8" width="100" height="35" rx="17" fill="#FFFFFF" opacity="0.35"/>'''),
        "button_grey": svg(128, 112, f'''<rect x="0" y="8" width="128" height="104" rx="48" fill="#B5A294"/>
<rect x="0" y="0" width="128" height="104" rx="48" fill="#D8CABD"/>'''),
        # The newcomer packet's round "open" button.
        "open_coin": svg(180, 180, f'''<circle cx="90" cy="96" r="84" fill="{GOLD_DEEP}"/>
<circle cx="90" cy="90" r="84" fill="{GOLD}" stroke="#FFF1C2" stroke-width="6"/>
<ellipse cx="90" cy="46" rx="52" ry="18" fill="#FFFFFF" opacity="0.3"/>'''),
        "rays": svg(400, 400, f'<g opacity="0.35">{rays}</g><circle cx="200" cy="200" r="90" fill="{GOLD}" opacity="0.35"/>'),
        "packet_open": svg(240, 220, f'''<rect x="20" y="40" width="200" height="170" rx="30" fill="{PACKET}" stroke="{PACKET_DEEP}" stroke-width="6"/>
<path d="M20 70 Q120 150 220 70 L220 62 Q220 40 198 40 L42 40 Q20 40 20 62 Z" fill="{PACKET_DEEP}"/>
{coin(120, 52, 40)}'''),
        "piggy": svg(260, 220, f'''<ellipse cx="130" cy="206" rx="90" ry="10" fill="{BROWN}" opacity="0.15"/>
<ellipse cx="128" cy="122" rx="100" ry="78" fill="#FFC4D0" stroke="#C9506A" stroke-width="6"/>
<path d="M62 64 l14 -40 l30 30" fill="#FFC4D0" stroke="#C9506A" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="222" cy="124" rx="22" ry="26" fill="#FF9FB2" stroke="#C9506A" stroke-width="5"/>
<circle cx="216" cy="118" r="4" fill="#C9506A"/><circle cx="228" cy="118" r="4" fill="#C9506A"/>
<circle cx="168" cy="100" r="8" fill="{BROWN}"/><ellipse cx="186" cy="136" rx="14" ry="8" fill="{BLUSH}"/>
<rect x="100" y="52" width="56" height="12" rx="6" fill="#C9506A"/>
<rect x="66" y="184" width="24" height="24" rx="8" fill="#C9506A"/><rect x="164" y="184" width="24" height="24" rx="8" fill="#C9506A"/>
{coin(128, 30, 24)}'''),
    }
    for name, text in pictures.items():
        write(RED / f"{name}.svg", text)


def icon_pictures():
    """The appended inline icons, 64x64, one file per number."""
    icons = {
        4: yarn(32, 32, 24),
        5: mouse(34, 32, 1.0),
        6: coin(32, 31, 26, GOLD, GOLD_DEEP, "star"),
    }
    for number, body in icons.items():
        write(ICONS / f"{number}.svg", svg(64, 64, body))


def main():
    home_pictures()
    red_pictures()
    icon_pictures()


if __name__ == "__main__":
    main()
