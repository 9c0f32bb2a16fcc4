#!/usr/bin/env python3
"""Draws the settings screen's pictures: the switch in its two states, the lit option and the
gear of the button that opens the screen.

    python3 assets/ui/draw_settings.py           # into resources/Image/UI/Settings/
    python3 assets/ui/draw_settings.py OUTDIR    # elsewhere, to compare
"""
import math
import os
import sys

W, H = 168, 96  # a switch: a pill with a knob


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def gradient(name, stops):
    s = "".join(f'      <stop offset="{o}%" stop-color="{c}"/>\n' for o, c in stops)
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">\n{s}'
            f'    </linearGradient>\n')


RIM = gradient("rim", [(0, "#f1cf8c"), (100, "#9c6c31")])
KNOB = gradient("knob", [(0, "#fbf1dc"), (100, "#d9c39a")])


def pill(fill):
    r = (H - 8) / 2
    return (f'  <rect x="2" y="6" width="{W - 4}" height="{H - 8}" rx="{r}" ry="{r}" '
            f'fill="#0e151d" opacity="0.55"/>\n'
            f'  <rect x="2" y="2" width="{W - 4}" height="{H - 8}" rx="{r}" ry="{r}" '
            f'fill="url(#rim)"/>\n'
            f'  <rect x="8" y="8" width="{W - 16}" height="{H - 20}" rx="{r - 6}" ry="{r - 6}" '
            f'fill="{fill}"/>\n')


def knob(cx):
    cy = (H - 4) / 2
    return (f'  <circle cx="{cx}" cy="{cy + 3}" r="32" fill="#0e151d" opacity="0.45"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="32" fill="url(#knob)"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="20" fill="#efe0c0" opacity="0.7"/>\n')


def switch_off():
    body_fill = gradient("well", [(0, "#17212c"), (100, "#2a394a")])
    return svg(W, H, pill("url(#well)") + knob(46), RIM + KNOB + body_fill)


def switch_on():
    face = gradient("face", [(0, "#f3d796"), (55, "#deaa5c"), (100, "#b07e3c")])
    return svg(W, H, pill("url(#face)") + knob(W - 46), RIM + KNOB + face)


def option_lit():
    """The lit choice of a row of options: a bright brass rim round a warm glow, drawn over the
    navy button as a nine-slice, so the cream text on it still reads."""
    rim = gradient("lit", [(0, "#fbe3a8"), (100, "#c8913f")])
    body = ('  <rect x="4" y="4" width="112" height="112" rx="38" ry="38" fill="#deaa5c" '
            'opacity="0.28"/>\n'
            '  <rect x="5" y="5" width="110" height="110" rx="37" ry="37" fill="none" '
            'stroke="url(#lit)" stroke-width="10"/>\n')
    return svg(120, 120, body, rim)


def icon_gear():
    """A cream gear of eight teeth with a hole, for the round settings button."""
    cx = cy = 48
    points = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.pi * 2 * i / (teeth * 4)
        r = 38 if (i % 4) in (1, 2) else 29
        points.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    body = (f'  <polygon points="{" ".join(points)}" fill="#f0e0be"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="12" fill="#2c3c4e"/>\n')
    return svg(96, 96, body)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "resources", "Image", "UI", "Settings")
    os.makedirs(out, exist_ok=True)
    for name, text in [("switch_off", switch_off()), ("switch_on", switch_on()),
                       ("option_lit", option_lit()), ("icon_gear", icon_gear())]:
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
