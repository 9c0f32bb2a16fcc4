#!/usr/bin/env python3
"""Draws the reward screens' pictures: the shop's pile of coins, the daily gift's wrapped box and
the ninth day's chest, the lit frame of today's cell and the consent form's shield.

    python3 assets/ui/draw_rewards.py           # into resources/Image/UI/Rewards/
    python3 assets/ui/draw_rewards.py OUTDIR    # elsewhere, to compare
"""
import os
import sys


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def gradient(name, stops, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join(f'      <stop offset="{o}%" stop-color="{c}"/>\n' for o, c in stops)
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n{s}'
            f'    </linearGradient>\n')


GOLD = (gradient("rim", [(0, "#fde8b0"), (45, "#e8b458"), (100, "#a26a26")]) +
        gradient("face", [(0, "#f2c262"), (100, "#cf8c32")]) +
        gradient("edge", [(0, "#c98a34"), (50, "#f0c470"), (100, "#9a6224")], vertical=False))


def coin_flat(cx, cy, rx):
    """A coin lying flat, seen from above at a slant: its edge, then its face."""
    ry = rx * 0.36
    return (f'  <ellipse cx="{cx}" cy="{cy + ry * 0.55}" rx="{rx}" ry="{ry}" fill="url(#edge)"/>\n'
            f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#rim)"/>\n'
            f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.78}" ry="{ry * 0.74}" '
            f'fill="url(#face)"/>\n'
            f'  <ellipse cx="{cx - rx * 0.2}" cy="{cy - ry * 0.25}" rx="{rx * 0.32}" '
            f'ry="{ry * 0.22}" fill="#fff3cf" opacity="0.45"/>\n')


def stack(cx, base, rx, count):
    out = ""
    step = rx * 0.22
    for i in range(count):
        out += coin_flat(cx, base - i * step, rx)
    return out


def coin_up(cx, cy, r):
    """A coin standing up, facing the viewer."""
    return (f'  <circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="#1b120a" opacity="0.35"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#rim)"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.8}" fill="url(#face)"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.72}" fill="none" stroke="#fbe0a0" '
            f'stroke-width="2" opacity="0.7"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.34}" fill="none" stroke="#9c6222" '
            f'stroke-width="{r * 0.14}" opacity="0.85"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.1}" fill="#9c6222" opacity="0.85"/>\n')


def coin_pile():
    w, h = 420, 300
    body = f'  <ellipse cx="{w / 2}" cy="{h - 34}" rx="190" ry="30" fill="#0e151d" opacity="0.45"/>\n'
    body += stack(118, 236, 64, 7)
    body += stack(300, 240, 64, 5)
    body += stack(210, 250, 70, 10)
    body += coin_up(96, 236, 40)
    body += coin_up(330, 244, 36)
    body += coin_flat(170, 262, 44) + coin_flat(262, 268, 40)
    return svg(w, h, body, GOLD)


def gift_box():
    w, h = 200, 200
    paper = gradient("paper", [(0, "#c46a5c"), (100, "#8a3a32")])
    lid = gradient("lid", [(0, "#d8806f"), (100, "#a24c42")])
    ribbon = gradient("ribbon", [(0, "#fbe3a8"), (55, "#deaa5c"), (100, "#a9783a")], vertical=False)
    body = (
        '  <ellipse cx="100" cy="184" rx="78" ry="12" fill="#0e151d" opacity="0.45"/>\n'
        '  <rect x="34" y="88" width="132" height="92" rx="10" fill="url(#paper)"/>\n'
        '  <rect x="34" y="88" width="132" height="14" fill="#6e2c26" opacity="0.5"/>\n'
        '  <rect x="24" y="66" width="152" height="34" rx="10" fill="url(#lid)"/>\n'
        '  <rect x="88" y="66" width="24" height="114" fill="url(#ribbon)"/>\n'
        '  <path d="M100 66 C 70 30, 34 40, 52 62 C 60 70, 84 68, 100 66 Z" fill="url(#ribbon)"/>\n'
        '  <path d="M100 66 C 130 30, 166 40, 148 62 C 140 70, 116 68, 100 66 Z" '
        'fill="url(#ribbon)"/>\n'
        '  <circle cx="100" cy="66" r="11" fill="#f3d796"/>\n'
        '  <rect x="30" y="70" width="140" height="6" rx="3" fill="#ffffff" opacity="0.18"/>\n')
    return svg(w, h, body, paper + lid + ribbon)


