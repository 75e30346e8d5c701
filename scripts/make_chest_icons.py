#!/usr/bin/env python3
"""Draws the chest room's pictures (a closed and an open chest, a card back) with the shape
helpers of make_icons.py and writes them beside the other interface pictures. Run from the
repository root; the output is committed."""
import json
import os
import sys

sys.path.insert(0, "scripts")
from make_icons import (GOLD, GOLD_DARK, ICONS, SPRITES, TEXTURES, capsule, circle, minus, paint, polygon, rbox, shade,  # noqa: E402
                        union, write_png)

WOOD = (150, 92, 48)
WOOD_DARK = (104, 60, 30)
INSIDE = (40, 30, 26)
CARD_BACK = (47, 126, 216)
W, H = 160, 140


def chest(opened):
    body = rbox(80, 92, 66, 36, 10)
    light = lambda x, y: shade(WOOD, 1.12 - 0.25 * (y / H))
    layers = [(body, WOOD_DARK, 1), (rbox(80, 92, 58, 28, 7), light, 1),
              (rbox(80, 92, 8, 36, 2), GOLD_DARK, 1), (rbox(80, 72, 66, 5, 2), GOLD_DARK, 1)]
    if opened:
        # The lid stands up behind the body; the inside shows dark with a gold glow.
        lid = polygon([(18, 52), (142, 52), (130, 10), (30, 10)])
        layers = [(lid, WOOD_DARK, 1), (polygon([(26, 50), (134, 50), (124, 16), (36, 16)]), WOOD, 1)] + layers
        layers.insert(2, (rbox(80, 60, 60, 10, 4), INSIDE, 1))
        layers.append((circle(80, 58, 16), GOLD, 0.9))
    else:
        lid = rbox(80, 50, 66, 24, 14)
        layers = [(lid, WOOD_DARK, 1), (rbox(80, 52, 58, 17, 10), light, 1)] + layers
        layers.append((rbox(80, 76, 12, 14, 4), GOLD, 1))
        layers.append((circle(80, 74, 4), INSIDE, 1))
    return paint((W, H), layers)


def card_back():
    w, h = 120, 168
    frame = rbox(60, 84, 58, 82, 16)
    face = rbox(60, 84, 50, 74, 11)
    mark = union(capsule(60, 50, 60, 118, 7), capsule(30, 84, 90, 84, 7))
    return paint((w, h), [(frame, WHITE_T, 1), (face, CARD_BACK, 1), (minus(circle(60, 84, 30), circle(60, 84, 22)), WHITE_T, 0.9),
                          (mark, WHITE_T, 0.35)])


WHITE_T = (255, 255, 255)
PICTURES = {"ChestClosed": chest(False), "ChestOpen": chest(True), "CardBack": card_back()}


def main():
    for name, rows in PICTURES.items():
        h, w = len(rows), len(rows[0])
        write_png(os.path.join(ICONS, name + ".png"), w, h, rows)
        with open(os.path.join(TEXTURES, name + ".json"), "w") as f:
            json.dump({"asset": "Texture", "fields": {"name": name, "file": "UI/Icons/%s.png" % name}}, f, indent=2)
            f.write("\n")
        with open(os.path.join(SPRITES, name + ".json"), "w") as f:
            json.dump({"asset": "Sprite", "fields": {"name": name, "texture": {"resource": "UI/Textures/" + name}, "rectSize": [w, h]}},
                      f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
