#!/usr/bin/env python3
"""Draws the board's pictures other than the cats.

Run from anywhere: python3 tools/art/board.py
Writes resources/Board/*.svg (the room's wall and floor tile, the play area, the
shop, the cattery, the lucky cat, the fish and mouse units) and the cat
atlas's shared pieces resources/atlas/cat/{bell,shadow,cursor}.svg.
Sizes are given for the board's world units at 100 pixels a unit.
"""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"
BOARD = ROOT / "Board"
CAT_ATLAS = ROOT / "atlas" / "cat"

LINE = "#6B4A3A"
CREAM = "#FFF4E3"
ORANGE = "#FF9A3C"
ORANGE_DEEP = "#E0702A"
GOLD = "#FFD166"
GOLD_DEEP = "#E0A82E"
ROSE = "#F2857A"
MINT = "#6CCB98"


def svg(width, height, body, view=None):
    view = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">'
            f'{body}</svg>\n')


# The room is painted as wide as the widest design (1080 px) and in two
# parts, so a taller or wider screen shows more room instead of a stretched
# one: the wall stands on the screen's top edge and the floor's tile repeats
# down to the bottom edge.
ROOM_WIDTH = 1080
ROOM_MARGIN = (ROOM_WIDTH - 720) // 2  # the 720 px design's room sits in the middle
WALL_HEIGHT = 420
PLANK = 58
FLOOR_TILE_PLANKS = 8  # even: the planks' colours and seams repeat with the tile
FLOOR_OVERLAP = 4  # pixels of the next tile a floor tile covers


def wallpaper():
    """Staggered dots over the whole wall, drawn one by one: the game's SVG
    rasteriser does not fill with patterns, and without them the wall above
    the top bars would be one flat colour."""
    return "".join(f'<circle cx="{x + (y // 30) % 2 * 30}" cy="{y}" r="5" fill="#F8D9BA"/>'
                   for y in range(15, WALL_HEIGHT - 20, 30) for x in range(15, ROOM_WIDTH, 60))


def wall():
    """The wall with a window and shelves, and the skirting at its foot."""
    m = ROOM_MARGIN
    return svg(ROOM_WIDTH, WALL_HEIGHT, f'''
<rect width="{ROOM_WIDTH}" height="{WALL_HEIGHT}" fill="#FCE6CF"/>
{wallpaper()}
<rect x="{m + 250}" y="40" width="220" height="160" rx="14" fill="#BFE6FF" stroke="{LINE}" stroke-width="8"/>
<path d="M{m + 360} 40 V200 M{m + 250} 120 H{m + 470}" stroke="{LINE}" stroke-width="6"/>
<circle cx="{m + 420}" cy="80" r="18" fill="#FFF8D0"/>
<path d="M{m + 40} 250 H{m + 200} M{m + 520} 250 H{m + 680}" stroke="#B8865A" stroke-width="12" stroke-linecap="round"/>
<rect x="{m + 60}" y="206" width="40" height="44" rx="6" fill="{MINT}" stroke="{LINE}" stroke-width="4"/>
<circle cx="{m + 150}" cy="226" r="22" fill="{ROSE}" stroke="{LINE}" stroke-width="4"/>
<rect x="{m + 560}" y="214" width="70" height="36" rx="6" fill="{GOLD}" stroke="{LINE}" stroke-width="4"/>
<rect x="0" y="400" width="{ROOM_WIDTH}" height="24" fill="#D89A6A"/>
''')


def floor_tile():
    """Eight wooden planks with staggered seams and a few paw prints; tiles
    stack on each other seamlessly. The picture reaches FLOOR_OVERLAP past
    the tile's foot with the next tile's first rows, so tiles placed a tile
    apart overlap without a gap where their edges round to different pixels,
    and each is drawn at its own size: copied, never resampled."""
    height = PLANK * FLOOR_TILE_PLANKS
    rows = FLOOR_TILE_PLANKS + 1  # the next tile's first plank, cut by the picture's foot
    planks = "".join(f'<rect x="0" y="{y}" width="{ROOM_WIDTH}" height="{PLANK}" fill="{c}"/>'
                     f'<path d="M0 {y} H{ROOM_WIDTH}" stroke="#C8966A" stroke-width="3"/>'
                     for y, c in zip(range(0, rows * PLANK, PLANK), ["#E8B987", "#E2B07C"] * rows))
    seams = "".join(f'<path d="M{(i * 173 + (row % 2) * 90) % ROOM_WIDTH} {row * PLANK} v{PLANK}" stroke="#C8966A" '
                    f'stroke-width="3"/>' for row in range(rows) for i in range(7))
    m = ROOM_MARGIN
    paws = "".join(paw(x, y, 0.35) for x, y in ((m + 90, 400), (m + 140, 360), (m + 610, 120), (m + 660, 80)))
    return svg(ROOM_WIDTH, height + FLOOR_OVERLAP, planks + seams + paws)


