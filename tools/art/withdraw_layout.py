#!/usr/bin/env python3
"""Writes the templates of the withdraw screens.

Run from anywhere: python3 tools/art/withdraw_layout.py
It rewrites resources/UIs/Red/WithdrawInfoUI.json, WithdrawPrepareUI.json
and WithdrawHistoryUI.json (format: docs/art.md). The node names are the
ones the classes in src/screens/withdraw bind; the button args are the ones
their OnButtonClickEvent handles.
"""
from home_layout import button, screen, veil, write
from template_nodes import button_label_rect, drag_area, image, node, rect, text

IMG = "UIs/Images/"
HOME = "UIs/Images/home/"
W = "UIs/Images/withdraw/"

CELL_W, CELL_H = 192, 130
# The page: a 112 px header, the body down to the cost line's bottom
# (1084 px from the top) and the action row, whose top is 166 px above the
# bottom edge.
HEADER = 112
BODY_END = 1084
ACTIONS_TOP = 166


def top_band(y, h):
    return rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, y), size=(-72, h))


def amount(width, height, font, unit_font, split):
    """The amount and its "元": the number right-aligned up to `split`, the unit after it."""
    return [
        node("amountTxt", rect(anchor=(0, 0.5), pivot=(1, 0.5), pos=(split, -4), size=(split - 12, height)),
             # One line: a larger text shrinks rather than breaking the number.
             [text("0", "display", fontSize=font, color="@orangeDeep", outlineWidth=0, align="right", wrap=False,
                   fit="$fit.gear_amount")]),
        node("unitTxt", rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(split + 4, 2), size=(width - split - 8, height)),
             [text("$money.yuan", "body", fontSize=unit_font, color="@orangeDeep", bold=True, align="left")]),
    ]


def gear_cell(name, width, height, split, extra=False):
    """A gear as a banknote toggle: amount, left-count ribbon, chosen frame and tick, mask and lock."""
    children = [
        node("selected", rect(size=(0, 0)), [image(W + "gear_selected", border=32, raycast=False)], [
            node("tick", rect(anchor=(1, 1), pivot=(1, 1), pos=(6, 6), size=(48, 48)), [image(W + "tick", raycast=False)]),
        ], active=False),
        *amount(width, height, 48, 28, split),
    ]
    if extra:
        children.append(node("extraTxt", rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-36, 0), size=(300, 48)),
                             [text("", "body", fontSize=28, color="@brownSoft", align="right")]))
    children += [
        node("badge", rect(anchor=(1, 0), pivot=(1, 0.5), pos=(-8, 0), size=(120, 40)),
             [image(W + "ribbon", border=18, raycast=False)],
             [node("leftTxt", rect(pos=(0, -2)), [text("", "small", fontSize=22, color="@white", bold=True, align="center")])],
             active=False),
        node("mask", rect(size=(0, 0)), [image(W + "mask", border=32, raycast=False)], [
            node("lock", rect(anchor=(0.5, 0.5), size=(56, 56)), [image(W + "lock", raycast=False)]),
        ], active=False),
    ]
    return node(name, rect(anchor=(0, 0), pivot=(0, 0), size=(width, height)),
                [image(W + "gear_note", border=32), {"type": "Toggle", "checkmark": "selected", "group": True},
                 {"type": "WithdrawInfoCell"}], children)


HELP_X = 170  # the help button's centre from the band's left edge


def section_title(name, label, y, help_arg=None):
    if help_arg is None:
        return node(name, top_band(y, 48), [text(label, "title", fontSize=32, align="left")])
    # The title stops short of the help button: a larger text shrinks instead of running under it.
    return node(name, top_band(y, 48), [], [
        node("titleTxt", rect(anchor=(0, 0.5), pivot=(0, 0.5), size=(HELP_X - 32, 48)),
             [text(label, "title", fontSize=32, align="left", wrap=False)]),
        node("helpBtn", rect(anchor=(0, 0.5), pos=(HELP_X, 0), size=(56, 56)),
             [image(W + "help"), {"type": "Button", "arg": help_arg}]),
    ])


