#!/usr/bin/env python3
"""Writes the templates of the red-packet popups and the effect layers.

Run from anywhere: python3 tools/art/home_layout.py
It rewrites resources/UIs/Common/HomeUI.json, resources/UIs/Red/*.json,
resources/UIs/Common/BezierRainUI.json and resources/UIs/Cat/IconFlyUI.json
(format: docs/art.md). The node names
are the ones the classes in src/screens/red and src/screens/home bind; the
button args are the ones their OnButtonClickEvent handles.
"""
import json
import pathlib

from template_nodes import button_label_rect, image, node, rect, text

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources"
IMG = "UIs/Images/"
HOME = "UIs/Images/home/"
RED = "UIs/Images/red/"


def button(name, r, picture, label, arg, label_color=None, active=True, children=()):
    """A raised button with its one-line label."""
    label_props = {"color": label_color} if label_color else {}
    return node(name, r, [image(picture, border=48), {"type": "Button", "arg": arg}],
                [node("label", button_label_rect(), [text(label, "button", **label_props)]), *children], active)


def veil():
    return image(IMG + "white", color="@veil")


def screen(name, children, comps=None):
    root = {"name": name, "screen": name, "components": comps if comps is not None else [veil()]}
    root["children"] = children
    return root


def write(folder, name, tree):
    path = RESOURCES / "UIs" / folder / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def point_get(name, title, unit, icon, icon_size):
    """The red-point and draw-point popups: one layout, their own title and icon.

    The accept button and the countdown button sit in "buttons", the part the
    blink kit moves from "blinkFrom" up to "blinkTo" once the banner shows.
    """
    buttons = node("buttons", rect(anchor=(0.5, 1), pos=(0, -64), size=(360, 100)), children=[
        button("receiveBtn", rect(size=(0, 0)), RED + "button_gold", "$common.accept", 0, label_color="@orangeDeep",
               active=False),
        node("countdownBtn", rect(size=(0, 0)), [image(RED + "button_grey", border=48)], [
            node("countdownTxt", rect(pos=(0, -4)), [text("(2s)", "button")])]),
    ])
    panel = node("panel", rect(anchor=(0.5, 0.5), pos=(0, 20), size=(600, 780)), [
        image(RED + "panel_red", border=[48, 60, 48, 48]),
        {"type": "RedBlinkKit", "from": "blinkFrom", "to": "blinkTo", "part": "buttons", "blinkEnable": True},
    ], [
        node("glow", rect(anchor=(0.5, 0), pos=(0, 230), size=(440, 440)), [image(RED + "rays", raycast=False)]),
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 40), size=(-120, 60)),
             [text(title, "title", color="#FFF1C2")]),
        node("icon", rect(anchor=(0.5, 0), pos=(0, 230), size=icon_size), [image(icon, raycast=False)]),
        node("numTxt", rect(anchor=(0.5, 0), pos=(0, 398), size=(520, 96)),
             [text("+0", "display", color="@gold", outline="#C93A30", outlineWidth=5)]),
        node("unitTxt", rect(anchor=(0.5, 0), pos=(0, 460), size=(520, 44)), [text(unit, "body", color="#FFF1C2")]),
        node("hintCard", rect(anchor=(0.5, 0), pos=(0, 548), size=(520, 96)), [image(RED + "card_cream", border=20)]),
        node("hintTxt", rect(anchor=(0.5, 0), pos=(0, 548), size=(488, 80)), [text("", "body", fontSize=28)]),
        node("blinkFrom", rect(anchor=(0.5, 1), pos=(0, 20), size=(360, 100))),
        node("blinkTo", rect(anchor=(0.5, 1), pos=(0, -64), size=(360, 100))),
        buttons,
    ])
    write("Red", name, screen(name, [panel]))


def newbee():
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(560, 780)), [image(RED + "panel_red", border=[48, 60, 48, 48])], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 70), size=(-80, 60)),
             [text("$newbee.title", "title", color="#FFF1C2", fontSize=48)]),
        node("wishTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 150), size=(-80, 50)),
             [text("$newbee.wish", "body", color="#FFF1C2")]),
        node("descTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 220), size=(-100, 90)),
             [text("$newbee.desc", "body", color="@white", fontSize=28, lineSpacing=1.3)]),
        node("openBtn", rect(anchor=(0.5, 0), pos=(0, 470), size=(180, 180)),
             [image(RED + "open_coin"), {"type": "Button", "arg": 0}],
             [node("label", rect(pos=(0, -2)), [text("$common.open", "display", color="#C93A30", outline="#FFF1C2", outlineWidth=3)])]),
        node("noteTxt", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -40), size=(-80, 40)),
             [text("$newbee.tap_open", "small", color="#FFF1C2", align="center")]),
    ])
    write("Red", "NewbeeRPUI", screen("NewbeeRPUI", [panel]))


