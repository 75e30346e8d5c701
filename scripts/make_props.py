#!/usr/bin/env python3
"""Writes the greybox level props, their effects and materials, the hand types' effects and the
prop test level into content/Resources. Run from the repository root; commit the output.

Every prop is one prefab whose root carries the `Barrow` component; its first collider is the
one a strike switches off, a child "Pivot" is where the arms aim."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")
CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD = 1, 2, 3, 4, 5, 6

MATERIALS = {
    "Props/BarrelRed": "#D8352A", "Props/BarrelBand": "#3A3A40", "Props/Wood": "#B07A42", "Props/WoodDark": "#7A5030",
    "Props/Steel": "#8C949E", "Props/SteelDark": "#4C525A", "Props/DoorWing": "#5C7896", "Props/ButtonRed": "#E03A30",
    "Props/ButtonGreen": "#3CC850", "Props/Gold": "#F2C230", "Props/GoldDark": "#C08A18", "Props/Chest": "#8A4E2A",
    "Props/Shield": "#4A7FD0", "Props/Dynamite": "#E0522A", "Props/Cage": "#6A6E76", "Props/Hostage": "#F0A0B8",
    "Props/Hammer": "#5A5E66", "Props/Trap": "#A04030", "Props/Target": "#F4F4F4", "Props/TargetRing": "#E04848",
    "Props/Drum": "#3E8E6A", "Props/Cask": "#9A6A3A", "Props/Dock": "#6A8AA0",
    "Effects/Fire": "#FF8A20", "Effects/Smoke": "#9A9A9A", "Effects/Electric": "#7AD8FF", "Effects/Magnet": "#C070FF",
    "Effects/Heart": "#E8304A", "Effects/Bomb": "#26262A", "Effects/Gem": "#40E0C0",
}


def write(rel, data):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def mat(name):
    return {"resource": "Materials/" + name}


def ref(path, component=None):
    r = {"object": path}
    if component:
        r["component"] = component
    return r


def mesh(name, shape, pos, scale, material, rot=None, active=True, extra=None, children=None, loose=False):
    o = {"name": name, "transform": {"position": pos, "scale": scale},
         "components": [{"type": "MeshRenderer", "fields": {"mesh": shape, "materials": [mat(material)]}}]}
    if rot:
        o["transform"]["rotation"] = rot
    if not active:
        o["active"] = False
    if extra:
        o["components"] += extra
    if children:
        o["children"] = children
    if loose:
        # A part that falls away: the arms' ray looks past it to the prop's own collider.
        o["layer"] = "Ignore Raycast"
    return o


def body(kinematic=True, mass=1, gravity=True):
    return {"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": kinematic, "useGravity": gravity}}


def box(size, center=(0, 0, 0), trigger=False, enabled=True):
    c = {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": trigger}}
    if not enabled:
        c["enabled"] = False
    return c


def burst(name, color, count=20, speed=4, size=0.2, life=0.6, active=False, pos=(0, 0, 0), loop=False, rate=0):
    o = {"name": name, "transform": {"position": list(pos)},
         "components": [{"type": "ParticleSystem", "fields": {
             "duration": life, "loop": loop, "playOnAwake": True, "startLifetime": life, "startSpeed": speed,
             "startSize": size, "startColor": color, "endColor": [1, 1, 1, 0], "rateOverTime": rate,
             "bursts": [] if loop else [{"time": 0, "count": count}], "shapeAngle": 70, "shapeRadius": 0.2}}]}
    if not active:
        o["active"] = False
    return o


def pieces(material, n, spread, size, shape=CUBE):
    """Pre-cut pieces: kinematic until the break throws them."""
    out = []
    for i in range(n):
        x = (i % 3 - 1) * spread
        y = 0.25 + (i // 3) * spread
        z = ((i * 7) % 3 - 1) * spread * 0.5
        out.append(mesh("Piece%d" % i, shape, [x, y, z], size, material, extra=[body(True, 0.5), box([1, 1, 1])], loose=True))
    return {"name": "BrokenPieces", "active": False, "children": out}


def pivot(y):
    return {"name": "Pivot", "transform": {"position": [0, y, 0]}}


def barrow(fields):
    return {"type": "Barrow", "fields": fields}


def renderers(root, names):
    return [ref(root + "/" + n, "MeshRenderer") for n in names]


# --- Animators ------------------------------------------------------------------------------------

def chest_controller():
    open_clip = {"name": "Open", "length": 0.3, "loop": False, "events": [], "tracks": [
        {"path": "Lid", "property": 1, "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [-110, 0, 0]}]}]}
    return {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "ChestTrigger", "type": 3}],
        "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Closed", "states": [
            {"name": "Closed", "clip": {"name": "Closed", "length": 0, "loop": False, "events": [], "tracks": []}},
            {"name": "Open", "clip": open_clip}],
            "anyStateTransitions": [{"destination": "Open", "duration": 0,
                                     "conditions": [{"mode": 0, "parameter": "ChestTrigger", "threshold": 0}]}]}]}}


def button_controller():
    pulse = {"name": "Pulse", "length": 0.8, "loop": True, "events": [], "tracks": [
        {"path": "Cap", "property": 2, "keys": [{"time": 0, "value": [0.5, 0.12, 0.5]}, {"time": 0.4, "value": [0.62, 0.16, 0.62]},
                                                {"time": 0.8, "value": [0.5, 0.12, 0.5]}]}]}
    return {"asset": "AnimatorController", "fields": {
        "parameters": [], "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Pulse", "states": [
            {"name": "Pulse", "clip": pulse}], "anyStateTransitions": []}]}}


# --- The props ------------------------------------------------------------------------------------

def barrel():
    r = "Barrel"
    return {"name": r, "components": [
        {"type": "CapsuleCollider", "fields": {"center": [0, 0.55, 0], "radius": 0.45, "height": 1.1}},
        barrow({"barrowType": 0, "meshRenderersNotBroken": renderers(r, ["Body", "BandTop", "BandBottom", "Mark"]),
                "brokenPiecesHolder": ref(r + "/BrokenPieces"), "barrelExplosionParticle": ref(r + "/Blast"),
                "pivotPoint": ref(r + "/Pivot")})],
        "children": [
            mesh("Body", CYLINDER, [0, 0.55, 0], [0.9, 0.55, 0.9], "Props/BarrelRed"),
            mesh("BandTop", CYLINDER, [0, 0.85, 0], [0.95, 0.05, 0.95], "Props/BarrelBand"),
            mesh("BandBottom", CYLINDER, [0, 0.25, 0], [0.95, 0.05, 0.95], "Props/BarrelBand"),
            mesh("Mark", CUBE, [0, 0.55, -0.45], [0.35, 0.35, 0.02], "Props/Gold", rot=[0, 0, 45]),
            pieces("Props/BarrelRed", 6, 0.3, [0.3, 0.3, 0.12]),
            burst("Blast", "#FF8A20", count=40, speed=7, size=0.45, life=0.8, pos=(0, 0.6, 0)),
            pivot(0.6)]}


def crate():
    r = "Box"
    return {"name": r, "components": [
        box([1, 1, 1], [0, 0.5, 0]), body(True, 2),
        barrow({"barrowType": 1, "meshRenderersNotBroken": renderers(r, ["Crate", "SlatA", "SlatB"]),
                "brokenPiecesHolder": ref(r + "/BrokenPieces"), "handEffectExplosionParticle": ref(r + "/Blast"),
                "pivotPoint": ref(r + "/Pivot")})],
        "children": [
            mesh("Crate", CUBE, [0, 0.5, 0], [1, 1, 1], "Props/Wood"),
            mesh("SlatA", CUBE, [0, 0.5, -0.51], [1.05, 0.15, 0.02], "Props/WoodDark", rot=[0, 0, 45]),
            mesh("SlatB", CUBE, [0, 0.5, -0.51], [1.05, 0.15, 0.02], "Props/WoodDark", rot=[0, 0, -45]),
            pieces("Props/Wood", 6, 0.35, [0.45, 0.12, 0.3]),
            burst("Blast", "#FF8A20", count=30, speed=6, size=0.35, life=0.7, pos=(0, 0.5, 0)),
            pivot(0.5)]}


def door():
    """The door gate: a frame with two wings, and the punch button beside it."""
    r = "Door"
    b = r + "/Button"
    return {"name": r, "children": [
        mesh("PostL", CUBE, [-1.9, 1.4, 0], [0.3, 2.8, 0.3], "Props/SteelDark"),
        mesh("PostR", CUBE, [1.9, 1.4, 0], [0.3, 2.8, 0.3], "Props/SteelDark"),
        mesh("Lintel", CUBE, [0, 2.9, 0], [4.1, 0.3, 0.3], "Props/SteelDark"),
        {"name": "LeftWing", "transform": {"position": [-1.75, 0, 0]}, "children": [
            mesh("Slab", CUBE, [0.85, 1.35, 0], [1.7, 2.7, 0.15], "Props/DoorWing"),
            mesh("Stripe", CUBE, [0.85, 1.35, -0.08], [1.5, 0.15, 0.02], "Props/Gold")]},
        {"name": "RightWing", "transform": {"position": [1.75, 0, 0]}, "children": [
            mesh("Slab", CUBE, [-0.85, 1.35, 0], [1.7, 2.7, 0.15], "Props/DoorWing"),
            mesh("Stripe", CUBE, [-0.85, 1.35, -0.08], [1.5, 0.15, 0.02], "Props/Gold")]},
        {"name": "Button", "transform": {"position": [1.2, 1.3, -0.6]}, "components": [
            box([0.7, 0.7, 0.5], [0, 0, -0.05]),
            {"type": "Animator", "fields": {"controller": {"resource": "Animations/Props/ButtonController"}}},
            barrow({"barrowType": 2, "leftDoor": ref(r + "/LeftWing"), "rightDoor": ref(r + "/RightWing"),
                    "buttonAnimator": ref(b, "Animator"), "buttonRenderer": ref(b + "/Cap", "MeshRenderer"),
                    "materialGreen": mat("Props/ButtonGreen"), "materialRed": mat("Props/ButtonRed"),
                    "doorOpenParticle": ref(b + "/Hint"), "pivotPoint": ref(b + "/Pivot")})],
         "children": [
             mesh("Plate", CUBE, [0, 0, 0.05], [0.8, 0.8, 0.1], "Props/Steel"),
             mesh("Cap", CYLINDER, [0, 0, -0.05], [0.5, 0.12, 0.5], "Props/ButtonRed", rot=[90, 0, 0]),
             burst("Hint", "#FFE070", loop=True, rate=8, speed=0.6, size=0.12, life=0.8, active=True),
             {"name": "Pivot", "transform": {"position": [0, 0, -0.1]}}]}]}


def platform(name, kind, material, parts_fn, extra_children=()):
    r = name
    parts = parts_fn(material)
    return {"name": r, "components": [
        box([2.2, 1.2, 1.6], [0, 0.6, 0]),
        barrow({"barrowType": kind, "platformObjects": [ref(r + "/" + p["name"]) for p in parts],
                "pivotPoint": ref(r + "/Pivot")})],
        "children": parts + list(extra_children) + [pivot(1.0)]}


def scaffold_parts(material):
    out = [mesh("Deck", CUBE, [0, 1.0, 0], [2.2, 0.15, 1.6], material, extra=[body(True, 2), box([1, 1, 1])], loose=True)]
    for i, (x, z) in enumerate([(-0.95, -0.65), (0.95, -0.65), (-0.95, 0.65), (0.95, 0.65)]):
        out.append(mesh("Leg%d" % i, CUBE, [x, 0.47, z], [0.12, 0.95, 0.12], "Props/SteelDark", extra=[body(True, 1), box([1, 1, 1])], loose=True))
    return out


def drum_parts(material):
    out = []
    for i, (x, y) in enumerate([(-0.5, 0.4), (0.5, 0.4), (0, 1.2)]):
        out.append(mesh("Drum%d" % i, CYLINDER, [x, y, 0], [0.75, 0.4, 0.75], material, extra=[body(True, 1), box([1, 2, 1])], loose=True))
    return out


def dock_parts(material):
    out = []
    for i in range(4):
        out.append(mesh("Plank%d" % i, CUBE, [-0.85 + i * 0.57, 0.9, 0], [0.52, 0.12, 1.6], material, extra=[body(True, 1), box([1, 1, 1])], loose=True))
    out.append(mesh("Beam", CUBE, [0, 0.45, 0], [2.2, 0.8, 0.2], "Props/SteelDark", extra=[body(True, 2), box([1, 1, 1])], loose=True))
    return out


def cask_parts(material):
    out = []
    for i, x in enumerate([-0.6, 0.6]):
        out.append(mesh("Cask%d" % i, CYLINDER, [x, 0.45, 0], [0.8, 0.45, 0.8], material, rot=[90, 0, 0], extra=[body(True, 1), box([1, 2, 1])], loose=True))
    out.append(mesh("Board", CUBE, [0, 0.98, 0], [2.2, 0.1, 1.2], "Props/Wood", extra=[body(True, 1), box([1, 1, 1])], loose=True))
    return out


def temp_target():
    r = "Temp"
    return {"name": r, "components": [box([1.2, 1.2, 0.2], [0, 1.3, 0]), barrow({"barrowType": 9, "pivotPoint": ref(r + "/Pivot")})],
            "children": [mesh("Board", CYLINDER, [0, 1.3, 0], [1.2, 0.05, 1.2], "Props/Target", rot=[90, 0, 0]),
                         mesh("Ring", CYLINDER, [0, 1.3, -0.04], [0.8, 0.05, 0.8], "Props/TargetRing", rot=[90, 0, 0]),
                         mesh("Eye", CYLINDER, [0, 1.3, -0.08], [0.35, 0.05, 0.35], "Props/Target", rot=[90, 0, 0]),
                         mesh("Post", CUBE, [0, 0.35, 0.1], [0.12, 0.7, 0.12], "Props/WoodDark"),
                         pivot(1.3)]}


def key():
    r = "Key"
    return {"name": r, "transform": {"scale": 0.8}, "components": [
        box([0.5, 1.0, 0.3], [0, 1.4, 0], trigger=False),
        {"type": "MoveAndRotate", "fields": {"rotateDegreesPerSecond": {"value": [0, 90, 0], "space": 1}}},
        barrow({"barrowType": 10, "pivotPoint": ref(r + "/Pivot")})],
        "children": [
            mesh("Bow", CYLINDER, [0, 1.75, 0], [0.45, 0.06, 0.45], "Props/Gold", rot=[90, 0, 0]),
            mesh("Hole", CYLINDER, [0, 1.75, -0.02], [0.2, 0.07, 0.2], "Props/GoldDark", rot=[90, 0, 0]),
            mesh("Shaft", CUBE, [0, 1.25, 0], [0.1, 0.7, 0.08], "Props/Gold"),
            mesh("Tooth1", CUBE, [0.1, 1.0, 0], [0.16, 0.08, 0.08], "Props/Gold"),
            mesh("Tooth2", CUBE, [0.08, 1.14, 0], [0.12, 0.08, 0.08], "Props/Gold"),
            burst("Shine", "#FFF0A0", loop=True, rate=6, speed=0.4, size=0.1, life=1.0, active=True, pos=(0, 1.4, 0)),
            pivot(1.4)]}


def chest(name, kind):
    r = name
    fields = {"barrowType": kind, "pivotPoint": ref(r + "/Pivot")}
    children = [
        mesh("Base", CUBE, [0, 0.35, 0], [1.2, 0.7, 0.8], "Props/Chest"),
        mesh("BandL", CUBE, [-0.45, 0.36, 0], [0.1, 0.72, 0.82], "Props/GoldDark"),
        mesh("BandR", CUBE, [0.45, 0.36, 0], [0.1, 0.72, 0.82], "Props/GoldDark"),
        {"name": "Lid", "transform": {"position": [0, 0.7, 0.4]}, "children": [
            mesh("Top", CUBE, [0, 0.12, -0.4], [1.22, 0.25, 0.82], "Props/Chest"),
            mesh("Lock", CUBE, [0, 0.0, -0.82], [0.2, 0.25, 0.06], "Props/Gold")]},
        {"name": "Pivot", "transform": {"position": [0, 0.6, 0]}, "children": [
            burst("Glow", "#FFD040", loop=True, rate=25, speed=2.5, size=0.18, life=0.9)]}]
    if kind == 12:
        fields["boltParent"] = ref(r + "/Bolts")
        bolts = [mesh("Bolt%d" % i, CYLINDER, [(i % 3 - 1) * 0.25, 0.5, (i // 3 - 0.5) * 0.25], [0.16, 0.05, 0.16], "Props/Steel",
                      extra=[body(True, 0.2), box([1, 1, 1])], loose=True) for i in range(6)]
        children.append({"name": "Bolts", "active": False, "components": [{"type": "ChestBoltController"}], "children": bolts})
    else:
        fields["bluePrintHandType"] = 5
        fields["bluePrintParent"] = ref(r + "/Blueprint")
        children.append({"name": "Blueprint", "transform": {"position": [0, 0.9, 0], "scale": 0.01}, "children": [
            mesh("Sheet", QUAD, [0, 0, 0], [0.8, 0.6, 1], "Props/Shield")]})
    return {"name": r, "components": [
        box([1.2, 0.9, 0.8], [0, 0.45, 0]),
        {"type": "Animator", "enabled": False, "fields": {"controller": {"resource": "Animations/Props/ChestController"}}},
        barrow(fields)], "children": children}


def shield():
    r = "Shield"
    return {"name": r, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": CUBE, "materials": [mat("Props/Shield")]}},
        box([1, 1, 1], trigger=True), body(True, 1, False),
        barrow({"barrowType": 13, "pivotPoint": ref(r + "/Pivot")})],
        "transform": {"scale": [0.6, 0.75, 0.06]},
        "children": [{"name": "Pivot"},
                     mesh("LoosePlate", CUBE, [0, 0, 0], [1, 1, 1], "Props/Shield", active=False, extra=[body(False, 1), box([1, 1, 1])])]}


def dynamite():
    r = "Dynamite"
    return {"name": r, "components": [box([1, 1, 1], trigger=True), body(True, 1, False),
                                      barrow({"barrowType": 14, "pivotPoint": ref(r + "/Pivot")})],
            "children": [{"name": "Sticks", "children": [
                mesh("Stick%d" % i, CYLINDER, [(i - 1) * 0.32, 0, 0], [0.3, 0.5, 0.3], "Props/Dynamite") for i in range(3)] + [
                mesh("Fuse", CYLINDER, [0, 0.55, 0], [0.05, 0.15, 0.05], "Props/BarrelBand")]},
                {"name": "Pivot"}]}


def hostage():
    r = "Hostage"
    bars = []
    for i in range(8):
        import math
        a = i * math.pi / 4
        bars.append(mesh("Bar%d" % i, CYLINDER, [round(0.75 * math.cos(a), 3), 1.1, round(0.75 * math.sin(a), 3)], [0.08, 1.0, 0.08],
                         "Props/Cage", extra=[body(True, 0.5), box([1, 2, 1])], loose=True))
    bars.append(mesh("Roof", CYLINDER, [0, 2.15, 0], [1.7, 0.06, 1.7], "Props/Cage", extra=[body(True, 1), box([1, 2, 1])], loose=True))
    return {"name": r, "components": [box([1.6, 2.2, 1.6], [0, 1.1, 0]),
                                      barrow({"barrowType": 15, "pivotPoint": ref(r + "/Pivot")}),
                                      {"type": "HostageLevel", "fields": {"canvas": ref(r + "/Help")}}],
            "children": [
                {"name": "Cage", "children": bars},
                {"name": "Girl", "children": [mesh("Body", CAPSULE, [0, 0.75, 0], [0.45, 0.55, 0.45], "Props/Hostage"),
                                              mesh("Head", SPHERE, [0, 1.5, 0], [0.35, 0.35, 0.35], "Props/Hostage")]},
                burst("Explosion", "#FFE070", count=30, speed=5, size=0.25, life=0.7, pos=(0, 1.1, 0)),
                {"name": "Emoji", "active": False, "children": [mesh("Heart", SPHERE, [0, 2.4, 0], [0.3, 0.3, 0.3], "Effects/Heart")]},
                mesh("Help", CUBE, [0, 2.5, 0], [0.8, 0.35, 0.05], "Props/Target"),
                pivot(1.1)]}


def swinger(name, kind, swing_child):
    """A button (the prop) and, at child 0 of the shared parent, what it swings."""
    r = name
    b = r + "/Button"
    return {"name": r, "children": [
        swing_child,
        {"name": "Button", "transform": {"position": [0, 1.3, 0]}, "components": [
            {"type": "MeshRenderer", "fields": {"mesh": CYLINDER, "materials": [mat("Props/ButtonRed")]}},
            box([1, 1, 1]),
            barrow({"barrowType": kind, "materialGreen": mat("Props/ButtonGreen"), "pivotPoint": ref(b + "/Pivot")})],
         "children": [{"name": "Pivot"}]},
        mesh("Stand", CUBE, [0, 0.6, 0.1], [0.15, 1.2, 0.15], "Props/SteelDark")]}


def hammer():
    # The hammer lies beside the road, its head outward; the swing (175 degrees about z) lifts it
    # over and slams the head down onto the road.
    swing = {"name": "Swing", "transform": {"position": [0.6, 0.35, 1]}, "children": [
        mesh("Arm", CUBE, [1.3, 0, 0], [2.6, 0.2, 0.2], "Props/Hammer"),
        mesh("Head", CUBE, [2.7, 0, 0], [0.7, 1.2, 0.7], "Props/Hammer",
             extra=[{"type": "HammerTrigger"}, box([1, 1, 1], trigger=True)]),
        mesh("Hinge", CYLINDER, [0, 0, 0], [0.4, 0.2, 0.4], "Props/SteelDark", rot=[90, 0, 0])]}
    o = swinger("Hammer", 17, swing)
    o["children"][1]["transform"] = {"position": [0, 1.2, -0.4], "scale": [0.35, 0.1, 0.35], "rotation": [90, 0, 0]}
    # The zone where the head lands: a robot in it turns the button green (child 1 beside it).
    o["children"].append({"name": "Zone", "transform": {"position": [-2.1, 1, 1]},
                          "components": [{"type": "HammerHelper"}, box([2, 2, 2], trigger=True)]})
    return o


def trap():
    # The jaw lies flat beside the road; the swing (175 degrees about y) sweeps it across.
    swing = {"name": "Swing", "transform": {"position": [0.4, 0.05, 1.5]}, "children": [
        mesh("Jaw", CUBE, [-1.4, 0, 0], [2.8, 0.1, 1.0], "Props/Trap", extra=[{"type": "HammerTrigger"}, box([1, 6, 1], trigger=True)]),
        mesh("Spikes", CUBE, [-1.4, 0.1, 0], [2.6, 0.12, 0.2], "Props/SteelDark"),
        mesh("Hinge", CYLINDER, [0, 0.1, 0], [0.35, 0.15, 0.35], "Props/SteelDark")]}
    o = swinger("Trap", 18, swing)
    o["children"][1]["transform"] = {"position": [0.3, 1.2, -0.4], "scale": [0.35, 0.1, 0.35], "rotation": [90, 0, 0]}
    return o


def glove():
    r = "BossGlove"
    return {"name": r, "active": False, "transform": {"scale": 0.35}, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("Robot_Red")]}},
        {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": False}},
        {"type": "SphereCollider"},
        {"type": "CapsuleCollider", "enabled": False, "fields": {"radius": 0.6, "height": 1.4, "isTrigger": True}},
        barrow({"barrowType": 16, "pivotPoint": ref(r + "/Pivot")})],
        "children": [{"name": "Pivot"}, mesh("Cuff", CYLINDER, [0, 0, -0.7], [0.7, 0.2, 0.7], "Robot_Red", rot=[90, 0, 0])]}


# --- Effects --------------------------------------------------------------------------------------

def effects():
    write("Effects/BoltPieces", {"name": "BoltPieces", "active": False, "components": [{"type": "BoltPiecesController"}],
                                 "children": [mesh("Bolt%d" % i, CYLINDER, [(i - 2) * 0.15, 0, 0], [0.12, 0.04, 0.12], "Bolt",
                                                   extra=[body(False, 0.05)]) for i in range(5)]})
    write("Effects/GoldenDroneBolts", {"name": "GoldenDroneBolts", "components": [{"type": "GoldenDroneBoltPiecesController"}],
                                       "children": [mesh("Bolt%d" % i, CYLINDER, [(i - 2) * 0.15, 0, 0], [0.14, 0.05, 0.14], "Props/Gold",
                                                         extra=[body(True, 0.05)]) for i in range(5)]})
    rows = []
    for side, x in (("Left", -2.2), ("Right", 2.2)):
        rows.append({"name": side, "transform": {"position": [x, 0, 0]},
                     "children": [burst("Launcher%d" % j, c, count=40, speed=8, size=0.12, life=1.5, pos=(0, j * 0.6, 0))
                                  for j, c in enumerate(["#FF4A6A", "#4AC8FF", "#FFD040"])]})
    write("Effects/ConfettiLaunchers", {"name": "ConfettiLaunchers", "components": [{"type": "ConfettiController"}], "children": rows})
    write("Effects/Gem", {"name": "Gem", "active": False, "transform": {"scale": 0.25}, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("Effects/Gem")]}},
        {"type": "GemParticleController", "fields": {"rewardPrice": 10, "moveCurveX": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                                                                                {"time": 1, "value": 0}]}}}]})
    write("Effects/FlickerLamp", {"name": "FlickerLamp", "components": [{"type": "Flicker", "fields": {"GFX": [ref("FlickerLamp/Bulb")]}}],
                                  "children": [mesh("Bulb", SPHERE, [0, 0, 0], [0.3, 0.3, 0.3], "Props/Gold"),
                                               mesh("Base", CYLINDER, [0, -0.25, 0], [0.2, 0.1, 0.2], "Props/SteelDark")]})
    # The hand types' effects (registry entries of the level scene).
    write("Hands/Effects/HoldSpark", {"name": "HoldSpark", "active": False, "children": [
        burst("Core", "#7AD8FF", loop=True, rate=40, speed=2, size=0.1, life=0.3, active=True),
        burst("Arcs", "#E0F8FF", loop=True, rate=20, speed=4, size=0.05, life=0.2, active=True)]})
    write("Hands/Effects/MagnetField", dict(burst("MagnetField", "#C070FF", loop=True, rate=30, speed=-1.5, size=0.15, life=0.6), active=False))
    write("Hands/Effects/DrillSparks", dict(burst("DrillSparks", "#FFB030", loop=True, rate=60, speed=5, size=0.07, life=0.25), active=False))
    write("Hands/Effects/DragonIdle", dict(burst("DragonIdle", "#FF8A20", loop=True, rate=12, speed=0.8, size=0.12, life=0.5), active=True))
    write("Hands/Effects/DragonFlame", dict(burst("DragonFlame", "#FF5A10", loop=True, rate=60, speed=4, size=0.25, life=0.5), active=False))
    melt = burst("DragonMelt", "#FFD060", loop=True, rate=40, speed=1, size=0.18, life=0.7, active=True)
    melt["components"][0]["fields"]["emissionEnabled"] = False
    write("Hands/Effects/DragonMelt", melt)
    write("Hands/Effects/FireBall", {"name": "FireBall", "active": False, "transform": {"scale": 0.45}, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("Effects/Fire")]}}],
        "children": [burst("Trail", "#FF5A10", loop=True, rate=50, speed=0.5, size=0.5, life=0.3, active=True)]})
    write("Hands/Effects/PlantedBomb", {"name": "PlantedBomb", "active": False, "transform": {"scale": 0.3}, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("Effects/Bomb")]}}],
        "children": [mesh("Fuse", CYLINDER, [0, 0.6, 0], [0.15, 0.25, 0.15], "Props/BarrelBand"),
                     burst("Spark", "#FFE070", loop=True, rate=20, speed=1, size=0.3, life=0.3, active=True, pos=(0, 0.9, 0))]})
    write("Hands/Effects/Heart", {"name": "Heart", "active": False, "transform": {"scale": 0.3}, "children": [
        mesh("LobeL", SPHERE, [-0.25, 0.2, 0], [0.6, 0.6, 0.6], "Effects/Heart"),
        mesh("LobeR", SPHERE, [0.25, 0.2, 0], [0.6, 0.6, 0.6], "Effects/Heart"),
        mesh("Tip", CUBE, [0, -0.15, 0], [0.6, 0.6, 0.6], "Effects/Heart", rot=[0, 0, 45])]})
    write("Effects/DamageFlash", {"name": "DamageFlash", "active": False, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": QUAD, "materials": [mat("Props/ButtonRed")]}}], "transform": {"scale": [3, 5, 1]}})


# --- The test level -------------------------------------------------------------------------------

def point(name, z, flags=None, children=None, x=0):
    o = {"name": name, "transform": {"position": [x, 0, z]},
         "components": [{"type": "PointControl", "fields": flags or {}}],
         "children": [{"name": "Marker", "transform": {"position": [0, 0.02, 0], "scale": [0.6, 0.02, 0.6]},
                       "components": [{"type": "MeshRenderer", "fields": {"mesh": CYLINDER, "materials": [mat("PathStop")]}}]}]}
    if children:
        o["children"] = children + o["children"]
    return o


def spawn(name, pos, enemy_id, robot_type=1, color=1, rot=180, **extra):
    f = {"robotType": robot_type, "robotColor": color, "enemyId": enemy_id}
    f.update(extra)
    return {"name": name, "transform": {"position": pos, "rotation": [0, rot, 0]}, "components": [{"type": "RobotSpawnerNew", "fields": f}]}


def placed(prefab, name, pos, rot=0, overrides=None):
    o = {"name": name, "prefab": prefab, "transform": {"position": pos, "rotation": [0, rot, 0]}}
    if overrides:
        o["overrides"] = overrides
    return o


def test_level():
    """One of each prop along a straight road: a wave at the start around the barrel, a stop with
    the dynamite robot and the scaffold, the door, a stop by the trap, the key and hostage stop,
    and the win point with the bolt chest. The props stand where the arms reach them."""
    L = "PropTestLevel"
    path = {"name": "Path", "components": [{"type": "PlayerPoints", "fields": {"targetCountForNextPos": [3, 5, 7, 8]}}],
            "children": [
                point("P0", 0),
                point("P1", 6, {"isStop": True}),
                point("P2", 13, {"isDoor": True}),
                point("P3", 21, {"isStop": True}),
                point("P4", 29, {"isStop": True, "isKey": True, "isHostage": True},
                      children=[placed("Props/Key", "Key", [1.2, 0, 3])]),
                point("P5", 40, {"isWinScreen": True})]}
    robots = {"name": "Robots", "components": [{"type": "RobotParentSingleton"}], "children": [
        {"name": "Spawners", "components": [{"type": "RobotSpawnerManager"}], "children": [
            # Wave 1 at the start: three robots around the barrel (a blast throws them all).
            spawn("Spawn0", [-1.3, 0, 9.5], 0, 1, 1),
            spawn("Spawn1", [1.3, 0, 10], 0, 0, 5),
            spawn("Spawn2", [0.2, 0, 11], 0, 1, 0, hasShield=True),
            # Wave 2 at P1: the dynamite robot and the one on the scaffold.
            spawn("Spawn3", [-1.2, 0, 14], 3, 1, 2, hasDynamite=True),
            spawn("Spawn4", [2.2, 1.1, 12.5], 3, 1, 1, isIdleEnemy=True, hasBarrow=True,
                  barrow={"object": L + "/Props/Scaffold", "component": "Barrow"}),
            # Wave 3 at P3, wave 4 at P4 (the hostage's guard).
            spawn("Spawn5", [-1, 0, 28], 5, 2, 2),
            spawn("Spawn6", [1.2, 0, 28.5], 5, 0, 3),
            spawn("Spawn7", [1.2, 0, 37], 7, 0, 4, isHostageEnemy=True)]}]}
    props = {"name": "Props", "children": [
        placed("Props/Barrel", "Barrel", [0, 0, 7.5]),
        placed("Props/Box", "Box", [-2.4, 0, 6]),
        placed("Props/Temp", "Target", [2.6, 0, 5.5]),
        placed("Props/Hammer", "Hammer", [2.6, 0, 10.5]),
        placed("Props/ScaffoldPlatform", "Scaffold", [2.2, 0, 12.5]),
        placed("Props/DrumTower", "Drums", [-2.6, 0, 11]),
        placed("Props/Door", "Door", [0, 0, 17.5]),
        placed("Props/CaskPlatform", "Casks", [-2.6, 0, 19.5]),
        placed("Props/DockPlatform", "Dock", [2.6, 0, 24]),
        placed("Props/Trap", "Trap", [-2.4, 0, 24]),
        placed("Props/ChestForBluePrint", "BlueprintChest", [2.4, 0, 26.5]),
        placed("Props/Hostage", "Hostage", [-1.6, 0, 34]),
        placed("Effects/FlickerLamp", "Lamp", [-2.8, 2.5, 31]),
        placed("Props/ChestForFinish", "BoltChest", [0, 0, 44], rot=180)]}
    floor = {"name": "Floor", "transform": {"position": [0, -0.5, 22]}, "components": [{"type": "BoxCollider", "fields": {"size": [14, 1, 60]}}]}
    write("Levels/" + L, {"name": L, "children": [path, robots, props, floor]})


def main():
    for name, color in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": {"name": name.split("/")[-1], "color": color}})
    write("Animations/Props/ChestController", chest_controller())
    write("Animations/Props/ButtonController", button_controller())
    write("Props/Barrel", barrel())
    write("Props/Box", crate())
    write("Props/Door", door())
    write("Props/ScaffoldPlatform", platform("ScaffoldPlatform", 3, "Props/Wood", scaffold_parts))
    write("Props/DrumTower", platform("DrumTower", 4, "Props/Drum", drum_parts))
    write("Props/DockPlatform", platform("DockPlatform", 5, "Props/Dock", dock_parts))
    write("Props/CaskPlatform", platform("CaskPlatform", 6, "Props/Cask", cask_parts))
    write("Props/Temp", temp_target())
    write("Props/Key", key())
    write("Props/ChestForBluePrint", chest("ChestForBluePrint", 11))
    write("Props/ChestForFinish", chest("ChestForFinish", 12))
    write("Props/Shield", shield())
    write("Props/Dynamite", dynamite())
    write("Props/Hostage", hostage())
    write("Props/Hammer", hammer())
    write("Props/Trap", trap())
    write("Props/BossGlove", glove())
    effects()
    test_level()


if __name__ == "__main__":
    main()
