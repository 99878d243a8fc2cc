#!/usr/bin/env python3
"""Writes the lucky wheel's and the cash lottery's pictures and templates.

Run from anywhere: python3 tools/art/wheel_screens.py
It rewrites resources/UIs/Images/wheel/*.svg, the prize icons of both
screens' inline sprites resources/atlas/prizes/N.svg (0 red points, 1 draw
coin, 2 cash, 3 fish: the numbers the screens write for a row's AwardType),
and the templates resources/UIs/Red/LuckyWheelUI.json and CashLotteryUI.json
(format: docs/art.md). Node names are the ones src/screens/wheel binds; the
button args are the ones its OnButtonClickEvent handles.

Angles follow the game's rotation: degrees counter-clockwise from twelve
o'clock. Segment k of the wheel is centred at 45 * k.
"""
import math

from home_art import BROWN, CREAM, GOLD, GOLD_DEEP, GOLD_LINE, ORANGE, ORANGE_DEEP, ORANGE_LIGHT, PACKET, \
    PACKET_DEEP, PAPER, ROOT, coin, packet, star, yen
from home_layout import button, screen, write as write_template
from make_ui_art import cat_face
from svg_files import svg, write
from template_nodes import image, node, rect, text

WHEEL = ROOT / "UIs" / "Images" / "wheel"
PRIZES = ROOT / "atlas" / "prizes"
PIC = "UIs/Images/wheel/"
IMG = "UIs/Images/"
RED = "UIs/Images/red/"
PRIZE_SHEET = "atlas/prizes"

# Four light segment colours, twice round: brown text reads on each.
SEGMENTS = ("#FFD08A", CREAM, "#FFE7A3", "#FFDCD2")
CELLS = 8
RIM = 570          # the rim picture and the wheel area
DISC = 510         # the turning disc
CELL_RADIUS = 160  # where the prize cells ride
LOTTERY_CELL = 176
LOTTERY_GAP = 12


def direction(degrees, radius, cx, cy):
    """The point `radius` away from the centre towards `degrees` (counter-clockwise from up, y down)."""
    a = math.radians(degrees)
    return cx - radius * math.sin(a), cy - radius * math.cos(a)


def wedge(cx, cy, r, centre_degrees, half_width, **attrs):
    x0, y0 = direction(centre_degrees - half_width, r, cx, cy)
    x1, y1 = direction(centre_degrees + half_width, r, cx, cy)
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    # From -half to +half counter-clockwise is clockwise in the picture's y-down space: sweep 0.
    return f'<path d="M{cx} {cy} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 0 {x1:.1f} {y1:.1f} Z"{extra}/>'


# --- the wheel ---

def wheel_disc():
    c = DISC / 2
    slices = "".join(wedge(c, c, c - 4, 45 * k, 22.5, fill=SEGMENTS[k % len(SEGMENTS)]) for k in range(CELLS))
    lines = "".join(
        f'<line x1="{c}" y1="{c}" x2="{direction(45 * k + 22.5, c - 4, c, c)[0]:.1f}" '
        f'y2="{direction(45 * k + 22.5, c - 4, c, c)[1]:.1f}" stroke="{ORANGE}" stroke-width="4" stroke-linecap="round"/>'
        for k in range(CELLS))
    return svg(DISC, DISC, f'''<circle cx="{c}" cy="{c}" r="{c}" fill="{ORANGE_DEEP}"/>{slices}{lines}
<circle cx="{c}" cy="{c}" r="{c - 4}" fill="none" stroke="{ORANGE}" stroke-width="6"/>''')


