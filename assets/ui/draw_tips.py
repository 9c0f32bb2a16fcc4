#!/usr/bin/env python3
"""Draws the tips' illustrations as SVG into resources/Image/UI/HUD.

Each tip teaches one gesture, and the pictures do it without words, so that one set serves every
language: a hand shows where the finger goes, a ripple marks a tap, speed lines and brass arrows
show a drag, and a brass badge with one or two pips gives the order of a two-step gesture.

The game reads SVG through a small rasteriser: paths, circles, ellipses, rectangles, groups and
transforms, linear and radial gradients with stops in percent, colours as #rrggbb, opacity. No
text, use, filter, clip or mask, so shadows are the same shape offset and faded, and light on
brass is a paler copy laid over it.

Every picture is 760 x 450, the shape of the tip panel's picture (which shows it at 800 x 474),
and stands on the same backdrop so that the five read as one set.

    python3 assets/ui/draw_tips.py            # writes the pictures into resources/Image/UI/HUD
    python3 assets/ui/draw_tips.py OUTDIR     # writes them into OUTDIR instead
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Image", "UI", "HUD"))

WIDTH, HEIGHT = 760, 450

# The interface palette.
NAVY = "#2c3c4e"
NAVY_LIGHT = "#3a4e64"
BRASS = "#deaa5c"
BRASS_DARK = "#a9783a"
BRASS_PALE = "#f6d996"
BRASS_DEEP = "#8f602a"
CREAM = "#f0e0be"
INK = "#2b2118"
SHADOW = "#0e151d"

# The rooms' palette, for the things the tips point at.
RED = "#a24c42"
LEAF = "#659058"
WALL = "#4f7c7c"
WALL_SHADED = "#436b6b"
WAINSCOT = "#35595f"
WAINSCOT_SHADED = "#2e4f54"
FLOOR = "#ae8358"
FLOOR_SEAM = "#9a7049"
WALNUT = "#6e4733"
WALNUT_SHADED = "#5b3a29"
LAMPLIGHT = "#f6d9a0"
PAPER = "#c9a06a"

# Nested elements are indented by two spaces a level, so that the files read well in a diff.
INDENT = "  "


# --- Writing SVG ----------------------------------------------------------------------------------


def tenth(value):
    """A coordinate to a tenth of a pixel, for points that come out of arithmetic: finer than the
    rasteriser can show, and short enough to keep the files readable."""
    return f"{value:.1f}"


def element(tag, **attributes):
    """One empty element. Keyword names are attribute names with '-' written as '_'; values are
    written as Python prints them, so whole numbers stay whole."""
    written = [f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items()]
    return f"<{tag} {' '.join(written)}/>"


def group(children, **attributes):
    """A group written on one line, for a small drawing that shares a transform or an opacity."""
    written = "".join(f' {name}="{value}"' for name, value in attributes.items())
    return f"<g{written}>{children}</g>"


def line(*elements, depth=1):
    """Elements on one line of the file, indented to their depth."""
    return INDENT * depth + "".join(elements) + "\n"


def block(transform, lines):
    """A group over several lines: the shared pieces are drawn upright about their own origin and
    placed in the picture by the transform."""
    return line(f'<g transform="{transform}">') + lines + line("</g>")


def points_d(points):
    """A closed polygon as path data."""
    return "M" + " L".join(f"{tenth(x)} {tenth(y)}" for x, y in points) + " Z"


def polygon(points, fill):
    """A filled polygon on its own line: faces of the room, arrowheads."""
    return line(element("path", d=points_d(points), fill=fill))


def linear(name, stops):
    """A gradient from the top of the shape to its bottom; every linear gradient here is lit from
    above."""
    text = line(f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">', depth=2)
    for offset, color in stops:
        text += line(element("stop", offset=f"{offset}%", stop_color=color), depth=3)
    return text + line("</linearGradient>", depth=2)


def radial(name, stops, cx="50%", cy="50%", r="50%"):
    """A round gradient; its stops carry an opacity, since glows fade to nothing."""
    text = line(f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">', depth=2)
    for offset, color, opacity in stops:
        stop = element("stop", offset=f"{offset}%", stop_color=color, stop_opacity=opacity)
        text += line(stop, depth=3)
    return text + line("</radialGradient>", depth=2)


def svg(body, defs):
    """The whole file: one picture of the tips' size, its gradients first."""
    head = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
    )
    return head + line("<defs>") + defs + line("</defs>") + body + "</svg>\n"


