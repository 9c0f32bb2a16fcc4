#!/usr/bin/env python3
"""Draws the main menu's pictures as SVG into resources/Image/UI/Menu.

A stage button of a room still to come shows it as a small corner of it, seen from the room
camera's side: two walls meeting at the back, the floor before them, and the signature props of
the theme its chapter gives it. (A built room's button is baked from the room itself by
`halfturn-tool bake`, in the same three looks.) Each room comes in three looks:

    normal   the room by lamplight
    lock     the same room gone cold and dark, as if behind frosted glass
    clear    the same room warmed by the clear light, with a brass glint

A chapter card shows a scene of its chapter under an arch; the sixth card, for what comes next,
is a veiled doorway. The icons of the menu's buttons are drawn here too.

The game reads SVG through a small rasteriser: shapes, groups, transforms, gradients with stops
in percent, #rrggbb colours and opacity; no text, use, filter, clip or mask.

    python3 assets/ui/draw_menu.py            # writes the pictures into resources/Image/UI/Menu
    python3 assets/ui/draw_menu.py OUTDIR     # writes them into OUTDIR instead

A stage that already has a baked picture (stage_NN_normal.png, made from its room by
`halfturn-tool bake`) is left alone.
"""
import colorsys
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Image", "UI", "Menu"))

NAVY = "#2c3c4e"
NAVY_DEEP = "#1b2633"
NAVY_LIGHT = "#3a4e64"
BRASS = "#deaa5c"
BRASS_DARK = "#a9783a"
BRASS_PALE = "#f6d996"
CREAM = "#f0e0be"
INK = "#2b2118"
RED = "#c0473c"
SHADOW = "#0e151d"

