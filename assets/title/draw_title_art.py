#!/usr/bin/env python3
"""Draws the title's pictures (everything but the wordmarks) as SVG into resources/Image/Title.

The game reads SVG through a small rasteriser: paths, circles, ellipses, rectangles, groups and
transforms, linear and radial gradients with stops in percent, colours as #rrggbb, opacity. No
text, use, filter, clip, mask or pattern, so shadows are stacked strokes and bevels are copies
offset by a pixel or two.

Every part of the clock shares one 800 x 800 frame centred on (400, 400), so the ring, the dial and
the hands lie exactly on top of each other when the scene gives them one rectangle, and each can
turn about the centre on its own.

    python3 assets/title/draw_title_art.py            # writes the pictures
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Image", "Title"))

# The interface palette and the brass it is lit with.
NAVY = "#2C3C4E"
NAVY_DEEP = "#1B2633"
NAVY_LIGHT = "#3A4E64"
BRASS = "#DEAA5C"
BRASS_LIGHT = "#F4D595"
BRASS_DARK = "#A9783A"
BRASS_SIDE = "#6E4A24"
BRASS_SHADE = "#5C3D1D"
CREAM = "#F0E0BE"
INK = "#2B2118"
TEAL = "#35595F"


def f(x):
    return f"{x:.2f}".rstrip("0").rstrip(".")


def svg(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n<defs>\n{defs}</defs>\n{body}</svg>\n'
    )


def stops(*pairs):
    out = ""
    for p in pairs:
        offset, color = p[0], p[1]
        opacity = f' stop-opacity="{f(p[2])}"' if len(p) > 2 else ""
        out += f'<stop offset="{f(offset)}%" stop-color="{color}"{opacity}/>'
    return out


def linear(name, x1, y1, x2, y2, *pairs):
    return (
        f'<linearGradient id="{name}" x1="{f(x1)}%" y1="{f(y1)}%" x2="{f(x2)}%" y2="{f(y2)}%">'
        f"{stops(*pairs)}</linearGradient>\n"
    )


def radial(name, cx, cy, r, *pairs, fx=None, fy=None):
    focus = f' fx="{f(fx)}%" fy="{f(fy)}%"' if fx is not None else ""
    return (
        f'<radialGradient id="{name}" cx="{f(cx)}%" cy="{f(cy)}%" r="{f(r)}%"{focus}>'
        f"{stops(*pairs)}</radialGradient>\n"
    )


def attrs(**kw):
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items() if v is not None)


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**kw)}/>\n'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>\n'


def polygon(points):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"
    return d


def ring_d(cx, cy, r):
    """A circle as path data, for holes cut with the even-odd rule."""
    return (
        f"M{f(cx + r)} {f(cy)} A{f(r)} {f(r)} 0 1 0 {f(cx - r)} {f(cy)} "
        f"A{f(r)} {f(r)} 0 1 0 {f(cx + r)} {f(cy)} Z"
    )


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def gear_points(cx, cy, teeth, root, tip, width=0.42, soft=0.2, phase=0.0, samples=18):
    """A gear's rim with rounded teeth: the radius follows a softened square wave of the angle,
    so tips and roots are arcs and every corner is round."""
    pts = []
    n = teeth * samples
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        u = (a - phase) * teeth / (2 * math.pi) % 1.0  # place within one tooth, 0..1
        d = abs(u - 0.5) * 2  # 0 at the tooth's middle, 1 between teeth
        h = 1 - smoothstep(width - soft, width + soft, d)
        r = root + (tip - root) * h
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


def gear_d(cx, cy, teeth, root, tip, **kw):
    return polygon(gear_points(cx, cy, teeth, root, tip, **kw))


def soft_shadow(d, dy, spread, color=NAVY_DEEP, layers=4, opacity=0.08, dx=0):
    """Stacked strokes of low opacity: densest under the shape, fading over `spread`."""
    out = ""
    for i in range(layers, 0, -1):
        out += path(
            d, fill=color, stroke=color, stroke_width=f(spread * i / layers * 2),
            stroke_linejoin="round", opacity=f(opacity), transform=f"translate({f(dx)} {f(dy)})",
        )
    return out


# --- The clock emblem -------------------------------------------------------------------------

C = 400  # centre of the emblem's frame


def emblem_ring():
    """The brass gear that carries the clock: teeth, a chamfered rim, a bezel and rivets."""
    defs = (
        linear("gear", 15, 0, 85, 100, (0, BRASS_LIGHT), (45, BRASS), (100, BRASS_DARK))
        + linear("chamfer", 0, 0, 0, 100, (0, "#8A6030"), (50, "#C08B45"), (100, "#F2D394"))
        + linear("bezel", 20, 0, 80, 100, (0, "#FBE4AE"), (40, "#E4B66B"), (62, "#B4803F"),
                 (100, "#E9C17C"))
        + radial("rivet", 38, 32, 70, (0, "#FFF1C9"), (45, BRASS), (100, BRASS_SHADE))
        + radial("well", 50, 50, 50, (84, "#000000", 0), (100, "#000000", 0.35))
    )
    teeth = gear_d(C, C, 30, 336, 382, width=0.40, soft=0.22)
    body = ""
    body += soft_shadow(teeth, 18, 22, opacity=0.07)
    body += path(teeth, fill=BRASS_SIDE, transform="translate(0 7)")
    body += path(teeth, fill="url(#gear)")
    # The teeth's faces meet the rim at a faint line, as if the rim were a separate ring.
    body += circle(C, C, 334, fill="none", stroke=BRASS_SIDE, stroke_width=3, opacity="0.35")
    body += circle(C, C, 330, fill="url(#chamfer)")
    body += circle(C, C, 314, fill="url(#bezel)")
    for i in range(12):
        a = 2 * math.pi * (i + 0.5) / 12
        x, y = C + 296 * math.sin(a), C - 296 * math.cos(a)
        body += circle(x + 1, y + 2, 8.5, fill=BRASS_SHADE, opacity="0.55")
        body += circle(x, y, 7.5, fill="url(#rivet)")
    # The groove the dial sits in.
    body += circle(C, C, 274, fill=BRASS_SHADE)
    body += circle(C, C, 270, fill="url(#chamfer)")
    body += circle(C, C, 268, fill=NAVY_DEEP, opacity="0.6")
    return svg(800, 800, body, defs)


def emblem_dial():
    """The face: cream enamel, a sunburst, the chapter ring with its ticks. The lower half is the
    room's back half, a shade cooler; a hairline divides them."""
    defs = (
        radial("enamel", 46, 36, 70, (0, "#FDF6E6"), (55, CREAM), (100, "#D6BF95"))
        + radial("shade", 50, 50, 50, (80, "#000000", 0), (100, "#5C3D1D", 0.28))
        + linear("sheen", 0, 0, 100, 100, (0, "#FFFFFF", 0.35), (45, "#FFFFFF", 0.0))
    )
    body = circle(C, C, 266, fill="url(#enamel)")
    # The back half, a shade deeper, as if the lamp stood in front.
    body += path(f"M{C - 266} {C} A266 266 0 0 0 {C + 266} {C} Z", fill="#A07B4E", opacity="0.13")
    # A sunburst of hairlines, as engine-turned dials have.
    for i in range(96):
        a = 2 * math.pi * i / 96
        s, c = math.sin(a), math.cos(a)
        body += path(
            f"M{f(C + 40 * s)} {f(C - 40 * c)} L{f(C + 176 * s)} {f(C - 176 * c)}",
            stroke="#B59866", stroke_width="1.6", opacity="0.22", stroke_linecap="round",
        )
    for r, w, o in ((186, 2.5, 0.55), (196, 1.5, 0.4), (250, 2.5, 0.5)):
        body += circle(C, C, r, fill="none", stroke="#8C6A44", stroke_width=w, opacity=f(o))
    # Minute ticks.
    for i in range(60):
        if i % 5 == 0:
            continue
        a = 2 * math.pi * i / 60
        s, c = math.sin(a), math.cos(a)
        body += path(
            f"M{f(C + 238 * s)} {f(C - 238 * c)} L{f(C + 226 * s)} {f(C - 226 * c)}",
            stroke=NAVY, stroke_width="3", stroke_linecap="round", opacity="0.75",
        )
    # Hour marks: lozenges at the quarters, rounded bars between.
    for i in range(12):
        a = 2 * math.pi * i / 12
        s, c = math.sin(a), math.cos(a)
        if i % 3 == 0:
            pts = []
            for r, off in ((242, 0), (222, 11), (200, 0), (222, -11)):
                px, py = C + r * s, C - r * c
                pts.append((px + off * c, py + off * s))
            body += path(polygon(pts), fill=NAVY, stroke=NAVY, stroke_width="3",
                         stroke_linejoin="round")
        else:
            body += path(
                f"M{f(C + 240 * s)} {f(C - 240 * c)} L{f(C + 208 * s)} {f(C - 208 * c)}",
                stroke=NAVY, stroke_width="9", stroke_linecap="round",
            )
    # The hairline between the halves, and a small brass pin at each end.
    body += path(f"M{C - 182} {C} L{C + 182} {C}", stroke="#8C6A44", stroke_width="2",
                 opacity="0.55")
    body += circle(C, C, 266, fill="url(#shade)")
    body += path(f"M{C - 266} {C} A266 266 0 0 1 {C + 266} {C} Z", fill="url(#sheen)",
                 opacity="0.6")
    return svg(800, 800, body, defs)