def gift_chest():
    w, h = 200, 200
    wood = gradient("wood", [(0, "#8a5a3e"), (100, "#5a3826")])
    lidwood = gradient("lidwood", [(0, "#9e6a48"), (100, "#6e4733")])
    brass = gradient("brass", [(0, "#fbe3a8"), (55, "#deaa5c"), (100, "#a9783a")])
    body = '  <ellipse cx="100" cy="186" rx="84" ry="12" fill="#0e151d" opacity="0.45"/>\n'
    # Gold heaped in the open chest, behind the front.
    body += coin_flat(70, 92, 26) + coin_flat(128, 90, 26) + coin_flat(100, 80, 30)
    body += coin_up(138, 72, 20)
    body += (
        '  <path d="M26 40 L174 40 L166 84 L34 84 Z" fill="url(#lidwood)"/>\n'
        '  <rect x="30" y="36" width="140" height="10" rx="4" fill="url(#brass)"/>\n'
        '  <rect x="22" y="96" width="156" height="84" rx="10" fill="url(#wood)"/>\n'
        '  <rect x="22" y="92" width="156" height="14" rx="5" fill="url(#brass)"/>\n'
        '  <rect x="40" y="96" width="14" height="84" fill="url(#brass)" opacity="0.9"/>\n'
        '  <rect x="146" y="96" width="14" height="84" fill="url(#brass)" opacity="0.9"/>\n'
        '  <rect x="86" y="110" width="28" height="34" rx="5" fill="url(#brass)"/>\n'
        '  <circle cx="100" cy="123" r="5" fill="#3a2416"/>\n'
        '  <rect x="98" y="124" width="4" height="10" fill="#3a2416"/>\n')
    return svg(w, h, body, GOLD + wood + lidwood + brass)


def cell_lit():
    """Today's cell: a bright brass rim with a warm glow inside, a nine-slice over the cell."""
    w, h = 160, 160
    rim = gradient("lit", [(0, "#fbe3a8"), (100, "#c8913f")])
    glow = gradient("glow", [(0, "#deaa5c"), (100, "#2c3c4e")])
    body = (f'  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="30" fill="url(#lit)"/>\n'
            f'  <rect x="11" y="11" width="{w - 22}" height="{h - 22}" rx="24" '
            f'fill="url(#glow)"/>\n'
            f'  <rect x="11" y="11" width="{w - 22}" height="{h - 22}" rx="24" fill="#2c3c4e" '
            f'opacity="0.55"/>\n')
    return svg(w, h, body, rim + glow)


def consent_shield():
    """The consent form's emblem: a brass-rimmed shield with a cream keyhole."""
    w, h = 160, 160
    rim = gradient("srim", [(0, "#fbe3a8"), (55, "#deaa5c"), (100, "#a9783a")])
    face = gradient("sface", [(0, "#3a4e64"), (100, "#1b2633")])
    shield = "M80 10 L140 32 L136 88 C 130 118, 108 138, 80 150 C 52 138, 30 118, 24 88 L20 32 Z"
    inner = "M80 22 L128 40 L125 86 C 120 110, 102 127, 80 137 C 58 127, 40 110, 35 86 L32 40 Z"
    body = (f'  <path d="{shield}" fill="#0e151d" opacity="0.45" transform="translate(0 4)"/>\n'
            f'  <path d="{shield}" fill="url(#srim)"/>\n'
            f'  <path d="{inner}" fill="url(#sface)"/>\n'
            '  <circle cx="80" cy="70" r="15" fill="#f0e0be"/>\n'
            '  <path d="M72 78 L88 78 L93 110 L67 110 Z" fill="#f0e0be"/>\n')
    return svg(w, h, body, rim + face)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "resources", "Image", "UI", "Rewards")
    os.makedirs(out, exist_ok=True)
    for name, draw in [("coin_pile", coin_pile), ("gift_box", gift_box),
                       ("gift_chest", gift_chest), ("cell_lit", cell_lit),
                       ("consent_shield", consent_shield)]:
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
