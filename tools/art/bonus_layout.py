#!/usr/bin/env python3
"""Writes the templates of the game-task, bonus, sign-in, cash-task and rank screens.

Run from anywhere: python3 tools/art/bonus_layout.py
It rewrites resources/UIs/Red/{GameTaskUI,TimeLimitBonusUI,SignUI,CashTaskUI}.json
and resources/UIs/Common/RankUI.json (format: docs/art.md). The node names are
the ones the classes in src/screens/task, src/screens/tlb and src/screens/rank
bind; the button args are the ones their OnButtonClickEvent handles.
"""
import json
import pathlib

from template_nodes import button_label_rect, drag_area, image, node, rect, text

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources"
IMG = "UIs/Images/"
BONUS = "UIs/Images/bonus/"
CAT = "UIs/Images/cat/"
PACKET_RED = "#E8473B"


def write(folder, name, tree):
    path = RESOURCES / "UIs" / folder / f"{name}.json"
    path.write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def button_comp(arg):
    return {"type": "Button", "arg": arg}


def label(name, content, r, style="body", **props):
    return node(name, r, [text(content, style, **props)])


def pic(name, picture, r, **props):
    return node(name, r, [image(picture, raycast=False, **props)])


def btn(name, caption, arg, r, face=IMG + "button_orange", color=None, size=None, active=True):
    props = {}
    if color:
        props["color"] = color
    if size:
        props["fontSize"] = size
    comps = [image(face, border=48)]
    if arg is not None:
        comps.append(button_comp(arg))
    return node(name, r, comps, [node("label", button_label_rect(), [text(caption, "button", wrap=False, **props)])],
                active)


def close_btn(arg=0):
    return node("closeBtn", rect((1, 0), (-56, 68), (72, 72)), [image(IMG + "close"), button_comp(arg)])


def title(content):
    return node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
                [text(content, "title")])


def screen(name, panel_size, children, panel_pos=(0, 0)):
    return {"name": name, "screen": name, "components": [image(IMG + "white", color="@veil")],
            "children": [node("panel", rect((0.5, 0.5), panel_pos, panel_size), [image(IMG + "panel", border=48)],
                              children)]}


def tabs(first, second, first_arg, second_arg, names):
    """Two tabs side by side: a cream face, an orange face shown on the selected one."""
    def tab(name, caption, arg, x):
        return node(name, rect((0.5, 0.5), (x, 0), (264, 80)), [image(IMG + "button_cream", border=40), button_comp(arg)], [
            node("on", None, [image(IMG + "button_orange", border=40, raycast=False)]),
            node("label", button_label_rect(), [text(caption, "button", fontSize=32, wrap=False)]),
            node("RedPoint", rect((1, 0), (-18, 14), (30, 30)), [image("UIs/Images/home/redpoint", raycast=False)],
                 active=False),
        ])
    return node("tabs", rect((0.5, 0), (0, 150), (560, 80)),
                [{"type": "TabColors", "selected": "@white", "other": "@brownSoft"}],
                [tab(names[0], first, first_arg, -138), tab(names[1], second, second_arg, 138)])


def bar(name, r, fill="Fill"):
    """A progress bar: its fill child's right edge follows the value."""
    return node(name, r, [image(IMG + "bar_track", border=22, raycast=False), {"type": "ProgressBar", "fill": fill}],
                [node(fill, rect(amin=(0, 0), amax=(0, 1), size=(0, -8)), [image(IMG + "bar_fill", border=18,
                                                                                 raycast=False)])])


# --- rank ------------------------------------------------------------------