def deposit():
    row = (0.5, 1)
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(620, 840)), [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
             [text("$deposit.title", "title")]),
        node("closeBtn", rect(anchor=(1, 0), pos=(-56, 68), size=(72, 72)),
             [image(IMG + "close"), {"type": "Button", "arg": 0}]),
        node("piggy", rect(anchor=(0.5, 0), pos=(0, 250), size=(260, 220)), [image(RED + "piggy", raycast=False)]),
        node("numCard", rect(anchor=(0.5, 0), pos=(0, 440), size=(480, 120)), [image(IMG + "card", border=24)], [
            # The unit follows the amount, which ends where the unit begins.
            node("unitTxt", rect(anchor=(0.5, 0.5), pivot=(0, 0.5), pos=(156, 6), size=(64, 60)),
                 [text("$money.yuan", "title", color="@orangeDeep", align="left")]),
        ]),
        node("numTxt", rect(anchor=(0.5, 0), pos=(-46, 440), size=(392, 120)),
             [text("+0.00", "display", color="@orangeDeep", fontSize=64, outlineWidth=0, align="right", wrap=False)]),
        node("hintTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 530), size=(-72, 48)),
             [text("", "body", color="@brownSoft", fontSize=28)]),
        node("ruleTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 580), size=(-72, 40)),
             [text("$deposit.note", "small", align="center")]),
        button("toReceiveBtn", rect(anchor=row, pos=(0, -90), size=(360, 100)), IMG + "button_orange", "$deposit.claim", 2),
        button("receivedBtn", rect(anchor=row, pos=(-140, -90), size=(240, 100)), IMG + "button_cream", "$deposit.tomorrow", 3,
               label_color="@orangeDeep"),
        button("saveBtn", rect(anchor=row, pos=(140, -90), size=(240, 100)), IMG + "button_orange", "$deposit.video_save", 1),
    ])
    write("Red", "DepositUI", screen("DepositUI", [panel]))


def dividend():
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(600, 420)), [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
             [text("$dividend.title", "title")]),
        node("descTxt", rect(size=(-72, -200), pos=(0, 40)), [text("$dividend.soon", "body")]),
    ])
    write("Red", "DividendUI", screen("DividendUI", [panel]))


# An entry is a 112 px circle; its red dot (and the lucky packet's count)
# reach ENTRY_ABOVE above its centre, its caption plate ENTRY_BELOW below.
ENTRY_SIZE = 112
PLATE_DROP = 4  # the plate's centre below the circle's bottom edge
PLATE_HEIGHT = 38
ENTRY_ABOVE = ENTRY_SIZE // 2 + 3
ENTRY_BELOW = ENTRY_SIZE // 2 + PLATE_DROP + PLATE_HEIGHT // 2


def entry(name, component, icon, caption, children=()):
    """An entry button of the home columns: a round icon, its caption plate and its red dot."""
    return node(name, rect(size=(ENTRY_SIZE, ENTRY_SIZE)),
                [image(HOME + icon), {"type": "Button", "arg": 0}, {"type": component}], [
        node("plate", rect(anchor=(0.5, 1), pos=(0, PLATE_DROP), size=(124, PLATE_HEIGHT)),
             [image(HOME + "label_plate", border=18, raycast=False)], [
            # Inside the rounded ends: a larger text shrinks to the straight part.
            node("caption", rect(pos=(0, -1), size=(-22, 0)), [text(caption, "tip", fontSize=22, bold=True)])]),
        node("redpoint", rect(anchor=(1, 0), pos=(-12, 12), size=(30, 30)), [image(HOME + "redpoint", raycast=False)]),
        *children,
    ])


# The columns hug the screen edges (button centres 66 px in), so the board's
# strip between them (x 128 to 592) is free of controls. They run from below
# the top bars (the tool buttons end 228 px down) to above the bottom row's
# slots (166 px up), cut into COLUMN_ROWS places, so the left column's
# entries line up with the right one's. On a 1280 px high band the places
# are 144 px apart; a shorter band (a screen with a notch and a gesture bar)
# shrinks the entries, a taller one spreads them (widgets/ButtonColumn.h).
COLUMN_INSET = 66
COLUMN_TOP = 245
COLUMN_BOTTOM = 177
COLUMN_ROWS = 6
COLUMN_GAP = 6


