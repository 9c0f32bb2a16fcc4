#!/usr/bin/env python3
"""The hint buttons' icons: cream shapes on the round navy button, 96 x 96 like the others.

    python3 assets/ui/draw_hints.py [OUTDIR]   # default: resources/Image/UI/HUD
"""
import math
import os
import sys

CREAM = "#f0e0be"
BRASS = "#deaa5c"
NAVY = "#2c3c4e"


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" '
            'viewBox="0 0 96 96">\n' + body + '</svg>\n')


def search():
    # A lens and its handle, the handle to the lower right.
    return svg(
        f'  <circle cx="40" cy="40" r="22" fill="none" stroke="{CREAM}" stroke-width="9"/>\n'
        f'  <path d="M57 57 L78 78" stroke="{CREAM}" stroke-width="12" '
        'stroke-linecap="round"/>\n'
        f'  <path d="M28 34 A13 13 0 0 1 38 26" stroke="{CREAM}" stroke-width="4" '
        'stroke-linecap="round" fill="none" opacity="0.6"/>\n')


def bulb():
    # A bulb with a filament glow and a threaded base; rays above it.
    rays = ""
    for deg in (-60, -30, 0, 30, 60):
        a = math.radians(deg - 90)
        x1, y1 = 48 + 31 * math.cos(a), 38 + 31 * math.sin(a)
        x2, y2 = 48 + 40 * math.cos(a), 38 + 40 * math.sin(a)
        rays += (f'  <path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{BRASS}" '
                 'stroke-width="5" stroke-linecap="round"/>\n')
    return svg(
        rays +
        f'  <path d="M48 16 C33 16 24 27 24 39 C24 49 31 54 35 61 L61 61 C65 54 72 49 72 39 '
        f'C72 27 63 16 48 16 Z" fill="{CREAM}"/>\n'
        f'  <path d="M41 50 L44 42 L48 50 L52 42 L55 50" stroke="{BRASS}" stroke-width="3.5" '
        'fill="none" stroke-linejoin="round" stroke-linecap="round"/>\n'
        f'  <rect x="36" y="64" width="24" height="6" rx="3" fill="{CREAM}"/>\n'
        f'  <rect x="38" y="72" width="20" height="6" rx="3" fill="{CREAM}"/>\n'
        f'  <path d="M42 80 L54 80 L50 86 L46 86 Z" fill="{CREAM}"/>\n')


def play():
    return svg(f'  <path d="M34 22 L76 48 L34 74 Z" fill="{CREAM}" stroke="{CREAM}" '
               'stroke-width="6" stroke-linejoin="round"/>\n')


def lock():
    return svg(
        f'  <path d="M32 44 L32 32 A16 16 0 0 1 64 32 L64 44" fill="none" stroke="{CREAM}" '
        'stroke-width="8"/>\n'
        f'  <rect x="22" y="42" width="52" height="40" rx="8" fill="{CREAM}"/>\n'
        f'  <circle cx="48" cy="58" r="6" fill="{NAVY}"/>\n'
        f'  <rect x="45" y="60" width="6" height="12" rx="3" fill="{NAVY}"/>\n')


PICTURES = {"icon_search": search, "icon_bulb": bulb, "icon_play": play, "icon_lock": lock}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "resources", "Image", "UI", "HUD")
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