def podium_place(name, place, x, block_height):
    """A place on the podium: avatar and name above a block with the medal and the value."""
    top = PODIUM_HEIGHT - block_height

    def at(y, size):
        return rect((0.5, 0), (0, y), size, pivot=(0.5, 0))
    return node(name, rect((0.5, 0), (x, 0), (196, PODIUM_HEIGHT), pivot=(0.5, 0)), [{"type": "RankItem"}], [
        *([pic("crown", BONUS + "crown", at(top - 196, (80, 58)))] if place == 1 else []),
        pic("avatar", IMG + "avatar", at(top - 150, (96, 96)), preserveAspect=True),
        label("nameTxt", "", at(top - 48, (196, 36)), "small", fontSize=24, align="center", wrap=False,
              color="@brown", bold=True),
        pic("block", BONUS + f"podium_{place}", at(top, (196, block_height))),
        pic("medal", BONUS + f"medal_{place}", at(top + 6, (66, 66))),
        label("rankTxt", "", at(top + 20, (60, 40)), "title", fontSize=30, color="@white", outline="@brown",
              outlineWidth=2),
        # Clear of the lowest block's lip: the same height on every block.
        label("valueTxt", "", at(top + 74, (180, 40)), "title", fontSize=30, wrap=False, color="@brown"),
    ])


PODIUM_HEIGHT = 360


def rank_cell():
    return node("cell", rect((0, 0), size=(576, 96)), [image(IMG + "card", border=24, raycast=False),
                                                        {"type": "RankScrollViewCell"}], [
        label("rankTxt", "", rect((0, 0.5), (48, 0), (72, 56)), "title", fontSize=32, color="@orangeDeep"),
        pic("portrait", IMG + "avatar", rect((0, 0.5), (128, 0), (68, 68)), preserveAspect=True),
        label("nameTxt", "", rect((0, 0.5), (150, 0), (260, 56), pivot=(0, 0.5)), "body", align="left", wrap=False),
        label("moneyTxt", "", rect((1, 0.5), (-24, 0), (160, 56), pivot=(1, 0.5)), "body", align="right", wrap=False,
              bold=True, color="@orangeDeep"),
    ])


def rank():
    podium = node("podium", rect((0.5, 0), (0, 250), (600, PODIUM_HEIGHT), pivot=(0.5, 0)), children=[
        podium_place("second", 2, -200, 170),
        podium_place("first", 1, 0, 200),
        podium_place("third", 3, 200, 140),
    ])
    lst = node("list", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 630), size=(-72, 384)),
               [{"type": "ScrollList", "cellSize": [576, 96], "spacing": [0, 10], "paddingStart": 4, "paddingEnd": 4,
                 "cell": rank_cell()}, {"type": "RankScrollView"}, drag_area()])
    me = node("self", rect((0.5, 1), (0, -86), (576, 100)), [image(IMG + "card", border=24, color="#FFE2C4",
                                                                    raycast=False), {"type": "RankItem"}], [
        label("rankTxt", "", rect((0, 0.5), (48, 0), (80, 56)), "title", fontSize=30, color="@orangeDeep"),
        node("myPortrait", rect((0, 0.5), (128, 0), (72, 72)), [image(IMG + "avatar", raycast=False, preserveAspect=True),
                                                                 {"type": "PortraitDisplayKit"}]),
        label("nameTxt", "", rect((0, 0.5), (176, 0), (240, 56), pivot=(0, 0.5)), "body", align="left", wrap=False,
              bold=True),
        label("valueTxt", "", rect((1, 0.5), (-24, 0), (160, 56), pivot=(1, 0.5)), "body", align="right", wrap=False,
              bold=True, color="@orangeDeep"),
    ])
    write("Common", "RankUI", screen("RankUI", (648, 1180), [
        title("$rank.title"),
        tabs("$rank.level", "$rank.wealth", 1, 2, ("missionTab", "withdrawTab")),
        podium, lst, me, close_btn(),
    ]))


# --- game tasks --------------------------------------------------------------

