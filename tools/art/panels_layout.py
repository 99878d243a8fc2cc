#!/usr/bin/env python3
"""Writes the templates of the cat panels, galleries and home widgets.

Run from anywhere: python3 tools/art/panels_layout.py
It rewrites resources/UIs/Cat/*.json (format: docs/art.md). The node names
are the ones the classes in src/screens/cat bind; the button args are the
ones their OnButtonClickEvent handles. Layouts share a few builders here so
every panel has the same frame, buttons and rows.
"""
import json
import pathlib

from template_nodes import BUTTON_END, button_label_rect, drag_area, image, node, rect, text

OUT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "UIs" / "Cat"
IMG = "UIs/Images/"
CAT = "UIs/Images/cat/"
FISH = "atlas/icons/0"
PACKET_ICON = "atlas/icons/1"


def button(arg):
    return {"type": "Button", "arg": arg}


def label(name, content, pos, size=(480, 48), style="body", anchor=(0.5, 0), **props):
    return node(name, rect(anchor, pos, size), [text(content, style, **props)])


def pic(name, picture, pos, size, anchor=(0.5, 0), **props):
    return node(name, rect(anchor, pos, size), [image(picture, raycast=False, **props)])


def btn(name, caption, arg, pos, size=(360, 100), face="button_orange", color=None, video=False, anchor=(0.5, 1),
        active=True, caption_size=None):
    """A raised button with its caption; `video` adds the play badge."""
    caption_props = {}
    if color:
        caption_props["color"] = color
    if caption_size:
        caption_props["fontSize"] = caption_size
    picture = CAT + face if face == "button_gold" else IMG + face
    children = [node("label", button_label_rect(left=72 if video else BUTTON_END), [text(caption, "button", **caption_props)])]
    if video:
        children.insert(0, pic("videoBadge", CAT + "video_badge", (-size[0] / 2 + 48, -4), (48, 48), anchor=(0.5, 0.5)))
    return node(name, rect(anchor, pos, size), [image(picture, border=48), button(arg)], children, active=active)


def close_btn(arg=0):
    return node("closeBtn", rect((1, 0), (-56, 68), (72, 72)), [image(IMG + "close"), button(arg)])


def popup(name, size, title, children, close=True, panel_picture=IMG + "panel", veil_arg=None, screen=True):
    kids = []
    if title:
        kids.append(node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 36), size=(-160, 64)),
                         [text(title, "title")]))
    kids += children
    if close:
        kids.append(close_btn())
    root_children = []
    if veil_arg is not None:
        root_children.append(node("veilBtn", None, [image(IMG + "white", color="#00000000"), button(veil_arg)]))
    root_children.append(node("panel", rect((0.5, 0.5), None, size), [image(panel_picture, border=48)], kids))
    root = {"name": name}
    if screen:
        root["screen"] = name
    root["components"] = [image(IMG + "white", color="@veil")]
    root["children"] = root_children
    return root


def card(name, pos, size, children=(), anchor=(0.5, 0), picture=IMG + "card"):
    return node(name, rect(anchor, pos, size), [image(picture, border=24, raycast=False)], children)


def row(name, caption, value_name, y, width=528, value="", value_color="@orangeDeep"):
    """A caption on the left and its value on the right, on a cream card."""
    return card(name, (0, y), (width, 72), [
        node("caption", rect(amin=(0, 0), amax=(1, 1), pos=(24, 0), size=(-48, 0)),
             [text(caption, "body", align="left", color="@brownSoft")]),
        node(value_name, rect(amin=(0, 0), amax=(1, 1), pos=(-24, 0), size=(-48, 0)),
             [text(value, "body", align="right", bold=True, color=value_color)]),
    ])


def fish_amount(name, y, content="", size=48):
    """A big amount on one line with the fish icon just before it, the two
    centred together (CentredRow); the label's rectangle is wide enough for
    the widest abbreviated amount."""
    return node("amountRow", rect((0.5, 0), (0, y), (528, 72)), [{"type": "CentredRow", "spacing": 16}], [
        pic("fishIcon", FISH, (0, 0), (64, 64), anchor=(0.5, 0.5)),
        node(name, rect((0.5, 0.5), (0, 0), (440, 72)),
             [text(content, "title", fontSize=size, align="center", color="@orangeDeep", wrap=False,
                   fit="+{fish}")]),
    ])


