#!/usr/bin/env python3
"""Draws the interface's pictures as PNG files under content/Resources/UI/Icons/ and writes
their texture and sprite assets (UI/Textures/, UI/Sprites/). Shapes are signed distance
fields, so every edge is antialiased at any size. Icons meant to be tinted are white on
transparent; the dots, keys and the bolt carry their own colours. Standard library only.
Run from the repository root; the output is committed."""
import json
import math
import os
import struct
import zlib

ICONS = "content/Resources/UI/Icons"
TEXTURES = "content/Resources/UI/Textures"
SPRITES = "content/Resources/UI/Sprites"

WHITE = (255, 255, 255)
GREEN = (62, 155, 79)
ORANGE = (240, 138, 36)
GOLD = (242, 193, 78)
GOLD_DARK = (176, 122, 30)
SLATE = (58, 66, 80)


# --- PNG -------------------------------------------------------------------------------------

def write_png(path, w, h, rows):
    """rows: h lists of w (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- distance fields (pixel units, y down) ----------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, half):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half


def rbox(cx, cy, hw, hh, r):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def polygon(pts):
    def d(x, y):
        best = 1e9
        inside = False
        n = len(pts)
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def arc(cx, cy, r, half, start, end):
    """A ring from angle `start` to `end` (degrees, counter-clockwise on the screen), round ends."""
    def d(x, y):
        ang = math.degrees(math.atan2(-(y - cy), x - cx)) % 360
        s, e = start % 360, (end - start) % 360
        if (ang - s) % 360 <= e:
            return abs(math.hypot(x - cx, y - cy) - r) - half
        ends = []
        for a in (start, end):
            ex, ey = cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))
            ends.append(math.hypot(x - ex, y - ey) - half)
        return min(ends)
    return d


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


# --- painting ---------------------------------------------------------------------------------

def paint(size, layers):
    """layers: (field, colour, alpha) from the bottom up; colour may be a function of (x, y)."""
    w, h = size
    rows = []
    for j in range(h):
        row = []
        for i in range(w):
            x, y = i + 0.5, j + 0.5
            r = g = b = 0.0
            a = 0.0
            for field, colour, alpha in layers:
                cov = max(0.0, min(1.0, 0.5 - field(x, y))) * alpha
                if cov <= 0:
                    continue
                c = colour(x, y) if callable(colour) else colour
                na = cov + a * (1 - cov)
                r = (c[0] * cov + r * a * (1 - cov)) / na
                g = (c[1] * cov + g * a * (1 - cov)) / na
                b = (c[2] * cov + b * a * (1 - cov)) / na
                a = na
            if a <= 0:
                # Transparent pixels keep the nearest colour family (white), so filtering at
                # the edges never darkens a tinted icon.
                row.append((255, 255, 255, 0))
            else:
                row.append((round(r), round(g), round(b), round(a * 255)))
        rows.append(row)
    return rows


def shade(c, f):
    return tuple(max(0, min(255, round(v * f))) for v in c)


# --- the pictures (128 x 128 unless said) -----------------------------------------------------

S = 128
C = S / 2


def hexagon(cx, cy, r, rot=0):
    return [(cx + r * math.cos(math.radians(rot + 60 * k)), cy + r * math.sin(math.radians(rot + 60 * k))) for k in range(6)]


def bolt():
    head = polygon(hexagon(C, C, 54, 30))
    face = polygon(hexagon(C, C, 44, 30))
    hole = circle(C, C, 18)
    light = lambda x, y: shade(GOLD, 1.12 - 0.3 * (y / S))
    return paint((S, S), [
        (minus(head, hole), GOLD_DARK, 1),
        (minus(face, circle(C, C, 24)), light, 1),
        (ring(C, C, 21, 3), GOLD_DARK, 1),
        (capsule(C - 26, C - 24, C - 10, C - 32, 3.5), WHITE, 0.55),
    ])


def key(filled):
    bow = ring(36, C, 22, 10)
    shaft = rbox(80, C, 40, 8, 3)
    teeth = union(rbox(104, C + 16, 6, 12, 2), rbox(86, C + 14, 5, 9, 2))
    shape = union(bow, shaft, teeth)
    if filled:
        return paint((S, S), [
            (shape, GOLD_DARK, 1),
            (union(ring(36, C, 22, 6.5), rbox(80, C, 38, 4.5, 2)), lambda x, y: shade(GOLD, 1.1 - 0.25 * y / S), 1),
        ])
    return paint((S, S), [(shape, SLATE, 0.9), (union(ring(36, C, 22, 6), rbox(80, C, 38, 4, 2)), (96, 106, 122), 1)])


def speaker():
    body = rbox(30, C, 12, 16, 3)
    cone = polygon([(36, C - 16), (62, C - 36), (62, C + 36), (36, C + 16)])
    return union(body, rbox(50, C, 12, 16, 0), polygon([(38, C - 16), (62, C - 38), (66, C - 34), (66, C + 34), (62, C + 38), (38, C + 16)]), cone)


def slash():
    return capsule(24, 24, 104, 104, 7)


def with_slash(shape):
    # A gap around the slash keeps the strike readable over the shape.
    return union(minus(shape, capsule(24, 24, 104, 104, 14)), slash())


def sound(on):
    if on:
        waves = union(arc(66, C, 22, 5, -45, 45), arc(66, C, 40, 5, -45, 45))
        return paint((S, S), [(union(speaker(), waves), WHITE, 1)])
    cross = union(capsule(80, 46, 108, 82, 6), capsule(80, 82, 108, 46, 6))
    return paint((S, S), [(union(speaker(), cross), WHITE, 1)])


def note():
    heads = union(circle(40, 94, 15), circle(92, 82, 15))
    stems = union(rbox(52, 58, 5, 38, 1), rbox(104, 46, 5, 38, 1))
    beam = polygon([(47, 20), (109, 8), (109, 28), (47, 40)])
    return union(heads, stems, beam)


def music(on):
    return paint((S, S), [(note() if on else with_slash(note()), WHITE, 1)])


def phone():
    return minus(rbox(C, C, 22, 38, 8), rbox(C, C - 2, 14, 26, 3))


def haptics(on):
    waves = union(arc(C, C, 38, 4.5, -30, 30), arc(C, C, 38, 4.5, 150, 210),
                  arc(C, C, 52, 4.5, -25, 25), arc(C, C, 52, 4.5, 155, 205))
    shape = phone()
    return paint((S, S), [(union(shape, waves) if on else with_slash(union(shape, waves)), WHITE, 1)])


def pause():
    return paint((S, S), [(union(rbox(44, C, 13, 40, 6), rbox(84, C, 13, 40, 6)), WHITE, 1)])


def restart():
    r, end = 38, 70
    loop = arc(C, C, r, 9, 130, 360 + end)
    # The arrow head sits on the loop's end and points on round the circle, into the gap.
    t = math.radians(end)
    ex, ey = C + r * math.cos(t), C - r * math.sin(t)
    tx, ty = -math.sin(t), -math.cos(t)        # along the loop, toward the gap
    nx, ny = math.cos(t), -math.sin(t)         # outward
    tip = polygon([(ex + tx * 24, ey + ty * 24), (ex + nx * 22 - tx * 4, ey + ny * 22 - ty * 4),
                   (ex - nx * 22 - tx * 4, ey - ny * 22 - ty * 4)])
    return paint((S, S), [(union(loop, tip), WHITE, 1)])


def market():
    bag = rbox(C, 78, 42, 36, 10)
    handle = arc(C, 44, 22, 6, 0, 180)
    shape = union(minus(bag, union(circle(C - 20, 58, 5), circle(C + 20, 58, 5))), handle)
    return paint((S, S), [(shape, WHITE, 1)])


def dot(colour, size=64):
    c = size / 2
    return paint((size, size), [
        (circle(c, c, c - 2), shade(colour, 0.72), 1),
        (circle(c, c, c - 7), lambda x, y: shade(colour, 1.08 - 0.2 * y / size), 1),
        (capsule(c - 12, c - 14, c - 2, c - 18, 3), WHITE, 0.45),
    ])


def boss_dot(size=80, colour=ORANGE, mark=WHITE):
    c = size / 2
    crown = polygon([(c - 20, c + 14), (c - 22, c - 12), (c - 10, c - 2), (c, c - 18), (c + 10, c - 2), (c + 22, c - 12),
                     (c + 20, c + 14)])
    return paint((size, size), [
        (circle(c, c, c - 2), shade(colour, 0.7), 1),
        (circle(c, c, c - 8), lambda x, y: shade(colour, 1.08 - 0.2 * y / size), 1),
        (crown, mark, 1),
    ])


def world(colour, size=96):
    c = size / 2
    return paint((size, size), [
        (circle(c, c, c - 2), shade(colour, 0.7), 1),
        (circle(c, c, c - 7), colour, 1),
        (minus(circle(c + 10, c + 8, 16), circle(c + 16, c + 2, 14)), shade(colour, 0.82), 1),
        (circle(c - 16, c + 14, 9), shade(colour, 0.86), 1),
        (arc(c, c, c - 16, 3.5, 110, 160), WHITE, 0.6),
    ])


# Nine-slice frames: a white face (tinted by the image) over a soft shadow (black stays black
# under any tint). The button has a darker lip below its face, so it reads as raised.
def panel(size=96, radius=30):
    c = size / 2
    return paint((size, size), [
        (rbox(c, c + 3, c - 2, c - 3, radius + 1), (0, 0, 0), 0.22),
        (rbox(c, c, c - 4, c - 4, radius), WHITE, 1),
    ])


def button(size=96, radius=26):
    c = size / 2
    return paint((size, size), [
        (rbox(c, c + 2, c - 2, c - 2, radius + 2), (0, 0, 0), 0.25),
        (rbox(c, c, c - 4, c - 4, radius), (178, 178, 178), 1),
        (rbox(c, c - 4, c - 4, c - 8, radius), WHITE, 1),
    ])


PICTURES = {
    "Bolt": (bolt, None), "KeyFilled": (lambda: key(True), None), "KeyBack": (lambda: key(False), None),
    "SoundOn": (lambda: sound(True), None), "SoundOff": (lambda: sound(False), None),
    "MusicOn": (lambda: music(True), None), "MusicOff": (lambda: music(False), None),
    "HapticsOn": (lambda: haptics(True), None), "HapticsOff": (lambda: haptics(False), None),
    "Pause": (pause, None), "Restart": (restart, None), "Market": (market, None),
    "DotGreen": (lambda: dot(GREEN), None), "DotOrange": (lambda: dot(ORANGE), None),
    "DotWhite": (lambda: dot((236, 240, 246)), None), "BossOrange": (boss_dot, None),
    "BossIdle": (lambda: boss_dot(colour=(236, 240, 246), mark=(120, 130, 146)), None),
    "Panel": (panel, 40), "Button": (button, 36),
}
WORLDS = [(107, 179, 232), (124, 203, 122), (232, 178, 90), (199, 125, 216), (232, 107, 107), (90, 209, 196), (169, 180, 198),
          (242, 209, 107)]
for _i, _c in enumerate(WORLDS):
    PICTURES["World%d" % _i] = ((lambda c=_c: world(c)), None)


# --- the turret choice and the offers ---------------------------------------------------------

BLUE = (47, 126, 216)
SKY = (206, 226, 248)
CARD = (236, 240, 246)


def turret(kind):
    """A turret seen from the side: a base, a round head and its barrel(s)."""
    base = union(rbox(C, 104, 40, 12, 6), rbox(C, 88, 16, 10, 3))
    head = circle(C - 6, 62, 24)
    if kind == "Gun":
        barrel = rbox(C + 30, 58, 30, 7, 3)
    elif kind == "Double":
        barrel = union(rbox(C + 30, 50, 30, 6, 3), rbox(C + 30, 68, 30, 6, 3))
    elif kind == "Bomb":
        barrel = rbox(C + 22, 56, 22, 14, 6)
    else:  # laser: a thin emitter with rings
        barrel = union(rbox(C + 28, 60, 30, 4, 2), ring(C + 50, 60, 9, 2.5), ring(C + 36, 60, 7, 2.5))
    return paint((S, S), [(union(base, head, barrel), WHITE, 1)])


def video_mark():
    frame = minus(rbox(C, C, 44, 32, 10), rbox(C, C, 36, 24, 6))
    tri = polygon([(C - 12, C - 16), (C - 12, C + 16), (C + 16, C)])
    return paint((S, S), [(union(frame, tri), WHITE, 1)])


def check():
    return paint((S, S), [(union(capsule(30, 66, 54, 90, 9), capsule(54, 90, 100, 40, 9)), WHITE, 1)])


def face_button(colour, mark, w=256, h=112, radius=30):
    """A raised button face in its own colour with a white mark at its centre."""
    cx, cy = w / 2, h / 2
    layers = [
        (rbox(cx, cy + 2, cx - 2, cy - 2, radius + 2), (0, 0, 0), 0.25),
        (rbox(cx, cy, cx - 4, cy - 4, radius), shade(colour, 0.7), 1),
        (rbox(cx, cy - 4, cx - 4, cy - 8, radius), colour, 1),
    ]
    if mark == "check":
        layers.append((union(capsule(cx - 26, cy - 2, cx - 8, cy + 16, 7), capsule(cx - 8, cy + 16, cx + 26, cy - 20, 7)), WHITE, 1))
    else:
        layers.append((minus(rbox(cx, cy - 4, 34, 24, 8), rbox(cx, cy - 4, 28, 18, 5)), WHITE, 1))
        layers.append((polygon([(cx - 9, cy - 16), (cx - 9, cy + 8), (cx + 12, cy - 4)]), WHITE, 1))
    return paint((w, h), layers)


def card(colour, size=96, radius=30):
    c = size / 2
    return paint((size, size), [
        (rbox(c, c + 3, c - 2, c - 3, radius + 1), (0, 0, 0), 0.22),
        (rbox(c, c, c - 4, c - 4, radius), shade(colour, 0.8), 1),
        (rbox(c, c - 2, c - 7, c - 7, radius - 3), colour, 1),
    ])


def drone():
    body = rbox(C, 70, 30, 16, 10)
    arms = union(capsule(26, 50, 102, 50, 4), rbox(C, 58, 4, 8, 2))
    rotors = union(rbox(26, 44, 20, 4, 2), rbox(102, 44, 20, 4, 2))
    eye = circle(C, 70, 7)
    return paint((S, S), [(minus(union(body, arms, rotors), eye), WHITE, 1)])


def finger():
    """A fingertip pressing, with two rings for the tap."""
    tip = union(capsule(C, 62, C, 112, 16), rbox(C, 112, 22, 14, 8))
    rings = union(arc(C, 62, 32, 3.5, 20, 160), arc(C, 62, 46, 3.5, 35, 145))
    return paint((S, S), [(union(tip, rings), WHITE, 1)])


for _kind in ("Gun", "Laser", "Bomb", "Double"):
    PICTURES["Turret" + _kind] = ((lambda k=_kind: turret(k)), None)
PICTURES.update({
    "Video": (video_mark, None), "Check": (check, None), "Drone": (drone, None), "Finger": (finger, None),
    "TurretUse": (lambda: face_button(GREEN, "check"), None),
    "TurretUnlock": (lambda: face_button(ORANGE, "video"), None),
    "CardNormal": (lambda: card(CARD), 40), "CardAd": (lambda: card(SKY), 40), "CardBright": (lambda: card(WHITE), 40),
})

# --- the ten hands (market cards, fill-hand panel, equip pictures) ------------------------------
# A hand's look has one source: its model (Resources/Hands/Hand<k>.json), which the arm wears in
# play and the machine and the unlock showcase show. Each picture draws that model's shape from
# the front in the colours of its materials: the main mesh's (child 0) for the body, the named
# detail's for the accent. Grey (locked) and gold (golden) paint both in one colour.
HAND_ACCENT = ["Thumb", "Cuff", "Bolt1", "Lens", "Tips", "SpikeA", "Bit", "Bomb", "EyeL", "Shank"]
LOCKED = (150, 156, 168)


def material_colour(resource):
    with open("content/Resources/%s.json" % resource) as f:
        c = json.load(f)["fields"]["color"].lstrip("#")
    return tuple(int(c[k:k + 2], 16) for k in (0, 2, 4))


def hand_colours(kind):
    """(body, accent) of hand model `kind`, read from its materials."""
    with open("content/Resources/Hands/Hand%d.json" % kind) as f:
        model = json.load(f)

    def colour_of(part):
        for comp in part.get("components", []):
            for m in comp.get("fields", {}).get("materials", []):
                return material_colour(m["resource"])
        raise ValueError("hand %d: part %s has no material" % (kind, part.get("name")))

    parts = model["children"]
    accent = [p for p in parts if p["name"] == HAND_ACCENT[kind]]
    assert accent, (kind, HAND_ACCENT[kind])
    return colour_of(parts[0]), colour_of(accent[0])


def fist():
    return union(rbox(C, 56, 34, 28, 14), *[circle(C - 24 + 16 * k, 30, 9) for k in range(4)])


def hand_parts(kind):
    """(body, accent) shapes of hand `kind` from the front."""
    if kind == 0:  # the bare fist, its thumb across the front
        return fist(), capsule(C - 22, 62, C + 8, 58, 8)
    if kind == 1:  # a boxing glove over a white cuff
        return union(rbox(C + 4, 50, 32, 34, 22), circle(C - 30, 62, 15)), rbox(C, 92, 28, 8, 4)
    if kind == 2:  # a blue fist throwing a yellow bolt
        return fist(), polygon([(C + 10, 6), (C - 18, 46), (C + 2, 46), (C - 8, 78), (C + 26, 34), (C + 6, 34)])
    if kind == 3:  # a grey emitter with its lens
        return union(rbox(C, 70, 26, 22, 8), rbox(C, 34, 14, 26, 5)), circle(C, 16, 11)
    if kind == 4:  # a red magnet with pale tips
        return union(arc(C, 58, 28, 11, 180, 360), rbox(C - 28, 44, 11, 14, 2), rbox(C + 28, 44, 11, 14, 2)), \
            union(rbox(C - 28, 24, 11, 7, 2), rbox(C + 28, 24, 11, 7, 2))
    if kind == 5:  # a dark mace ball with pale spikes
        spikes = [polygon([(C + 26 * math.cos(a), 52 + 26 * math.sin(a)), (C + 46 * math.cos(a + 0.22), 52 + 46 * math.sin(a + 0.22)),
                           (C + 26 * math.cos(a + 0.44), 52 + 26 * math.sin(a + 0.44))])
                  for a in [k * math.pi / 4 for k in range(8)]]
        return circle(C, 52, 30), union(*spikes)
    if kind == 6:  # a steel housing and its orange bit
        return rbox(C, 76, 30, 18, 6), polygon([(C - 24, 60), (C + 24, 60), (C, 4)])
    if kind == 7:  # a bare fist holding a black bomb
        return union(rbox(C, 76, 34, 22, 12), *[circle(C - 24 + 16 * k, 56, 9) for k in range(4)]), \
            union(circle(C, 34, 26), rbox(C + 16, 8, 6, 6, 2))
    if kind == 8:  # a green dragon's head with its eyes
        head = union(rbox(C, 60, 34, 30, 14), polygon([(C - 30, 38), (C - 20, 8), (C - 8, 36)]), polygon([(C + 30, 38), (C + 20, 8), (C + 8, 36)]))
        return head, union(circle(C - 14, 50, 7), circle(C + 14, 50, 7))
    # a grey fist with a silver hook
    return rbox(C, 82, 30, 16, 10), union(capsule(C, 70, C, 30, 7), arc(C - 16, 30, 16, 7, 0, 180))


def hand(kind, colours=None):
    """The picture of hand `kind`: its model's colours, or `colours` (body, accent) for the locked
    and golden ones; the cuff is the end of the arm's sleeve it sits on in play."""
    body_colour, accent_colour = colours or hand_colours(kind)
    sleeve = shade(body_colour, 0.8) if colours else material_colour("Hands/Materials/Sleeve")
    body, accent = hand_parts(kind)
    cuff = rbox(C, 108, 26, 14, 6)
    return paint((S, S), [
        (union(body, accent, cuff), shade(body_colour, 0.62), 1),
        (body, lambda x, y: shade(body_colour, 1.08 - 0.16 * y / S), 0.96),
        (cuff, sleeve, 1),
        (accent, accent_colour, 1),
        (capsule(C - 20, 100, C + 20, 100, 3), WHITE, 0.35),
    ])