def paw(x, y, scale):
    pads = "".join(f'<circle cx="{x + dx * scale}" cy="{y + dy * scale}" r="{12 * scale}" fill="#D9A474" opacity="0.6"/>'
                   for dx, dy in ((-30, -30), (-10, -44), (12, -44), (32, -30)))
    return pads + f'<ellipse cx="{x}" cy="{y}" rx="{30 * scale}" ry="{24 * scale}" fill="#D9A474" opacity="0.6"/>'


# The rug is drawn as a nine-slice with this border: it grows with the
# strip between the button columns, its rounded corners and the paw prints
# in two of them keep their shape.
RUG_BORDER = 120


def play_area():
    """The rug the cats wander on (4.6 x 6.8 units on a 720x1280 screen): it
    fills the strip between the two columns of entry buttons."""
    return svg(460, 680, f'''
<rect x="8" y="8" width="444" height="664" rx="56" fill="#FFF1DC" stroke="{ORANGE_DEEP}" stroke-width="12"/>
<rect x="36" y="36" width="388" height="608" rx="36" fill="none" stroke="#F6C89A" stroke-width="8" stroke-dasharray="24 16"/>
{"".join(paw(x, y, 0.6) for x, y in ((86, 100), (374, 600)))}
''')


def shop():
    """The sell corner: a basket with a coin sign (1.6 x 1.4 units)."""
    return svg(160, 140, f'''
<ellipse cx="80" cy="128" rx="70" ry="10" fill="#000000" opacity="0.12"/>
<path d="M16 56 H144 L128 128 H32Z" fill="#D9954A" stroke="{LINE}" stroke-width="6" stroke-linejoin="round"/>
<path d="M24 80 H136 M28 104 H132 M56 56 L60 128 M104 56 L100 128" stroke="#B87432" stroke-width="5"/>
<path d="M10 56 H150" stroke="{LINE}" stroke-width="10" stroke-linecap="round"/>
<circle cx="80" cy="34" r="26" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="5"/>
<path d="M70 22 L80 34 L90 22 M80 34 V50 M70 38 H90 M70 45 H90" stroke="{LINE}" stroke-width="4" fill="none" stroke-linecap="round"/>
''')


def cattery():
    """The cat house the fish fly to (2.0 x 1.8 units)."""
    return svg(200, 180, f'''
<ellipse cx="100" cy="168" rx="86" ry="10" fill="#000000" opacity="0.12"/>
<rect x="30" y="72" width="140" height="96" rx="10" fill="#FFE3C2" stroke="{LINE}" stroke-width="6"/>
<path d="M14 82 L100 14 L186 82Z" fill="{ROSE}" stroke="{LINE}" stroke-width="6" stroke-linejoin="round"/>
<path d="M44 60 L100 28 L156 60" stroke="#FFFFFF" stroke-width="5" fill="none" opacity="0.6"/>
<path d="M76 168 V122 Q100 96 124 122 V168Z" fill="#6B4A3A"/>
<circle cx="100" cy="58" r="12" fill="{GOLD}" stroke="{LINE}" stroke-width="4"/>
<path d="M52 100 h18 v18 h-18Z M130 100 h18 v18 h-18Z" fill="#BFE6FF" stroke="{LINE}" stroke-width="4"/>
<path d="M86 132 l-6 -12 10 6Z M114 132 l6 -12 -10 6Z" fill="#FFD8A8"/>
<circle cx="92" cy="142" r="3" fill="#FFE36A"/><circle cx="108" cy="142" r="3" fill="#FFE36A"/>
''')


def lucky_cat():
    """The beckoning cat that walks in (1.2 x 1.4 units)."""
    return svg(120, 140, f'''
<ellipse cx="60" cy="132" rx="44" ry="7" fill="#000000" opacity="0.12"/>
<ellipse cx="60" cy="96" rx="40" ry="34" fill="#FFFFFF" stroke="{LINE}" stroke-width="4"/>
<path d="M84 84 q20 -30 14 -52" stroke="{LINE}" stroke-width="16" stroke-linecap="round" fill="none"/>
<path d="M84 84 q20 -30 14 -52" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" fill="none"/>
<circle cx="98" cy="30" r="10" fill="#FFFFFF" stroke="{LINE}" stroke-width="4"/>
<path d="M26 30 L24 4 L44 20Z M94 30 L96 4 L76 20Z" fill="#FFFFFF" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="60" cy="40" rx="38" ry="30" fill="#FFFFFF" stroke="{LINE}" stroke-width="4"/>
<path d="M36 24 q10 -8 20 0" fill="{ORANGE}" /><circle cx="80" cy="30" r="8" fill="#3B3330"/>
<path d="M40 40 q6 5 12 0 M68 40 q6 5 12 0" stroke="{LINE}" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M56 50 h8 l-4 4Z" fill="#F08A8A"/>
<path d="M28 68 Q60 82 92 68" stroke="#D9453A" stroke-width="7" fill="none" stroke-linecap="round"/>
<circle cx="60" cy="80" r="8" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="3"/>
<ellipse cx="60" cy="104" rx="18" ry="14" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="3"/>
<text x="60" y="110" font-size="14" text-anchor="middle" fill="#D9453A" font-weight="bold">福</text>
''')


