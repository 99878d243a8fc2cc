#!/usr/bin/env python3
"""Writes the pictures of the withdraw screens (SVG).

Run from anywhere: python3 tools/art/withdraw_art.py
It rewrites resources/UIs/Images/withdraw/*.svg: the gear cell drawn as a
banknote, the frame and tick of the chosen gear, the mask and lock of a gear
that cannot be taken, the left-count ribbon, the balance card, the VIP
crown, the cash picture of the confirmation and the empty-history picture.
The palette is the game's (docs/art.md).
"""
import pathlib

from home_art import (BROWN, CREAM, GOLD, GOLD_DEEP, GOLD_LINE, MINT, MINT_DEEP, ORANGE, ORANGE_DEEP,
                      ORANGE_LIGHT, PACKET, PACKET_DEEP, coin, star, yen)
from svg_files import svg, write

OUT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "UIs" / "Images" / "withdraw"
NOTE = "#FFF3D6"
NOTE_LINE = "#F0C987"


def gear_note():
    """A gear cell: a warm banknote with a guilloche band and a faint yuan seal.

    Nine-sliced with a 32 px border; the seal sits in the bottom-right corner
    so it keeps its shape at any size."""
    w, h = 128, 128
    waves = "".join(f'<path d="M8 {y} q16 -8 32 0 t32 0 t32 0 t32 0" fill="none" stroke="{NOTE_LINE}" '
                    f'stroke-width="2" opacity="0.55"/>' for y in (18, 26))
    return svg(w, h, f'''<rect x="0" y="6" width="{w}" height="{h - 6}" rx="22" fill="{NOTE_LINE}"/>
<rect x="0" y="0" width="{w}" height="{h - 6}" rx="22" fill="{NOTE}" stroke="{NOTE_LINE}" stroke-width="3"/>
<rect x="7" y="7" width="{w - 14}" height="{h - 20}" rx="16" fill="none" stroke="{GOLD}" stroke-width="2" stroke-dasharray="5 4"/>
{waves}
<circle cx="{w - 24}" cy="{h - 30}" r="15" fill="{GOLD}" opacity="0.35"/>
{yen(w - 24, h - 30, 16, GOLD_DEEP, 2.6)}''')


def gear_selected():
    """The chosen gear's frame: a thick orange outline over the note (sliced, border 32)."""
    return svg(128, 128, f'''<rect x="3" y="3" width="122" height="116" rx="22" fill="none" stroke="{ORANGE_DEEP}" stroke-width="6"/>
<rect x="8" y="8" width="112" height="106" rx="17" fill="{ORANGE}" opacity="0.10"/>''')


def tick():
    """The tick in the chosen gear's corner."""
    return svg(48, 48, f'''<circle cx="24" cy="25" r="21" fill="{ORANGE_DEEP}"/>
<circle cx="24" cy="23" r="21" fill="{ORANGE}" stroke="#FFFFFF" stroke-width="3"/>
<path d="M14 23 l7 7 l13 -14" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>''')


def mask():
    """A gear that cannot be taken: a grey veil over the note (sliced, border 32)."""
    return svg(128, 128, '<rect x="0" y="0" width="128" height="122" rx="22" fill="#8A7F78" opacity="0.62"/>')


def lock():
    return svg(56, 56, f'''<path d="M18 26 v-7 a10 10 0 0 1 20 0 v7" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>
<rect x="11" y="25" width="34" height="25" rx="7" fill="#FFFFFF"/>
<circle cx="28" cy="36" r="4" fill="#8A7F78"/><rect x="26" y="37" width="4" height="7" rx="2" fill="#8A7F78"/>''')


def ribbon():
    """The left-count tag of a gear: a packet-red pill (sliced, border 18)."""
    return svg(96, 40, f'''<rect x="0" y="3" width="96" height="37" rx="18" fill="{PACKET_DEEP}"/>
<rect x="0" y="0" width="96" height="36" rx="18" fill="{PACKET}"/>
<rect x="10" y="4" width="76" height="9" rx="4.5" fill="#FFFFFF" opacity="0.22"/>''')


def balance_card():
    """The balance card: an orange gradient with soft coins (sliced, border 48)."""
    w, h = 256, 200
    return svg(w, h, f'''<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="100%">
<stop offset="0" stop-color="{ORANGE_LIGHT}"/><stop offset="1" stop-color="{ORANGE_DEEP}"/></linearGradient></defs>
<rect x="0" y="8" width="{w}" height="{h - 8}" rx="40" fill="#C95F22"/>
<rect x="0" y="0" width="{w}" height="{h - 8}" rx="40" fill="url(#g)"/>
<circle cx="{w - 40}" cy="36" r="60" fill="#FFFFFF" opacity="0.10"/>
<circle cx="30" cy="{h - 30}" r="44" fill="#FFFFFF" opacity="0.08"/>''')


def crown():
    """The VIP badge: a gold crown on an orange disc."""
    return svg(88, 88, f'''<circle cx="44" cy="47" r="40" fill="{ORANGE_DEEP}"/>
<circle cx="44" cy="44" r="40" fill="{ORANGE}"/>
<path d="M20 58 L16 28 L32 40 L44 20 L56 40 L72 28 L68 58 Z" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3" stroke-linejoin="round"/>
<rect x="20" y="58" width="48" height="9" rx="3" fill="{GOLD_DEEP}" stroke="{GOLD_LINE}" stroke-width="3"/>
<circle cx="44" cy="46" r="4" fill="{PACKET}"/>''')


def cash():
    """The confirmation's picture: a banknote with two coins, paid to the wallet."""
    return svg(240, 180, f'''<rect x="22" y="44" width="196" height="112" rx="16" fill="{MINT_DEEP}"/>
<rect x="22" y="36" width="196" height="112" rx="16" fill="{MINT}"/>
<rect x="34" y="48" width="172" height="88" rx="10" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>
<circle cx="120" cy="92" r="28" fill="#FFFFFF" opacity="0.85"/>
{yen(120, 92, 30, MINT_DEEP, 5)}
{coin(56, 146, 24)}{coin(190, 140, 20)}''')


def empty_history():
    """No withdrawals yet: an empty note with a star, soft and friendly."""
    return svg(200, 160, f'''<rect x="30" y="30" width="140" height="100" rx="18" fill="{NOTE}" stroke="{NOTE_LINE}" stroke-width="4"/>
<path d="M56 70 h88 M56 94 h56" stroke="{NOTE_LINE}" stroke-width="8" stroke-linecap="round"/>
{star(150, 40, 20, GOLD, GOLD_LINE, 3)}''')


def help_mark():
    """A small round help button."""
    return svg(56, 56, f'''<circle cx="28" cy="30" r="24" fill="#C9A58F"/>
<circle cx="28" cy="28" r="24" fill="{CREAM}" stroke="#C9A58F" stroke-width="3"/>
<path d="M21 22 a7 7 0 1 1 10 6.5 q-3 1.5 -3 5" fill="none" stroke="{BROWN}" stroke-width="4.5" stroke-linecap="round"/>
<circle cx="28" cy="41" r="3" fill="{BROWN}"/>''')


def main():
    pictures = {
        "gear_note": gear_note(), "gear_selected": gear_selected(), "tick": tick(), "mask": mask(), "lock": lock(),
        "ribbon": ribbon(), "balance_card": balance_card(), "crown": crown(), "cash": cash(),
        "empty_history": empty_history(), "help": help_mark(),
    }
    for name, text in pictures.items():
        write(OUT / f"{name}.svg", text)


if __name__ == "__main__":
    main()
