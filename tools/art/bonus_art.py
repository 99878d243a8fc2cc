#!/usr/bin/env python3
"""Writes the pictures of the task, bonus, sign-in, cash-task and rank screens (SVG).

Run from anywhere: python3 tools/art/bonus_art.py
It rewrites resources/UIs/Images/bonus/*.svg. The palette is the game's
(docs/art.md); pictures carry no text (labels are drawn over them).
"""
import pathlib

from svg_files import svg, write

OUT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "UIs" / "Images" / "bonus"

CREAM = "#FFF4E3"
PAPER = "#FFFDF8"
BROWN = "#6B4A3A"
BROWN_SOFT = "#9C7B68"
ORANGE = "#FF9A3C"
ORANGE_DEEP = "#E0702A"
MINT = "#6CCB98"
GOLD = "#FFD166"
GOLD_LINE = "#B9791A"
PACKET = "#E8473B"
PACKET_DEEP = "#C93A30"
SILVER = "#D9DEE6"
SILVER_LINE = "#9AA3B2"
BRONZE = "#E9B48A"
BRONZE_LINE = "#B57A4C"
GREY = "#E4DAD0"
GREY_LINE = "#BBAA9C"


def podium_block(fill, line, height):
    """One step of the podium: a raised block with a lip, its top lighter."""
    w = 200
    body = (f'<rect x="6" y="18" width="{w - 12}" height="{height - 24}" rx="18" fill="{line}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{height - 24}" rx="18" fill="{fill}" stroke="{line}" '
            f'stroke-width="4"/>'
            f'<rect x="22" y="14" width="{w - 44}" height="14" rx="7" fill="#FFFFFF" opacity="0.45"/>')
    return svg(w, height, body)


def medal(fill, line):
    """A round medal with a ribbon; the place number is a label over it."""
    body = (f'<path d="M26 4 L40 40 L52 34 L44 4 Z" fill="{PACKET}"/><path d="M74 4 L60 40 L48 34 L56 4 Z" '
            f'fill="{PACKET_DEEP}"/>'
            f'<circle cx="50" cy="62" r="34" fill="{fill}" stroke="{line}" stroke-width="5"/>'
            f'<circle cx="50" cy="62" r="25" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>')
    return svg(100, 100, body)


def crown():
    body = (f'<path d="M10 56 L16 18 L36 38 L50 8 L64 38 L84 18 L90 56 Z" fill="{GOLD}" stroke="{GOLD_LINE}" '
            f'stroke-width="4" stroke-linejoin="round"/><rect x="10" y="54" width="80" height="12" rx="5" '
            f'fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="4"/>'
            f'<circle cx="50" cy="40" r="6" fill="{PACKET}"/>')
    return svg(100, 72, body)


def packet(fill, shade, coin, coin_line):
    """A red packet for a sign day: lit (today and earlier) or grey (later days)."""
    body = (f'<rect x="6" y="6" width="76" height="96" rx="12" fill="{fill}" stroke="{shade}" stroke-width="3"/>'
            f'<path d="M6 30 Q44 56 82 30 L82 18 Q82 6 70 6 L18 6 Q6 6 6 18 Z" fill="{shade}"/>'
            f'<circle cx="44" cy="44" r="13" fill="{coin}" stroke="{coin_line}" stroke-width="2.5"/>')
    return svg(88, 108, body)


def sign_card(fill, line, width=4):
    return svg(96, 96, f'<rect x="{width / 2}" y="{width / 2}" width="{96 - width}" height="{96 - width}" rx="22" '
                       f'fill="{fill}" stroke="{line}" stroke-width="{width}"/>')


def check():
    return svg(64, 64, f'<circle cx="32" cy="32" r="28" fill="{MINT}" stroke="#FFFFFF" stroke-width="4"/>'
                       f'<path d="M19 33 L29 43 L46 23" fill="none" stroke="#FFFFFF" stroke-width="7" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>')


def finger():
    """The pointing finger of the hint: a round hand pointing up-left."""
    body = (f'<g transform="rotate(-30 50 60)">'
            f'<rect x="38" y="6" width="24" height="58" rx="12" fill="#FFE3CC" stroke="{BROWN}" stroke-width="4"/>'
            f'<rect x="22" y="46" width="60" height="56" rx="24" fill="#FFE3CC" stroke="{BROWN}" stroke-width="4"/>'
            f'<path d="M40 60 H60" stroke="{BROWN}" stroke-width="3" stroke-linecap="round"/></g>')
    return svg(100, 110, body)


def step_dot(fill, line):
    return svg(56, 56, f'<circle cx="28" cy="28" r="24" fill="{fill}" stroke="{line}" stroke-width="4"/>')


def task_icon(fill, line):
    """The round plate behind a task's reward icon."""
    return svg(96, 96, f'<circle cx="48" cy="48" r="44" fill="{fill}" stroke="{line}" stroke-width="4"/>'
                       f'<circle cx="48" cy="40" r="30" fill="#FFFFFF" opacity="0.25"/>')


def main():
    pictures = {
        "podium_1": podium_block(GOLD, GOLD_LINE, 200),
        "podium_2": podium_block(SILVER, SILVER_LINE, 160),
        "podium_3": podium_block(BRONZE, BRONZE_LINE, 130),
        "medal_1": medal(GOLD, GOLD_LINE),
        "medal_2": medal(SILVER, SILVER_LINE),
        "medal_3": medal(BRONZE, BRONZE_LINE),
        "crown": crown(),
        "packet_on": packet(PACKET, PACKET_DEEP, GOLD, GOLD_LINE),
        "packet_off": packet(GREY, GREY_LINE, PAPER, GREY_LINE),
        "sign_card": sign_card(CREAM, GREY_LINE, 2),
        "sign_card_today": sign_card("#FFF1C2", ORANGE, 6),
        "check": check(),
        "finger": finger(),
        "step_on": step_dot(ORANGE, ORANGE_DEEP),
        "step_off": step_dot(PAPER, GREY_LINE),
        "task_plate": task_icon(GOLD, GOLD_LINE),
    }
    for name, text in pictures.items():
        write(OUT / f"{name}.svg", text)


if __name__ == "__main__":
    main()