def hand(length, tail, width, ring=None, color=NAVY_DEEP, tip_color=BRASS):
    """A hand pointing up (to twelve) from the centre: a tapering blade with round ends, an
    optional open ring near the tip, and a counterweight on the tail."""
    cx, cy = C, C
    w = width / 2
    tip = cy - length
    blade = (
        f"M{f(cx - w)} {f(cy + tail)} "
        f"Q{f(cx - w)} {f(cy + tail + w)} {f(cx)} {f(cy + tail + w)} "
        f"Q{f(cx + w)} {f(cy + tail + w)} {f(cx + w)} {f(cy + tail)} "
        f"L{f(cx + w * 0.55)} {f(tip + 18)} "
        f"Q{f(cx)} {f(tip - 6)} {f(cx - w * 0.55)} {f(tip + 18)} Z"
    )
    d = blade
    if ring:
        rr, at = ring
        d += " " + ring_d(cx, cy - at, rr + 7) + " " + ring_d(cx, cy - at, rr)
    body = soft_shadow(blade, 7, 6, color="#000000", opacity=0.07, dx=3)
    if ring:
        body += soft_shadow(ring_d(cx, cy - ring[1], ring[0] + 7), 7, 6, color="#000000",
                            opacity=0.05, dx=3)
        body += path(ring_d(cx, cy - ring[1], ring[0] + 7) + " " +
                     ring_d(cx, cy - ring[1], ring[0]), fill=color, fill_rule="evenodd")
    body += path(blade, fill=color)
    body += path(blade, fill="none", stroke="#4A5E74", stroke_width="1.5", opacity="0.8")
    # A brass tip catches the light.
    body += path(
        f"M{f(cx)} {f(tip + 4)} L{f(cx)} {f(tip + 30)}", stroke=tip_color, stroke_width="3",
        stroke_linecap="round", opacity="0.9",
    )
    return body