def bar(name, y, width=528, fill_name="Fill", x=0, anchor=(0.5, 0)):
    return node(name, rect(anchor, (x, y), (width, 44)),
                [image(IMG + "bar_track", border=22, raycast=False), {"type": "ProgressBar", "fill": fill_name}],
                [node(fill_name, rect(amin=(0, 0), amax=(0, 1), size=(0, -8)),
                      [image(IMG + "bar_fill", border=18, raycast=False)])])


# --- panels --------------------------------------------------------------

def sell_cat():
    return popup("SellCatUI", (600, 700), "$sell.title", [
        pic("glow", CAT + "rays", (0, 230), (300, 300), anchor=(0.5, 0), preserveAspect=True),
        node("icon", rect((0.5, 0), (0, 226), (200, 200)), [image("", nativeSize=True, raycast=False)],
             scale=(0.8, 0.8)),
        label("nameTMP", "", (0, 362), (480, 56), "title", fontSize=36),
        row("priceRow", "$sell.price", "priceTMP", 436),
        label("hint", "$sell.video_desc", (0, 516), (528, 40), "small", align="center"),
        btn("sellBtn", "$sell.direct", 1, (-136, -84), (250, 100), "button_cream", "@orangeDeep"),
        btn("videoSellBtn", "$sell.double", 2, (136, -84), (250, 100), video=True),
    ])


def wild_cat():
    return popup("WildCatUI", (600, 700), "$wildcat.title", [
        pic("glow", CAT + "rays", (0, 230), (300, 300), preserveAspect=True),
        node("icon", rect((0.5, 0), (0, 240), (200, 200)), [image("", nativeSize=True, raycast=False)],
             scale=(0.8, 0.8)),
        label("desc", "$wildcat.desc", (0, 410), (528, 96), "body"),
        fish_amount("fishTMP", 494),
        btn("videoBtn", "$wildcat.video_chase", 1, (0, -84), video=True),
    ])


def lucky_cat():
    return popup("LuckyCatUI", (600, 720), "$luckycat.title", [
        pic("glow", CAT + "rays", (0, 250), (340, 340), preserveAspect=True),
        # The very picture of the lucky cat that walks on the board.
        pic("picture", "Board/lucky_cat", (0, 260), (240, 260), preserveAspect=True),
        label("desc", "$luckycat.desc", (0, 460), (528, 96), "body"),
        btn("videoBtn", "$common.video_claim", 1, (0, -84), video=True),
    ])


def offline():
    return popup("OfflineUI", (600, 680), "$offline.title", [
        pic("cattery", CAT + "cattery", (0, 200), (220, 200), preserveAspect=True),
        label("timeTMP", "", (0, 326), (528, 48), "body"),
        label("desc", "$offline.earned", (0, 378), (528, 44), "body", color="@brownSoft"),
        fish_amount("numTMP", 452, size=52),
        btn("receiveBtn", "$common.claim_direct", 0, (-136, -84), (250, 100), "button_cream", "@orangeDeep"),
        btn("videoBtn", "$common.claim_double", 1, (136, -84), (250, 100), video=True),
    ], close=False)


def booster(name, title, picture, desc):
    return popup(name, (600, 760), title, [
        pic("picture", CAT + picture, (0, 190), (170, 170)),
        label("desc", desc, (0, 316), (528, 96), "body"),
        row("timeRow", "$common.time_left", "leftTimeTMP", 420),
        row("numRow", "$common.left_today", "leftNumTMP", 504),
        btn("todoBtn", "$booster.video_start", 1, (0, -84), video=True),
        btn("doingBtn", "$booster.video_extend", 1, (0, -84), video=True, active=False),
    ])