def star(colour):
    pts = []
    for k in range(10):
        r = 56 if k % 2 == 0 else 24
        a = math.radians(-90 + 36 * k)
        pts.append((C + r * math.cos(a), C + 4 + r * math.sin(a)))
    return paint((S, S), [(polygon(pts), shade(colour, 0.7), 1), (polygon([(C + (x - C) * 0.8, C + 4 + (y - C - 4) * 0.8) for x, y in pts]),
                                                                   colour, 1)])


def needle():
    return paint((32, 128), [(polygon([(16, 2), (28, 120), (4, 120)]), WHITE, 1), (circle(16, 118, 9), WHITE, 1)])


def play():
    return paint((S, S), [(polygon([(40, 24), (104, C), (40, 104)]), WHITE, 1)])


def wheel():
    size = 256
    c = size / 2
    cols = [(232, 96, 96), (86, 150, 226), (240, 196, 64), (92, 182, 120), (168, 108, 220), (86, 150, 226), (240, 150, 60),
            (92, 182, 120)]
    def seg(k):
        # segment k sits at the top when the wheel is turned by -45 k degrees
        def f(x, y):
            a = (math.degrees(math.atan2(x - c, -(y - c))) + 22.5) % 360
            inside = (a // 45) == k
            d = math.hypot(x - c, y - c) - (c - 6)
            return d if inside else max(d, 1.0)
        return f
    layers = [(circle(c, c, c - 2), (40, 46, 58), 1)]
    layers += [(seg(k), cols[k], 1) for k in range(8)]
    layers += [(circle(c, c, 22), (40, 46, 58), 1)]
    return paint((size, size), layers)


for _k in range(10):
    PICTURES["Hand%d" % _k] = ((lambda k=_k: hand(k)), None)
    PICTURES["Hand%dGray" % _k] = ((lambda k=_k: hand(k, (LOCKED, shade(LOCKED, 1.15)))), None)
    PICTURES["Hand%dGolden" % _k] = ((lambda k=_k: hand(k, (GOLD, shade(GOLD, 0.8)))), None)
PICTURES["StarGold"] = (lambda: star(GOLD), None)
PICTURES["StarGray"] = (lambda: star((190, 196, 206)), None)
PICTURES["Needle"] = (needle, None)
PICTURES["Play"] = (play, None)
PICTURES["Wheel"] = (wheel, None)


def main():
    for d in (ICONS, TEXTURES, SPRITES):
        os.makedirs(d, exist_ok=True)
    for name, (draw, border) in PICTURES.items():
        rows = draw()
        h, w = len(rows), len(rows[0])
        write_png(os.path.join(ICONS, name + ".png"), w, h, rows)
        with open(os.path.join(TEXTURES, name + ".json"), "w") as f:
            json.dump({"asset": "Texture", "fields": {"name": name, "file": "UI/Icons/%s.png" % name}}, f, indent=2)
            f.write("\n")
        fields = {"name": name, "texture": {"resource": "UI/Textures/" + name}, "rectSize": [w, h]}
        if border:
            fields["border"] = {"left": border, "bottom": border, "right": border, "top": border}
        with open(os.path.join(SPRITES, name + ".json"), "w") as f:
            json.dump({"asset": "Sprite", "fields": fields}, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