def emblem_hour():
    return svg(800, 800, hand(158, 36, 26, ring=(19, 104)))


def emblem_minute():
    defs = radial("cap", 38, 32, 72, (0, "#FFF1C9"), (40, BRASS), (100, BRASS_SHADE))
    body = hand(218, 52, 14)
    body += circle(C + 2, C + 4, 23, fill="#000000", opacity="0.25")
    body += circle(C, C, 22, fill="url(#cap)")
    body += circle(C, C, 7, fill=BRASS_SHADE)
    body += circle(C - 1, C - 1.5, 3, fill="#FFF1C9", opacity="0.8")
    return svg(800, 800, body, defs)


def emblem_whole():
    """Everything in one picture, for the boot screen."""
    parts = [emblem_ring(), emblem_dial(), emblem_hour(), emblem_minute()]
    defs, body = "", ""
    for i, p in enumerate(parts):
        d = p.split("<defs>\n", 1)[1].split("</defs>\n", 1)
        # Each part names its gradients alike; keep them apart.
        prefix = f"p{i}"
        part_defs, part_body = d[0], d[1].replace("</svg>\n", "")
        for name in ("gear", "chamfer", "bezel", "rivet", "well", "enamel", "shade", "sheen",
                     "cap"):
            part_defs = part_defs.replace(f'id="{name}"', f'id="{prefix}{name}"')
            part_body = part_body.replace(f"url(#{name})", f"url(#{prefix}{name})")
        if i == 2:
            part_body = f'<g transform="rotate(-60 {C} {C})">\n{part_body}</g>\n'
        if i == 3:
            # The minute hand turns; its cap does not care.
            part_body = f'<g transform="rotate(60 {C} {C})">\n{part_body}</g>\n'
        defs += part_defs
        body += part_body
    return svg(800, 800, body, defs)