def level_up():
    return popup("CatLevelUpUI", (600, 780), "$newcat.got", [
        pic("glow", CAT + "rays", (0, 260), (340, 340), preserveAspect=True),
        node("icon", rect((0.5, 0), (0, 260), (200, 200)), [image("", nativeSize=True, raycast=False)],
             scale=(0.8, 0.8)),
        label("nameTMP", "", (0, 426), (480, 60), "title", fontSize=40),
        row("priceRow", "$buy.price", "priceTMP", 496),
        row("mouseRow", "$cattery.mouse_skill", "mouseRateTMP", 580),
        btn("normalBtn", "$common.accept", 1, (0, -84)),
        btn("specialBtn", "$gallery.view_special", 2, (0, -84), face="button_gold", color="@brown", active=False),
    ])


def cattery():
    return popup("CatteryUI", (620, 980), "$cattery.title", [
        pic("house", CAT + "cattery", (0, 200), (200, 170), preserveAspect=True),
        node("levelBadge", rect((0.5, 0), (0, 330), (180, 64)), [image(IMG + "button_orange", border=48, raycast=False)],
             [node("levelTMP", rect(pos=(0, -4)), [text("", "button")])]),
        row("fishSpeedRow", "$cattery.fish_output", "fishSpeedTMP", 400, 548),
        row("mouseSpeedRow", "$cattery.mouse_output", "mouseSpeedTMP", 480, 548),
        row("fishBonusRow", "$cattery.fish_bonus", "fishBonusTMP", 560, 548),
        row("mouseBonusRow", "$cattery.mouse_bonus", "mouseBonusTMP", 640, 548),
        label("desTMP", "", (0, 722), (548, 40), "small", align="center"),
        label("progressCaption", "$levelup.progress", (-200, 772), (148, 44), "body", align="left", color="@brownSoft"),
        node("progressTMP", rect((0.5, 0), (200, 772), (148, 44)), [text("", "body", align="right", bold=True)]),
        bar("progressBar", 820, 548),
        node("leftRow", rect((0.5, 0), (0, 880), (548, 48)), [], [
            node("caption", rect(amin=(0, 0), amax=(1, 1)), [text("$levelup.still_need", "body", align="left", color="@brownSoft")]),
            pic("fishIcon", FISH, (96, 0), (48, 48), anchor=(0, 0.5)),
            node("leftTMP", rect(amin=(0, 0), amax=(1, 1), pos=(64, 0), size=(-128, 0)),
                 [text("", "body", align="left", bold=True, color="@orangeDeep")]),
        ]),
    ])


def rp_award():
    gold = "#FFE29A"
    return popup("RpAwardUI", (560, 760), "", [
        node("titleTMP", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 44), size=(-120, 64)),
             [text("", "title", color=gold)]),
        pic("seal", CAT + "rp_seal", (0, 190), (120, 120)),
        node("numTMP", rect((0.5, 0), (0, 330), (480, 96)),
             [text("", "display", fontSize=80, color=gold, outline="@orangeDeep", wrap=False, fit="+{fish}")]),
        label("unit", "$point.red", (0, 420), (480, 44), "body", color=gold),
        btn("videoBtn", "$common.video_claim", 2, (0, -150), face="button_gold", color="#C93A30", video=True),
        btn("receiveBtn", "$common.accept", 1, (0, -150), face="button_gold", color="#C93A30"),
        node("refuseBtn", rect((0.5, 1), (0, -56), (240, 72)), [image(IMG + "white", color="#00000000"), button(0)],
             [node("label", None, [text("$common.give_up", "body", color=gold)])]),
    ], close=False, panel_picture=CAT + "rp_panel")


# --- galleries -----------------------------------------------------------

def gallery_cell():
    return node("cell", rect((0, 0), size=(132, 172)),
                [image(IMG + "card", border=24), button(0), {"type": "CatGalleryGridCell"}], [
                    node("cursor", rect(amin=(0, 0), amax=(1, 1), size=(4, 4)),
                         [image(CAT + "cell_cursor", border=30, raycast=False)], active=False),
                    node("icon", rect((0.5, 0), (0, 62), (100, 100)), [image("", nativeSize=True, raycast=False)],
                         scale=(0.45, 0.45)),
                    node("nameTMP", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -12), size=(-8, 36)),
                         [text("", "small", fontSize=22, align="center", color="@brown")]),
                    node("lock", rect(amin=(0, 0), amax=(1, 1)), [image(IMG + "white", color="#FFF4E3C0", raycast=False)],
                         [pic("lockIcon", CAT + "lock", (0, -14), (56, 56), anchor=(0.5, 0.5))]),
                ])