# --- Gradients the pictures share -----------------------------------------------------------------

# The backdrop's navy ground, and the lamp that lights its middle a little warmer.
BACKDROP_DEFS = (
    linear("bd", [(0, "#26364a"), (100, "#162029")])
    + radial("lamp", [(0, "#f2c98a", 0.14), (100, "#f2c98a", 0)], cy="40%", r="55%")
)

# A selected slot's glow and its brass rim.
SLOT_DEFS = (
    radial("glow", [(55, "#ffd37a", 0.75), (100, "#ffd37a", 0)])
    + linear("rimg", [(0, "#fff0c4"), (50, "#f0c06a"), (100, "#b27a36")])
)


def close_up_view(end_opacity, cy):
    """The lit round of the close-up; where it fades out at its edge, it melts into the backdrop
    instead of standing as a disc."""
    return radial("view", [(0, "#4a6280", 1), (100, "#1f2c3b", end_opacity)], cy=cy)


# --- Pieces the pictures share --------------------------------------------------------------------


def backdrop():
    """The picture's own ground: a dark inset with a lamp-lit middle and a brass hairline, so the
    illustration sits in the panel as a framed plate."""
    inset = dict(x=2, y=2, width=WIDTH - 4, height=HEIGHT - 4, rx=34)
    text = line(element("rect", **inset, fill="url(#bd)"))
    text += line(element("rect", **inset, fill="url(#lamp)"))
    hairline = dict(x=9, y=9, width=WIDTH - 18, height=HEIGHT - 18, rx=28)
    text += line(
        element("rect", **hairline, fill="none", stroke=BRASS, stroke_width=2, opacity=0.45)
    )
    return text


# The hand's parts in its own frame: the index fingertip at the origin, pointing up.
HAND_PARTS = [
    ("rect", dict(x=-15, y=0, width=30, height=104, rx=15)),  # index finger
    ("rect", dict(x=8, y=64, width=28, height=60, rx=14)),  # middle, curled
    ("rect", dict(x=31, y=72, width=26, height=54, rx=13)),  # ring
    ("rect", dict(x=52, y=82, width=23, height=46, rx=11.5)),  # little
    ("path", dict(d="M-13 98 C-36 84 -58 96 -46 116 C-38 130 -24 140 -8 146 Z")),  # thumb
    ("rect", dict(x=-18, y=92, width=94, height=84, rx=32)),  # palm
]


def hand_silhouette(fill):
    """The whole hand in one colour; drawn three times, it gives shadow, edge and face."""
    return "".join(element(tag, **shape, fill=fill) for tag, shape in HAND_PARTS)


def hand(x, y, rot, scale, press=False):
    """A pointing hand with its fingertip at (x, y), turned by rot degrees from upright. The face
    sits up and left of a darker copy, so the hand has an edge against any ground; a pressing hand
    has a ripple under its fingertip."""
    shadow = group(hand_silhouette("#0b1118"), transform="translate(7 9)", opacity="0.35")
    lines = line(shadow, depth=2)
    lines += line(group(hand_silhouette("#c9ab7a")), depth=2)
    lines += line(group(hand_silhouette(CREAM), transform="translate(-3 -3)"), depth=2)
    # The nail's highlight and the creases of the curled fingers.
    nail = dict(x=-9, y=3, width=14, height=22, rx=7)
    lines += line(element("rect", **nail, fill="#fff8e6", opacity="0.9"), depth=2)
    creases = "M12 96 Q22 100 32 98 M36 104 Q44 108 52 106"
    lines += line(
        element(
            "path", d=creases, stroke="#b89868", stroke_width=3, fill="none",
            stroke_linecap="round",
        ),
        depth=2,
    )
    lines += cuff()
    drawn = block(f"translate({x} {y}) rotate({rot}) scale({scale})", lines)
    if press:
        return ripple(x, y, scale) + drawn
    return drawn