def column(side, entries):
    """The entries of the left (0) or right (1) column, top first, and the
    component that places them; the ones that hide themselves (disabled in
    this program) come last, so the shown ones stay together."""
    nodes = [entry(name, component, icon, caption, *extra) for name, component, icon, caption, *extra in entries]
    layout = {"type": "ButtonColumn", "entries": [n["name"] for n in nodes], "rows": COLUMN_ROWS, "side": side,
              "inset": COLUMN_INSET, "top": COLUMN_TOP, "bottom": COLUMN_BOTTOM, "above": ENTRY_ABOVE,
              "below": ENTRY_BELOW, "gap": COLUMN_GAP, "minScale": 0.8}
    return nodes, layout


def fish_bar():
    """The board's fish bar, as the board's FishBar binds it. It is the home
    screen's last child, so its rising "+gain" label is drawn over the
    buttons below it."""
    return node("fishBar", rect(anchor=(0, 0), pivot=(0, 0), pos=(20, 28), size=(300, 104)),
                [image(HOME + "money_bar", border=32), {"type": "FishBar"}], [
        node("icon", rect(anchor=(0, 0.5), pos=(48, -2), size=(72, 52)),
             [image("Board/fish", preserveAspect=True, raycast=False)]),
        node("currentNumTMP", rect(anchor=(0, 0), pivot=(0, 0), pos=(92, 10), size=(196, 48)),
             [text("", "title", fontSize=34, align="left", wrap=False, fit="{fish}")]),
        node("speedTMP", rect(anchor=(0, 0), pivot=(0, 0), pos=(92, 56), size=(196, 36)),
             [text("", "small", fontSize=22, wrap=False, fit="$fit.fish_per_sec")]),
        # The gain rises in the free lane between the help button and the
        # cat level, clear of every button of the top rows.
        node("floatAnchor", rect(anchor=(0.5, 1), pos=(205, 96), size=(150, 10)), children=[
            node("floatTMP", rect(anchor=(0.5, 0.5), pos=(0, -20), size=(150, 44)),
                 [text("", "title", fontSize=32, color="@orangeDeep", outline="@white", outlineWidth=3, wrap=False,
                       fit="+{fish}")])]),
    ])


def guide():
    """The first-play guide, last so its finger is drawn over the buttons; it
    takes no presses."""
    return node("guide", None, [{"type": "FirstPlayGuide"}], [
        node("finger", rect(anchor=(0, 0), size=(96, 112)), [image(IMG + "guide_finger", raycast=False)],
             active=False)])


def money_bar():
    return node("moneyBar", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 28), size=(290, 104)),
                [image(HOME + "money_bar", border=32), {"type": "Button", "arg": 0}, {"type": "MoneyBar"}], [
        node("icon", rect(anchor=(0, 0.5), pos=(50, -2), size=(56, 70)), [image(HOME + "packet", raycast=False)]),
        node("redPointTxt", rect(anchor=(0, 0), pivot=(0, 0), pos=(90, 10), size=(150, 48)),
             [text("0", "title", fontSize=34, align="left", wrap=False, color="#C93A30", fit="{digits:6}")]),
        node("unitTxt", rect(anchor=(0, 0), pivot=(0, 0), pos=(90, 56), size=(152, 36)),
             [text("$home.red_points_go", "small", fontSize=22, wrap=False)]),
        node("plus", rect(anchor=(1, 0.5), pos=(-28, -4), size=(44, 44)), [image(HOME + "plus", raycast=False)]),
    ])


def tool_button(name, icon, arg, x):
    return node(name, rect(anchor=(0, 0), pivot=(0, 0), pos=(x, 148), size=(80, 80)),
                [image(HOME + icon), {"type": "Button", "arg": arg}])