def gallery():
    detail = card("detail", (0, 270), (580, 300), [
        pic("glow", CAT + "rays", (140, 150), (240, 240), anchor=(0, 0), preserveAspect=True),
        node("bigIcon", rect((0, 0), (140, 150), (100, 100)), [image("", nativeSize=True, raycast=False)],
             scale=(0.8, 0.8)),
        node("nameTMP", rect((0, 0), (296, 44), (260, 52), pivot=(0, 0.5)), [text("", "title", fontSize=36, align="left")]),
        node("levelBadge", rect((0, 0), (296, 96), (96, 40), pivot=(0, 0.5)),
             [image(IMG + "button_orange", border=20, raycast=False)],
             [node("lv", rect(amin=(0, 0), amax=(0.45, 1), pos=(6, -2)), [text("Lv", "small", fontSize=22, color="@white", align="center")]),
              node("levelTMP", rect(amin=(0.4, 0), amax=(1, 1), pos=(-4, -2)), [text("", "small", fontSize=24, bold=True, color="@white", align="center")])]),
        *[node(name, rect((0, 0), (296, y), (260, 40), pivot=(0, 0.5)),
               [text(caption, "small", fontSize=24, align="left")],
               [node(value, rect(amin=(0, 0), amax=(1, 1), pos=(112, 0), size=(-112, 0)),
                     [text("", "small", fontSize=24, bold=True, align="left", color="@orangeDeep")])])
          for name, caption, value, y in (("sellRow", "$sell.price_short", "sellPriceTMP", 150), ("mouseRow", "$cattery.mouse_skill", "mouseRateTMP", 196),
                                         ("awardRow", "$levelup.unlock_reward", "unlockAwardTMP", 242))],
    ])
    # The detail rows' values sit below "detail" directly, where the class looks for them.
    for row_node in detail["children"][4:]:
        value = row_node["children"].pop()
        value["rect"] = rect((0, 0), (408, row_node["rect"]["pos"][1]), (170, 40), pivot=(0, 0.5))
        detail["children"].append(value)
    progress = card("progress", (0, 514), (580, 150), [
        node("caption", rect((0, 0), (24, 36), (320, 40), pivot=(0, 0.5)), [text("$gallery.collect_all", "body", fontSize=28, align="left")]),
        pic("packetIcon", PACKET_ICON, (360, 36), (44, 44), anchor=(0, 0)),
        node("awardTMP", rect((0, 0), (388, 36), (150, 40), pivot=(0, 0.5)), [text("", "body", bold=True, align="left", color="#E8473B")]),
        bar("progressBar", 88, 330, x=189, anchor=(0, 0)),
        node("progressTMP", rect((0, 0), (24, 122), (330, 36), pivot=(0, 0.5)), [text("", "small", align="center")]),
        btn("doingBtn", "$gallery.incomplete", -1, (-96, -50), (170, 80), "button_cream", "@brownSoft", anchor=(1, 1), caption_size=30),
        btn("waitBtn", "$common.claim", 12, (-96, -50), (170, 80), anchor=(1, 1), active=False, caption_size=30),
        btn("doneBtn", "$common.claimed", -1, (-96, -50), (170, 80), "button_cream", "@brownSoft", anchor=(1, 1), active=False,
            caption_size=30),
    ])
    for key in ("doingBtn", "doneBtn"):
        b = next(c for c in progress["children"] if c["name"] == key)
        b["components"] = [c for c in b["components"] if c["type"] != "Button"]
    grid = node("grid", rect(amin=(0, 0), amax=(1, 1), pos=(0, 290), size=(-48, -628)),
                [{"type": "ScrollGrid", "lanes": 4, "cellSize": [132, 172], "spacing": [12, 12], "paddingStart": 8,
                  "paddingEnd": 8, "cell": gallery_cell()}, {"type": "CatGalleryGridView"}])
    return popup("CatGalleryUI", (648, 1180), "$gallery.title", [detail, progress, grid], veil_arg=11)


