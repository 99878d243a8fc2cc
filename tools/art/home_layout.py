#!/usr/bin/env python3
"""Writes the templates of the red-packet popups and the effect layers.

Run from anywhere: python3 tools/art/home_layout.py
It rewrites resources/UIs/Red/*.json, resources/UIs/Common/BezierRainUI.json
and resources/UIs/Cat/IconFlyUI.json (format: docs/art.md). The node names
are the ones the classes in src/screens/red and src/screens/home bind; the
button args are the ones their OnButtonClickEvent handles.
"""
import json
import pathlib

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources"
IMG = "UIs/Images/"
HOME = "UIs/Images/home/"
RED = "UIs/Images/red/"


def rect(anchor=None, pos=None, size=None, pivot=None, amin=None, amax=None):
    r = {}
    if anchor is not None:
        r["anchor"] = list(anchor)
    if amin is not None:
        r["anchorMin"], r["anchorMax"] = list(amin), list(amax)
    if pivot is not None:
        r["pivot"] = list(pivot)
    if pos is not None:
        r["pos"] = list(pos)
    if size is not None:
        r["size"] = list(size)
    return r


def node(name, r=None, comps=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(picture, **props):
    return {"type": "Image", "picture": picture, **props}


def text(content="", style="body", **props):
    t = {"type": "Text", "style": style}
    if content:
        t["text"] = content
    t.update(props)
    return t


def button(name, r, picture, label, arg, label_color=None, active=True, children=()):
    """A raised button with its one-line label."""
    label_props = {"color": label_color} if label_color else {}
    return node(name, r, [image(picture, border=48), {"type": "Button", "arg": arg}],
                [node("label", rect(pos=(0, -4)), [text(label, "button", **label_props)]), *children], active)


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
        button("receiveBtn", rect(size=(0, 0)), RED + "button_gold", "开心收下", 0, label_color="@orangeDeep",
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
             [text("新人红包", "title", color="#FFF1C2", fontSize=48)]),
        node("wishTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 150), size=(-80, 50)),
             [text("恭喜发财，大吉大利", "body", color="#FFF1C2")]),
        node("descTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 220), size=(-100, 90)),
             [text("送你一个新人专属红包\n红包币可以提现到微信哦", "body", color="@white", fontSize=28, lineSpacing=1.3)]),
        node("openBtn", rect(anchor=(0.5, 0), pos=(0, 470), size=(180, 180)),
             [image(RED + "open_coin"), {"type": "Button", "arg": 0}],
             [node("label", rect(pos=(0, -2)), [text("开", "display", color="#C93A30", outline="#FFF1C2", outlineWidth=3)])]),
        node("noteTxt", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -40), size=(-80, 40)),
             [text("点击开启，领取红包", "small", color="#FFF1C2", align="center")]),
    ])
    write("Red", "NewbeeRPUI", screen("NewbeeRPUI", [panel]))


def deposit():
    row = (0.5, 1)
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(620, 840)), [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
             [text("存钱罐", "title")]),
        node("closeBtn", rect(anchor=(1, 0), pos=(-56, 68), size=(72, 72)),
             [image(IMG + "close"), {"type": "Button", "arg": 0}]),
        node("piggy", rect(anchor=(0.5, 0), pos=(0, 250), size=(260, 220)), [image(RED + "piggy", raycast=False)]),
        node("numCard", rect(anchor=(0.5, 0), pos=(0, 440), size=(480, 120)), [image(IMG + "card", border=24)], [
            node("unitTxt", rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-36, 6), size=(80, 60)),
                 [text("元", "title", color="@orangeDeep")]),
        ]),
        node("numTxt", rect(anchor=(0.5, 0), pos=(-30, 440), size=(360, 120)),
             [text("+0.00", "display", color="@orangeDeep", fontSize=64, outlineWidth=0)]),
        node("hintTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 530), size=(-72, 48)),
             [text("", "body", color="@brownSoft", fontSize=28)]),
        node("ruleTxt", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 580), size=(-72, 40)),
             [text("存款次日可领取，过期未领会清空哦", "small", align="center")]),
        button("toReceiveBtn", rect(anchor=row, pos=(0, -90), size=(360, 100)), IMG + "button_orange", "领取存款", 2),
        button("receivedBtn", rect(anchor=row, pos=(-140, -90), size=(240, 100)), IMG + "button_cream", "明日可领", 3,
               label_color="@orangeDeep"),
        button("saveBtn", rect(anchor=row, pos=(140, -90), size=(240, 100)), IMG + "button_orange", "看视频存钱", 1),
    ])
    write("Red", "DepositUI", screen("DepositUI", [panel]))


def dividend():
    panel = node("panel", rect(anchor=(0.5, 0.5), size=(600, 420)), [image(IMG + "panel", border=48)], [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
             [text("分红", "title")]),
        node("descTxt", rect(size=(-72, -200), pos=(0, 40)), [text("分红活动即将开放，敬请期待", "body")]),
    ])
    write("Red", "DividendUI", screen("DividendUI", [panel]))


def effect_layer(name, item, item_class, font_size, folder):
    """A full-screen layer that takes no presses, with its pooled item template."""
    item_node = node(item, rect(anchor=(0, 0), size=(font_size + 8, font_size + 8)),
                     [text("", "body", fontSize=font_size, wrap=False), {"type": item_class}])
    write(folder, name, {"name": name, "screen": name, "components": [{"type": "Prefabs", "items": {item: item_node}}]})


def main():
    point_get("RedPointGetUI", "恭喜获得红包币", "红包币", RED + "packet_open", (240, 220))
    point_get("DrawPointGetUI", "恭喜获得提现币", "提现币", "atlas/icons/6", (180, 180))
    newbee()
    deposit()
    dividend()
    effect_layer("BezierRainUI", "coin", "BezierRainCoin", 52, "Common")
    effect_layer("IconFlyUI", "cell", "IconFlyCell", 44, "Cat")


if __name__ == "__main__":
    main()