def cuff():
    """A brass cuff at the wrist, with a lit top band and a stud: the hand belongs to the house
    of clocks, not to a cursor."""
    band = dict(x=-12, y=164, width=86)
    text = line(element("rect", **band, height=40, rx=10, fill=BRASS_DARK), depth=2)
    text += line(element("rect", **band, height=14, rx=7, fill=BRASS), depth=2)
    text += line(element("circle", cx=58, cy=186, r=5, fill=BRASS_PALE), depth=2)
    return text


def ripple(x, y, scale=1.0, color=CREAM):
    """Two rings spreading from a tap, the inner one stronger."""
    text = ""
    for radius, width, opacity in ((30, 5, "0.85"), (50, 3, "0.45")):
        ring = element(
            "circle", cx=x, cy=y, r=tenth(radius * scale), fill="none", stroke=color,
            stroke_width=tenth(width * scale), opacity=opacity,
        )
        text += line(ring)
    return text


def arrowhead(x, y, angle, size=24, color=BRASS):
    """A filled arrowhead with its point at (x, y), pointing along angle (degrees, with y down).
    Its back is notched, so it reads as the end of a stroke and not as a triangle."""
    a = math.radians(angle)

    def placed(dx, dy):
        return (x + dx * math.cos(a) - dy * math.sin(a), y + dx * math.sin(a) + dy * math.cos(a))

    barb = size * 0.62
    points = [placed(0, 0), placed(-size, -barb), placed(-size * 0.72, 0), placed(-size, barb)]
    return polygon(points, color)


def speed_lines(y, strokes):
    """Short cream strokes trailing a moving finger; each is (offset from y, left end, right
    end)."""
    text = ""
    for dy, x0, x1 in strokes:
        text += line(
            element(
                "path", d=f"M{x0} {y + dy} H{x1}", stroke=CREAM, stroke_width=5,
                stroke_linecap="round", opacity="0.55",
            )
        )
    return text


def badge(x, y, pips):
    """A brass step marker with one pip for the first step and two for the second: the order of a
    two-step gesture, without words."""
    text = line(element("circle", cx=x, cy=y + 3, r=22, fill=SHADOW, opacity="0.5"))
    text += line(element("circle", cx=x, cy=y, r=22, fill=BRASS))
    text += line(element("circle", cx=x, cy=y, r=17, fill="none", stroke=BRASS_PALE,
                         stroke_width=2))
    for i in range(pips):
        pip_x = x + (i - (pips - 1) / 2) * 12
        text += line(element("circle", cx=tenth(pip_x), cy=y, r=4.5, fill=INK))
    return text


# The pocket as the tips draw it: a tray of slots along the bottom of the picture.
TRAY_Y = 300
TRAY_HEIGHT = 122
SLOT_Y = 316
SLOT_SIZE = 90


def tray(x, width):
    """The dark tray the slots sit in, as wide as the slots the picture needs."""
    return line(
        element(
            "rect", x=x, y=TRAY_Y, width=width, height=TRAY_HEIGHT, rx=30, fill="#111a24",
            stroke="#6b5434", stroke_width=3,
        )
    )


def slot(x, y, size, selected=False, item=""):
    """One pocket slot as the screen shows it: a raised navy tile with a lit top edge; a selected
    slot glows and has a brass rim, an empty one shows a small lozenge."""
    corner = size * 0.2
    text = ""
    if selected:
        text += line(
            element(
                "rect", x=x - 18, y=y - 18, width=size + 36, height=size + 36, rx=corner + 16,
                fill="url(#glow)",
            )
        )
        text += line(
            element(
                "rect", x=x - 5, y=y - 5, width=size + 10, height=size + 10, rx=corner + 4,
                fill="url(#rimg)",
            )
        )
    tile = dict(width=size, height=size, rx=corner)
    text += line(element("rect", x=x, y=y + 4, **tile, fill=SHADOW, opacity="0.6"))
    face = NAVY_LIGHT if selected else NAVY
    text += line(element("rect", x=x, y=y, **tile, fill=face))
    text += line(
        element(
            "rect", x=tenth(x + size * 0.12), y=y + 5, width=tenth(size * 0.76), height=4, rx=2,
            fill="#5c738e", opacity="0.5",
        )
    )
    if not item:
        cx, cy = x + size / 2, y + size / 2
        lozenge = f"M{cx} {cy - 8} L{cx + 6} {cy} L{cx} {cy + 8} L{cx - 6} {cy} Z"
        text += line(element("path", d=lozenge, fill="#44597a"))
    return text + item