# --- Around the clock -------------------------------------------------------------------------


def spoked_gear(teeth, root, tip, hub, spokes, rim, face, edge, side, phase=0.0):
    """A background gear centred in its own square: teeth, a rim, spokes and a hub, with windows
    cut between the spokes so the backdrop shows through."""
    size = int(math.ceil(tip * 2 + 24))
    cx = cy = size / 2
    outer = gear_d(cx, cy, teeth, root, tip, width=0.42, soft=0.2, phase=phase)
    holes = ""
    inner = root - rim
    inner_r = hub + 20
    spoke = hub * 0.55  # half the width of a spoke, the same from hub to rim
    for i in range(spokes):
        a0 = 2 * math.pi * i / spokes + phase
        a1 = 2 * math.pi * (i + 1) / spokes + phase
        pts = []
        steps = 16
        for r, forward in ((inner, True), (inner_r, False)):
            gap = math.asin(min(0.95, spoke / r))
            ks = range(steps + 1) if forward else range(steps, -1, -1)
            for k in ks:
                a = a0 + gap + (a1 - a0 - 2 * gap) * k / steps
                pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
        holes += " " + rounded_polygon(pts, 14)
    d = outer + holes + " " + ring_d(cx, cy, hub * 0.45)
    body = path(d, fill=side, fill_rule="evenodd", transform="translate(0 5)")
    body += path(d, fill=face, fill_rule="evenodd", stroke=edge, stroke_width="3",
                 stroke_linejoin="round")
    body += circle(cx, cy, hub, fill="none", stroke=edge, stroke_width="3")
    body += circle(cx, cy, root - rim * 0.5, fill="none", stroke=edge, stroke_width="2",
                   opacity="0.6")
    return svg(size, size, body)


def rounded_polygon(pts, r):
    """A closed path through the points with every corner rounded by about r."""
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = _toward(p1, p0, r)
        b = _toward(p1, p2, r)
        out.append((a, p1, b))
    d = f"M{f(out[0][0][0])} {f(out[0][0][1])}"
    for a, p, b in out:
        d += f" L{f(a[0])} {f(a[1])} Q{f(p[0])} {f(p[1])} {f(b[0])} {f(b[1])}"
    return d + " Z"