def fish():
    """A fish unit in flight (0.5 x 0.35 units)."""
    return svg(100, 70, f'''
<path d="M12 35 Q40 4 72 35 Q40 66 12 35Z" fill="#6CA8E0" stroke="#2F5F8F" stroke-width="5"/>
<path d="M70 35 L96 14 L92 35 L96 56Z" fill="#4A86C8" stroke="#2F5F8F" stroke-width="5" stroke-linejoin="round"/>
<circle cx="30" cy="30" r="5" fill="#1E1A18"/><circle cx="32" cy="28" r="2" fill="#FFFFFF"/>
<path d="M44 22 q8 13 0 26" stroke="#BFE0FF" stroke-width="4" fill="none"/>
''')


def mouse():
    """A mouse unit in flight (0.5 x 0.4 units)."""
    return svg(100, 80, f'''
<path d="M84 52 q14 -4 12 -22" stroke="{LINE}" stroke-width="4" fill="none" stroke-linecap="round"/>
<ellipse cx="52" cy="50" rx="34" ry="24" fill="#B8B0C0" stroke="{LINE}" stroke-width="5"/>
<circle cx="30" cy="26" r="14" fill="#D8D0E0" stroke="{LINE}" stroke-width="5"/>
<circle cx="30" cy="26" r="7" fill="#F8B8C8"/>
<circle cx="24" cy="48" r="4" fill="#1E1A18"/><circle cx="12" cy="56" r="5" fill="#F08A8A"/>
<path d="M42 70 v6 M62 70 v6" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>
''')


def bell():
    """The golden bell of normal cats (0.3 x 0.3 units)."""
    return svg(60, 60, f'''
<path d="M30 6 Q50 8 50 34 L54 44 H6 L10 34 Q10 8 30 6Z" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="4" stroke-linejoin="round"/>
<path d="M20 18 q4 -6 10 -6" stroke="#FFF8D0" stroke-width="4" fill="none" stroke-linecap="round"/>
<circle cx="30" cy="48" r="6" fill="{GOLD_DEEP}"/>
''')


def shadow():
    """The soft shadow under a cat (1.0 x 0.3 units)."""
    return svg(100, 30, '''
<defs><radialGradient id="s"><stop offset="0" stop-color="#000" stop-opacity="0.28"/>
<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs>
<ellipse cx="50" cy="15" rx="50" ry="15" fill="url(#s)"/>
''')


def cursor():
    """The ring under every cat the dragged one can merge with (1.2 x 0.5 units)."""
    arrows = "".join(
        f'<path d="M{60 + 54 * math.cos(a):.0f} {25 + 20 * math.sin(a):.0f} l{-6 * math.cos(a):.0f} {-6 * math.sin(a):.0f}" '
        f'stroke="#FFFFFF" stroke-width="4"/>' for a in (i * math.pi / 3 for i in range(6)))
    return svg(120, 50, f'''
<ellipse cx="60" cy="25" rx="56" ry="21" fill="{GOLD}" fill-opacity="0.35" stroke="{ORANGE}" stroke-width="5"/>
<ellipse cx="60" cy="25" rx="44" ry="14" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="10 8"/>
{arrows}
''')


def main():
    BOARD.mkdir(parents=True, exist_ok=True)
    CAT_ATLAS.mkdir(parents=True, exist_ok=True)
    pictures = {BOARD / "room_wall.svg": wall(), BOARD / "room_floor.svg": floor_tile(),
                BOARD / "play_area.svg": play_area(),
                BOARD / "shop.svg": shop(), BOARD / "cattery.svg": cattery(),
                BOARD / "lucky_cat.svg": lucky_cat(), BOARD / "fish.svg": fish(), BOARD / "mouse.svg": mouse(),
                CAT_ATLAS / "bell.svg": bell(), CAT_ATLAS / "shadow.svg": shadow(),
                CAT_ATLAS / "cursor.svg": cursor()}
    for path, text in pictures.items():
        path.write_text(text)
    print(f"wrote {len(pictures)} board pictures")


if __name__ == "__main__":
    main()