def task_cell():
    return node("cell", rect((0, 0), size=(576, 150)), [{"type": "GameTaskScrollViewCell"}], [
        node("doingBg", None, [image(IMG + "card", border=24, raycast=False)]),
        node("waitBg", None, [image(IMG + "card", border=24, color="#FFE7A8", raycast=False)], active=False),
        pic("plate", BONUS + "task_plate", rect((0, 0.5), (68, -10), (92, 92))),
        label("iconTxt", "", rect((0, 0.5), (68, -14), (92, 80)), "title", fontSize=56),
        label("moneyTxt", "", rect((0, 0.5), (68, 46), (120, 36)), "small", fontSize=24, bold=True, align="center",
              wrap=False, color=PACKET_RED),
        # One line up to the button's edge: the longest task texts (ten
        # characters and a number) fit at this size.
        label("desTxt", "", rect((0, 0), (136, 18), (278, 70), pivot=(0, 0)), "body", fontSize=24, align="left",
              color="@brown", lineSpacing=1.05),
        node("progress", rect((0, 0), (136, 96), (270, 26), pivot=(0, 0)), [image(IMG + "bar_track", border=13,
                                                                                raycast=False)], [
            node("fill", rect(size=(-8, -8)), [image(IMG + "white", color="@orange", fill="horizontal", fillAmount=0,
                                                     raycast=False)])]),
        label("progressTxt", "", rect((0, 0), (136, 96), (270, 26), pivot=(0, 0)), "small", fontSize=22,
              align="center", color="@brown", wrap=False, bold=True),
        node("doneMask", None, [image(IMG + "white", color="#FFFDF8A0", raycast=False)],
             [pic("stamp", CAT + "stamp_done", rect((1, 0.5), (-250, 0), (100, 100)))], active=False),
        btn("doingBtn", "$task.go", 0, rect((1, 0.5), (-88, 0), (148, 80)), size=30),
        btn("waitBtn", "$common.claim", 1, rect((1, 0.5), (-88, 0), (148, 80)), face=CAT + "button_gold", color="@orangeDeep",
            size=30, active=False),
        btn("doneBtn", "$common.done", None, rect((1, 0.5), (-88, 0), (148, 80)), face=IMG + "button_cream",
            color="@brownSoft", size=30, active=False),
    ])


def game_task():
    lst = node("list", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 250), size=(-72, 890)),
               [{"type": "ScrollList", "cellSize": [576, 150], "spacing": [0, 14], "paddingStart": 4, "paddingEnd": 8,
                 "cell": task_cell()}, {"type": "GameTaskScrollView"}, drag_area()])
    write("Red", "GameTaskUI", screen("GameTaskUI", (648, 1180), [
        title("$task.tab"),
        tabs("$task.daily", "$task.achievement", 1, 2, ("dailyTab", "achievementTab")),
        lst, close_btn(),
    ]))


# --- bonus tracks -----------------------------------------------------------

def tlb_cell(name, adapter, y, extra=()):
    """A track's task cell: name and description, reward, progress, and its buttons."""
    return node(name, rect((0.5, 0), (0, y), (576, 150), pivot=(0.5, 0)),
                [image(IMG + "card", border=24, raycast=False), {"type": "TLBCell"}, {"type": adapter}], [
        pic("packet", "UIs/Images/home/packet", rect((0, 0.5), (64, 0), (64, 80))),
        label("nameTxt", "", rect((0, 0), (120, 22), (250, 44), pivot=(0, 0)), "title", fontSize=32, align="left",
              wrap=False),
        label("desTxt", "", rect((0, 0), (120, 70), (250, 32), pivot=(0, 0)), "small", fontSize=24, align="left",
              wrap=False),
        label("progressTxt", "", rect((0, 0), (120, 104), (250, 30), pivot=(0, 0)), "small", fontSize=24,
              align="left", wrap=False, bold=True, color="@orangeDeep"),
        label("moneyTxt", "", rect((1, 0), (-96, 28), (150, 44), pivot=(0.5, 0)), "title", fontSize=34,
              wrap=False, color=PACKET_RED),
        btn("doingBtn", "$task.go", 0, rect((1, 1), (-96, -44), (150, 68)), size=28),
        btn("waitBtn", "$withdraw.go", 1, rect((1, 1), (-96, -44), (150, 68)), face=CAT + "button_gold",
            color="@orangeDeep", size=28, active=False),
        btn("doneBtn", "$common.done", None, rect((1, 1), (-96, -44), (150, 68)), face=IMG + "button_cream",
            color="@brownSoft", size=28, active=False),
        node("receivedMask", None, [image(IMG + "white", color="#FFFDF8A0", raycast=False)], active=False),
        *extra,
    ])