def key(x, y, scale):
    """A brass key lying aslant, its bow to the lower left."""
    lines = line(
        element("circle", cx=-26, cy=0, r=20, fill="none", stroke=BRASS_DEEP, stroke_width=13),
        depth=2,
    )
    lines += line(
        element("circle", cx=-28, cy=-2, r=20, fill="none", stroke=BRASS, stroke_width=11),
        depth=2,
    )
    lines += line(element("rect", x=-8, y=-7, width=58, height=12, rx=4, fill=BRASS), depth=2)
    # The bit's two teeth.
    lines += line(element("rect", x=30, y=2, width=9, height=16, rx=2, fill=BRASS), depth=2)
    lines += line(element("rect", x=42, y=2, width=9, height=11, rx=2, fill=BRASS), depth=2)
    lines += line(
        element(
            "path", d="M-40 -10 A16 16 0 0 1 -20 -18", stroke="#fbe3a4", stroke_width=4,
            fill="none", stroke_linecap="round",
        ),
        depth=2,
    )
    return block(f"translate({x} {y}) rotate(-35) scale({scale})", lines)


def parcel(x, y, scale=1.0, underside=False):
    """A parcel in brown paper seen from above a corner. Its top shows the string, the bow and the
    label; turned over, its underside shows a grid of pigeonholes with one cell filled in, the
    clue that tells where it belongs."""
    top = "#b98f5c" if underside else PAPER
    lines = line(element("path", d="M-70 -10 L0 -45 L70 -10 L0 25 Z", fill=top), depth=2)
    lines += line(element("path", d="M-70 -10 L0 25 L0 95 L-70 60 Z", fill="#a77c4a"), depth=2)
    lines += line(element("path", d="M0 25 L70 -10 L70 60 L0 95 Z", fill="#8e6538"), depth=2)
    lines += pigeonhole_marks() if underside else parcel_wrapping()
    return block(f"translate({x} {y}) scale({scale})", lines)


def parcel_wrapping():
    """The parcel's string crossed over the top and down the sides, its bow, and a written
    label, so the top reads as the side one would not expect to hold a clue."""
    string = dict(stroke=RED, stroke_width=6)
    lines = line(element("path", d="M-35 -27.5 L35 7.5 M35 -27.5 L-35 7.5", **string), depth=2)
    lines += line(element("path", d="M-35 7.5 L-35 77.5 M35 7.5 L35 77.5", **string), depth=2)
    bow = "M-10 -14 q-18 -14 -4 -18 q12 2 14 14 q2 -12 14 -14 q14 4 -4 18 Z"
    lines += line(element("path", d=bow, fill=RED), depth=2)
    lines += line(element("path", d="M-56 30 L-20 48 L-20 70 L-56 52 Z", fill=CREAM), depth=2)
    writing = "M-50 40 L-26 52 M-50 47 L-30 57"
    lines += line(element("path", d=writing, stroke="#8a7a60", stroke_width=2.5), depth=2)
    return lines


# Which pigeonhole the parcel's underside marks, as (row, column); the rack in the turning tip
# lights the same one.
MARKED_HOLE = (1, 2)


def pigeonhole_marks():
    """The 3 x 3 grid drawn on the parcel's underside, in the same slant as the paper."""
    lines = ""
    for row in range(3):
        for column in range(3):
            cx = (column - row) * 22
            cy = -10 + (column + row - 2) * 11
            fill = LAMPLIGHT if (row, column) == MARKED_HOLE else "#6e4a2c"
            cell = f"M{cx - 19} {cy} L{cx} {cy - 9.5} L{cx + 19} {cy} L{cx} {cy + 9.5} Z"
            lines += line(element("path", d=cell, fill=fill), depth=2)
    return lines


