#!/usr/bin/env python3
"""Draws the kill texts that pop over the road when a robot dies ("NICE!", "GREAT!", ...) and
puts them in the level scene. Letters are strokes of a small block font on a 4 x 6 grid, drawn
as distance fields with the shape helpers of make_icons.py: a coloured fill inside a dark
outline, sheared a little forward. Writes the pictures (Hands/KillTexts/), their textures and
unlit materials, the shared pop animation (Animations/KillText) and the seven texts under the
scene's "HitTexts" holder, in the order the combo counts them. Run from the repository root;
the output is committed."""
import json
import os
import sys

sys.path.insert(0, "scripts")
from make_icons import capsule, paint, write_png  # noqa: E402

OUT = "content/Resources/Hands/KillTexts"
MATERIALS = "content/Resources/Hands/Materials"
ANIMATION = "content/Resources/Animations/KillText.json"
SCENE = "content/scenes/Level.json"
INK = (30, 37, 48)

# The holder's children in combo order: 0-3 follow the first kill of a level, 4-6 open it.
WORDS = [("Nice", (91, 209, 106)), ("Great", (79, 168, 255)), ("Awesome", (181, 123, 255)),
         ("Unstoppable", (255, 90, 79)), ("Boom", (255, 154, 46)), ("Smash", (242, 193, 78)),
         ("Crush", (255, 111, 168))]

# Strokes per letter: polylines of grid points (x 0..width, y 0 at the baseline, 6 at the top).
GLYPHS = {
    "A": (4, [[(0, 0), (2, 6), (4, 0)], [(0.8, 2.2), (3.2, 2.2)]]),
    "B": (4, [[(0, 0), (0, 6), (2.7, 6), (3.7, 5.2), (3.7, 3.9), (2.7, 3.1), (0, 3.1)],
              [(2.7, 3.1), (4, 2.2), (4, 0.9), (3, 0), (0, 0)]]),
    "C": (4, [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0), (3, 0), (4, 1)]]),
    "E": (3.6, [[(3.6, 6), (0, 6), (0, 0), (3.6, 0)], [(0, 3), (3, 3)]]),
    "G": (4, [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2.8), (2.3, 2.8)]]),
    "H": (4, [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]]),
    "I": (2, [[(1, 0), (1, 6)], [(0, 6), (2, 6)], [(0, 0), (2, 0)]]),
    "L": (3.6, [[(0, 6), (0, 0), (3.6, 0)]]),
    "M": (5, [[(0, 0), (0, 6), (2.5, 2.6), (5, 6), (5, 0)]]),
    "N": (4, [[(0, 0), (0, 6), (4, 0), (4, 6)]]),
    "O": (4, [[(1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 1), (3, 0), (1, 0)]]),
    "P": (4, [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 3.8), (3, 2.8), (0, 2.8)]]),
    "R": (4, [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 3.8), (3, 2.8), (0, 2.8)], [(2, 2.8), (4, 0)]]),
    "S": (4, [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 4), (1, 3), (3, 3), (4, 2), (4, 1), (3, 0), (1, 0), (0, 1)]]),
    "T": (4, [[(0, 6), (4, 6)], [(2, 6), (2, 0)]]),
    "U": (4, [[(0, 6), (0, 1), (1, 0), (3, 0), (4, 1), (4, 6)]]),
    "W": (5, [[(0, 6), (1.2, 0), (2.5, 4), (3.8, 0), (5, 6)]]),
    "!": (0.6, [[(0.3, 6), (0.3, 2)], [(0.3, 0), (0.3, 0.01)]]),
}

UNIT = 15.0     # pixels per grid unit
STROKE = 0.62   # half the letter's stroke, in units
OUTLINE = 0.42  # the dark rim around it, in units
GAP = 1.5       # between letters, in units
SHEAR = 0.2     # forward lean: x moves by this much per unit of height
PAD = 14        # pixels around the word
HEIGHT = int(6 * UNIT + 2 * (STROKE + OUTLINE) * UNIT + 2 * PAD)


def layout(text):
    """The word's strokes in pixels (y down) and the picture's width."""
    segments = []
    x = (STROKE + OUTLINE) * UNIT + PAD
    base = HEIGHT - PAD - (STROKE + OUTLINE) * UNIT
    for ch in text:
        width, lines = GLYPHS[ch]
        for line in lines:
            pts = [(x + (gx + SHEAR * gy) * UNIT, base - gy * UNIT) for gx, gy in line]
            segments += list(zip(pts, pts[1:]))
        x += (width + GAP) * UNIT
    width = int(x - GAP * UNIT + (STROKE + OUTLINE + SHEAR * 6) * UNIT + PAD)
    return segments, width