def wheel_rim():
    c = RIM / 2
    bulbs = "".join(
        f'<circle cx="{direction(22.5 * k, c - 16, c, c)[0]:.1f}" cy="{direction(22.5 * k, c - 16, c, c)[1]:.1f}" r="8" '
        f'fill="{"#FFFFFF" if k % 2 else GOLD}" stroke="{GOLD_LINE}" stroke-width="2"/>' for k in range(16))
    return svg(RIM, RIM, f'''<circle cx="{c}" cy="{c + 8}" r="{c - 2}" fill="{BROWN}" opacity="0.18"/>
<circle cx="{c}" cy="{c}" r="{c - 2}" fill="{ORANGE}" stroke="{ORANGE_DEEP}" stroke-width="4"/>
<circle cx="{c}" cy="{c}" r="{DISC / 2 + 2}" fill="{ORANGE_DEEP}"/>{bulbs}''')


def target_region():
    """The highlight over the landed segment, drawn at twelve o'clock; the screen turns it by the jitter."""
    c = DISC / 2
    return svg(DISC, DISC, wedge(c, c, c - 6, 0, 22.5, fill="#FFFFFF", fill_opacity="0.38", stroke=GOLD,
                                 stroke_width="8", stroke_linejoin="round"))


def pointer():
    return svg(84, 112, f'''<path d="M42 108 L10 40 A36 36 0 1 1 74 40 Z" fill="{PACKET_DEEP}" transform="translate(0 4)" opacity="0.35"/>
<path d="M42 106 L10 40 A36 36 0 1 1 74 40 Z" fill="{PACKET}" stroke="{PACKET_DEEP}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="42" cy="36" r="14" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>''')


def hub():
    return svg(150, 150, f'''<circle cx="75" cy="80" r="70" fill="{BROWN}" opacity="0.2"/>
<circle cx="75" cy="75" r="70" fill="{PAPER}" stroke="{ORANGE}" stroke-width="8"/>
{cat_face(75, 84, 42)}''')


# --- the lottery board ---

def board():
    return svg(96, 96, f'''<rect x="0" y="6" width="96" height="90" rx="36" fill="{ORANGE_DEEP}"/>
<rect x="0" y="0" width="96" height="90" rx="36" fill="{ORANGE}"/>''')


def cell_other():
    return svg(96, 96, f'<rect x="3" y="3" width="90" height="90" rx="22" fill="{PAPER}" stroke="#F1D9BF" stroke-width="4"/>')