def vip_bar(y):
    return node("vipBar", top_band(y, 96), [image(IMG + "card", border=24), {"type": "UserWithdrawLevelBar"}], [
        node("crown", rect(anchor=(0, 0.5), pos=(58, 0), size=(72, 72)), [image(W + "crown", raycast=False)]),
        node("vipTxt", rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(104, -16), size=(80, 40)),
             [text("VIP", "body", bold=True, color="@orangeDeep", align="left")]),
        node("levelTxt", rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(170, -16), size=(80, 40)),
             [text("1", "body", bold=True, color="@orangeDeep", align="left")]),
        node("progress", rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(104, 22), size=(260, 30)),
             [image(IMG + "bar_track", border=22), {"type": "ProgressBar", "value": 0}],
             [node("Fill", rect(size=(-6, -6)), [image(IMG + "bar_fill", border=18, raycast=False)])]),
        node("videoBtn", rect(anchor=(1, 0.5), pos=(-106, 0), size=(180, 76)),
             [image(IMG + "button_orange", border=48), {"type": "Button", "arg": 0}],
             [node("label", button_label_rect(), [text("$withdraw.video_upgrade", "button", fontSize=28)])]),
    ])


def info():
    normal_cell = gear_cell("cell", CELL_W, CELL_H, 128)
    balance = node("balance", top_band(120 - HEADER, 220), [image(W + "balance_card", border=48)], [
        node("redTitle", rect(anchor=(0, 0), pivot=(0, 0), pos=(40, 28), size=(300, 40)),
             [text("$withdraw.my_red_points", "body", color="#FFF1C2", align="left")]),
        node("redPointTxt", rect(anchor=(0, 0), pivot=(0, 0), pos=(36, 70), size=(380, 90)),
             [text("0", "display", color="@white", outline="#C95F22", outlineWidth=3, align="left")]),
        node("moneyTxt", rect(anchor=(0, 0), pivot=(0, 0), pos=(40, 160), size=(380, 40)),
             [text("", "body", fontSize=28, color="#FFF1C2", align="left")]),
        node("drawCard", rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-28, 0), size=(190, 164)),
             [image(IMG + "card", border=24, color="#FFF4E3E6", raycast=False)], [
                 node("icon", rect(anchor=(0.5, 0), pos=(0, 42), size=(60, 60)), [image("atlas/icons/6", raycast=False)]),
                 node("drawPointTxt", rect(anchor=(0.5, 0), pos=(0, 100), size=(170, 44)),
                      [text("0", "title", fontSize=36, color="@orangeDeep")]),
                 node("drawTitle", rect(anchor=(0.5, 0), pos=(0, 140), size=(170, 30)),
                      [text("$point.draw", "small", color="@brownSoft", align="center")]),
             ]),
    ])
    gears = node("gears", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, -HEADER), size=(0, 1100)), [{"type": "ToggleGroup"}], [
        section_title("specialTitle", "$withdraw.exclusive_title", 472, help_arg=2),
        node("specialCell", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 528), size=(612, CELL_H)),
             [image(W + "gear_note", border=32), {"type": "Toggle", "checkmark": "selected", "group": True},
              {"type": "WithdrawInfoCell"}], gear_cell("x", 612, CELL_H, 200, extra=True)["children"]),
        section_title("normalTitle", "$withdraw.normal", 676),
        node("normalCells", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 746), size=(612, 2 * CELL_H + 18)),
             [{"type": "Prefabs", "items": {"cell": normal_cell}}]),
        node("costLabel", rect(anchor=(0.5, 0), pivot=(1, 0), pos=(40, 1040), size=(300, 44)),
             [text("$withdraw.draw_points_needed", "body", color="@brownSoft", align="right")]),
        node("costTxt", rect(anchor=(0.5, 0), pivot=(0, 0), pos=(44, 1040), size=(200, 44)),
             [text("", "body", bold=True, color="@orangeDeep", align="left")]),
    ])
    actions = node("actions", rect(anchor=(0.5, 1), pos=(0, -(ACTIONS_TOP - 56)), size=(460, 112)), children=[
        button("withdrawBtn", rect(size=(0, 0)), IMG + "button_orange", "$withdraw.now", 4, active=False),
        button("drawPointVideoBtn", rect(size=(0, 0)), IMG + "button_orange", "$withdraw.video_draw_points", 6, active=False),
        button("vipUpgradeBtn", rect(size=(0, 0)), IMG + "button_rose", "$withdraw.raise_vip", 5, active=False),
    ])
    root = screen("WithdrawInfoUI", [
        node("header", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 0), size=(0, 112)), children=[
            node("titleTxt", rect(anchor=(0.5, 0.5), pos=(0, 4), size=(300, 64)), [text("$withdraw.title", "title")]),
            node("historyBtn", rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(28, 4), size=(184, 72)),
                 [image(IMG + "button_cream", border=48), {"type": "Button", "arg": 3}],
                 [node("label", button_label_rect(), [text("$withdraw.history", "button", fontSize=30, color="@orangeDeep")])]),
            node("closeBtn", rect(anchor=(1, 0.5), pos=(-64, 4), size=(72, 72)),
                 [image(IMG + "close"), {"type": "Button", "arg": 0}]),
        ]),
        # Everything between the header and the action row, shrunk as one
        # on a short screen (a notch and a gesture bar on 9:16) so the
        # cells and the cost stay clear of the action button.
        node("body", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, HEADER), size=(0, BODY_END - HEADER)),
             [{"type": "ShrinkToFit", "bottom": ACTIONS_TOP + 10}], [
            balance, vip_bar(356 - HEADER),
            # Beside the VIP bar, not inside it: the bar answers its own buttons.
            node("vipHelpBtn", rect(anchor=(0, 0), pos=(440, 404 - HEADER), size=(56, 56)),
                 [image(W + "help"), {"type": "Button", "arg": 1}]),
            gears,
        ]),
        actions,
    ], comps=[image(IMG + "bg_warm")])
    write("Red", "WithdrawInfoUI", root)