def special_cell():
    return node("cell", rect((0, 0), size=(576, 220)), [{"type": "CatSpecialGalleryScrollViewCell"}], [
        node("doingBg", None, [image(IMG + "card", border=24, raycast=False)]),
        node("waitBg", None, [image(IMG + "card", border=24, color="#FFD166", raycast=False)], active=False),
        pic("glow", CAT + "rays", (110, 110), (200, 200), anchor=(0, 0), preserveAspect=True),
        node("icon", rect((0, 0), (110, 110), (100, 100)), [image("", nativeSize=True, raycast=False)], scale=(0.7, 0.7)),
        node("nameTMP", rect((0, 0), (220, 40), (330, 48), pivot=(0, 0.5)), [text("", "title", fontSize=34, align="left")]),
        node("conditionTMP", rect((0, 0), (220, 100), (330, 64), pivot=(0, 0.5)),
             [text("", "small", fontSize=22, align="left", lineSpacing=1.2)]),
        pic("packetIcon", PACKET_ICON, (240, 170), (44, 44), anchor=(0, 0)),
        # "最高" and the amount, clear of the cell's button.
        node("awardTMP", rect((0, 0), (268, 170), (124, 44), pivot=(0, 0.5)),
             [text("", "body", fontSize=26, bold=True, align="left", wrap=False, color="#E8473B", fit="$fit.up_to_digits")]),
        node("doneMask", None, [image(IMG + "white", color="#FFFDF899", raycast=False)],
             [pic("stamp", CAT + "stamp_done", (-90, 0), (110, 110), anchor=(1, 0.5))], active=False),
        btn("doingBtn", "$common.locked", 0, (-100, -52), (160, 76), "button_cream", "@brownSoft", anchor=(1, 1), caption_size=28),
        btn("waitBtn", "$common.claim", 1, (-100, -52), (160, 76), anchor=(1, 1), active=False, caption_size=28),
        btn("doneBtn", "$common.claimed", 0, (-100, -52), (160, 76), "button_cream", "@brownSoft", anchor=(1, 1), active=False,
            caption_size=28),
    ])


def special_gallery():
    lst = node("list", rect(amin=(0, 0), amax=(1, 1), pos=(0, 60), size=(-72, -200)),
               [{"type": "ScrollList", "cellSize": [576, 220], "spacing": [0, 16], "paddingStart": 4,
                 "cell": special_cell()}, {"type": "CatSpecialGalleryScrollView"}, drag_area()])
    return popup("CatSpeicalGalleryUI", (648, 980), "$gallery.special", [
        label("desc", "$gallery.special_hint", (0, 112), (576, 40), "small", align="center"),
        lst,
    ])


HELP = "$help.body"


def cat_help():
    return popup("CatHelpUI", (620, 1000), "$help.title", [
        node("contentTMP", rect(amin=(0, 0), amax=(1, 1), pos=(0, -10), size=(-72, -300)),
             [image(IMG + "card", border=24), {"type": "ScrollText", "style": "bodyLeft", "padding": 20, "text": HELP}]),
        btn("okBtn", "$common.ok_got_it", 0, (0, -84)),
    ])


# --- home widgets --------------------------------------------------------