# ---- colours ---------------------------------------------------------------------------------


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexof(r, g, b):
    return "#" + "".join(f"{round(max(0, min(1, v)) * 255):02x}" for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexof(*[x + (y - x) * t for x, y in zip(ra, rb)])


def shade(c, k):
    return hexof(*[v * k for v in rgb(c)])


def cold(c):
    """The locked look: most of the colour gone, toward a dark slate blue."""
    h, lum, s = colorsys.rgb_to_hls(*rgb(c))
    grey = hexof(*colorsys.hls_to_rgb(h, lum * 0.78, s * 0.2))
    return mix(grey, "#26313e", 0.3)


def warm(c):
    """The cleared look: the room in the clear light, a touch of brass in every colour."""
    h, lum, s = colorsys.rgb_to_hls(*rgb(c))
    lifted = hexof(*colorsys.hls_to_rgb(h, min(0.92, lum * 1.1 + 0.03), min(1, s * 1.08)))
    return mix(lifted, "#f3c772", 0.16)


LOOKS = {"normal": lambda c: c, "lock": cold, "clear": warm}

# ---- writing SVG ----------------------------------------------------------------------------


def f1(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def poly(points, fill, opacity=None):
    pts = " ".join(f"{f1(x)},{f1(y)}" for x, y in points)
    extra = f' opacity="{opacity}"' if opacity is not None else ""
    return ("poly", pts, fill, extra)


def ellipse(cx, cy, rx, ry, fill, opacity=None):
    extra = f' opacity="{opacity}"' if opacity is not None else ""
    return ("ellipse", (cx, cy, rx, ry), fill, extra)


def render(shapes, look):
    """SVG elements of the shapes, with every colour passed through the look."""
    out = []
    for kind, geometry, fill, extra in shapes:
        colour = fill if fill.startswith("url(") else look(fill)
        if kind == "poly":
            out.append(f'<polygon points="{geometry}" fill="{colour}"{extra}/>')
        else:
            cx, cy, rx, ry = geometry
            out.append(f'<ellipse cx="{f1(cx)}" cy="{f1(cy)}" rx="{f1(rx)}" ry="{f1(ry)}" '
                       f'fill="{colour}"{extra}/>')
    return out


def svg(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    inner = "\n".join("  " + line for line in body)
    return head + (f"  <defs>{defs}</defs>\n" if defs else "") + inner + "\n</svg>\n"


# ---- the room corner --------------------------------------------------------------------------
# A stage picture is 300 x 240. The back corner of the floor is at (150, 150); the left wall runs
# to the lower left, the right wall to the lower right, both 130 high.

W, H = 300, 240
CX, CY, WALL_H = 150, 150, 130
RUN_X, RUN_Y = 160, 64


def left(u, v):
    """A point on the left wall: u along it from the corner (0..1), v up it (0..1)."""
    return (CX - RUN_X * u, CY + RUN_Y * u - WALL_H * v)


def right(u, v):
    return (CX + RUN_X * u, CY + RUN_Y * u - WALL_H * v)


def floor(a, b):
    """A point on the floor: a toward the left wall's far end, b toward the right's."""
    return (CX - RUN_X * a + RUN_X * b, CY + RUN_Y * a + RUN_Y * b)


def panel(wall, u0, u1, v0, v1, fill, opacity=None):
    at = left if wall == "left" else right
    return poly([at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)], fill, opacity)


def block(a0, a1, b0, b1, h, top, side_left, side_right):
    """A box standing on the floor, h pixels high: its top and the two faces toward the viewer."""
    def up(p):
        return (p[0], p[1] - h)
    p00, p10, p01, p11 = floor(a0, b0), floor(a1, b0), floor(a0, b1), floor(a1, b1)
    return [
        poly([p10, p11, up(p11), up(p10)], side_left),
        poly([p01, p11, up(p11), up(p01)], side_right),
        poly([up(p00), up(p10), up(p11), up(p01)], top),
    ]


def walls(p):
    shapes = [
        poly([left(0, 1), left(1.1, 1), left(1.1, 0), left(0, 0)], p["wall"]),
        poly([right(0, 1), right(1.1, 1), right(1.1, 0), right(0, 0)], shade(p["wall"], 0.86)),
        poly([floor(0, 0), floor(1.2, 0), floor(1.2, 1.2), floor(0, 1.2)], p["floor"]),
    ]
    for k in range(1, 6):  # floorboards toward the viewer
        t = k / 6 * 1.2
        shapes.append(poly([floor(t, 0), floor(t + 0.012, 0), floor(t + 0.012, 1.2),
                            floor(t, 1.2)], shade(p["floor"], 0.88)))
    shapes += [
        panel("left", 0, 1.1, 0, 0.3, p["wainscot"]),
        panel("right", 0, 1.1, 0, 0.3, shade(p["wainscot"], 0.86)),
        panel("left", 0, 1.1, 0.3, 0.33, p["cap"]),
        panel("right", 0, 1.1, 0.3, 0.33, shade(p["cap"], 0.86)),
        panel("left", 0, 1.1, 0.96, 1, p["cap"]),
        panel("right", 0, 1.1, 0.96, 1, shade(p["cap"], 0.86)),
        poly([left(0, 1), left(0, 0), right(0.012, 0), right(0.012, 1)], shade(p["wall"], 0.7)),
    ]
    return shapes


# ---- props --------------------------------------------------------------------------------------


def door(p, wall, u, width=0.26, colour=None, lamp=None):
    colour = colour or p["accent"]
    k = 1 if wall == "left" else 0.86
    s = [panel(wall, u - 0.02, u + width + 0.02, 0, 0.74, shade(p["trim"], k)),
         panel(wall, u, u + width, 0, 0.7, shade(colour, k)),
         panel(wall, u + 0.03, u + width - 0.03, 0.38, 0.64, shade(colour, k * 0.82)),
         panel(wall, u + 0.03, u + width - 0.03, 0.06, 0.32, shade(colour, k * 0.82)),
         panel(wall, u + width - 0.06, u + width - 0.04, 0.33, 0.37, p["brass"])]
    if lamp:
        cx, cy = (left if wall == "left" else right)(u + width / 2, 0.8)
        s += [ellipse(cx, cy, 13, 13, lamp, 0.3), ellipse(cx, cy, 5, 5, lamp)]
    return s


def window(p, wall, u, width=0.3, v0=0.42, v1=0.86):
    k = 1 if wall == "left" else 0.86
    mid = u + width / 2
    return [panel(wall, u - 0.02, u + width + 0.02, v0 - 0.03, v1 + 0.03, shade(p["trim"], k)),
            panel(wall, u, u + width, v0, v1, p["sky"]),
            panel(wall, u, u + width, v0, (v0 + v1) / 2, p["skyLow"]),
            panel(wall, mid - 0.008, mid + 0.008, v0, v1, shade(p["trim"], k)),
            panel(wall, u, u + width, (v0 + v1) / 2 - 0.01, (v0 + v1) / 2 + 0.01,
                  shade(p["trim"], k))]


def picture(p, wall, u, width=0.18, v0=0.5, v1=0.76, inner=None):
    k = 1 if wall == "left" else 0.86
    return [panel(wall, u, u + width, v0, v1, shade(p["brass"], k)),
            panel(wall, u + 0.02, u + width - 0.02, v0 + 0.03, v1 - 0.03,
                  shade(inner or p["accent2"], k))]


def keypad(p, wall, u, v=0.42):
    k = 1 if wall == "left" else 0.86
    s = [panel(wall, u, u + 0.07, v, v + 0.2, shade(p["iron"], k))]
    for row in range(3):
        for col in range(2):
            a = u + 0.012 + col * 0.03
            b = v + 0.03 + row * 0.055
            s.append(panel(wall, a, a + 0.018, b, b + 0.035, shade(p["cream"], k)))
    return s


def clock(p, wall, u, v, r=22, face=None):
    x, y = (left if wall == "left" else right)(u, v)
    return [ellipse(x, y, r * 0.8, r, p["brass"]), ellipse(x, y, r * 0.66, r * 0.84,
                                                            face or p["cream"]),
            poly([(x - 1.5, y), (x + 1.5, y), (x + 1, y - r * 0.7), (x - 1, y - r * 0.7)],
                 p["ink"]),
            poly([(x, y - 1.5), (x, y + 1.5), (x + r * 0.5, y + r * 0.2), (x + r * 0.5,
                                                                           y + r * 0.16)],
                 p["ink"])]


def shelf(p, wall, u, width=0.3, v0=0.36, rows=3):
    k = 1 if wall == "left" else 0.86
    s = [panel(wall, u, u + width, v0, v0 + 0.16 * rows + 0.03, shade(p["woodDark"], k))]
    colours = [p["accent"], p["accent2"], p["cream"], p["leaf"], p["cloth"]]
    for r in range(rows):
        b = v0 + 0.03 + r * 0.16
        x = u + 0.015
        i = r
        while x < u + width - 0.04:
            wdt = 0.018 + (i * 7 % 5) * 0.004
            s.append(panel(wall, x, x + wdt, b, b + 0.1 + (i % 3) * 0.015,
                           shade(colours[i % len(colours)], k)))
            x += wdt + 0.006
            i += 1
        s.append(panel(wall, u, u + width, b - 0.012, b, shade(p["wood"], k)))
    return s


def grid(p, wall, u, width, v0, v1, n, lit):
    """A board of n x n cells; lit is a set of cell numbers drawn bright."""
    k = 1 if wall == "left" else 0.86
    s = [panel(wall, u, u + width, v0, v1, shade(p["iron"], k))]
    cw, ch = width / n, (v1 - v0) / n
    for i in range(n * n):
        a, b = u + (i % n) * cw, v0 + (i // n) * ch
        fill = p["sun"] if i in lit else shade(p["woodDark"], k)
        s.append(panel(wall, a + cw * 0.18, a + cw * 0.82, b + ch * 0.18, b + ch * 0.82, fill))
    return s


def table(p, a0, a1, b0, b1, h=34):
    s = []
    for a, b in ((a1 - 0.03, b0), (a0, b1 - 0.03), (a1 - 0.03, b1 - 0.03)):
        s += block(a, a + 0.03, b, b + 0.03, h, p["woodDark"], p["woodDark"], p["woodDark"])
    top = [(x, y - h) for x, y in (floor(a0, b0), floor(a1, b0), floor(a1, b1), floor(a0, b1))]
    s.append(poly(top, p["wood"]))
    s.append(poly([top[1], top[2], (top[2][0], top[2][1] + 5), (top[1][0], top[1][1] + 5)],
                  p["woodDark"]))
    s.append(poly([top[3], top[2], (top[2][0], top[2][1] + 5), (top[3][0], top[3][1] + 5)],
                  shade(p["woodDark"], 0.85)))
    return s


def chest(p, a0, a1, b0, b1, h=28, colour=None):
    colour = colour or p["wood"]
    s = block(a0, a1, b0, b1, h, shade(colour, 1.12), shade(colour, 0.9), shade(colour, 0.75))
    mid = (b0 + b1) / 2
    s += block(a1 - 0.005, a1, mid - 0.03, mid + 0.03, h * 0.7, p["brass"], p["brass"],
               BRASS_DARK)
    return s


def sphere(x, y, r, colour, glow=None):
    s = []
    if glow:
        s.append(ellipse(x, y, r * 2.2, r * 2.2, glow, 0.22))
    s += [ellipse(x, y, r, r, colour), ellipse(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.3,
                                               mix(colour, "#ffffff", 0.5))]
    return s


def lamp_glow(x, y, colour="#ffd79a"):
    return [ellipse(x, y, 60, 46, colour, 0.12), ellipse(x, y, 30, 24, colour, 0.18)]


# ---- the rooms ----------------------------------------------------------------------------------


def palette(wall, wainscot, floor_, accent, accent2, **more):
    p = {
        "wall": wall, "wainscot": wainscot, "cap": "#5e4030", "floor": floor_, "wood": "#7a5238",
        "woodDark": "#5a3a28", "trim": "#e8dfcb", "cream": "#efe2c4", "ink": "#2a241c",
        "brass": "#deaa5c", "iron": "#4b4d50", "accent": accent, "accent2": accent2,
        "cloth": accent2, "leaf": "#5f8a55", "rugInner": accent2, "rugOuter": accent,
        "sky": "#b9d0d8", "skyLow": "#9db6be", "sun": "#f6ebcb",
    }
    p.update(more)
    return p


# The rooms not built yet: a palette and a few props that say what the room is.
THEMES = {}


def theme(stage, p, *props):
    THEMES[stage] = (p, props)


HOUSE = dict(cap="#5e4030")
TOWN = dict(cap="#4a3a32", wood="#6b4a36", woodDark="#4e3426", sky="#c7d3d6")
MUSEUM = dict(cap="#8c8577", trim="#ece6da", wood="#6e5a48", woodDark="#4f4034")
VOYAGE = dict(cap="#3b2f28", wood="#7b5a3c", woodDark="#55402c", sky="#8fb4c9",
              skyLow="#6f97ad", iron="#3e4a52")
TOWER = dict(cap="#3a2f3f", wood="#5e4636", woodDark="#42302a", sky="#2f3d63",
             skyLow="#27335a", sun="#f4e3a8")

theme(2, palette("#5d6685", "#424a66", "#a8876a", "#8a6fa0", "#d2b07a", **HOUSE),
      lambda p: chest(p, 0.15, 0.7, 0.08, 0.5, 26, "#8a6fa0") + chest(p, 0.15, 0.3, 0.08, 0.5,
                                                                       34, p["cream"]),
      lambda p: window(p, "left", 0.55, 0.3, 0.45, 0.85))
theme(3, palette("#d4a25c", "#8a6a48", "#bfa07a", "#b0503f", "#4f7fa8", **HOUSE),
      lambda p: chest(p, 0.45, 0.75, 0.35, 0.65, 26, "#4f7fa8"),
      lambda p: sphere(*floor(0.3, 0.75), 9, "#b0503f") + sphere(*floor(0.8, 0.25), 8,
                                                                   "#d6a852"),
      lambda p: shelf(p, "right", 0.2, 0.4, 0.4, 2))
theme(4, palette("#4f7c7c", "#35595f", "#ae8358", "#a24c42", "#d29c4e", **HOUSE),
      lambda p: shelf(p, "left", 0.15, 0.55, 0.36, 3),
      lambda p: table(p, 0.2, 0.55, 0.4, 0.85, 34) + lamp_glow(*floor(0.35, 0.6)),
      lambda p: picture(p, "right", 0.55, 0.2))
theme(5, palette("#6b5a7a", "#47394f", "#b08c66", "#b7883e", "#e0c07a", **HOUSE),
      lambda p: clock(p, "left", 0.3, 0.62, 24) + clock(p, "left", 0.72, 0.6, 20),
      lambda p: clock(p, "right", 0.45, 0.64, 30, "#e9d9b0"),
      lambda p: chest(p, 0.05, 0.2, 0.35, 0.6, 70, p["wood"]))
theme(6, palette("#8b7a63", "#5d4f40", "#a98d6a", "#6f7f5a", "#c9a15a", **HOUSE),
      lambda p: window(p, "right", 0.35, 0.22, 0.55, 0.9),
      lambda p: chest(p, 0.5, 0.8, 0.1, 0.4, 30) + keypad(p, "right", 0.75),
      lambda p: chest(p, 0.1, 0.3, 0.6, 0.85, 22, "#6f7f5a"))
theme(7, palette("#a45a48", "#5e3a30", "#a9906e", "#3f5f7f", "#e2c88f", **TOWN),
      lambda p: grid(p, "left", 0.15, 0.55, 0.38, 0.9, 4, {1, 6, 11}),
      lambda p: chest(p, 0.5, 0.75, 0.45, 0.75, 24, "#c9a46a") + chest(p, 0.52, 0.7, 0.5,
                                                                        0.7, 40, "#d8b47a"))
theme(8, palette("#5f7f8a", "#3d545c", "#b8a07c", "#7a4a8a", "#d9a441", **TOWN),
      lambda p: [ellipse(*right(0.45, 0.62), 46, 50, p["brass"]),
                 ellipse(*right(0.45, 0.62), 40, 44, "#3a6f9a"),
                 ellipse(*right(0.45, 0.62), 26, 29, "#b8514a"),
                 ellipse(*right(0.45, 0.62), 12, 13, "#e3c25a")],
      lambda p: table(p, 0.35, 0.75, 0.05, 0.3, 30))
theme(9, palette("#6e6a60", "#45433d", "#a88f6d", "#8a6a3a", "#c9a55a", **TOWN),
      lambda p: grid(p, "left", 0.2, 0.5, 0.4, 0.85, 3, {4}),
      lambda p: [panel("right", 0.25 + i * 0.1, 0.3 + i * 0.1, 0.5, 0.8, p["brass"])
                 for i in range(5)])
theme(10, palette("#3f4a5e", "#2c3446", "#9e8464", "#d9a441", "#f1cf7a", **TOWN),
      lambda p: sum([sphere(*left(0.2 + (i % 3) * 0.25, 0.55 + (i // 3) * 0.15), 7,
                            "#f1cf7a" if i % 2 == 0 else "#6a6a70",
                            "#f1cf7a" if i % 2 == 0 else None) for i in range(9)], []),
      lambda p: table(p, 0.4, 0.7, 0.4, 0.7, 28))
theme(11, palette("#7a5a48", "#4d382d", "#c2a27c", "#2b2b2b", "#efe2c4", **TOWN),
      lambda p: [poly([floor(0.35 + a * 0.1, 0.3 + b * 0.1), floor(0.45 + a * 0.1, 0.3 + b * 0.1),
                       floor(0.45 + a * 0.1, 0.4 + b * 0.1), floor(0.35 + a * 0.1, 0.4 + b * 0.1)],
                      "#2b2b2b" if (a + b) % 2 else "#efe2c4")
                 for a in range(4) for b in range(4)],
      lambda p: picture(p, "left", 0.4, 0.22), lambda p: window(p, "right", 0.5, 0.3))
theme(12, palette("#8a7458", "#5a4a38", "#b09a7a", "#6b8a5a", "#d8b06a", **TOWN),
      lambda p: picture(p, "left", 0.15, 0.14) + picture(p, "left", 0.4, 0.14, 0.4, 0.62)
      + picture(p, "left", 0.65, 0.14),
      lambda p: picture(p, "right", 0.3, 0.16, 0.45, 0.8, "#6b8a5a")
      + picture(p, "right", 0.6, 0.16))
theme(13, palette("#4c5a5e", "#33403f", "#8f8a80", "#8a8f96", "#deaa5c", **TOWN),
      lambda p: [ellipse(*right(0.45, 0.55), 48, 54, "#6f757c"),
                 ellipse(*right(0.45, 0.55), 38, 43, "#8a8f96"),
                 ellipse(*right(0.45, 0.55), 10, 11, p["brass"])],
      lambda p: chest(p, 0.3, 0.6, 0.0, 0.15, 30, "#6f757c"))
theme(14, palette("#b8ae98", "#7c705c", "#9a8a78", "#5a6e8a", "#c9a55a", **MUSEUM),
      lambda p: [panel("left", 0.15, 0.85, 0.78, 0.8, p["brass"])]
      + [panel("left", 0.2 + i * 0.12, 0.28 + i * 0.12, 0.4, 0.78,
               ["#5a6e8a", "#8a4a42", "#6b7a4a", "#3f3f48", "#9a7a4a"][i]) for i in range(5)],
      lambda p: chest(p, 0.3, 0.5, 0.0, 0.2, 30, p["wood"]))
theme(15, palette("#c9bba0", "#8d7f66", "#a89478", "#b23b3b", "#3b5fb2", **MUSEUM),
      lambda p: picture(p, "left", 0.3, 0.3, 0.42, 0.85, "#7d9a8a"),
      lambda p: sum([sphere(*right(0.3 + i * 0.15, 0.55), 10, c, c)
                     for i, c in enumerate(("#b23b3b", "#e0c040", "#3b5fb2"))], []))
theme(16, palette("#3f5e4f", "#2b4236", "#a58a6a", "#b23b3b", "#efe2c4", **MUSEUM),
      lambda p: grid(p, "left", 0.15, 0.6, 0.38, 0.88, 4, {0, 5, 10, 15}),
      lambda p: table(p, 0.4, 0.75, 0.4, 0.75, 28))
theme(17, palette("#26304a", "#1c2436", "#6f6a7a", "#deaa5c", "#7aa0d8", **MUSEUM),
      lambda p: [ellipse(150, 100, 80, 28, p["brass"], 0.5), ellipse(150, 100, 76, 25,
                                                                     "#26304a")]
      + sphere(150, 100, 16, "#f1cf7a", "#f1cf7a") + sphere(86, 104, 7, "#7aa0d8")
      + sphere(208, 92, 9, "#b8714a"),
      lambda p: chest(p, 0.45, 0.7, 0.45, 0.7, 20, "#4a4f64"))
theme(18, palette("#4a4f3a", "#33372a", "#8f8470", "#e3c25a", "#7ab8d8", **MUSEUM),
      lambda p: grid(p, "right", 0.25, 0.45, 0.42, 0.9, 3, {0, 2, 4, 6, 8}),
      lambda p: [poly([left(0.4, 0.9), left(0.46, 0.9), left(0.36, 0.65), left(0.43, 0.65),
                       left(0.3, 0.4), left(0.34, 0.6), left(0.28, 0.6)], "#e3c25a")])
theme(19, palette("#c2a276", "#8a6e4e", "#b39a74", "#3f6f8a", "#b8514a", **MUSEUM),
      lambda p: picture(p, "left", 0.1, 0.7, 0.4, 0.9, "#d8b888"),
      lambda p: sum([block(0.4 + i * 0.14, 0.5 + i * 0.14, 0.05, 0.15, 26, "#c9a77a",
                           "#a8885e", "#8a6e4e") for i in range(4)], []))
theme(20, palette("#5a5e66", "#3e4148", "#8a8680", "#8a5ab8", "#5ab89a", **MUSEUM),
      lambda p: chest(p, 0.2, 0.45, 0.1, 0.4, 40, "#6a6e76") + [
          poly([(x - 8, y), (x, y - 20), (x + 8, y)], c)
          for (x, y), c in ((floor(0.3, 0.25), "#8a5ab8"), (floor(0.35, 0.35), "#5ab89a"))],
      lambda p: chest(p, 0.55, 0.8, 0.55, 0.8, 30, "#6a6e76"))
theme(21, palette("#4e5a5e", "#363f42", "#6e6a66", "#c9743a", "#e3c25a", **VOYAGE),
      lambda p: [panel("left", 0.1, 0.9, 0.62, 0.66, p["brass"])]
      + sum([sphere(*left(0.2 + i * 0.2, 0.64), 6, "#e3c25a", "#e3c25a") for i in range(4)], []),
      lambda p: chest(p, 0.35, 0.7, 0.2, 0.5, 46, "#5a6468"))
theme(22, palette("#2f4e6a", "#223a50", "#a2865e", "#c9a55a", "#e9dcc0", **VOYAGE),
      lambda p: table(p, 0.3, 0.75, 0.3, 0.75, 32),
      lambda p: picture(p, "left", 0.2, 0.5, 0.45, 0.85, "#e9dcc0"),
      lambda p: window(p, "right", 0.4, 0.22, 0.5, 0.82))
theme(23, palette("#5e4e3e", "#3f342a", "#7d6a52", "#a88a5a", "#6e7f8a", **VOYAGE),
      lambda p: chest(p, 0.1, 0.35, 0.05, 0.3, 40, "#a88a5a") + chest(p, 0.1, 0.35, 0.35, 0.6,
                                                                       40, "#98804f"),
      lambda p: chest(p, 0.5, 0.75, 0.05, 0.3, 40, "#a88a5a"))
theme(24, palette("#8aa0a8", "#5e7278", "#9a8a76", "#3e4a52", "#d08a55", **VOYAGE),
      lambda p: chest(p, 0.05, 0.2, 0.2, 0.75, 46, "#3e4a52")
      + sum([sphere(*floor(0.12, 0.3 + i * 0.1), 5, "#d08a55") for i in range(5)], []),
      lambda p: shelf(p, "left", 0.35, 0.4, 0.45, 2))
theme(25, palette("#4a5a4a", "#333f33", "#7a6e5e", "#b8514a", "#e3c25a", **VOYAGE),
      lambda p: chest(p, 0.05, 0.25, 0.3, 0.7, 50, "#5e5a50")
      + [panel("right", 0.35 + i * 0.05, 0.38 + i * 0.05, 0.5, 0.6,
               ["#b8514a", "#e3c25a", "#3e6a9a"][i % 3]) for i in range(6)])
theme(26, palette("#6e4a3a", "#4a3228", "#8a6e52", "#2f4e6a", "#deaa5c", **VOYAGE),
      lambda p: chest(p, 0.45, 0.8, 0.35, 0.6, 30, "#5a3a2a"),
      lambda p: picture(p, "left", 0.3, 0.18, 0.5, 0.8, "#a7bcc0"),
      lambda p: window(p, "right", 0.4, 0.18, 0.5, 0.8))
theme(27, palette("#d8d2c2", "#9a9282", "#8a8a86", "#b8514a", "#f1cf7a", **VOYAGE),
      lambda p: lamp_glow(150, 80, "#f1cf7a") + sphere(150, 80, 18, "#f1cf7a", "#f1cf7a")
      + chest(p, 0.0, 0.12, 0.0, 0.12, 40, "#b8514a"),
      lambda p: window(p, "left", 0.45, 0.3, 0.45, 0.88))
theme(28, palette("#5a7a5a", "#3e563e", "#9a8a6a", "#d9a441", "#b8514a", **TOWER),
      lambda p: clock(p, "right", 0.4, 0.66, 26),
      lambda p: sum([sphere(*left(0.25 + i * 0.15, 0.55 + (i % 2) * 0.1), 6, "#d9a441")
                     for i in range(5)], []) + [panel("left", 0.2, 0.9, 0.52, 0.54, p["wood"])])
theme(29, palette("#6a3e4a", "#482a33", "#9a7a66", "#deaa5c", "#6e8aa0", **TOWER),
      lambda p: sum([picture(p, "left", 0.1 + i * 0.22, 0.16, 0.45, 0.8,
                             ["#6e8aa0", "#b8714a", "#7a9a6a", "#c9a77a"][i]) for i in range(4)],
                    []),
      lambda p: grid(p, "right", 0.4, 0.3, 0.45, 0.8, 3, {1, 3, 5}))
theme(30, palette("#6e9a7a", "#4a6e56", "#8a7a5a", "#e3c25a", "#b8514a", **TOWER),
      lambda p: window(p, "left", 0.15, 0.7, 0.4, 0.95) + window(p, "right", 0.15, 0.7, 0.4,
                                                                 0.95),
      lambda p: sum([sphere(*floor(0.35 + (i % 3) * 0.12, 0.35 + (i // 3) * 0.12), 6,
                            "#e3c25a" if i % 2 else "#5f8a55") for i in range(9)], []))
theme(31, palette("#6a5a4a", "#4a3e33", "#8a7a66", "#c9b88a", "#deaa5c", **TOWER),
      lambda p: grid(p, "left", 0.1, 0.75, 0.36, 0.92, 4, {2, 7, 9, 12}),
      lambda p: table(p, 0.45, 0.75, 0.5, 0.8, 28))
theme(32, palette("#4a4a5e", "#333344", "#7a6e6a", "#deaa5c", "#b8714a", **TOWER),
      lambda p: sum([[ellipse(*right(0.25 + i * 0.2, 0.75), 14, 16, p["brass"]),
                      ellipse(*right(0.25 + i * 0.2, 0.7), 14, 6, BRASS_DARK)]
                     for i in range(3)], []),
      lambda p: sum([block(0.1, 0.25, 0.05 + i * 0.1, 0.15 + i * 0.1, 8 + i * 10, p["wood"],
                           p["woodDark"], shade(p["woodDark"], 0.8)) for i in range(4)], []))
theme(33, palette("#3a3e5a", "#2a2d42", "#6e6a7a", "#5ab89a", "#e3c25a", **TOWER),
      lambda p: [poly([(150, 60), (176, 110), (124, 110)], "#5ab89a", 0.8),
                 poly([(150, 72), (166, 104), (134, 104)], "#e3c25a", 0.8)],
      lambda p: grid(p, "left", 0.3, 0.35, 0.42, 0.8, 3, {0, 4, 8}))
theme(34, palette("#1f2a4a", "#172038", "#5e5a6e", "#f4e3a8", "#7aa0d8", **TOWER),
      lambda p: sum([sphere(x, y, 2.5, "#f4e3a8", "#f4e3a8")
                     for x, y in ((60, 70), (110, 40), (200, 55), (250, 90), (160, 84),
                                  (90, 100), (230, 40))], []),
      lambda p: block(0.3, 0.55, 0.3, 0.55, 24, "#8a7a5a", "#6e6048", "#5a4e3a")
      + [poly([floor(0.45, 0.4), floor(0.5, 0.45), (190, 120), (182, 112)], p["brass"])])


def stage_shapes(stage):
    p, props = THEMES[stage]
    s = walls(p) + lamp_glow(150, 96)
    for make in props:
        s += make(p)
    return s


def glint():
    """The clear look's brass glint: a four-pointed star and two small ones."""
    out = []
    for x, y, r in ((252, 38, 16), (272, 70, 7), (228, 22, 6)):
        out.append(f'<polygon points="{x},{y - r} {f1(x + r * 0.22)},{f1(y - r * 0.22)} '
                   f'{x + r},{y} {f1(x + r * 0.22)},{f1(y + r * 0.22)} {x},{y + r} '
                   f'{f1(x - r * 0.22)},{f1(y + r * 0.22)} {x - r},{y} '
                   f'{f1(x - r * 0.22)},{f1(y - r * 0.22)}" fill="{BRASS_PALE}"/>')
    return out


def stage_picture(stage, look):
    body = [f'<rect width="{W}" height="{H}" fill="{LOOKS[look](NAVY_DEEP)}"/>']
    body += render(stage_shapes(stage), LOOKS[look])
    defs = ""
    if look == "lock":
        body.append(f'<rect width="{W}" height="{H}" fill="url(#frost)"/>')
        defs = ('<linearGradient id="frost" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0%" stop-color="{NAVY_DEEP}" stop-opacity="0.15"/>'
                f'<stop offset="100%" stop-color="{NAVY_DEEP}" stop-opacity="0.6"/>'
                '</linearGradient>')
    elif look == "clear":
        body.append(f'<rect width="{W}" height="{H}" fill="url(#light)"/>')
        body += glint()
        defs = ('<radialGradient id="light" cx="50%" cy="40%" r="60%">'
                '<stop offset="0%" stop-color="#ffe2a0" stop-opacity="0.35"/>'
                '<stop offset="100%" stop-color="#ffe2a0" stop-opacity="0"/>'
                '</radialGradient>')
    return svg(W, H, body, defs)


# ---- chapter cards ------------------------------------------------------------------------------
# 440 x 250: the chapter's place under a brass-edged night sky, in the colours of its rooms.

CW, CH = 440, 250


def card_house():
    return [poly([(120, 250), (120, 120), (220, 50), (320, 120), (320, 250)], "#7d8459"),
            poly([(100, 128), (220, 40), (340, 128), (330, 138), (220, 58), (110, 138)],
                 "#5e4030"),
            poly([(196, 250), (196, 170), (244, 170), (244, 250)], "#3e5b4f"),
            poly([(140, 150), (176, 150), (176, 190), (140, 190)], "#f6d9a0"),
            poly([(264, 150), (300, 150), (300, 190), (264, 190)], "#f6d9a0"),
            ellipse(220, 110, 16, 16, "#deaa5c"), ellipse(220, 110, 12, 12, "#efe2c4"),
            poly([(270, 84), (290, 70), (290, 40), (270, 40)], "#5e4030")]


def card_town():
    s = []
    for i, (x, w, h, c) in enumerate(((20, 90, 150, "#a45a48"), (110, 80, 190, "#6e6a60"),
                                      (190, 100, 130, "#8a7458"), (290, 70, 170, "#5f7f8a"),
                                      (360, 80, 140, "#7a5a48"))):
        s.append(poly([(x, 250), (x, 250 - h), (x + w / 2, 250 - h - 30), (x + w, 250 - h),
                       (x + w, 250)], c))
        for r in range(2):
            y = 250 - h + 30 + r * 50
            s.append(poly([(x + 18, y), (x + 34, y), (x + 34, y + 26), (x + 18, y + 26)],
                          "#f6d9a0" if (i + r) % 2 == 0 else "#3a4e64"))
    s.append(poly([(0, 250), (440, 250), (440, 236), (0, 236)], "#5a4a38"))
    return s


def card_museum():
    s = [poly([(70, 110), (220, 40), (370, 110)], "#d8d2c2"),
         poly([(60, 120), (380, 120), (380, 108), (60, 108)], "#b8ae98")]
    for i in range(6):
        x = 86 + i * 52
        s.append(poly([(x, 120), (x + 22, 120), (x + 22, 226), (x, 226)], "#ece6da"))
        s.append(poly([(x + 14, 120), (x + 22, 120), (x + 22, 226), (x + 14, 226)], "#c9bba0"))
    s.append(poly([(50, 226), (390, 226), (400, 250), (40, 250)], "#b8ae98"))
    s.append(ellipse(220, 82, 10, 10, "#deaa5c"))
    return s


def card_voyage():
    s = [ellipse(220, 300, 300, 90, "#2f4e6a"),
         poly([(120, 200), (330, 200), (300, 236), (150, 236)], "#6e4a3a"),
         poly([(220, 200), (220, 60), (226, 60), (226, 200)], "#3b2f28"),
         poly([(228, 70), (300, 190), (228, 190)], "#efe2c4"),
         poly([(216, 80), (150, 186), (216, 186)], "#d8d2c2"),
         poly([(226, 56), (252, 64), (226, 72)], "#b8514a")]
    for i in range(4):
        y = 226 + i * 7
        s.append(poly([(0, y), (440, y), (440, y + 3), (0, y + 3)], "#8fb4c9", 0.4))
    s += [poly([(360, 250), (372, 120), (388, 120), (400, 250)], "#d8d2c2"),
          ellipse(380, 112, 18, 18, "#f1cf7a", 0.4), ellipse(380, 112, 8, 8, "#f1cf7a")]
    return s


def card_tower():
    s = [poly([(180, 250), (190, 90), (250, 90), (260, 250)], "#5e5a6e"),
         poly([(176, 96), (220, 40), (264, 96)], "#3a2f3f"),
         poly([(200, 120), (240, 120), (240, 160), (200, 160)], "#f6d9a0")]
    s += clock_face(220, 140, 18)
    for x, y in ((60, 50), (110, 90), (330, 40), (380, 100), (300, 80), (80, 140), (360, 160)):
        s.append(ellipse(x, y, 2.5, 2.5, "#f4e3a8"))
    s.append(ellipse(370, 50, 20, 20, "#f4e3a8"))
    s.append(ellipse(362, 44, 17, 17, NAVY_DEEP))
    return s


def clock_face(x, y, r):
    return [ellipse(x, y, r, r, "#deaa5c"), ellipse(x, y, r - 4, r - 4, "#efe2c4"),
            poly([(x - 1.5, y), (x + 1.5, y), (x + 1, y - r + 6), (x - 1, y - r + 6)], INK),
            poly([(x, y - 1.5), (x, y + 1.5), (x + r - 8, y + 1), (x + r - 8, y - 1)], INK)]


def card_soon():
    # A doorway still veiled: the clock's hands on its arch, no room beyond yet.
    s = [poly([(160, 250), (160, 120), (220, 70), (280, 120), (280, 250)], "#3a4e64"),
         poly([(174, 250), (174, 126), (220, 88), (266, 126), (266, 250)], "#1b2633")]
    s += clock_face(220, 120, 20)
    for i in range(3):
        s.append(ellipse(196 + i * 24, 200, 5, 5, "#deaa5c", 0.7))
    return s


CARDS = {"chapter_1": (card_house, "#3e4f63"), "chapter_2": (card_town, "#34465a"),
         "chapter_3": (card_museum, "#3a4a5e"), "chapter_4": (card_voyage, "#1f3550"),
         "chapter_5": (card_tower, "#222a44"), "chapter_soon": (card_soon, "#243242")}


def card_picture(name):
    draw, sky = CARDS[name]
    body = [f'<rect width="{CW}" height="{CH}" fill="url(#sky)"/>']
    body += render(draw(), lambda c: c)
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0%" stop-color="{NAVY_DEEP}"/>'
            f'<stop offset="100%" stop-color="{sky}"/></linearGradient>')
    return svg(CW, CH, body, defs)


# ---- icons --------------------------------------------------------------------------------------
# 128 x 128, cream on the buttons' navy, with the brass of the interface.


def icon(body):
    return svg(128, 128, body)


def ring_points(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        r = r_out if i % 2 == 0 else r_in
        for da in (-0.16, 0.16):
            pts.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    return " ".join(f"{f1(x)},{f1(y)}" for x, y in pts)


ICONS = {
    "icon_settings": [f'<polygon points="{ring_points(64, 64, 50, 38, 8)}" fill="{CREAM}"/>',
                      f'<circle cx="64" cy="64" r="34" fill="{CREAM}"/>',
                      f'<circle cx="64" cy="64" r="15" fill="{NAVY}"/>'],
    "icon_mail": [f'<rect x="14" y="30" width="100" height="70" rx="8" fill="{CREAM}"/>',
                  f'<polygon points="18,36 64,72 110,36 110,46 64,82 18,46" fill="{NAVY}"/>',
                  f'<circle cx="64" cy="77" r="8" fill="{RED}"/>'],
    "icon_gift": [f'<rect x="18" y="52" width="92" height="62" rx="6" fill="{CREAM}"/>',
                  f'<rect x="12" y="38" width="104" height="22" rx="5" fill="{BRASS}"/>',
                  f'<rect x="56" y="38" width="16" height="76" fill="{RED}"/>',
                  f'<ellipse cx="48" cy="30" rx="18" ry="11" fill="{RED}"/>',
                  f'<ellipse cx="80" cy="30" rx="18" ry="11" fill="{RED}"/>',
                  f'<circle cx="64" cy="34" r="8" fill="{BRASS}"/>'],
    "icon_shop": [f'<ellipse cx="64" cy="96" rx="40" ry="14" fill="{BRASS_DARK}"/>',
                  f'<rect x="24" y="78" width="80" height="18" fill="{BRASS_DARK}"/>',
                  f'<ellipse cx="64" cy="78" rx="40" ry="14" fill="{BRASS}"/>',
                  f'<ellipse cx="64" cy="62" rx="40" ry="14" fill="{BRASS_DARK}"/>',
                  f'<rect x="24" y="44" width="80" height="18" fill="{BRASS_DARK}"/>',
                  f'<ellipse cx="64" cy="44" rx="40" ry="14" fill="{BRASS}"/>',
                  f'<ellipse cx="64" cy="44" rx="26" ry="8" fill="{BRASS_PALE}"/>'],
    "icon_lock": [f'<rect x="36" y="20" width="56" height="70" rx="28" fill="{BRASS_DARK}"/>',
                  f'<rect x="48" y="32" width="32" height="56" rx="16" fill="{NAVY_DEEP}"/>',
                  f'<rect x="24" y="56" width="80" height="62" rx="10" fill="{BRASS}"/>',
                  f'<rect x="24" y="56" width="80" height="12" rx="6" fill="{BRASS_PALE}"/>',
                  f'<circle cx="64" cy="82" r="9" fill="{INK}"/>',
                  f'<rect x="60" y="84" width="8" height="20" rx="3" fill="{INK}"/>'],
    "icon_check": [f'<circle cx="64" cy="64" r="58" fill="{BRASS}"/>',
                   f'<circle cx="64" cy="64" r="48" fill="#3f7a4a"/>',
                   f'<polygon points="34,64 46,52 58,66 86,36 98,48 58,90" fill="{CREAM}"/>'],
    "dot_red": [f'<circle cx="64" cy="64" r="60" fill="{CREAM}"/>',
                f'<circle cx="64" cy="64" r="50" fill="{RED}"/>',
                '<ellipse cx="50" cy="46" rx="18" ry="12" fill="#e07a6e"/>'],
    "mark_empty": [f'<circle cx="64" cy="64" r="40" fill="{NAVY_DEEP}"/>',
                   f'<circle cx="64" cy="64" r="30" fill="{NAVY_LIGHT}"/>'],
    "mark_clear": [f'<circle cx="64" cy="64" r="46" fill="{BRASS_DARK}"/>',
                   f'<circle cx="64" cy="64" r="38" fill="{BRASS}"/>',
                   f'<polygon points="64,30 73,55 100,55 78,71 86,97 64,81 42,97 50,71 28,55 '
                   f'55,55" fill="{BRASS_PALE}"/>'],
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    files = {}
    for stage in range(35):
        # A stage whose room is built has its pictures baked from the room itself
        # (halfturn-tool bake); the game would load those PNGs over any drawing.
        if os.path.exists(os.path.join(out, f"stage_{stage:02d}_normal.png")):
            continue
        if stage not in THEMES:
            print(f"stage {stage}: no theme to draw and no baked picture", file=sys.stderr)
            continue
        for look in LOOKS:
            files[f"stage_{stage:02d}_{look}.svg"] = stage_picture(stage, look)
    for name in CARDS:
        files[name + ".svg"] = card_picture(name)
    for name, body in ICONS.items():
        files[name + ".svg"] = icon(body)
    for name, text in files.items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
    print(f"{len(files)} pictures in {out}")


if __name__ == "__main__":
    main()
