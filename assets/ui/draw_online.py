#!/usr/bin/env python3
"""Draws the online screens' pictures as SVG into resources/Image/UI/Online.

    letter_sealed   a cream envelope closed with a red wax seal stamped with a cog (a post)
    letter_open     the same envelope opened and empty, in cool greys (the empty mailbox)
    trophy          a brass cup on a navy plinth (the empty leaderboard)
    rank_medal      a brass disc with a milled rim, for the rank number on a board row
    frame_mine      a brass outline, sliced, that marks the player's own row
    seal_done       a green wax seal with a cream tick (an achieved chapter)

The game reads SVG through a small rasteriser: shapes, groups, transforms, gradients with stops
in percent, #rrggbb colours and opacity; no text, use, filter, clip or mask.

    python3 assets/ui/draw_online.py            # into resources/Image/UI/Online
    python3 assets/ui/draw_online.py OUTDIR     # into OUTDIR instead
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Image", "UI", "Online"))

NAVY = "#2c3c4e"
NAVY_DEEP = "#1b2633"
BRASS = "#deaa5c"
BRASS_DARK = "#a9783a"
BRASS_PALE = "#f6d996"
CREAM = "#f0e0be"
PAPER = "#f8eed6"
RED = "#a8382f"
RED_DARK = "#6e211b"
GREEN = "#3f7a4a"
GREEN_DARK = "#24492b"
SHADOW = "#0e151d"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + (f"  <defs>\n{defs}  </defs>\n" if defs else "")
            + body + "</svg>\n")


def gradient(name, top, bottom):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            f'      <stop offset="0%" stop-color="{top}"/>\n'
            f'      <stop offset="100%" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


def cog(cx, cy, r, teeth, fill):
    """A cog as one polygon: teeth of a fifth of the radius."""
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i // 2) % 2 == 0 else r * 0.8
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'  <polygon points="{" ".join(pts)}" fill="{fill}"/>\n'


def seal(cx, cy, r, face, dark, mark):
    """A wax seal: a lumpy disc, a ring pressed in it and the mark."""
    lumps = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r * (1.0 if i % 2 else 0.9)
        lumps.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f'  <circle cx="{cx}" cy="{cy + r * 0.08:.1f}" r="{r:.1f}" fill="{SHADOW}" '
            f'opacity="0.35"/>\n'
            f'  <polygon points="{" ".join(lumps)}" fill="{dark}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.78:.1f}" fill="{face}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="{dark}" '
            f'stroke-width="{r * 0.06:.1f}"/>\n' + mark)


def envelope(paper, flap, edge, open_):
    w, h = 256, 256
    defs = gradient("paper", paper[0], paper[1]) + gradient("flap", flap[0], flap[1])
    body = (f'  <rect x="22" y="70" width="212" height="146" rx="12" fill="{SHADOW}" '
            f'opacity="0.35" transform="translate(0,8)"/>\n')
    if open_:
        # The flap stands up behind the pocket.
        body += f'  <polygon points="22,84 128,20 234,84" fill="url(#flap)"/>\n'
    body += f'  <rect x="22" y="70" width="212" height="146" rx="12" fill="url(#paper)"/>\n'
    body += (f'  <polygon points="22,214 128,132 234,214" fill="{edge}" opacity="0.45"/>\n'
             f'  <polyline points="22,78 128,150 234,78" fill="none" stroke="{edge}" '
             f'stroke-width="3" opacity="0.5"/>\n')
    if not open_:
        body += f'  <polygon points="22,74 128,156 234,74 234,82 128,164 22,82" fill="{edge}" opacity="0.35"/>\n'
        body += f'  <polygon points="24,72 128,150 232,72" fill="url(#flap)"/>\n'
        body += seal(128, 146, 34, RED, RED_DARK, cog(128, 146, 15, 8, "#d9675b"))
    return svg(w, h, body, defs)


def trophy():
    defs = gradient("cup", BRASS_PALE, BRASS_DARK) + gradient("plinth", "#3a4e64", NAVY_DEEP)
    body = (f'  <ellipse cx="128" cy="236" rx="84" ry="12" fill="{SHADOW}" opacity="0.35"/>\n'
            # handles
            f'  <circle cx="58" cy="78" r="30" fill="none" stroke="{BRASS_DARK}" stroke-width="12"/>\n'
            f'  <circle cx="198" cy="78" r="30" fill="none" stroke="{BRASS_DARK}" stroke-width="12"/>\n'
            # bowl
            f'  <path d="M56 36 L200 36 L194 92 Q184 146 128 156 Q72 146 62 92 Z" fill="url(#cup)"/>\n'
            f'  <rect x="56" y="30" width="144" height="14" rx="6" fill="{BRASS_PALE}"/>\n'
            f'  <path d="M80 50 L94 50 L98 110 Q90 104 84 92 Z" fill="#fff6da" opacity="0.55"/>\n'
            # stem and foot
            f'  <rect x="116" y="150" width="24" height="36" fill="{BRASS_DARK}"/>\n'
            f'  <rect x="88" y="182" width="80" height="14" rx="6" fill="{BRASS}"/>\n'
            f'  <rect x="70" y="196" width="116" height="36" rx="8" fill="url(#plinth)"/>\n'
            f'  <rect x="98" y="206" width="60" height="14" rx="4" fill="{BRASS}" opacity="0.8"/>\n'
            + cog(128, 92, 22, 8, BRASS_DARK) +
            f'  <circle cx="128" cy="92" r="9" fill="{BRASS_PALE}"/>\n')
    return svg(256, 256, body, defs)


def rank_medal():
    defs = gradient("rim", BRASS_PALE, BRASS_DARK) + gradient("face", "#f2c262", "#cf8c32")
    ticks = ""
    for i in range(36):
        a = 2 * math.pi * i / 36
        ticks += (f'  <path d="M{64 + 58 * math.cos(a):.1f} {64 + 58 * math.sin(a):.1f} '
                  f'L{64 + 53 * math.cos(a):.1f} {64 + 53 * math.sin(a):.1f}" '
                  f'stroke="{BRASS_DARK}" stroke-width="2.4"/>\n')
    body = (f'  <circle cx="64" cy="68" r="60" fill="{SHADOW}" opacity="0.4"/>\n'
            f'  <circle cx="64" cy="64" r="60" fill="url(#rim)"/>\n' + ticks +
            f'  <circle cx="64" cy="64" r="48" fill="url(#face)"/>\n'
            f'  <circle cx="64" cy="64" r="48" fill="none" stroke="#fde8b0" stroke-width="2"/>\n')
    return svg(128, 128, body, defs)


def frame_mine():
    body = (f'  <rect x="4" y="4" width="120" height="120" rx="26" fill="{BRASS}" opacity="0.12"/>\n'
            f'  <rect x="5" y="5" width="118" height="118" rx="25" fill="none" stroke="{BRASS}" '
            f'stroke-width="6"/>\n')
    return svg(128, 128, body)


def seal_done():
    tick = f'  <polygon points="40,66 52,54 62,66 88,38 100,50 62,90" fill="{CREAM}"/>\n'
    return svg(128, 128, seal(64, 62, 56, GREEN, GREEN_DARK, tick))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    pictures = {
        "letter_sealed": envelope((PAPER, "#efdfbd"), ("#f3e6c8", "#e2cca0"), BRASS_DARK, False),
        "letter_open": envelope(("#e6ebf0", "#cfd7e0"), ("#dde3ea", "#b9c3cf"), "#8a97a6", True),
        "trophy": trophy(),
        "rank_medal": rank_medal(),
        "frame_mine": frame_mine(),
        "seal_done": seal_done(),
    }
    for name, text in pictures.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