# --- A room seen from above a corner, for the tip on turning it -----------------------------------


def lerp(p, q, t):
    """The point a share t of the way from p to q."""
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def raised(p, height):
    """The point height pixels above p on the screen."""
    return (p[0], p[1] - height)


def band(p, q, low, high, fill):
    """An upright face standing on the floor line from p to q, between two heights above it: a
    wall, a door, a window or the slab's edge (whose heights are below the floor)."""
    return polygon([raised(p, low), raised(q, low), raised(q, high), raised(p, high)], fill)


def room(cx, cy, half_width, half_height, wall_height):
    """A small room as the game shows it: a diamond of floor on a slab, with the two back walls
    standing, a door in the left one and a window in the right one."""
    corners = {
        "left": (cx - half_width, cy),
        "top": (cx, cy - half_height),
        "right": (cx + half_width, cy),
        "bottom": (cx, cy + half_height),
    }
    text = room_floor(corners)
    text += room_walls(corners, wall_height)
    text += room_door(corners, wall_height)
    text += room_window(corners, wall_height)
    text += room_furniture(cx, cy, half_width, half_height)
    return text


def room_floor(c):
    """The slab's two front edges, the floor, and the seams of its boards."""
    left, top, right, bottom = c["left"], c["top"], c["right"], c["bottom"]
    slab = -16
    text = band(left, bottom, 0, slab, "#5a3a28")
    text += band(bottom, right, 0, slab, "#4a2f20")
    text += polygon([left, top, right, bottom], FLOOR)
    for i in range(1, 6):
        a = lerp(left, bottom, i / 6)
        b = lerp(top, right, i / 6)
        seam = f"M{tenth(a[0])} {tenth(a[1])} L{tenth(b[0])} {tenth(b[1])}"
        text += line(element("path", d=seam, stroke=FLOOR_SEAM, stroke_width=2))
    return text


def room_walls(c, height):
    """The two back walls, the right one turned from the light; a wainscot along their foot and a
    walnut cap along their top."""
    left, top, right = c["left"], c["top"], c["right"]
    wainscot = height * 0.3
    cap = height + 8
    text = band(left, top, 0, height, WALL)
    text += band(top, right, 0, height, WALL_SHADED)
    text += band(left, top, 0, wainscot, WAINSCOT)
    text += band(top, right, 0, wainscot, WAINSCOT_SHADED)
    text += band(left, top, height, cap, WALNUT)
    text += band(top, right, height, cap, WALNUT_SHADED)
    return text


def room_door(c, wall_height):
    """A red door in a cream frame, a quarter of the way along the left wall, with a brass knob."""
    frame_start = lerp(c["left"], c["top"], 0.25)
    frame_end = lerp(c["left"], c["top"], 0.5)
    text = band(frame_start, frame_end, 0, wall_height * 0.66, CREAM)
    door_start = (frame_start[0] + 4, frame_start[1] - 2)
    door_end = (frame_end[0] - 4, frame_end[1] + 2)
    text += band(door_start, door_end, 0, wall_height * 0.62, RED)
    knob_x = door_end[0] - 8
    knob_y = door_end[1] - wall_height * 0.3
    text += line(element("circle", cx=tenth(knob_x), cy=tenth(knob_y), r=3.5, fill=BRASS))
    return text


def room_window(c, wall_height):
    """A lit window in the right wall with a walnut mullion down its middle."""
    start = lerp(c["top"], c["right"], 0.45)
    end = lerp(c["top"], c["right"], 0.72)
    sill, head = wall_height * 0.42, wall_height * 0.85
    text = band(start, end, sill, head, LAMPLIGHT)
    mx, my = (start[0] + end[0]) / 2, (start[1] + end[1]) / 2
    mullion = f"M{tenth(mx)} {tenth(my - sill)} V{tenth(my - head)}"
    text += line(element("path", d=mullion, stroke=WALNUT, stroke_width=3))
    return text