def prepare():
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(600, 700)), [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
             [text("$withdraw.confirm", "title")]),
        node("closeBtn", rect(anchor=(1, 0), pos=(-56, 68), size=(72, 72)), [image(IMG + "close"), {"type": "Button", "arg": 1}]),
        node("cash", rect(anchor=(0.5, 0), pos=(0, 240), size=(240, 180)), [image(W + "cash", raycast=False)]),
        node("amountCard", rect(anchor=(0.5, 0), pos=(0, 410), size=(420, 110)), [image(IMG + "card", border=24)],
             amount(420, 110, 64, 36, 250)),
        node("hintTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 478), size=(-72, 40)),
             [text("$withdraw.to_wechat_note", "small", align="center")]),
        button("confirmBtn", rect(anchor=(0.5, 1), pos=(0, -90), size=(360, 100)), IMG + "button_orange", "$withdraw.confirm", 0),
    ])
    write("Red", "WithdrawPrepareUI", screen("WithdrawPrepareUI", [panel]))


def history():
    cell = node("cell", rect(anchor=(0, 0), size=(560, 124)), [image(IMG + "card", border=24, raycast=False),
                                                            {"type": "WithdrawHistoryScrollViewCell"}], [
        node("amountTxt", rect(anchor=(0, 0), pivot=(0, 0), pos=(28, 18), size=(360, 44)),
             [text("", "body", bold=True, align="left")]),
        node("dateTxt", rect(anchor=(0, 0), pivot=(0, 0), pos=(28, 70), size=(360, 36)),
             [text("", "small", align="left")]),
        node("statusTxt", rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-28, 0), size=(230, 44)),
             [text("", "body", color="@mint", bold=True, align="right")]),
    ])
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(640, 1000)), [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
             [text("$withdraw.history", "title")]),
        node("closeBtn", rect(anchor=(1, 0), pos=(-56, 68), size=(72, 72)), [image(IMG + "close"), {"type": "Button", "arg": 0}]),
        # Shown by the offline edition only, whose withdrawals are recorded, not paid.
        node("offlineTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 94), size=(-72, 32)),
             [text("$withdraw.offline_hint", "small", align="center")], active=False),
        node("list", rect(amin=(0, 0), amax=(1, 1), pivot=(0.5, 0), pos=(0, 124), size=(-80, -160)),
             [{"type": "ScrollList", "cellSize": [560, 124], "spacing": [0, 14], "paddingStart": 4, "cell": cell},
              {"type": "WithdrawHistoryScrollView"}, drag_area()]),
        node("emptyHint", rect(anchor=(0.5, 0.5), size=(400, 260)), children=[
            node("icon", rect(anchor=(0.5, 0), pos=(0, 80), size=(200, 160)), [image(W + "empty_history", raycast=False)]),
            node("hintTxt", rect(anchor=(0.5, 0), pos=(0, 200), size=(400, 44)),
                 [text("$withdraw.history_empty", "body", color="@brownSoft")]),
        ], active=False),
    ])
    write("Red", "WithdrawHistoryUI", screen("WithdrawHistoryUI", [panel]))


def main():
    info()
    prepare()
    history()


if __name__ == "__main__":
    main()