def buy_cat_buttons():
    """380x120: the waiting cat's picture on the left, inside the button, and
    the caption, level badge and price on the right."""
    icon = node("icon", rect((0, 0.5), (60, 0), (100, 100)), [image("", nativeSize=True, raycast=False)],
                scale=(0.34, 0.34))
    normal = node("normal", rect(amin=(0, 0), amax=(1, 1)), [image(IMG + "button_orange", border=48), button(1)], [
        node("caption", rect((0.5, 0), (56, 34), (240, 40)), [text("$buy.cat", "button", fontSize=32)]),
        node("levelBadge", rect((0, 1), (150, -32), (68, 34)), [image(IMG + "tip_pill", border=17, raycast=False)], [
            node("lv", rect(amin=(0, 0), amax=(0.5, 1), pos=(7, -1), size=(-4, -6)), [text("Lv", "small", fontSize=22, color="@white", align="center", wrap=False)]),
            node("levelTMP", rect(amin=(0.45, 0), amax=(1, 1), pos=(-3, -1)),
                 [text("", "small", fontSize=24, bold=True, color="@gold", align="center", wrap=False)])]),
        pic("fishIcon", FISH, (204, -32), (36, 36), anchor=(0, 1)),
        node("priceTMP", rect((0, 1), (226, -32), (140, 40), pivot=(0, 0.5)),
             [text("", "button", fontSize=30, align="left", fit="{fish}")]),
    ])
    video = node("video", rect(amin=(0, 0), amax=(1, 1)), [image(IMG + "button_cream", border=48), button(2)], [
        pic("videoBadge", CAT + "video_badge", (-56, -26), (40, 40), anchor=(0.5, 0.5)),
        node("caption", rect((0.5, 0), (76, 30), (220, 40)), [text("$offline.video_fish", "button", fontSize=28, color="@orangeDeep")]),
        bar("progressBar", 58, 190),
        node("speedTMP", rect((0.5, 1), (60, -20), (240, 32)),
             [text("", "small", fontSize=22, align="center", wrap=False, fit="$fit.buy_speed")]),
    ], active=False)
    for n in video["children"]:
        if n["name"] == "progressBar":
            n["rect"] = rect((0.5, 0), (60, 66), (220, 28))
            # What is still missing, on the bar that fills towards the price.
            n["children"].append(node("needTMP", rect(amin=(0, 0), amax=(1, 1)), [
                text("", "small", fontSize=22, bold=True, align="center", wrap=False, color="@brown",
                     fit="$fit.short_fish")]))
    return node("BuyCatButtons", rect((0.5, 0.5), None, (380, 120)), [{"type": "BuyCatButtons"}], [normal, video, icon])


def cat_level_button():
    return node("CatLevelButton", rect((0.5, 0.5), None, (240, 96)),
                [image(IMG + "button_cream", border=44), button(0), {"type": "CatLevelButton"}], [
                    node("icon", rect((0, 0.5), (50, -4), (100, 100)), [image("", nativeSize=True, raycast=False)],
                         scale=(0.4, 0.4)),
                    node("levelTMP", rect((0, 0), (168, 30), (130, 36)), [text("", "body", bold=True, fontSize=28, color="@orangeDeep")]),
                    node("nameTMP", rect((0, 0), (168, 64), (140, 30)), [text("", "small", fontSize=22, align="center")]),
                ])


def booster_button(name, picture, caption):
    return node(name, rect((0.5, 0.5), None, (120, 150)),
                [image(CAT + picture, preserveAspect=True), button(0), {"type": name}], [
                    node("caption", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 36)),
                         [text(caption, "small", fontSize=22, bold=True, align="center", color="@brown",
                               outline="@white", outlineWidth=2)]),
                    node("timeBg", rect((0.5, 0), (0, 6), (110, 36)), [image(IMG + "tip_pill", border=18, raycast=False)],
                         [node("timeTMP", None, [text("", "tip", fontSize=24, fit="{digits:2}:{digits:2}")])], active=False),
                ])


def main():
    templates = {
        "SellCatUI": sell_cat(),
        "WildCatUI": wild_cat(),
        "LuckyCatUI": lucky_cat(),
        "OfflineUI": offline(),
        "AutoMergeUI": booster("AutoMergeUI", "$booster.automerge", "automerge_button", "$booster.automerge_desc"),
        "MultipleOutputUI": booster("MultipleOutputUI", "$booster.double", "double_button", "$booster.double_desc"),
        "CatLevelUpUI": level_up(),
        "CatteryUI": cattery(),
        "RpAwardUI": rp_award(),
        "CatGalleryUI": gallery(),
        "CatSpeicalGalleryUI": special_gallery(),
        "CatHelpUI": cat_help(),
        "BuyCatButtons": buy_cat_buttons(),
        "CatLevelButton": cat_level_button(),
        "AutoMergeCatButton": booster_button("AutoMergeCatButton", "automerge_button", "$booster.automerge"),
        "MultipleOutputCatButton": booster_button("MultipleOutputCatButton", "double_button", "$booster.double"),
    }
    OUT.mkdir(parents=True, exist_ok=True)
    for name, tree in templates.items():
        (OUT / f"{name}.json").write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
