#!/usr/bin/env python3
"""Draws the cat pictures of the board from one parametrised template.

Run from anywhere: python3 tools/art/cats.py [--sheet OUT.svg]
For every row of resources/TableDatas/TableCat.json it writes
resources/atlas/cat/body_<Alias>.svg (the whole cat: the board's body
picture and the panels' cat icon) and head_<Alias>.svg (the head alone,
centred, drawn over the body by the board's rig so the head can nod).
--sheet also writes one overview picture of every cat, to look at them side
by side.

Each level adds something over the one below: richer fur and patterns up
to level 20, costumes from 21, a glow behind the cat from 21 and sparkles
from 25; collars grow from ribbon to gold and gems. The special cats and
the wild cat have looks of their own.
"""
import argparse
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"
TABLE = ROOT / "TableDatas" / "TableCat.json"
OUT = ROOT / "atlas" / "cat"

LINE = "#6B4A3A"
NOSE = "#F08A8A"
BLUSH = "#FFB3A7"
GOLD = "#FFD166"
GOLD_DEEP = "#E0A82E"

# Both pictures are 300 units square in drawing coordinates. The body
# picture spans x -22..278 and y -50..250 (centre 128, 100) and has the
# head's centre at (128, HEAD_Y); the head picture has it at its centre. The
# board's rig draws both at one scale and lifts the head bone by
# (100 - HEAD_Y) / 300 of the picture size, so the head lands on itself.
HEAD_Y = 96
BODY_VIEW = "-22 -50 300 300"
HEAD_VIEW = "-150 -150 300 300"


def cat(fur, belly=None, pattern=None, mark=None, eyes="#5B8C3A", ears="normal", fluff=False,
        hat=None, collar=None, tail="long", nose=NOSE, extra=None):
    return dict(fur=fur, belly=belly or fur, pattern=pattern, mark=mark or fur, eyes=eyes, ears=ears,
                fluff=fluff, hat=hat, collar=collar, tail=tail, nose=nose, extra=extra or [])


# One entry per Alias. Normal cats by level: fur first, then patterns and
# breeds, then costumes.
LOOKS = {
    "cat01": cat("#FFE9C9", "#FFF7EA", eyes="#6B8FB8"),
    "cat02": cat("#F7A64A", "#FFE2B8", "stripes", "#E07F22", eyes="#7A9C3A"),
    "cat03": cat("#B89A78", "#EDE0CC", "stripes", "#6E5A44", eyes="#8BA43A", collar="ribbon"),
    "cat04": cat("#FFFFFF", "#FFFFFF", "calico", "#F2A04A", eyes="#C88A2A", collar="ribbon"),
    "cat05": cat("#FFFFFF", "#FFFFFF", "patches", "#3B3330", eyes="#7DAA4A", collar="ribbon"),
    "cat06": cat("#3B3330", "#55494A", eyes="#F2C94C", collar="red"),
    "cat07": cat("#FBFBFB", "#FFFFFF", eyes="#5FA8E0", collar="red", extra=["odd_eye"]),
    "cat08": cat("#C9A27A", "#F2E3CF", "tiger", "#5A4030", eyes="#9BBF3A", collar="red"),
    "cat09": cat("#F4E6D2", "#FFF6EA", "points", "#5A4236", eyes="#4FA3E8", collar="red"),
    "cat10": cat("#FAF3EA", "#FFFFFF", "points", "#9C8878", eyes="#3F8FE0", fluff=True, collar="blue"),
    "cat11": cat("#8A9BB0", "#A9B7C8", eyes="#E8A43A", collar="blue"),
    "cat12": cat("#D6D8DC", "#F2F2F2", "tiger", "#55585E", eyes="#6FB04A", collar="blue"),
    "cat13": cat("#F39A3D", "#FFD8A8", "stripes", "#C8661E", eyes="#C8901E", collar="blue",
                 extra=["chubby", "sleepy"]),
    "cat14": cat("#D9CBB8", "#F4EDE2", "stripes", "#9C8A74", eyes="#D9952A", ears="fold", collar="gold"),
    "cat15": cat("#FFF3F6", "#FFFFFF", eyes="#E0782A", fluff=True, collar="gold", extra=["flat_face"]),
    "cat16": cat("#9A7458", "#D9C2A8", "tiger", "#4E3A2C", eyes="#B8C23A", ears="tufts", fluff=True,
                 collar="gold"),
    "cat17": cat("#F3C3B6", "#F9DAD0", eyes="#5FC0B0", collar="gold", tail="thin",
                 extra=["wrinkles", "big_ears"]),
    "cat18": cat("#D9B67C", "#F4E4C4", "spots", "#5A3E22", eyes="#9DC23A", collar="gold"),
    "cat19": cat("#E8A24A", "#FBE0B4", "rosettes", "#5A3416", eyes="#6FC04A", collar="gem"),
    "cat20": cat("#E9EBEF", "#FFFFFF", eyes="#3FB06A", fluff=True, collar="gem", extra=["silver_tips"]),
    "cat21": cat("#F7A64A", "#FFE2B8", "stripes", "#E07F22", hat="fisher", collar="gem", extra=["fish_rod"]),
    "cat22": cat("#FFFFFF", "#FFFFFF", "patches", "#C8A27A", hat="chef", collar="gem", extra=["apron"]),
    "cat23": cat("#B8C9E0", "#DCE6F2", eyes="#8A5FC0", hat="beret", collar="gem", extra=["paint"]),
    "cat24": cat("#3B3330", "#55494A", eyes="#F2C94C", hat="samurai", collar="gem", extra=["sword"]),
    "cat25": cat("#FBFBFB", "#FFFFFF", eyes="#8A5FC0", hat="tophat", collar="gem", extra=["wand", "cape"]),
    "cat26": cat("#C9A27A", "#F2E3CF", "tiger", "#5A4030", hat="knight", collar="gem", extra=["shield"]),
    "cat27": cat("#F4E6D2", "#FFF6EA", "points", "#5A4236", eyes="#4FA3E8", hat="astronaut",
                 collar="gem", extra=["suit"]),
    "cat28": cat("#F7C54A", "#FFE8A8", "stripes", "#D9952A", eyes="#3F8FE0", hat="crown", collar="gem",
                 extra=["royal_cape"]),
    "cat29": cat("#3A3F7A", "#5A62A8", "stars", "#FFE89A", eyes="#FFE36A", hat="star_crown", collar="gem",
                 extra=["moon"]),
    "cat30": cat("#FFE08A", "#FFF4C8", "stripes", "#E8B43A", eyes="#E84A6A", hat="halo", collar="gem",
                 extra=["wings"]),
    "lion": cat("#E8B45A", "#F8DCA0", eyes="#B8862A", tail="tuft", extra=["mane"]),
    "tiger": cat("#F28C28", "#FFF2E0", "tiger_bold", "#2E2420", eyes="#D9B02A", extra=["wang", "white_muzzle"]),
    "panda": cat("#FFFFFF", "#FFFFFF", eyes="#2E2A28", ears="round", tail="stub",
                 extra=["panda_patches", "bamboo"]),
    "wild": cat("#7A7268", "#9A9086", "stripes", "#4A443E", eyes="#D9E24A", ears="torn",
                extra=["scar", "spiky", "angry", "bandage"], tail="ragged"),
}