def _toward(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    t = min(r, length / 2) / length if length else 0
    return (p[0] + dx * t, p[1] + dy * t)


def gear_large():
    return spoked_gear(36, 300, 334, 54, 6, 46, "#283A4D", "#34495F", "#1A2634")


def gear_small():
    return spoked_gear(18, 150, 184, 34, 5, 34, "#283A4D", "#34495F", "#1A2634", phase=0.1)


def background():
    """The backdrop: deep navy lit from behind the clock, a faint dial engraved around it, a warm
    haze and a vignette. 1440 x 2520 covers every screen from 3:4 to 9:21 around the 1080 x 1920
    design, whose centre is the picture's centre."""
    w, h = 1440, 2520
    cx, cy = w / 2, h / 2 - 300  # behind the clock
    defs = (
        radial("ground", 50, 38, 62, (0, "#3A5069"), (38, "#2A3B4F"), (75, "#1E2B3A"),
               (100, "#151E29"))
        + radial("warm", 50, 50, 50, (0, "#F0A850", 0.30), (40, "#E09A4C", 0.20),
                 (62, "#C9823F", 0.07), (100, "#C9823F", 0))
        + radial("vignette", 50, 50, 72, (55, "#000000", 0), (100, "#05080C", 0.55))
        + radial("mote", 50, 50, 50, (0, "#F8E2B0", 0.9), (100, "#F8E2B0", 0))
    )
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#ground)"/>\n'
    # The engraved dial: rings and ticks around the clock, too faint to compete with it.
    for r, sw, o in ((470, 3, 0.30), (492, 1.5, 0.22), (640, 2, 0.16), (900, 2, 0.10)):
        body += circle(cx, cy, r, fill="none", stroke=NAVY_LIGHT, stroke_width=sw, opacity=f(o))
    for i in range(120):
        a = 2 * math.pi * i / 120
        s, c = math.sin(a), math.cos(a)
        r0, r1, sw = (520, 556, 4) if i % 10 == 0 else (526, 544, 2)
        body += path(
            f"M{f(cx + r0 * s)} {f(cy - r0 * c)} L{f(cx + r1 * s)} {f(cy - r1 * c)}",
            stroke=NAVY_LIGHT, stroke_width=sw, stroke_linecap="round", opacity="0.28",
        )
    # Warm haze, as if a lamp stood behind the clock.
    body += f'<ellipse cx="{f(cx)}" cy="{f(cy + 30)}" rx="640" ry="660" fill="url(#warm)"/>\n'
    # Dust in the light: a few soft motes, fixed by the seed.
    rnd = random.Random(1803)
    for _ in range(24):
        a = rnd.uniform(0, 2 * math.pi)
        d = 380 + rnd.random() ** 1.4 * 420
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 1.15
        r = rnd.uniform(2, 5)
        body += circle(x, y, r * 2.4, fill="url(#mote)", opacity=f(rnd.uniform(0.08, 0.25)))
    body += f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#vignette)"/>\n'
    return svg(w, h, body, defs)


def glint():
    """A soft four-pointed sparkle for light running over brass."""
    defs = radial("core", 50, 50, 50, (0, "#FFFFFF", 1), (25, "#FFF4D6", 0.75),
                  (100, "#F4D595", 0))
    c = 64
    body = circle(c, c, 40, fill="url(#core)")
    for angle, length, width in ((0, 62, 5.5), (90, 62, 5.5), (45, 30, 3.5), (135, 30, 3.5)):
        d = (f"M{c} {c - length} Q{c + width} {c} {c} {c + length} Q{c - width} {c} {c} "
             f"{c - length} Z")
        body += path(d, fill="#FFF8E6", opacity="0.9", transform=f"rotate({angle} {c} {c})")
    body += circle(c, c, 7, fill="#FFFFFF")
    return svg(128, 128, body, defs)


def rule():
    """The line under the wordmark: brass fading out both ways from a small lozenge."""
    w, h = 760, 40
    cy = h / 2
    defs = linear("line", 0, 0, 100, 0, (0, BRASS, 0), (38, BRASS, 0.9), (62, BRASS, 0.9),
                  (100, BRASS, 0))
    body = f'<rect x="0" y="{f(cy - 1.5)}" width="{w}" height="3" rx="1.5" fill="url(#line)"/>\n'
    x = w / 2
    body += path(polygon([(x, cy - 13), (x + 13, cy), (x, cy + 13), (x - 13, cy)]),
                 fill=BRASS_SIDE, transform="translate(0 2)")
    body += path(polygon([(x, cy - 12), (x + 12, cy), (x, cy + 12), (x - 12, cy)]), fill=BRASS)
    body += path(polygon([(x, cy - 12), (x + 12, cy), (x, cy)]), fill=BRASS_LIGHT)
    for dx in (-40, 40):
        body += circle(x + dx, cy, 4, fill=BRASS)
    return svg(w, h, body, defs)


# --- Tock ---------------------------------------------------------------------------------------

# Tock stands in a 300 x 320 frame, feet on its bottom edge, facing the player. The eyes' centres
# and the line their lids fall from are shared with the lids' own picture.
TOCK_EYES = ((111, 122), (189, 122))
TOCK_EYE_R = 30
TOCK_LID_TOP = TOCK_EYES[0][1] - TOCK_EYE_R - 4


def tock_silhouette():
    """Head and body as one rounded shape, with the ear tufts."""
    return (
        "M150 38 C196 38 238 56 246 104 C252 140 240 162 236 176 "
        "C252 214 250 262 222 290 C202 310 176 314 150 314 "
        "C124 314 98 310 78 290 C50 262 48 214 64 176 "
        "C60 162 48 140 54 104 C62 56 104 38 150 38 Z"
        " M70 86 C64 62 62 38 70 20 C86 34 104 50 114 62 Z"
        " M186 62 C196 50 214 34 230 20 C238 38 236 62 230 86 Z"
    )


def tock():
    defs = (
        linear("tockBody", 10, 0, 90, 100, (0, "#F8DFA4"), (35, "#E3B066"), (70, "#C18C45"),
               (100, "#8E6130"))
        + linear("tockWing", 0, 0, 0, 100, (0, "#C99550"), (100, "#8A5C2A"))
        + radial("tockDisc", 50, 42, 60, (0, "#FBEBC4"), (70, "#EFCB86"), (100, "#D9A85E"))
        + radial("tockEye", 40, 35, 70, (0, "#3E5A72"), (55, NAVY_DEEP), (100, "#0E151D"))
        + radial("tockBelly", 50, 30, 70, (0, "#F6DC9E"), (100, "#D9A459"))
        + radial("tockRivet", 38, 32, 70, (0, "#FFF1C9"), (45, BRASS), (100, BRASS_SHADE))
    )
    sil = tock_silhouette()
    body = ""
    # The shadow it casts on the gear it stands on.
    body += f'<ellipse cx="150" cy="314" rx="92" ry="9" fill="#000000" opacity="0.28"/>\n'
    body += path(sil, fill=BRASS_SHADE, stroke=BRASS_SHADE, stroke_width="9",
                 stroke_linejoin="round")
    body += path(sil, fill="url(#tockBody)")
    # Belly, with rows of scalloped feathers.
    body += f'<ellipse cx="150" cy="238" rx="62" ry="66" fill="url(#tockBelly)"/>\n'
    for row, y in enumerate((200, 224, 248, 272)):
        n = 4 if row % 2 == 0 else 3
        span = 84 - abs(row - 1.5) * 8
        for k in range(n):
            x = 150 - span / 2 + span * (k + 0.5) / n
            body += path(f"M{f(x - 9)} {y} Q{f(x)} {y + 10} {f(x + 9)} {y}", fill="none",
                         stroke="#B98642", stroke_width="3", stroke_linecap="round",
                         opacity="0.75")
    # Wings folded at the sides, each with three feathers' edges.
    for side in (-1, 1):
        x0 = 150 + side * 86
        wing = (f"M{f(x0)} 166 C{f(x0 + side * 20)} 200 {f(x0 + side * 16)} 262 "
                f"{f(x0 - side * 22)} 300 C{f(x0 - side * 34)} 262 {f(x0 - side * 34)} 206 "
                f"{f(x0)} 166 Z")
        body += path(wing, fill="url(#tockWing)", stroke=BRASS_SHADE, stroke_width="3",
                     stroke_linejoin="round")
        for k, y in enumerate((214, 240, 266)):
            body += path(
                f"M{f(x0 - side * (26 - k * 2))} {y} Q{f(x0 - side * 6)} {y + 6} "
                f"{f(x0 + side * 6)} {y - 10}", fill="none", stroke="#F2CD86",
                stroke_width="2.5", stroke_linecap="round", opacity="0.6")
    # The facial disc, two lighter rounds meeting over the beak.
    for cx, cy in TOCK_EYES:
        body += circle(cx, cy, 50, fill="url(#tockDisc)")
    body += path("M150 96 C140 112 140 150 150 168 C160 150 160 112 150 96 Z", fill="#E7BD76",
                 opacity="0.7")
    # Eyes: lenses in brass bezels, with a catch light.
    for cx, cy in TOCK_EYES:
        body += circle(cx, cy + 2, TOCK_EYE_R + 3, fill=BRASS_SHADE, opacity="0.5")
        body += circle(cx, cy, TOCK_EYE_R + 2, fill=BRASS_SIDE)
        body += circle(cx, cy, TOCK_EYE_R - 3, fill="#FBF1DA")
        body += circle(cx + (3 if cx < 150 else -3), cy + 2, 17, fill="url(#tockEye)")
        body += circle(cx - 6 + (3 if cx < 150 else -3), cy - 5, 5.5, fill="#FFFFFF",
                       opacity="0.95")
        body += circle(cx + 6, cy + 8, 2.2, fill="#FFFFFF", opacity="0.6")
    # Beak.
    body += path("M150 142 C158 146 160 156 150 176 C140 156 142 146 150 142 Z", fill="#8A5C2A",
                 stroke=BRASS_SHADE, stroke_width="2", stroke_linejoin="round")
    body += path("M150 146 C154 149 155 154 151 162", fill="none", stroke="#D9A85E",
                 stroke_width="2", stroke_linecap="round")
    # Rivets where the tufts join the head, since Tock was made, not hatched.
    for x in (92, 208):
        body += circle(x, 76, 6, fill="url(#tockRivet)")
    # Feet gripping the gear.
    for fx in (124, 176):
        for dx in (-10, 0, 10):
            body += f'<ellipse cx="{fx + dx}" cy="306" rx="6" ry="9" fill="#9A6A32" ' \
                    f'stroke="{BRASS_SHADE}" stroke-width="2"/>\n'
    return svg(300, 320, body, defs)


def tock_lids():
    """Tock's eyelids, closed: the scene drops them from TOCK_LID_TOP to blink."""
    defs = linear("lid", 0, 0, 0, 100, (0, "#F2CF8C"), (100, "#B98642"))
    body = ""
    for cx, cy in TOCK_EYES:
        r = TOCK_EYE_R + 3
        body += path(f"M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy} "
                     f"A{r} {r * 1.0} 0 0 1 {cx - r} {cy} Z", fill="url(#lid)",
                     stroke=BRASS_SHADE, stroke_width="3")
        body += path(f"M{cx - r + 6} {cy + 6} Q{cx} {cy + 16} {cx + r - 6} {cy + 6}", fill="none",
                     stroke=BRASS_SHADE, stroke_width="3", stroke_linecap="round")
    return svg(300, 320, body, defs)


PICTURES = {
    "title_background.svg": background,
    "title_emblem.svg": emblem_whole,
    "title_emblem_ring.svg": emblem_ring,
    "title_emblem_dial.svg": emblem_dial,
    "title_emblem_hour.svg": emblem_hour,
    "title_emblem_minute.svg": emblem_minute,
    "title_gear_large.svg": gear_large,
    "title_gear_small.svg": gear_small,
    "title_glint.svg": glint,
    "title_rule.svg": rule,
    "title_tock.svg": tock,
    "title_tock_lids.svg": tock_lids,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
            out.write(draw())
        print(os.path.join("resources/Image/Title", name))


if __name__ == "__main__":
    main()