def room_furniture(cx, cy, hw, hh):
    """A round red rug with a brass border in the middle, and a low ochre cabinet, its front and
    its lit top, by the right wall."""
    rug = dict(cx=tenth(cx), cy=tenth(cy + 4))
    text = line(element("ellipse", **rug, rx=tenth(hw * 0.42), ry=tenth(hh * 0.42), fill=RED))
    text += line(
        element(
            "ellipse", **rug, rx=tenth(hw * 0.3), ry=tenth(hh * 0.3), fill="none", stroke=BRASS,
            stroke_width=3,
        )
    )
    near_foot = (cx + hw * 0.35, cy - hh * 0.45)
    far_foot = (cx + hw * 0.55, cy - hh * 0.35)
    near_top, far_top = raised(near_foot, 26), raised(far_foot, 26)
    text += polygon([near_foot, far_foot, far_top, near_top], "#d29c4e")
    back_right = (cx + hw * 0.47, cy - hh * 0.47 - 32)
    back_left = (cx + hw * 0.27, cy - hh * 0.57 - 32)
    text += polygon([near_top, far_top, back_right, back_left], "#e6b566")
    return text


# --- The pictures ---------------------------------------------------------------------------------


def tip_turn():
    """Turn the room: a finger drags sideways across it, and a brass arc with a head at each end
    says the room swings either way."""
    body = backdrop()
    body += room(380, 190, 144, 72, 86)
    arc = "M180 272 A200 62 0 0 0 580 272"
    body += line(
        element(
            "path", d=arc, stroke=SHADOW, stroke_width=14, fill="none", opacity="0.4",
            transform="translate(0 5)",
        )
    )
    body += line(
        element("path", d=arc, stroke=BRASS, stroke_width=11, fill="none", stroke_linecap="round")
    )
    body += arrowhead(174, 262, 245, 32)
    body += arrowhead(586, 262, -65, 32)
    # Speed lines behind the finger: it moves to the right.
    body += speed_lines(320, [(-22, 360, 430), (-4, 340, 420), (14, 372, 428)])
    body += hand(470, 318, -10, 0.56, press=True)
    return svg(body, BACKDROP_DEFS)


def tip_pocket():
    """Use what you carry: first tap its slot in the pocket, then tap where it belongs; a dotted
    path leads from the key's slot to the lock of a door."""
    body = backdrop()
    body += tray(40, 330)
    body += slot(56, SLOT_Y, SLOT_SIZE, True, key(101, 361, 0.78))
    body += slot(160, SLOT_Y, SLOT_SIZE)
    body += slot(264, SLOT_Y, SLOT_SIZE)
    body += hand(110, 372, -14, 0.5, press=True)
    body += badge(60, 270, 1)
    body += panelled_door()
    body += dotted_path((150, 290), (330, 60), (600, 210), dots=9)
    body += arrowhead(622, 222, 50, 26)
    body += hand(652, 238, -20, 0.5, press=True)
    body += badge(470, 120, 2)
    return svg(body, BACKDROP_DEFS + SLOT_DEFS)


def panelled_door():
    """A red door of four panels in a cream frame, on a walnut sill, with a brass escutcheon."""
    text = line(element("rect", x=518, y=70, width=164, height=290, rx=6, fill=CREAM))
    text += line(element("rect", x=530, y=82, width=140, height=278, rx=4, fill=RED))
    for y in (100, 228):
        panels = [
            element("rect", x=x, y=y, width=48, height=110, rx=4, fill="#8a3d35")
            for x in (546, 606)
        ]
        text += line(*panels)
    text += line(
        element("circle", cx=648, cy=226, r=16, fill=BRASS),
        element(
            "path", d="M648 220 L648 236", stroke=INK, stroke_width=6, stroke_linecap="round"
        ),
        element("circle", cx=648, cy=220, r=5, fill=INK),
    )
    text += line(element("rect", x=500, y=358, width=200, height=12, rx=4, fill=WALNUT))
    return text