def word_field(segments, radius):
    """The strokes' union as one field; a stroke is skipped where its box is far away."""
    parts = []
    for (ax, ay), (bx, by) in segments:
        box = (min(ax, bx) - radius - 2, max(ax, bx) + radius + 2, min(ay, by) - radius - 2, max(ay, by) + radius + 2)
        parts.append((box, capsule(ax, ay, bx, by, radius)))

    def d(x, y):
        best = 1e9
        for (x0, x1, y0, y1), f in parts:
            if x0 <= x <= x1 and y0 <= y <= y1:
                best = min(best, f(x, y))
        return best if best < 1e9 else radius + 3
    return d


def picture(text, colour):
    segments, width = layout(text)
    rim = word_field(segments, (STROKE + OUTLINE) * UNIT)
    fill = word_field(segments, STROKE * UNIT)
    light = tuple(min(255, round(c * 1.18 + 20)) for c in colour)
    top = HEIGHT * 0.5
    gradient = lambda x, y: light if y < top else colour
    return paint((width, HEIGHT), [(rim, INK, 1), (fill, gradient, 1)]), width


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def pop_controller():
    """One state that plays when a text is switched on: it pops up, holds, then shrinks away."""
    def key(t, s):
        return {"time": t, "value": [s, s, s]}
    clip = {"name": "Pop", "length": 1.4, "loop": False, "events": [],
            "tracks": [{"path": "Word", "property": 2,
                        "keys": [key(0, 0.3), key(0.12, 1.18), key(0.24, 1.0), key(1.05, 1.0), key(1.3, 0.0), key(1.4, 0.0)]}]}
    return {"asset": "AnimatorController", "fields": {"parameters": [], "layers": [
        {"name": "Base", "defaultWeight": 1, "defaultState": "Pop", "states": [{"name": "Pop", "clip": clip}]}]}}


TEXT_HEIGHT = 0.42  # world units, for a word that fits
TEXT_WIDTH = 1.9    # the widest a word may be at rest: at the pop's peak it still fits the portrait view


def text_object(name, aspect):
    # A long word is drawn smaller rather than cut off at the screen's edges.
    height = min(TEXT_HEIGHT, TEXT_WIDTH / aspect)
    quad = {"name": "Quad", "transform": {"scale": [round(height * aspect, 4), round(height, 4), 1]},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": 6, "materials": [
                {"resource": "Hands/Materials/KillText" + name}]}}]}
    word = {"name": "Word", "children": [quad]}
    return {"name": name, "active": False, "components": [
        {"type": "Animator", "fields": {"controller": {"resource": "Animations/KillText"}}}], "children": [word]}


def patch_scene(objects):
    with open(SCENE) as f:
        scene = json.load(f)
    found = []

    def walk(o):
        if isinstance(o, dict):
            if o.get("name") == "HitTexts" and "children" in o:
                found.append(o)
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)
    walk(scene)
    if len(found) != 1:
        sys.exit("make_kill_texts: expected one HitTexts holder in %s, found %d" % (SCENE, len(found)))
    found[0]["children"] = objects
    write_json(SCENE, scene)


def main():
    os.makedirs(OUT, exist_ok=True)
    objects = []
    for name, colour in WORDS:
        rows, width = picture(name.upper() + "!", colour)
        write_png(os.path.join(OUT, name + ".png"), width, HEIGHT, rows)
        write_json("content/Resources/Hands/KillTexts/%sTexture.json" % name,
                   {"asset": "Texture", "fields": {"name": "KillText" + name, "file": "Hands/KillTexts/%s.png" % name}})
        # Just under full alpha, so the quad draws with the blended, far-to-near pass.
        write_json(os.path.join(MATERIALS, "KillText%s.json" % name),
                   {"asset": "Material", "fields": {"name": "KillText" + name, "shader": "Unlit", "color": "#FFFFFFFE",
                                                    "mainTexture": {"resource": "Hands/KillTexts/%sTexture" % name}}})
        objects.append(text_object(name, width / HEIGHT))
    write_json(ANIMATION, pop_controller())
    patch_scene(objects)


if __name__ == "__main__":
    main()