def cell_money():
    return svg(96, 96, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
<stop offset="0" stop-color="#FFE7A3"/><stop offset="1" stop-color="{GOLD}"/></linearGradient></defs>
<rect x="3" y="3" width="90" height="90" rx="22" fill="url(#g)" stroke="{GOLD_DEEP}" stroke-width="4"/>''')


def cursor():
    return svg(96, 96, f'''<rect x="4" y="4" width="88" height="88" rx="22" fill="#FFF6D6" stroke="{PACKET}" stroke-width="8"/>
<rect x="12" y="12" width="72" height="72" rx="16" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/>''')


def draw_button():
    return svg(176, 176, f'''<circle cx="88" cy="96" r="80" fill="{PACKET_DEEP}"/>
<defs><radialGradient id="g" cx="50%" cy="35%" r="70%"><stop offset="0" stop-color="#FF7A5E"/>
<stop offset="1" stop-color="{PACKET}"/></radialGradient></defs>
<circle cx="88" cy="86" r="80" fill="url(#g)" stroke="{GOLD}" stroke-width="6"/>
<ellipse cx="88" cy="44" rx="46" ry="16" fill="#FFFFFF" opacity="0.22"/>''')


def cash_stack():
    """The money cell's picture: two banknotes and a coin."""
    note = (f'<rect x="-34" y="-18" width="68" height="36" rx="6" fill="#7DCB8E" stroke="#3F9A58" stroke-width="3"/>'
            f'<circle cx="0" cy="0" r="11" fill="none" stroke="#3F9A58" stroke-width="3"/>')
    return svg(96, 72, f'''<g transform="translate(44 30) rotate(-10)">{note}</g><g transform="translate(50 40) rotate(6)">{note}</g>
{coin(76, 50, 16)}''')


# --- the prize icons (inline sprites of both screens) ---

def prize_icons():
    fish = (f'<path d="M6 32 Q22 10 44 22 L60 12 L57 32 L60 52 L44 42 Q22 54 6 32 Z" fill="{ORANGE}" '
            f'stroke="{ORANGE_DEEP}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M30 20 Q36 32 30 44" fill="none" stroke="{ORANGE_DEEP}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="17" cy="29" r="3.5" fill="{BROWN}"/>')
    bill = (f'<rect x="4" y="14" width="56" height="36" rx="6" fill="#7DCB8E" stroke="#3F9A58" stroke-width="3"/>'
            f'<circle cx="32" cy="32" r="11" fill="#B8E6C2" stroke="#3F9A58" stroke-width="2.5"/>'
            + yen(32, 32, 12, "#2F7D45", 2.6))
    icons = {
        0: packet(14, 4, 36, 56),
        1: coin(32, 31, 26, GOLD, GOLD_DEEP, "star"),
        2: bill,
        3: fish,
    }
    for number, body in icons.items():
        write(PRIZES / f"{number}.svg", svg(64, 64, body))


def pictures():
    items = {
        "wheel_disc": wheel_disc(),
        "wheel_rim": wheel_rim(),
        "target_region": target_region(),
        "pointer": pointer(),
        "hub": hub(),
        "board": board(),
        "cell_other": cell_other(),
        "cell_money": cell_money(),
        "cursor": cursor(),
        "draw_button": draw_button(),
        "cash_stack": cash_stack(),
    }
    for name, body in items.items():
        write(WHEEL / f"{name}.svg", body)
    prize_icons()


# --- templates ---

def panel(height, title, children):
    return node("panel", rect(anchor=(0.5, 0.5), pos=(0, 30), size=(648, height)),
                [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 40), size=(-200, 64)),
             [text(title, "title")]),
        node("closeBtn", rect(anchor=(1, 0), pos=(-56, 68), size=(72, 72)), [image(IMG + "close"), {"type": "Button", "arg": 0}]),
        *children])


def wheel_cell(k):
    x, y = direction(45 * k, CELL_RADIUS, 0, 0)
    return node(f"cell{k}", rect(anchor=(0.5, 0.5), pos=(round(x, 1), round(y, 1)), size=(124, 112)),
                [{"type": "LucyWheelCell"}], [
        node("iconTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 0), size=(0, 60)),
             [text("<sprite=0>", "body", fontSize=52, wrap=False, align="center", spriteSheet=PRIZE_SHEET)]),
        node("desTMP", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 44)),
             [text("", "body", fontSize=23, bold=True, wrap=False, align="center")]),
    ])


def lucky_wheel():
    area = node("wheelArea", rect(anchor=(0.5, 0), pos=(0, 140 + RIM / 2), size=(RIM, RIM)), children=[
        node("rim", rect(), [image(PIC + "wheel_rim", raycast=False)]),
        node("wheel", rect(anchor=(0.5, 0.5), size=(DISC, DISC)), [image(PIC + "wheel_disc", raycast=False)]),
        node("targetRegion", rect(anchor=(0.5, 0.5), size=(DISC, DISC)), [image(PIC + "target_region", raycast=False)]),
        node("cells", rect(anchor=(0.5, 0.5), size=(0, 0)), children=[wheel_cell(k) for k in range(CELLS)]),
        node("hub", rect(anchor=(0.5, 0.5), size=(130, 130)), [image(PIC + "hub", raycast=False)]),
        node("pointer", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, -26), size=(76, 102)),
             [image(PIC + "pointer", raycast=False)]),
    ])
    left = node("leftPlate", rect(anchor=(0.5, 0), pos=(0, 140 + RIM + 56), size=(420, 64)),
                [image(IMG + "card", border=24)], [
        node("captionTMP", rect(amin=(0, 0), amax=(0.72, 1), pos=(12, 0), size=(-24, 0)),
             [text("$wheel.spins_left", "body", fontSize=28, wrap=False, align="right")]),
        node("leftNumTMP", rect(amin=(0.72, 0), amax=(1, 1), size=(0, 0)),
             [text("0", "body", fontSize=34, bold=True, wrap=False, align="left", color="#FE4441")]),
    ])
    spin = rect(anchor=(0.5, 1), pos=(0, -84), size=(400, 108))
    buttons = [
        button("freeBtn", spin, IMG + "button_orange", "$wheel.free_spin", 1),
        button("videoBtn", spin, IMG + "button_orange", "$wheel.video_spin", 2, active=False),
        button("noneBtn", spin, RED + "button_grey", "$common.come_tomorrow", 3, active=False),
    ]
    root = screen("LuckyWheelUI", [panel(1000, "$wheel.title", [area, left, *buttons])])
    write_template("Red", "LuckyWheelUI", root)


def lottery_cell(i, pos):
    size = (LOTTERY_CELL, LOTTERY_CELL)
    money = node("moneyView", rect(), children=[
        node("bg", rect(), [image(PIC + "cell_money", border=30, raycast=False)]),
        node("cash", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 16), size=(96, 72)), [image(PIC + "cash_stack", raycast=False)]),
        node("moneyDesTMP", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -14), size=(-16, 60)),
             [text("", "body", fontSize=40, bold=True, wrap=False, align="center", color="#FE4441")]),
    ])
    other = node("otherView", rect(), active=False, children=[
        node("bg", rect(), [image(PIC + "cell_other", border=30, raycast=False)]),
        node("otherIconTMP", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 18), size=(150, 80)),
             [text("<sprite=0>", "body", fontSize=76, wrap=False, align="center", spriteSheet=PRIZE_SHEET)]),
        node("otherDesTMP", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -18), size=(-12, 44)),
             [text("", "body", fontSize=26, bold=True, wrap=False, align="center")]),
    ])
    return node(f"cell{i}", rect(anchor=(0.5, 0.5), pos=pos, size=size), [{"type": "CashLotteryUIUpCell"}], [money, other])


def cash_lottery():
    step = LOTTERY_CELL + LOTTERY_GAP
    # Clockwise round the board from the top left: the cursor's order.
    places = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]
    side = 3 * LOTTERY_CELL + 2 * LOTTERY_GAP + 2 * 18
    cells = [lottery_cell(i, (col * step, row * step)) for i, (col, row) in enumerate(places)]
    draw = node("drawBtn", rect(anchor=(0.5, 0.5), size=(LOTTERY_CELL, LOTTERY_CELL)),
                [image(PIC + "draw_button"), {"type": "Button", "arg": 1}], [
        node("label", rect(anchor=(0.5, 0.5), pos=(0, -14), size=(160, 60)), [text("$lottery.draw", "button", fontSize=44)]),
        node("leftNumTMP", rect(anchor=(0.5, 0.5), pos=(0, 38), size=(160, 36)),
             [text("$lottery.left_zero", "tip", fontSize=24, bold=True, color="#FFF4C2")]),
    ])
    board_node = node("board", rect(anchor=(0.5, 0), pos=(0, 196 + side / 2), size=(side, side)),
                      [image(PIC + "board", border=40, raycast=False)], [
        node("cursor", rect(anchor=(0.5, 0.5), size=(LOTTERY_CELL + 8, LOTTERY_CELL + 8)), [image(PIC + "cursor", border=30)],
             active=False),
        *cells, draw])
    merge_left = node("mergeLeftTMP", rect(anchor=(0.5, 0), pos=(0, 146), size=(576, 48)),
                      [text("", "body", fontSize=28, wrap=False, align="center")])
    root = screen("CashLotteryUI", [panel(196 + side + 56, "$lottery.title", [merge_left, board_node])])
    write_template("Red", "CashLotteryUI", root)


def main():
    pictures()
    lucky_wheel()
    cash_lottery()


if __name__ == "__main__":
    main()