TLB_CELL_STRIDE = 166


def time_limit_bonus():
    cells = [("cashTaskCell", "CashTaskTLBCellData"), ("dailyDrawCell", "DailyDrawTLBCellData"),
             ("signCell", "SignTLBCellData"), ("specialDrawCell", "SpecialDrawTLBCellData")]
    children = [
        title("$home.time_limited"),
        label("countdownCaption", "$common.day_ends_in", rect((0.5, 0), (0, 118), (400, 36)), "small", fontSize=24,
              align="center"),
        label("countdownTxt", "00:00:00", rect((0.5, 0), (0, 168), (400, 64)), "display", fontSize=56,
              color="@orangeDeep", outlineWidth=0, wrap=False, fit="{digits:2}:{digits:2}:{digits:2}"),
        node("totalCard", rect((0.5, 0), (0, 220), (576, 84), pivot=(0.5, 0)), [image(IMG + "card", border=24,
                                                                                     color="#FFE2C4",
                                                                                     raycast=False)], [
            label("caption", "$withdraw.done_today", rect((0, 0.5), (24, 0), (260, 48), pivot=(0, 0.5)), "body", align="left",
                  wrap=False),
            label("dailyTotalTxt", "0.00", rect((1, 0.5), (-76, 0), (200, 56), pivot=(1, 0.5)), "title",
                  fontSize=40, align="right", wrap=False, color=PACKET_RED),
            label("unit", "$money.yuan", rect((1, 0.5), (-28, 0), (44, 48), pivot=(1, 0.5)), "body", align="right"),
        ]),
        # The screen stacks the shown cells from the top, so a finished track leaves no gap.
        node("cells", rect((0.5, 0), (0, 330), (576, 4 * TLB_CELL_STRIDE), pivot=(0.5, 0)), children=[
            tlb_cell(name, adapter, i * TLB_CELL_STRIDE,
                     # Points at the daily draw's button while the first normal gear is ahead.
                     [pic("finger", BONUS + "finger", rect((1, 1), (-36, -20), (80, 88)))] if i == 1 else [])
            for i, (name, adapter) in enumerate(cells)]),
        close_btn(),
    ]
    write("Red", "TimeLimitBonusUI", screen("TimeLimitBonusUI", (648, 1040), children))


def sign_day(index, x, y, wide=False):
    w = 264 if wide else 124
    return node(f"day{index}", rect((0.5, 0), (x, y), (w, 176), pivot=(0.5, 0)), [{"type": "SignUIItem"}], [
        node("bgNormal", None, [image(BONUS + "sign_card", border=24, raycast=False)]),
        node("bgCurrent", None, [image(BONUS + "sign_card_today", border=26, raycast=False)], active=False),
        label("dayTxt", "", rect((0.5, 0), (0, 10), (w - 8, 32), pivot=(0.5, 0)), "small", fontSize=22,
              align="center", wrap=False, bold=True),
        pic("iconOff", BONUS + "packet_off", rect((0.5, 0), (0, 46), (56, 68), pivot=(0.5, 0))),
        pic("iconOn", BONUS + "packet_on", rect((0.5, 0), (0, 46), (56, 68), pivot=(0.5, 0)), active=False),
        label("amountTxt", "", rect((0.5, 1), (0, -12), (w - 8, 36), pivot=(0.5, 1)), "body", fontSize=26,
              wrap=False, bold=True, color=PACKET_RED),
        node("receiveMask", None, [image(IMG + "white", color="#FFFDF890", raycast=False)],
             [pic("check", BONUS + "check", rect((0.5, 0.5), (0, 4), (52, 52)))], active=False),
    ])