def dotted_path(start, control, end, dots):
    """Brass dots along a quadratic curve, growing stronger toward its end so the eye follows
    them there. The curve's own ends are left free for the slot and the arrowhead."""
    text = ""
    for i in range(dots):
        t = (i + 1) / (dots + 1)
        u = 1 - t
        px = u**2 * start[0] + 2 * u * t * control[0] + t * t * end[0]
        py = u**2 * start[1] + 2 * u * t * control[1] + t * t * end[1]
        opacity = f"{0.4 + 0.06 * i:.2f}"
        text += line(
            element("circle", cx=tenth(px), cy=tenth(py), r=6, fill=BRASS, opacity=opacity)
        )
    return text


def tip_look():
    """Look closely: tap the held item again, and it comes up in the close-up's lit round."""
    body = backdrop()
    body += tray(60, 240)
    body += slot(76, SLOT_Y, SLOT_SIZE, True, parcel(121, 352, 0.48))
    body += slot(180, SLOT_Y, SLOT_SIZE)
    # Two ripples, for the second tap on a slot already chosen.
    body += ripple(121, 361, 1.0) + ripple(121, 361, 1.45, BRASS)
    body += hand(128, 372, -14, 0.5)
    body += badge(60, 262, 2)
    # A dashed arc from the pocket up to the close-up.
    body += line(
        element(
            "path", d="M200 290 C260 170 330 150 400 160", stroke=BRASS, stroke_width=9,
            fill="none", stroke_linecap="round", stroke_dasharray="4 18",
        )
    )
    body += arrowhead(420, 160, 0, 28)
    body += line(element("circle", cx=560, cy=205, r=150, fill=SHADOW, opacity="0.5"))
    body += line(element("circle", cx=560, cy=198, r=150, fill="url(#view)"))
    body += line(
        element("circle", cx=560, cy=198, r=150, fill="none", stroke=BRASS, stroke_width=8)
    )
    body += parcel(560, 190, 1.25)
    return svg(body, BACKDROP_DEFS + SLOT_DEFS + close_up_view(1, "40%"))


def tip_turnitem():
    """Turn the item over: in the close-up a finger drags upward, the parcel tips over, and its
    underside marks the pigeonhole it goes in."""
    body = backdrop()
    body += line(element("circle", cx=300, cy=220, r=190, fill="url(#view)"))
    body += parcel(200, 200, 1.05)
    body += parcel(400, 215, 1.05, underside=True)
    body += line(
        element(
            "path", d="M190 92 C240 40 340 40 392 100", stroke=BRASS, stroke_width=10,
            fill="none", stroke_linecap="round",
        )
    )
    body += arrowhead(398, 110, 62, 30)
    body += pigeonhole_rack()
    # A dotted glance from the mark to the hole it names.
    body += line(
        element(
            "path", d="M470 170 C520 160 560 140 650 150", stroke=CREAM, stroke_width=5,
            fill="none", stroke_linecap="round", stroke_dasharray="2 14", opacity="0.8",
        )
    )
    # The finger drags upwards to tip the parcel over.
    body += line(
        element(
            "path", d="M700 410 V300", stroke=CREAM, stroke_width=6, stroke_linecap="round",
            opacity="0.6",
        )
    )
    body += arrowhead(700, 290, -90, 24, CREAM)
    body += hand(620, 318, -6, 0.56, press=True)
    return svg(body, BACKDROP_DEFS + close_up_view(0, "45%"))


def pigeonhole_rack():
    """A walnut rack of 3 x 3 pigeonholes, the one the parcel marks lit."""
    rack = dict(x=566, y=58, width=150, height=150, rx=10)
    text = line(
        element("rect", **rack, fill=SHADOW, opacity="0.5", transform="translate(0 5)")
    )
    text += line(element("rect", **rack, fill=WALNUT))
    for row in range(3):
        for column in range(3):
            fill = LAMPLIGHT if (row, column) == MARKED_HOLE else "#3b2619"
            hole = dict(x=577 + column * 46, y=69 + row * 45, width=37, height=37, rx=4)
            text += line(element("rect", **hole, fill=fill))
    return text