def shade(hex_colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a colour."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return f"#{min(r, 255):02X}{min(g, 255):02X}{min(b, 255):02X}"


def tier(row):
    """How grand a cat is drawn: its level for normal cats; special cats
    glow like a level-24 cat, the wild cat not at all."""
    return {1: row["Lv"], 2: 24}.get(row["CatType"], 0)


# --- pieces of the cat, in picture coordinates of a 256 x 256 frame ---

def aura(level):
    if level < 21:
        return ""
    strength = 0.35 + 0.05 * (level - 21)
    colour = "#FFF1A8" if level < 29 else "#FFE066"
    rays = ""
    if level >= 28:
        for i in range(12):
            a = i * math.pi / 6
            x1, y1 = 128 + 80 * math.cos(a), 100 + 80 * math.sin(a)
            x2, y2 = 128 + 146 * math.cos(a), 100 + 146 * math.sin(a)
            rays += (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{GOLD}" '
                     f'stroke-width="6" stroke-linecap="round" opacity="0.45"/>')
    return (f'<defs><radialGradient id="aura"><stop offset="0" stop-color="{colour}" stop-opacity="{strength:.2f}"/>'
            f'<stop offset="0.7" stop-color="{colour}" stop-opacity="{strength / 2:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'{rays}<circle cx="128" cy="100" r="148" fill="url(#aura)"/>')


def sparkles(level):
    if level < 25:
        return ""
    spots = [(30, 60, 9), (222, 50, 11), (22, 170, 7), (232, 160, 8), (60, 20, 6), (196, 214, 7)]
    out = ""
    for x, y, r in spots[:2 + (level - 25)]:
        out += (f'<path d="M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} '
                f'Q{x} {y} {x} {y - r}Z" fill="#FFF8C8" stroke="{GOLD_DEEP}" stroke-width="1.5"/>')
    return out


def tail(look):
    kind, fur, mark = look["tail"], look["fur"], look["mark"]
    if kind == "stub":
        return f'<circle cx="186" cy="206" r="13" fill="{fur}" stroke="{LINE}" stroke-width="4"/>'
    width = {"thin": 9, "long": 16, "tuft": 11, "ragged": 15}[kind]
    out = (f'<path d="M176 204 C214 200 226 170 214 140 C208 124 220 112 228 118" fill="none" '
           f'stroke="{LINE}" stroke-width="{width + 8}" stroke-linecap="round"/>'
           f'<path d="M176 204 C214 200 226 170 214 140 C208 124 220 112 228 118" fill="none" '
           f'stroke="{fur}" stroke-width="{width}" stroke-linecap="round"/>')
    if look["pattern"] in ("stripes", "tiger", "tiger_bold", "points"):
        colour = mark
        for t in (0.35, 0.6, 0.85):
            x = 176 + (228 - 176) * t + 10 * math.sin(t * 3)
            y = 204 - (204 - 118) * t
            out += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{width / 2 + 1:.0f}" fill="{colour}" opacity="0.85"/>'
    if kind == "tuft":
        out += f'<path d="M222 104 l14 6 -6 10 10 6 -16 6 -8 -14Z" fill="#A8622A" stroke="{LINE}" stroke-width="3"/>'
    if kind == "ragged":
        out += f'<path d="M220 112 l10 -8 2 10 8 -2 -6 12Z" fill="{fur}" stroke="{LINE}" stroke-width="3"/>'
    return out


def body_pattern(look, clip):
    p, mark = look["pattern"], look["mark"]
    if p in ("stripes", "tiger", "tiger_bold"):
        width = {"stripes": 7, "tiger": 9, "tiger_bold": 12}[p]
        lines = ""
        for x in (92, 112, 132, 152, 172):
            lines += (f'<path d="M{x} 136 q8 20 -2 40" stroke="{mark}" stroke-width="{width}" '
                      f'stroke-linecap="round" fill="none"/>')
        return f'<g clip-path="url(#{clip})">{lines}</g>'
    if p == "spots" or p == "rosettes":
        dots = ""
        for x, y in ((90, 160), (118, 150), (150, 156), (170, 176), (100, 194), (136, 184), (162, 204)):
            if p == "spots":
                dots += f'<circle cx="{x}" cy="{y}" r="7" fill="{mark}"/>'
            else:
                dots += (f'<circle cx="{x}" cy="{y}" r="9" fill="none" stroke="{mark}" stroke-width="4"/>'
                         f'<circle cx="{x}" cy="{y}" r="4" fill="#C8782A"/>')
        return f'<g clip-path="url(#{clip})">{dots}</g>'
    if p in ("patches", "calico"):
        second = "#3B3330" if p == "calico" else mark
        return (f'<g clip-path="url(#{clip})"><ellipse cx="92" cy="170" rx="30" ry="24" fill="{mark}"/>'
                f'<ellipse cx="172" cy="196" rx="26" ry="20" fill="{second}"/></g>')
    if p == "stars":
        stars = ""
        for x, y, r in ((96, 160, 6), (140, 150, 4), (164, 186, 6), (112, 200, 4), (150, 210, 3)):
            stars += star(x, y, r, mark)
        return f'<g clip-path="url(#{clip})">{stars}</g>'
    return ""


def star(x, y, r, colour, stroke=None):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    line = f' stroke="{stroke}" stroke-width="2"' if stroke else ""
    return f'<polygon points="{" ".join(points)}" fill="{colour}"{line}/>'


def body(look, level):
    fur, belly = look["fur"], look["belly"]
    extra = look["extra"]
    rx = 70 if "chubby" in extra else 60
    out = tail(look)
    if "royal_cape" in extra or "cape" in extra:
        colour = "#C83A4A" if "royal_cape" in extra else "#3A2A5A"
        out += (f'<path d="M78 140 Q128 130 178 140 L198 236 Q128 248 58 236Z" fill="{colour}" '
                f'stroke="{LINE}" stroke-width="4"/>')
        if "royal_cape" in extra:
            out += '<path d="M62 228 Q128 242 194 228 L196 238 Q128 252 60 238Z" fill="#FFFFFF"/>'
    if "wings" in extra:
        for side in (-1, 1):
            x0 = 128 + side * 50
            out += (f'<path d="M{x0} 160 q{side * 60} -60 {side * 76} -20 q{side * -10} 10 {side * -20} 12 '
                    f'q{side * 14} 8 {side * 10} 22 q{side * -20} 0 {side * -30} 8Z" fill="#FFFDF0" '
                    f'stroke="{GOLD_DEEP}" stroke-width="3"/>')
    if look["fluff"]:
        out += fluff([(128 - (rx + 6) * math.cos(a), 184 + 30 * math.sin(a))
                      for a in (math.pi * (0.05 + 0.9 * i / 13) for i in range(14))], fur)
    if "spiky" in extra:
        spikes = " ".join(f"{128 + 66 * math.cos(a):.0f},{186 + 52 * math.sin(a):.0f} "
                          f"{128 + 78 * math.cos(a + 0.12):.0f},{186 + 62 * math.sin(a + 0.12):.0f}"
                          for a in [math.pi * (1 + i / 8) for i in range(9)])
        out += f'<polygon points="{spikes} 190,200 66,200" fill="{fur}" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>'
    out += (f'<defs><clipPath id="bodyClip"><ellipse cx="128" cy="186" rx="{rx}" ry="52"/></clipPath></defs>'
            f'<ellipse cx="128" cy="186" rx="{rx}" ry="52" fill="{fur}" stroke="{LINE}" stroke-width="5"/>')
    if "panda_patches" in extra:
        out += ('<g clip-path="url(#bodyClip)"><rect x="60" y="136" width="136" height="30" fill="#2E2A28"/></g>')
    out += body_pattern(look, "bodyClip")
    if "suit" in extra:
        out += ('<g clip-path="url(#bodyClip)"><rect x="60" y="130" width="140" height="120" fill="#F4F6FA"/>'
                '<rect x="108" y="170" width="40" height="26" rx="6" fill="#8AA4C8" stroke="#55607A" stroke-width="3"/>'
                '<circle cx="118" cy="183" r="4" fill="#E84A4A"/><circle cx="138" cy="183" r="4" fill="#4AC86A"/></g>')
    out += f'<ellipse cx="128" cy="198" rx="{rx * 0.55:.0f}" ry="34" fill="{belly}" opacity="0.95"/>'
    if "apron" in extra:
        out += ('<path d="M96 170 h64 v46 q-32 12 -64 0Z" fill="#FFFFFF" stroke="#C8C8C8" stroke-width="3"/>'
                '<path d="M112 190 h32" stroke="#E8A43A" stroke-width="4"/>')
    if "silver_tips" in extra:
        out += '<ellipse cx="128" cy="198" rx="30" ry="22" fill="#FFFFFF" opacity="0.7"/>'
    # Feet.
    foot = "#2E2A28" if "panda_patches" in extra else shade(fur, 1.15) if fur != "#FFFFFF" else "#FFFFFF"
    for x in (100, 156):
        out += f'<ellipse cx="{x}" cy="232" rx="20" ry="12" fill="{foot}" stroke="{LINE}" stroke-width="4"/>'
        out += f'<path d="M{x - 6} 232 v6 M{x + 6} 232 v6" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round"/>'
    out += collar(look["collar"], level)
    out += props(extra)
    return out


def fluff(centres, fur):
    """Long fur as one scalloped silhouette: outlined tufts, then the same
    tufts again without outline so only the outer edge shows."""
    outlined = "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="15" fill="{fur}" stroke="{LINE}" stroke-width="5"/>'
                       for x, y in centres)
    filled = "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="15" fill="{fur}"/>' for x, y in centres)
    return outlined + filled


def collar(kind, level):
    if not kind:
        return ""
    colour = {"ribbon": "#F2857A", "red": "#D9453A", "blue": "#3A7AD9", "gold": GOLD, "gem": GOLD}[kind]
    out = (f'<path d="M84 146 Q128 166 172 146" fill="none" stroke="{LINE}" stroke-width="14" stroke-linecap="round"/>'
           f'<path d="M84 146 Q128 166 172 146" fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round"/>')
    if kind == "ribbon":
        out += (f'<path d="M128 156 l-16 -10 v20Z M128 156 l16 -10 v20Z" fill="{colour}" stroke="{LINE}" '
                f'stroke-width="3" stroke-linejoin="round"/>')
    if kind == "gem":
        gems = 1 + (level - 19) // 4 if level else 1
        for i in range(min(gems, 3)):
            x = 128 + (i - (min(gems, 3) - 1) / 2) * 22
            out += (f'<path d="M{x:.0f} 150 l8 8 -8 10 -8 -10Z" fill="#5AD2F4" stroke="#2A7AA8" stroke-width="2"/>')
    return out


def props(extra):
    out = ""
    if "fish_rod" in extra:
        out += ('<path d="M40 230 L72 60" stroke="#8A5A2A" stroke-width="6" stroke-linecap="round"/>'
                '<path d="M72 60 Q90 80 88 110" stroke="#6B6B6B" stroke-width="2" fill="none"/>'
                '<path d="M80 112 q8 -8 16 0 q-8 8 -16 0Z M96 112 l6 -5 v10Z" fill="#6CA8E0" stroke="#3A6A9A" stroke-width="2"/>')
    if "paint" in extra:
        out += ('<ellipse cx="44" cy="196" rx="30" ry="22" fill="#F4E2C0" stroke="#A8825A" stroke-width="3"/>'
                '<circle cx="34" cy="188" r="5" fill="#E84A4A"/><circle cx="48" cy="184" r="5" fill="#4A8AE8"/>'
                '<circle cx="58" cy="196" r="5" fill="#F2C94C"/><circle cx="40" cy="204" r="5" fill="#4AC86A"/>'
                '<path d="M206 240 L232 150" stroke="#8A5A2A" stroke-width="5" stroke-linecap="round"/>'
                '<path d="M232 150 l-4 -12 8 2Z" fill="#8A5FC0"/>')
    if "sword" in extra:
        out += ('<path d="M206 236 L236 120" stroke="#C8CCD4" stroke-width="7" stroke-linecap="round"/>'
                '<path d="M198 214 L222 222" stroke="#D9453A" stroke-width="8" stroke-linecap="round"/>')
    if "wand" in extra:
        out += ('<path d="M210 236 L234 150" stroke="#2E2A28" stroke-width="7" stroke-linecap="round"/>'
                '<path d="M231 160 L236 142" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
        out += star(236, 132, 12, "#FFE36A", GOLD_DEEP)
    if "shield" in extra:
        out += ('<path d="M20 150 h52 v40 q0 30 -26 44 q-26 -14 -26 -44Z" fill="#3A7AD9" stroke="#E8EEF8" stroke-width="5"/>'
                '<path d="M46 160 v62 M28 184 h36" stroke="#FFD166" stroke-width="6"/>')
    if "moon" in extra:
        out += ('<path d="M36 40 a22 22 0 1 0 22 28 a17 17 0 1 1 -22 -28Z" fill="#FFE89A" stroke="#E0A82E" stroke-width="3"/>')
    if "bamboo" in extra:
        out += ('<path d="M214 240 L232 120" stroke="#6CB84A" stroke-width="10" stroke-linecap="round"/>'
                '<path d="M219 204 h14 M224 168 h14" stroke="#3A7A2A" stroke-width="3"/>'
                '<path d="M230 140 q20 -10 22 -24 q-16 4 -22 24Z" fill="#7ACB5A" stroke="#3A7A2A" stroke-width="2"/>')
    if "bandage" in extra:
        out += ('<path d="M150 196 l26 -10 4 10 -26 10Z" fill="#F4E6C8" stroke="#A8946A" stroke-width="2"/>'
                '<path d="M160 193 l2 6 M168 190 l2 6" stroke="#A8946A" stroke-width="2"/>')
    return out


def ears(look):
    fur, inner = look["fur"], shade(look["fur"], 0.9) if look["fur"] in ("#FFFFFF", "#FBFBFB") else BLUSH
    kind, extra = look["ears"], look["extra"]
    out = ""
    if kind == "round":
        for side in (-1, 1):
            out += f'<circle cx="{side * 50}" cy="-48" r="22" fill="#2E2A28" stroke="{LINE}" stroke-width="4"/>'
        return out
    if kind == "fold":
        for side in (-1, 1):
            out += (f'<path d="M{side * 26} -50 Q{side * 56} -74 {side * 64} -34 Z" fill="{fur}" stroke="{LINE}" '
                    f'stroke-width="5" stroke-linejoin="round"/>')
        return out
    big = 1.25 if "big_ears" in extra else 1.0
    if "mane" in extra:
        big = 0.8
    for side in (-1, 1):
        tip_x, tip_y = side * 54 * big, -86 * big
        torn = kind == "torn" and side == -1
        outer = (f'M{side * 18} -52 L{tip_x:.0f} {tip_y:.0f} L{side * 66} -22 Z' if not torn else
                 f'M{side * 18} -52 L{side * 34} -78 L{side * 44} -66 L{side * 52} -80 L{side * 66} -22 Z')
        ear_fur = look["mark"] if look["pattern"] == "points" else fur
        out += f'<path d="{outer}" fill="{ear_fur}" stroke="{LINE}" stroke-width="5" stroke-linejoin="round"/>'
        out += (f'<path d="M{side * 28} -48 L{side * 50 * big:.0f} {-72 * big:.0f} L{side * 58} -30 Z" fill="{inner}"/>')
        if kind == "tufts":
            out += (f'<path d="M{tip_x:.0f} {tip_y:.0f} l{side * -4} -16 l{side * 8} 10 l{side * 2} -14 l{side * 4} 18Z" '
                    f'fill="{look["mark"]}" stroke="{LINE}" stroke-width="2"/>')
    return out


def eyes(look, level):
    extra, colour = look["extra"], look["eyes"]
    out = ""
    if "panda_patches" in extra:
        for side in (-1, 1):
            out += (f'<ellipse cx="{side * 26}" cy="2" rx="18" ry="22" fill="#2E2A28" '
                    f'transform="rotate({side * -20} {side * 26} 2)"/>')
    for side in (-1, 1):
        x = side * 26
        if "sleepy" in extra:
            out += f'<path d="M{x - 12} 0 q12 10 24 0" stroke="{LINE}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            continue
        iris = "#5FA8E0" if ("odd_eye" in extra and side == 1) else "#E8C43A" if "odd_eye" in extra else colour
        if "angry" in extra:
            out += (f'<path d="M{x - 15} -4 L{x + 15} {-4 + side * 0} L{x + 12} 10 Q{x} 16 {x - 12} 10Z" '
                    f'fill="{iris}" stroke="{LINE}" stroke-width="4"/>'
                    f'<ellipse cx="{x}" cy="4" rx="3" ry="8" fill="#1E1A18"/>'
                    f'<path d="M{x - side * 16} {-16} L{x + side * 16} -6" stroke="{LINE}" stroke-width="6" stroke-linecap="round"/>')
            continue
        ring = "#FFFFFF" if "panda_patches" in extra else LINE
        out += (f'<ellipse cx="{x}" cy="0" rx="13" ry="15" fill="{iris}" stroke="{ring}" stroke-width="4"/>'
                f'<ellipse cx="{x}" cy="2" rx="6" ry="10" fill="#1E1A18"/>'
                f'<circle cx="{x + 4}" cy="-5" r="4.5" fill="#FFFFFF"/>')
        if level >= 25:
            out += star(x - 5, 6, 3, "#FFFFFF")
    return out


def face(look, level):
    extra = look["extra"]
    out = ""
    if "white_muzzle" in extra or look["pattern"] in ("patches", "calico"):
        out += '<ellipse cx="0" cy="26" rx="34" ry="22" fill="#FFFFFF"/>'
    if look["pattern"] == "points":
        out += f'<ellipse cx="0" cy="22" rx="30" ry="26" fill="{look["mark"]}" opacity="0.8"/>'
    out += eyes(look, level)
    out += f'<path d="M-7 18 h14 l-7 8Z" fill="{look["nose"]}" stroke="{LINE}" stroke-width="2.5" stroke-linejoin="round"/>'
    if "angry" in extra:
        out += (f'<path d="M-14 36 q7 -6 14 0 q7 -6 14 0" stroke="{LINE}" stroke-width="3.5" fill="none"/>'
                '<path d="M-8 36 l3 7 3 -6Z M6 36 l3 6 3 -7Z" fill="#FFFFFF" stroke="#6B4A3A" stroke-width="1.5"/>')
    else:
        out += f'<path d="M-14 30 q7 8 14 0 q7 8 14 0" stroke="{LINE}" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
        out += f'<ellipse cx="-44" cy="24" rx="10" ry="6" fill="{BLUSH}" opacity="0.8"/><ellipse cx="44" cy="24" rx="10" ry="6" fill="{BLUSH}" opacity="0.8"/>'
    for side in (-1, 1):
        for dy in (-4, 6):
            out += (f'<path d="M{side * 34} {22 + dy} l{side * 30} {dy - 2}" stroke="{LINE}" stroke-width="2.5" '
                    f'stroke-linecap="round" opacity="0.7"/>')
    if "scar" in extra:
        out += ('<path d="M14 -26 L40 14" stroke="#C8463A" stroke-width="4" stroke-linecap="round"/>'
                '<path d="M20 -14 l10 -4 M26 -4 l10 -4" stroke="#C8463A" stroke-width="3"/>')
    if "wang" in extra:
        out += ('<path d="M-14 -40 h28 M-12 -32 h24 M-14 -24 h28 M0 -40 v16" stroke="#2E2420" stroke-width="4" '
                'stroke-linecap="round"/>')
    if "wrinkles" in extra:
        out += f'<path d="M-14 -38 q14 -6 28 0 M-10 -30 q10 -4 20 0" stroke="{shade(look["fur"], 0.8)}" stroke-width="3" fill="none"/>'
    return out


def head_pattern(look):
    p, mark = look["pattern"], look["mark"]
    if p in ("stripes", "tiger", "tiger_bold"):
        w = {"stripes": 6, "tiger": 7, "tiger_bold": 9}[p]
        out = (f'<path d="M-16 -54 q4 12 0 22 M0 -58 v24 M16 -54 q-4 12 0 22" stroke="{mark}" stroke-width="{w}" '
               f'stroke-linecap="round" fill="none"/>')
        for side in (-1, 1):
            out += (f'<path d="M{side * 70} 0 h{side * -20} M{side * 68} 14 h{side * -16}" stroke="{mark}" '
                    f'stroke-width="{w}" stroke-linecap="round"/>')
        return out
    if p == "spots" or p == "rosettes":
        return "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{mark}"/>'
                       for x, y in ((-20, -44), (0, -50), (20, -44), (-46, -14), (46, -14)))
    if p == "calico":
        return (f'<path d="M-70 -10 Q-60 -60 -10 -58 Q-20 -30 -40 -10Z" fill="{mark}"/>'
                '<path d="M70 -10 Q60 -60 14 -58 Q24 -34 44 -16Z" fill="#3B3330"/>')
    if p == "patches":
        return f'<path d="M-70 -6 Q-62 -58 -8 -58 Q-14 -26 -38 -6Z" fill="{mark}"/>'
    if p == "stars":
        return star(-30, -40, 6, mark) + star(34, -36, 5, mark) + star(2, -54, 4, mark)
    return ""


def hat(kind):
    if kind == "fisher":
        return ('<path d="M-64 -50 Q0 -78 64 -50 L74 -40 Q0 -60 -74 -40Z" fill="#E8C43A" stroke="#6B4A3A" stroke-width="4"/>'
                '<path d="M-40 -56 Q0 -106 40 -56Z" fill="#F2D45A" stroke="#6B4A3A" stroke-width="4"/>')
    if kind == "chef":
        return ('<rect x="-34" y="-84" width="68" height="30" fill="#FFFFFF" stroke="#B8B8B8" stroke-width="4"/>'
                '<circle cx="-24" cy="-96" r="20" fill="#FFFFFF" stroke="#B8B8B8" stroke-width="4"/>'
                '<circle cx="0" cy="-106" r="24" fill="#FFFFFF" stroke="#B8B8B8" stroke-width="4"/>'
                '<circle cx="24" cy="-96" r="20" fill="#FFFFFF" stroke="#B8B8B8" stroke-width="4"/>'
                '<rect x="-32" y="-86" width="64" height="20" fill="#FFFFFF"/>')
    if kind == "beret":
        return ('<ellipse cx="-8" cy="-62" rx="58" ry="20" fill="#C83A4A" stroke="#6B4A3A" stroke-width="4" '
                'transform="rotate(-10 -8 -62)"/><path d="M-10 -84 v-10" stroke="#6B4A3A" stroke-width="5"/>')
    if kind == "samurai":
        return ('<path d="M-66 -36 Q-60 -92 0 -94 Q60 -92 66 -36 Q0 -58 -66 -36Z" fill="#2E3A5A" stroke="#C8A23A" stroke-width="4"/>'
                '<path d="M0 -94 L-30 -132 L-8 -100 M0 -94 L30 -132 L8 -100" stroke="#E8C43A" stroke-width="7" '
                'fill="none" stroke-linejoin="round"/><circle cx="0" cy="-76" r="8" fill="#E8C43A"/>')
    if kind == "tophat":
        return ('<ellipse cx="0" cy="-56" rx="60" ry="12" fill="#2E2A3A" stroke="#6B4A3A" stroke-width="3"/>'
                '<rect x="-36" y="-120" width="72" height="64" rx="6" fill="#2E2A3A" stroke="#6B4A3A" stroke-width="3"/>'
                '<rect x="-36" y="-72" width="72" height="12" fill="#8A5FC0"/>')
    if kind == "knight":
        return ('<path d="M-70 -10 Q-70 -96 0 -98 Q70 -96 70 -10 L52 -10 Q50 -70 0 -72 Q-50 -70 -52 -10Z" '
                'fill="#C8CCD4" stroke="#5A606A" stroke-width="4"/>'
                '<path d="M0 -98 Q14 -130 40 -128 Q20 -116 10 -96Z" fill="#D9453A" stroke="#6B4A3A" stroke-width="3"/>')
    if kind == "astronaut":
        return ('<circle cx="0" cy="-2" r="96" fill="#BFE6FF" fill-opacity="0.25" stroke="#E8EEF8" stroke-width="10"/>'
                '<path d="M-60 -60 Q-40 -80 -16 -84" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" '
                'fill="none" opacity="0.8"/>')
    if kind in ("crown", "star_crown"):
        colour = GOLD if kind == "crown" else "#FFF0A0"
        out = (f'<path d="M-44 -58 L-50 -108 L-24 -80 L0 -118 L24 -80 L50 -108 L44 -58Z" fill="{colour}" '
               f'stroke="{GOLD_DEEP}" stroke-width="4" stroke-linejoin="round"/>'
               '<circle cx="0" cy="-76" r="7" fill="#E84A6A"/><circle cx="-28" cy="-70" r="5" fill="#5AD2F4"/>'
               '<circle cx="28" cy="-70" r="5" fill="#5AD2F4"/>')
        if kind == "star_crown":
            out += star(0, -126, 14, "#FFE36A", GOLD_DEEP) + star(-50, -118, 8, "#FFE36A") + star(50, -118, 8, "#FFE36A")
        return out
    if kind == "halo":
        return ('<ellipse cx="0" cy="-104" rx="50" ry="14" fill="none" stroke="#FFE36A" stroke-width="10"/>'
                '<ellipse cx="0" cy="-104" rx="50" ry="14" fill="none" stroke="#FFF8D0" stroke-width="4"/>'
                '<path d="M-44 -58 L-48 -92 L-22 -74 L0 -100 L22 -74 L48 -92 L44 -58Z" fill="#FFE36A" '
                'stroke="#E0A82E" stroke-width="4" stroke-linejoin="round"/><circle cx="0" cy="-74" r="8" fill="#E84A6A"/>')
    return ""


def head(look, level):
    """The head group, centred on (0, 0)."""
    fur, extra = look["fur"], look["extra"]
    out = ""
    if "mane" in extra:
        petals = ""
        for i in range(16):
            a = i * math.pi / 8
            petals += (f'<circle cx="{86 * math.cos(a):.0f}" cy="{6 + 80 * math.sin(a):.0f}" r="30" fill="#B8682A" '
                       f'stroke="{LINE}" stroke-width="4"/>')
        out += petals + '<circle cx="0" cy="6" r="86" fill="#C8782A"/>'
    out += ears(look)
    rx, ry = (80, 60) if "flat_face" in extra or look["fluff"] else (72, 60)
    if look["fluff"]:
        out += fluff([(-(rx + 2) * math.cos(a), 18 + 46 * math.sin(a))
                      for a in (math.pi * (0.1 + 0.8 * i / 11) for i in range(12))], fur)
    out += (f'<defs><clipPath id="headClip"><ellipse cx="0" cy="0" rx="{rx}" ry="{ry}"/></clipPath></defs>'
            f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{fur}" stroke="{LINE}" stroke-width="5"/>')
    out += f'<g clip-path="url(#headClip)">{head_pattern(look)}</g>'
    out += face(look, level)
    out += hat(look["hat"])
    return out


def body_picture(look, level):
    content = (aura(level) + sparkles(level) + body(look, level) +
               f'<g transform="translate(128 {HEAD_Y})">{head(look, level)}</g>')
    return svg(content, BODY_VIEW)


def head_picture(look, level):
    return svg(head(look, level), HEAD_VIEW)


def svg(content, view, size=300):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="{view}">'
            f'{content}</svg>\n')


def sheet(rows, path):
    """Every cat on one picture, six to a row, for looking at them together."""
    cells = []
    for i, row in enumerate(rows):
        look = LOOKS[row["Alias"]]
        x, y = (i % 6) * 300 + 22, (i // 6) * 300 + 50
        inner = body_picture(look, tier(row)).split(">", 1)[1].rsplit("</svg>", 1)[0]
        # Each cell keeps its own clip ids.
        inner = inner.replace('id="bodyClip"', f'id="bodyClip{i}"').replace("url(#bodyClip)", f"url(#bodyClip{i})")
        inner = inner.replace('id="headClip"', f'id="headClip{i}"').replace("url(#headClip)", f"url(#headClip{i})")
        inner = inner.replace('id="aura"', f'id="aura{i}"').replace("url(#aura)", f"url(#aura{i})")
        cells.append(f'<g transform="translate({x} {y})"><rect x="-22" y="-50" width="300" height="300" '
                     f'fill="#FFF4E3" stroke="#F1D9BF"/>{inner}<text x="-14" y="-32" font-size="18" '
                     f'fill="#6B4A3A">{row["Alias"]} Lv{row["Lv"]}</text></g>')
    rows_n = (len(rows) + 5) // 6
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="1800" height="{rows_n * 300}">'
                    + "".join(cells) + "</svg>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", type=pathlib.Path, help="also write an overview of every cat here")
    args = parser.parse_args()
    rows = json.loads(TABLE.read_text(encoding="utf-8"))
    missing = [r["Alias"] for r in rows if r["Alias"] not in LOOKS]
    if missing:
        raise SystemExit(f"no look for the cats {missing}: add them to LOOKS")
    OUT.mkdir(parents=True, exist_ok=True)
    for row in rows:
        look, level = LOOKS[row["Alias"]], tier(row)
        (OUT / f"body_{row['Alias']}.svg").write_text(body_picture(look, level))
        (OUT / f"head_{row['Alias']}.svg").write_text(head_picture(look, level))
    if args.sheet:
        sheet(rows, args.sheet)
    print(f"wrote {2 * len(rows)} cat pictures to {OUT}")


if __name__ == "__main__":
    main()