def sign():
    days = [sign_day(i + 1, -207 + (i % 4) * 138, 0 if i < 4 else 192) for i in range(6)]
    days.append(sign_day(7, 138, 192, wide=True))
    children = [
        title("$sign.title"),
        label("hintTxt", "$sign.desc", rect((0.5, 0), (0, 124), (560, 36)), "small", fontSize=24,
              align="center", wrap=False),
        node("days", rect((0.5, 0), (0, 170), (552, 368), pivot=(0.5, 0)), children=days),
        label("progressCaption", "$sign.videos_today", rect((0.5, 0), (-60, 586), (300, 40)), "body", align="right",
              wrap=False),
        label("progressTxt", "(0/0)", rect((0.5, 0), (170, 586), (140, 40)), "body", align="left", wrap=False,
              bold=True, color="@orangeDeep"),
        bar("progressBar", rect((0.5, 0), (0, 640), (480, 40))),
        btn("videoBtn", "$sign.video_sign", 2, rect((0.5, 1), (0, -84), (400, 100))),
        btn("withdrawBtn", "$withdraw.now", 1, rect((0.5, 1), (0, -84), (400, 100)), face=CAT + "button_gold",
            color="@orangeDeep", active=False),
        btn("doneBtn", "$sign.done_today", 3, rect((0.5, 1), (0, -84), (400, 100)), face=IMG + "button_cream",
            color="@brownSoft", active=False),
        close_btn(),
    ]
    write("Red", "SignUI", screen("SignUI", (648, 840), children))


def cash_step(name, number, caption, y, children):
    return node(name, rect((0.5, 0), (0, y), (576, 170), pivot=(0.5, 0)), [image(IMG + "card", border=24,
                                                                                   raycast=False)], [
        pic("dot", BONUS + "step_on", rect((0, 0), (50, 44), (56, 56))),
        label("number", str(number), rect((0, 0), (50, 42), (56, 56)), "title", fontSize=30, color="@white"),
        label("caption", caption, rect((0, 0), (92, 44), (300, 48), pivot=(0, 0.5)), "title", fontSize=32,
              align="left", wrap=False),
        *children,
        node("mask", None, [image(IMG + "white", color="#FFFDF8B0", raycast=False)], active=False),
    ])


def cash_task():
    step1 = cash_step("step1", 1, "$cashtask.watch", 130, [
        label("progressTxt", "", rect((0, 0), (92, 110), (300, 48), pivot=(0, 0.5)), "title", fontSize=40,
              align="left", wrap=False),
        btn("doingBtn", "$video.watch", 1, rect((1, 0.5), (-100, 0), (160, 80)), size=30),
        btn("doneBtn", "$common.done", None, rect((1, 0.5), (-100, 0), (160, 80)), face=IMG + "button_cream",
            color="@brownSoft", size=30, active=False),
    ])
    step2 = cash_step("step2", 2, "$withdraw.to_wechat", 320, [
        label("awardTxt", "", rect((0, 0), (92, 110), (300, 48), pivot=(0, 0.5)), "title", fontSize=44,
              align="left", wrap=False, color=PACKET_RED),
        btn("withdrawBtn", "$withdraw.go", 2, rect((1, 0.5), (-100, 0), (160, 80)), face=CAT + "button_gold",
            color="@orangeDeep", size=28),
    ])
    children = [
        title("$cashtask.title"),
        step1, step2,
        label("ruleTxt", "$withdraw.video_note", rect((0.5, 1), (0, -56), (560, 40)), "small",
              fontSize=24, align="center", wrap=False),
        close_btn(),
    ]
    write("Red", "CashTaskUI", screen("CashTaskUI", (648, 620), children))


def main():
    rank()
    game_task()
    time_limit_bonus()
    sign()
    cash_task()


if __name__ == "__main__":
    main()