def tip_closeup():
    """An object in close-up: drag to look round it, and its back may hide a clue; then the round
    close button puts it back."""
    body = backdrop()
    body += line(element("circle", cx=330, cy=190, r=180, fill="url(#view)"))
    body += line(framed_picture_front())
    body += line(framed_picture_back())
    body += line(
        element(
            "path", d="M230 52 C300 14 400 20 460 80", stroke=BRASS, stroke_width=10,
            fill="none", stroke_linecap="round",
        )
    )
    body += arrowhead(466, 90, 60, 30)
    body += speed_lines(330, [(-20, 250, 330), (0, 232, 320), (18, 262, 326)])
    body += hand(370, 326, -10, 0.56, press=True)
    body += close_button(640, 350)
    body += badge(582, 292, 2)
    body += badge(300, 408, 1)
    defs = BACKDROP_DEFS + close_up_view(0, "45%")
    defs += linear("rim", [(0, BRASS_PALE), (55, BRASS), (100, BRASS_DEEP)])
    return svg(body, defs)


def framed_picture_front():
    """A small landscape in a walnut frame: green hills under a low sun."""
    children = element("rect", x=-80, y=-105, width=160, height=210, rx=8, fill=WALNUT)
    children += element("rect", x=-64, y=-89, width=128, height=178, rx=4, fill=LAMPLIGHT)
    hills = "M-64 60 L-20 10 L10 40 L40 0 L64 40 L64 89 L-64 89 Z"
    children += element("path", d=hills, fill=LEAF)
    children += element("circle", cx=30, cy=-40, r=18, fill="#e6b566")
    return group(children, transform="translate(230 180) rotate(-8)")


def framed_picture_back():
    """The same frame from behind: bare board, its hanging wire, and marks scratched on it, the
    kind of clue a room hides there."""
    children = element("rect", x=-70, y=-92, width=140, height=184, rx=8, fill=WALNUT_SHADED)
    children += element("rect", x=-56, y=-78, width=112, height=156, rx=3, fill=PAPER)
    for k in range(4):
        tilt = f"rotate({-6 + k * 4} {-32 + k * 22} 0)"
        children += element(
            "rect", x=-36 + k * 22, y=-20, width=8, height=44, rx=3, fill=INK, transform=tilt
        )
    children += element("circle", cx=-40, cy=-62, r=5, fill=BRASS)
    children += element("circle", cx=40, cy=-62, r=5, fill=BRASS)
    wire = "M-40 -62 L0 -86 L40 -62"
    children += element("path", d=wire, stroke=BRASS, stroke_width=3, fill="none")
    return group(children, transform="translate(450 195) rotate(8)")


def close_button(cx, cy):
    """The close-up's round close button, as on the screen: a brass rim round a navy face with a
    cream cross, so the player knows it when they meet it."""
    text = line(element("circle", cx=cx, cy=cy + 6, r=56, fill=SHADOW, opacity="0.5"))
    text += line(element("circle", cx=cx, cy=cy, r=56, fill="url(#rim)"))
    text += line(element("circle", cx=cx, cy=cy, r=47, fill=NAVY))
    arm = 17
    cross = (
        f"M{cx - arm} {cy - arm} L{cx + arm} {cy + arm} "
        f"M{cx + arm} {cy - arm} L{cx - arm} {cy + arm}"
    )
    text += line(
        element("path", d=cross, stroke=CREAM, stroke_width=10, stroke_linecap="round")
    )
    return text


PICTURES = {
    "tip_turn.svg": tip_turn,
    "tip_pocket.svg": tip_pocket,
    "tip_look.svg": tip_look,
    "tip_turnitem.svg": tip_turnitem,
    "tip_closeup.svg": tip_closeup,
}


def main():
    """Writes every picture; an argument puts them elsewhere, to compare with those in place."""
    elsewhere = len(sys.argv) > 1
    out = sys.argv[1] if elsewhere else OUT
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        target = os.path.join(out, name)
        with open(target, "w", encoding="utf-8") as file:
            file.write(draw())
        print(target if elsewhere else os.path.join("resources/Image/UI/HUD", name))


if __name__ == "__main__":
    main()