def home():
    receive_extra = [
        # Above the caption plate, never over it.
        node("progress", rect(anchor=(0.5, 1), pos=(0, -28), size=(104, 22)), [
            image(HOME + "progress_track", border=11, raycast=False), {"type": "ProgressBar"}], [
            node("Fill", rect(size=(-6, -6)), [image(HOME + "progress_fill", border=10, raycast=False)])]),
        node("fullTxt", rect(anchor=(0.5, 0), pos=(0, -14), size=(140, 36)), [image(HOME + "label_plate", border=18,
                                                                                      raycast=False)], [
            node("label", rect(), [text("$home.tap_claim", "tip", fontSize=22, color="@gold", bold=True)])], active=False),
    ]
    lucky_extra = [
        node("numBg", rect(anchor=(0, 0), pos=(16, 14), size=(46, 34)), [image(HOME + "label_plate", border=16,
                                                                               raycast=False)], [
            node("numTxt", rect(size=(-10, -6)), [text("0", "tip", fontSize=22, bold=True, fit="{digits:2}")])]),
    ]
    left, left_layout = column(0, [
        ("depositBtn", "RedDepositButton", "icon_deposit", "$deposit.title"),
        ("signBtn", "RedSignButton", "icon_sign", "$sign.tab"),
        ("luckyWheelBtn", "RedLuckyWheelButton", "icon_wheel", "$home.btn_wheel"),
        ("cashLotteryBtn", "RedCashLotteryButton", "icon_lottery", "$home.btn_lottery"),
        ("dividendBtn", "RedDividendButton", "icon_dividend", "$dividend.title"),
        ("rankBtn", "RedRankButton", "icon_rank", "$home.btn_rank"),
    ])
    right, right_layout = column(1, [
        ("receiveRPBtn", "RedReceiveRPButton", "icon_receive", "$home.red_packet", receive_extra),
        ("timeLimitBonusBtn", "RedTimeLimitBonusButton", "icon_tlb", "$home.btn_bonus"),
        ("cashTaskBtn", "RedCashTaskButton", "icon_cashtask", "$home.btn_cash_task"),
        ("gameTaskBtn", "RedGameTaskButton", "icon_gametask", "$task.title"),
        ("luckyRPBtn", "RedLuckyRPButton", "icon_lucky", "$home.btn_clear_rp", lucky_extra),
        ("drawPointBtn", "RedReceiveDrawPointButton", "icon_drawpoint", "$home.btn_draw_points"),
        ("goldEggBtn", "RedGoldEggButton", "icon_goldegg", "$home.golden_egg"),
        ("trialTaskBtn", "RedTrialTaskButton", "icon_trial", "$login.try"),
    ])
    sky = node("skyRegion", rect(anchor=(0.5, 0), pos=(0, 420), size=(360, 220)), [{"type": "RedSkyRPRegion"}], [
        node("packet", rect(anchor=(0.5, 0.5), size=(110, 140)), [image(HOME + "sky_packet"), {"type": "Button", "arg": 0}])])
    bottom = [
        # The cat panels' buy button goes in here (the board's tests tap "buyBtn").
        node("buyBtn", rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(380, 120))),
        node("autoMergeSlot", rect(anchor=(0, 1), pivot=(0, 1), pos=(24, -16), size=(120, 150))),
        node("multipleOutputSlot", rect(anchor=(1, 1), pivot=(1, 1), pos=(-24, -16), size=(120, 150))),
    ]
    tools = [
        tool_button("settingsBtn", "icon_settings", 2, 24),
        tool_button("specialGalleryBtn", "icon_gallery", 3, 116),
        tool_button("helpBtn", "icon_help", 4, 208),
        node("levelSlot", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 140), size=(240, 96))),
    ]
    root = {"name": "HomeUI", "screen": "HomeUI", "components": [left_layout, right_layout],
            "children": [sky, money_bar(), *tools, *left, *right, *bottom, fish_bar(), guide()]}
    write("Common", "HomeUI", root)


def effect_layer(name, item, item_class, font_size, folder):
    """A full-screen layer that takes no presses, with its pooled item template."""
    item_node = node(item, rect(anchor=(0, 0), size=(font_size + 8, font_size + 8)),
                     [text("", "body", fontSize=font_size, wrap=False), {"type": item_class}])
    write(folder, name, {"name": name, "screen": name, "components": [{"type": "Prefabs", "items": {item: item_node}}]})


def main():
    home()
    point_get("RedPointGetUI", "$redpoint.got", "$point.red", RED + "packet_open", (240, 220))
    point_get("DrawPointGetUI", "$drawpoint.got", "$point.draw", "atlas/icons/6", (180, 180))
    newbee()
    deposit()
    dividend()
    effect_layer("BezierRainUI", "coin", "BezierRainCoin", 52, "Common")
    effect_layer("IconFlyUI", "cell", "IconFlyCell", 44, "Cat")


if __name__ == "__main__":
    main()
