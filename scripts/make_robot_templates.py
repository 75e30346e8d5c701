#!/usr/bin/env python3
"""Writes the robot templates, their colour variants, materials and the robot animator.

Run from the repository root after changing a body layout: the files under
content/Resources/Robots, content/Resources/Animations/Robots and the robot materials are
generated; edit this script, not them. Layout rules: content/README.md, "Robots".
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")

COLORS = {"Orange": "#E8862A", "Purple": "#8E5BD6", "Yellow": "#E8C62A", "Blue": "#3C78E0", "Green": "#4BB84E", "Red": "#D8433A"}
RANGES = {"RobotNormal": 5, "RobotCube": 2, "RobotCylinder": 3, "RobotWheeler": 3, "Drone": 3}
BOSS_COLORS = 2
CAR_COLORS = ["Orange", "Blue", "Red", "Green"]

CAPSULE, CUBE, SPHERE, CYLINDER, QUAD = 3, 1, 2, 4, 6
HELMETS = ["CartoonBox", "Samuray", "Tac", "Glass", "Gladyator", "Viking", "Party", "Baret", "Korsan"]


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


# One body part: name, parent, pivot (relative to the root, feet at 0), visual shape, visual
# centre and size from the pivot, physics radius/height, mass, piece property, joint limits.
def humanoid(s, torso=CAPSULE, head=SPHERE):
    return [
        # name, parent, pivot, piece, mesh, centre, scale, radius, height, dir, mass, lowX, highX, y, z
        ("mixamorig:Hips", None, (0, 1.0 * s, 0), 9, None, (0, 0, 0), None, 0.16 * s, 0.42 * s, 0, 40, 0, 0, 0, 0),
        ("LeftLegUp", "mixamorig:Hips", (-0.13 * s, 0.95 * s, 0), 1, CAPSULE, (0, -0.22 * s, 0), (0.19 * s, 0.24 * s, 0.19 * s), 0.085 * s, 0.44 * s, 1, 12, -80, 30, 20, 30),
        ("LeftLeg", "LeftLegUp", (-0.13 * s, 0.5 * s, 0), 0, CAPSULE, (0, -0.22 * s, 0), (0.16 * s, 0.25 * s, 0.16 * s), 0.07 * s, 0.44 * s, 1, 8, 0, 110, 5, 5),
        ("RightLegUp", "mixamorig:Hips", (0.13 * s, 0.95 * s, 0), 3, CAPSULE, (0, -0.22 * s, 0), (0.19 * s, 0.24 * s, 0.19 * s), 0.085 * s, 0.44 * s, 1, 12, -80, 30, 20, 30),
        ("RightLeg", "RightLegUp", (0.13 * s, 0.5 * s, 0), 2, CAPSULE, (0, -0.22 * s, 0), (0.16 * s, 0.25 * s, 0.16 * s), 0.07 * s, 0.44 * s, 1, 8, 0, 110, 5, 5),
        ("Spine", "mixamorig:Hips", (0, 1.1 * s, 0), 9, torso, (0, 0.22 * s, 0), (0.5 * s, 0.4 * s if torso != CUBE else 0.75 * s, 0.34 * s), 0.19 * s, 0.5 * s, 1, 30, -30, 30, 20, 20),
        ("LeftArmUp", "Spine", (-0.36 * s, 1.55 * s, 0), 5, CAPSULE, (0, -0.15 * s, 0), (0.15 * s, 0.18 * s, 0.15 * s), 0.065 * s, 0.3 * s, 1, 8, -80, 80, 45, 80),
        ("LeftArm", "LeftArmUp", (-0.36 * s, 1.25 * s, 0), 4, CAPSULE, (0, -0.15 * s, 0), (0.13 * s, 0.18 * s, 0.13 * s), 0.055 * s, 0.3 * s, 1, 6, -80, 80, 45, 80),
        ("Head", "Spine", (0, 1.7 * s, 0), 6, head, (0, 0.18 * s, 0), (0.38 * s, 0.38 * s, 0.38 * s), 0.16 * s, 0.32 * s, 1, 10, -40, 40, 45, 30),
        ("RightArmUp", "Spine", (0.36 * s, 1.55 * s, 0), 8, CAPSULE, (0, -0.15 * s, 0), (0.15 * s, 0.18 * s, 0.15 * s), 0.065 * s, 0.3 * s, 1, 8, -80, 80, 45, 80),
        ("RightArm", "RightArmUp", (0.36 * s, 1.25 * s, 0), 7, CAPSULE, (0, -0.15 * s, 0), (0.13 * s, 0.18 * s, 0.13 * s), 0.055 * s, 0.3 * s, 1, 6, -80, 80, 45, 80),
    ]


PIECE_NAMES = ["LeftLeg", "LeftLegUp", "RightLeg", "RightLegUp", "LeftArm", "LeftArmUp", "Head", "RightArm", "RightArmUp", "Hips"]
# The body each skinned part (PieceProperty order) rides on.
PIECE_BONE = {"LeftLeg": "LeftLeg", "LeftLegUp": "LeftLegUp", "RightLeg": "RightLeg", "RightLegUp": "RightLegUp", "LeftArm": "LeftArm",
              "LeftArmUp": "LeftArmUp", "Head": "Head", "RightArm": "RightArm", "RightArmUp": "RightArmUp", "Hips": "Spine"}


def sub(a, b):
    return [round(a[i] - b[i], 4) for i in range(3)]


def r4(v):
    return [round(x, 4) for x in v]


def face_quad(scale, cube):
    # In front of the head, on its +z side (the robot's front), facing out.
    z = 0.51 if not cube else 0.505
    return {"name": "Face", "transform": {"position": [0, 0.05, z], "rotation": [0, 180, 0], "scale": [0.8, 0.6, 1]},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": QUAD, "materials": [mat("RobotFace")]}},
                           {"type": "RobotFaceDisplay"}]}


def helmet(i, name, s):
    shapes = [(CUBE, [0.44, 0.2, 0.44], [0, 0.2, 0]), (CYLINDER, [0.5, 0.06, 0.5], [0, 0.28, 0]), (SPHERE, [0.42, 0.3, 0.42], [0, 0.26, 0]),
              (SPHERE, [0.44, 0.44, 0.44], [0, 0.18, 0]), (CUBE, [0.42, 0.3, 0.42], [0, 0.24, 0]), (CYLINDER, [0.42, 0.08, 0.42], [0, 0.3, 0]),
              (CYLINDER, [0.16, 0.18, 0.16], [0, 0.44, 0]), (CYLINDER, [0.42, 0.03, 0.42], [0, 0.34, 0]), (CUBE, [0.44, 0.1, 0.44], [0, 0.3, 0])]
    mesh, scale, pos = shapes[i]
    return {"name": "Helmet_" + name, "active": False,
            "transform": {"position": r4([p * s for p in pos]), "scale": r4([x * s for x in scale])},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [mat("RobotHelmet")]}},
                           {"type": "Rigidbody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False}},
                           {"type": "BoxCollider", "enabled": False}]}


def robot(name, parts, info, move=None, cube=False, extras=None, with_pieces=True, with_face=True, puppet=None, car=False):
    """A robot root: Character (0), Ragdoll (1), Shadow (2), HealthBar (3), HealthBarHelper (4).

    `car`: the car level's robot (BonusCarEnemyInfoNew, no walking): its character faces -x, the
    way it runs across the road, its bar shows from the start above the running body, and its
    shadow stays off (the character runs away from the root)."""
    extras = extras or {}
    by = {p[0]: p for p in parts}
    root_path = name
    twin_path = {}

    def bone_path(n):
        chain = []
        while n:
            chain.append(n)
            n = by[n][1]
        return "/".join(reversed(chain))

    for p in parts:
        twin_path[p[0]] = root_path + "/Ragdoll/" + bone_path(p[0])

    def make_body(p):
        n, parent, pivot, piece, mesh, centre, scale, rad, hgt, dr, mass, lx, hx, ly, lz = p
        ppos = by[parent][2] if parent else (0, 0, 0)
        comps = [{"type": "Rigidbody", "fields": {"mass": mass, "angularDrag": 0.5, "maxAngularVelocity": 20}},
                 {"type": "CapsuleCollider", "fields": {"center": r4(centre), "radius": round(rad, 4), "height": round(hgt, 4), "direction": dr}},
                 {"type": "EnemyPieceNew", "fields": {"pieceProperty": piece}}]
        if parent:
            comps.append({"type": "ConfigurableJoint", "fields": {
                "connectedBody": ref(twin_path[parent], "Rigidbody"),
                "xMotion": 0, "yMotion": 0, "zMotion": 0, "angularXMotion": 1, "angularYMotion": 1, "angularZMotion": 1,
                "lowAngularXLimit": {"limit": lx}, "highAngularXLimit": {"limit": hx}, "angularYLimit": {"limit": ly},
                "angularZLimit": {"limit": lz}, "rotationDriveMode": 1}})
        children = []
        for c in parts:
            if c[1] == n:
                children.append(make_body(c))
        if n == "Head":
            children = [helmet(i, h, by["Head"][6][0] / 0.38) for i, h in enumerate(HELMETS)] + children
        if n == "mixamorig:Hips":
            children.append({"name": "DeathMark", "active": False, "transform": {"position": [0, 0.6, 0], "scale": 0.3},
                             "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "loop": True, "playOnAwake": True,
                                                                                   "startLifetime": 0.8, "startSpeed": 1.5, "startSize": 0.25,
                                                                                   "startColor": [1, 0.8, 0.2, 1], "rateOverTime": 30}}]})
        for extra in extras.get(n, []):
            children.append(extra)
        if with_pieces and mesh is not None:
            pm = {"name": n + "Mesh", "transform": {"position": r4(centre), "scale": r4(scale)},
                  "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [mat("RobotBody")]}}, {"type": "EnemyMeshInfo"}]}
            if n == "Head" and with_face:
                pm["children"] = [face_quad(scale, cube)]
            children.append(pm)
        return {"name": n, "transform": {"position": r4(sub(pivot, ppos))}, "components": comps, "children": children}

    def make_pose(p):
        n, parent, pivot = p[0], p[1], p[2]
        ppos = by[parent][2] if parent else (0, 0, 0)
        return {"name": n, "transform": {"position": r4(sub(pivot, ppos))}, "children": [make_pose(c) for c in parts if c[1] == n]}

    hips = parts[0]
    armature = {"name": "Armature", "children": [make_pose(hips)]}

    def pose_path(n):
        return root_path + "/Character/Armature/" + bone_path(n)

    muscles = []
    for p in parts:
        m = {"rigidbody": ref(twin_path[p[0]], "Rigidbody"), "target": ref(pose_path(p[0]))}
        if p[1]:
            m["joint"] = ref(twin_path[p[0]], "ConfigurableJoint")
        muscles.append(m)
    puppet_fields = {"mode": 1, "pinWeight": 1, "pinPower": 4, "muscleSpring": 6000, "muscleDamper": 300, "pinSpring": 30, "pinDamper": 6,
                     "muscles": muscles}
    puppet_fields.update(puppet or {})
    ragdoll = {"name": "Ragdoll", "components": [{"type": "RagdollPuppet", "fields": puppet_fields}], "children": [make_body(hips)]}

    skins = []
    if with_pieces:
        for piece_name in PIECE_NAMES:
            bone = PIECE_BONE[piece_name]
            p = by[bone]
            mats = [mat("RobotBody")]
            if piece_name == "Head":
                mats = [mat("RobotBody"), mat("RobotBody"), mat("RobotFace")] if cube else [mat("RobotBody"), mat("RobotFace")]
            skin = {"name": piece_name, "transform": {"position": r4(sub(p[2], (0, 0, 0))), "scale": r4(p[6])},
                    "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": p[4], "materials": mats, "rootBone": ref(twin_path[bone])}},
                                   {"type": "RobotSkinFollow", "fields": {"bone": ref(twin_path[bone]), "offset": r4(p[5])}}]}
            if piece_name == "Head" and with_face:
                skin["children"] = [face_quad(p[6], cube)]
            skins.append(skin)
    skins += extras.get("#skins", [])

    info_fields = {"healthCanvas": ref(root_path + "/HealthBar"), "healthFillImage": ref(root_path + "/HealthBar/Fill", "Image")}
    if not car:
        info_fields.update({"tapTutorialInHead": ref(root_path + "/TapHintHead"),
                            "tapTutorialInNormalPlace": ref(root_path + "/TapHintBody")})
    info_fields.update(info)
    move_fields = dict(move or {})
    character = {"name": "Character",
                 "components": [{"type": "EnemyInfoNew", "fields": info_fields}, {"type": "EnemyMove", "fields": move_fields},
                                {"type": "EnemyProperty"}, {"type": "Animator", "fields": {"controller": {"resource": "Animations/Robots/Robot"}}}],
                 "children": [armature] + skins}
    if car:
        character["transform"] = {"rotation": [0, -90, 0]}
        character["components"] = [{"type": "BonusCarEnemyInfoNew", "fields": info_fields},
                                   {"type": "Animator", "fields": {"controller": {"resource": "Animations/Robots/CarRobot"}}}]
    top = max(p[2][1] for p in parts) + 0.4
    bar = {"name": "HealthBar", "active": False, "transform": {"position": [0, round(top + 0.3, 3), 0]},
           "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0.9, 0.12]}}, {"type": "Canvas", "fields": {"renderMode": 2}}],
           "children": [
               {"name": "Back", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0.04, 0.04]}},
                                               {"type": "Image", "fields": {"color": [0.1, 0.1, 0.12, 0.85]}}]},
               {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                                               {"type": "Image", "fields": {"color": [0.35, 0.8, 0.35, 1], "type": 3, "fillMethod": 0, "fillOrigin": 0,
                                                                            "fillAmount": 1}}]}]}
    hints = [] if car else [tap_hint("TapHintHead", [0, round(top + 0.45, 3), 0], 0.7),
                            tap_hint("TapHintBody", [0.55, round(top * 0.55, 3), 0], 0.5)]
    # The bar's helper and the shadow ride with the body: the root stays where the robot spawned.
    hips_bone, hips_y = hips[0], hips[2][1]
    helper = {"name": "HealthBarHelper", "transform": {"position": [0, round(top - 1.5, 3), 0]},
              "components": [{"type": "RobotMarkerFollow", "fields": {"bone": ref(twin_path[hips_bone]), "offset": [0, round(top - 1.5 - hips_y, 3), 0]}}]}
    shadow = {"name": "Shadow", "transform": {"position": [0, 0.01, 0], "scale": [0.9, 0.01, 0.9]},
              "components": [{"type": "MeshRenderer", "fields": {"mesh": CYLINDER, "materials": [mat("RobotShadow")]}},
                             {"type": "RobotMarkerFollow", "fields": {"bone": ref(twin_path[hips_bone]), "keepHeight": True}}]}
    if car:
        bar["active"] = True
        helper["components"] = [{"type": "RobotSkinFollow", "fields": {"bone": ref(twin_path["Head"]), "offset": [0, round(top - 1.2 - by["Head"][2][1], 3), 0]}}]
        shadow = {"name": "Shadow"}
    return {"name": name, "components": [{"type": "RobotPaint"}], "children": [character, ragdoll, shadow, bar, helper] + hints}


def tap_hint_animator():
    """The hint's pulse: a press and release of the finger, looping."""
    keys = [(0, 1.0), (0.3, 0.8), (0.45, 1.12), (0.9, 1.0)]
    clip = {"name": "Pulse", "length": 0.9, "loop": True, "events": [],
            "tracks": [{"path": "", "property": 2, "keys": [{"time": t, "value": [v, v, v]} for t, v in keys]}]}
    return {"asset": "AnimatorController", "fields": {"parameters": [], "layers": [
        {"name": "Base", "defaultWeight": 1, "defaultState": "Pulse", "states": [{"name": "Pulse", "clip": clip}]}]}}


def tap_hint(name, pos, size):
    """A pulsing orange finger on a world canvas: the tap hint a tutorial robot shows instead of
    its health bar."""
    return {"name": name, "active": False, "transform": {"position": pos},
            "components": [{"type": "RectTransform", "fields": {"sizeDelta": [size, size]}}, {"type": "Canvas", "fields": {"renderMode": 2}},
                           {"type": "Animator", "fields": {"controller": {"resource": "Animations/Robots/TapHint"}}}],
            "children": [{"name": "Finger", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "Image", "fields": {"color": [0.94, 0.54, 0.14, 1], "sprite": {"resource": "UI/Sprites/Finger"}}}]}]}


def katana(s):
    return {"name": "Katana", "active": False, "transform": {"position": [0, -0.32 * s, 0.25 * s], "rotation": [90, 0, 0], "scale": [0.04, 0.4, 0.1]},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": CUBE, "materials": [mat("RobotSteel")]}},
                           {"type": "Rigidbody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False}},
                           {"type": "BoxCollider", "enabled": False}]}


def prop(name, mesh, pos, scale, material, active=False):
    return {"name": name, "active": active, "transform": {"position": pos, "scale": scale},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [mat(material)]}},
                           {"type": "Rigidbody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False}},
                           {"type": "BoxCollider", "enabled": False}]}


def carried_prop(name, pos, scale):
    """A prop a robot carries (its Props prefab): a strike on it is the prop's, with this robot as its owner."""
    return {"name": name, "prefab": "Props/" + name, "active": False, "transform": {"position": pos, "scale": scale},
            "overrides": [{"object": "", "component": "Barrow", "fields": {"enemyInfoNew": ref("RobotCube/Character", "EnemyInfoNew")}}]}


def variant(base, name, color_material, overrides=None):
    o = [{"object": "", "component": "RobotPaint", "fields": {"bodyMaterial": mat(color_material)}}]
    o += overrides or []
    return {"name": name, "prefab": "Robots/Base/" + base, "overrides": o}


def main():
    # Materials.
    for c, hexcolor in COLORS.items():
        write("Materials/Robot_" + c, {"asset": "Material", "fields": {"name": "Robot_" + c, "color": hexcolor}})
    write("Materials/Robot_Gold", {"asset": "Material", "fields": {"name": "Robot_Gold", "color": "#F2C230", "floats": [{"name": "_Metallic", "value": 1}]}})
    write("Materials/RobotBody", {"asset": "Material", "fields": {"name": "RobotBody", "color": "#9A9A9A"}})
    write("Materials/RobotHelmet", {"asset": "Material", "fields": {"name": "RobotHelmet", "color": "#3B3F4A"}})
    write("Materials/RobotSteel", {"asset": "Material", "fields": {"name": "RobotSteel", "color": "#D8DEE6"}})
    write("Materials/RobotShadow", {"asset": "Material", "fields": {"name": "RobotShadow", "shader": "Unlit", "color": [0, 0, 0, 0.3]}})
    write("Materials/RobotFace", {"asset": "Material", "fields": {"name": "RobotFace", "shader": "Unlit", "color": "#FFFFFF",
                                                               "mainTexture": {"resource": "Textures/RobotFace4"}}})
    for i in range(8):
        write("Textures/RobotFace%d" % i, {"asset": "Texture", "fields": {"name": "RobotFace%d" % i, "width": 32, "height": 32, "color": "#23272E"}})

    # Bases.
    s = 1.0
    write("Robots/Base/RobotNormal", robot("RobotNormal", humanoid(s), {"katana": ref("RobotNormal/Ragdoll/mixamorig:Hips/Spine/LeftArmUp/LeftArm/Katana")},
                                           extras={"LeftArm": [katana(s)]}))
    write("Robots/Base/RobotCube", robot("RobotCube", humanoid(s, torso=CUBE, head=CUBE),
                                         {"isCubeRobot": True, "dynamiteTransform": ref("RobotCube/Ragdoll/mixamorig:Hips/Spine/Dynamite"),
                                          "shieldTransform": ref("RobotCube/Ragdoll/mixamorig:Hips/Spine/LeftArmUp/LeftArm/Shield")},
                                         cube=True,
                                         extras={"Spine": [carried_prop("Dynamite", [0.12, 0.25, 0.2], 0.25)],
                                                 "LeftArm": [carried_prop("Shield", [0, -0.2, 0.15], [0.5, 0.6, 0.05])]}))
    write("Robots/Base/RobotCylinder", robot("RobotCylinder", humanoid(s, torso=CYLINDER, head=CYLINDER), {}))

    # A wheeler: an upper body on a wheel; its legs are the wheel (no leg bodies, no cuts).
    wheel_parts = [p for p in humanoid(s) if "Leg" not in p[0]]
    wheel = {"name": "Wheel", "transform": {"position": [0, -0.55, 0], "rotation": [0, 0, 90], "scale": [0.8, 0.12, 0.8]},
             "components": [{"type": "MeshRenderer", "fields": {"mesh": CYLINDER, "materials": [mat("RobotHelmet")]}}]}
    broken = [prop("Broken%d" % i, CUBE, [0.2 * (i - 1), -0.5, 0], [0.25, 0.1, 0.25], "RobotHelmet") for i in range(3)]
    sparks = {"name": "Sparks", "active": False, "components": [{"type": "ParticleSystem", "fields": {
        "duration": 0.5, "loop": False, "playOnAwake": True, "startLifetime": 0.6, "startSpeed": 4, "startSize": 0.1,
        "startColor": [1, 0.8, 0.3, 1], "rateOverTime": 0, "bursts": [{"time": 0, "count": 40}]}}]}
    wheeler_body = robot("RobotWheeler", wheel_parts,
                         {"isWheeler": True, "healtValue": 100,
                          "wheelerPieces": [ref("RobotWheeler/Ragdoll/mixamorig:Hips/Wheel")],
                          "wheelerPiecesBroken": [ref("RobotWheeler/Ragdoll/mixamorig:Hips/Broken%d" % i) for i in range(3)],
                          "wheelerHitParticles": [ref("RobotWheeler/Ragdoll/mixamorig:Hips/Sparks")]},
                         move={"isWheelerRobot": True}, with_pieces=False,
                         extras={"mixamorig:Hips": [wheel] + broken + [sparks]})
    wheeler_body["children"][0]["children"] += [
        {"name": "Body", "transform": {"position": [0, 1.3, 0], "scale": [0.5, 0.45, 0.34]},
         "components": [{"type": "MeshRenderer", "fields": {"mesh": CUBE, "materials": [mat("RobotBody")]}},
                        {"type": "RobotSkinFollow", "fields": {"bone": ref("RobotWheeler/Ragdoll/mixamorig:Hips/Spine"), "offset": [0, 0.2, 0]}}]},
        {"name": "WheelHead", "transform": {"position": [0, 1.88, 0], "scale": 0.36},
         "components": [{"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("RobotBody")]}},
                        {"type": "RobotSkinFollow", "fields": {"bone": ref("RobotWheeler/Ragdoll/mixamorig:Hips/Spine/Head"), "offset": [0, 0.18, 0]}}],
         "children": [face_quad(None, False)]}]
    write("Robots/Base/RobotWheeler", wheeler_body)

    # A drone: one hovering body with four rotors.
    drone_parts = [("mixamorig:Hips", None, (0, 2.2, 0), 9, None, (0, 0, 0), None, 0.3, 0.7, 0, 20, 0, 0, 0, 0)]
    rotors = [prop("Rotor%d" % i, CYLINDER, [x, 0.12, z], [0.35, 0.02, 0.35], "RobotSteel", active=True)
              for i, (x, z) in enumerate([(-0.4, -0.4), (0.4, -0.4), (-0.4, 0.4), (0.4, 0.4)])]
    drone_body_mesh = {"name": "Body", "transform": {"scale": [0.7, 0.3, 0.7]},
                       "components": [{"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("RobotBody")]}}],
                       "children": [{"name": "Eye", "transform": {"position": [0, 0, 0.51], "rotation": [0, 180, 0], "scale": [0.5, 0.6, 1]},
                                     "components": [{"type": "MeshRenderer", "fields": {"mesh": QUAD, "materials": [mat("RobotFace")]}}]}]}
    drone = robot("Drone", drone_parts,
                  {"isDrone": True, "healtValue": 100, "dronePieces": [ref("Drone/Ragdoll/mixamorig:Hips/Rotor%d" % i) for i in range(4)],
                   "droneHitParticles": [ref("Drone/Ragdoll/mixamorig:Hips/Sparks")]},
                  with_pieces=False, extras={"mixamorig:Hips": rotors + [sparks, drone_body_mesh]}, puppet={"pinPower": 8})
    write("Robots/Base/Drone", drone)

    # Bosses: bigger, halved damage; type 3 is the boxer with its glove hand.
    for t in range(3):
        bs = 1.45 + 0.1 * t
        name = "Boss_Type%d" % t
        info = {"isBoos": True, "healtValue": 100,
                "bossHipsSkinned": ref(name + "/Character/Hips", "SkinnedMeshRenderer"),
                "bossHeadSkinned": ref(name + "/Character/Head", "SkinnedMeshRenderer"),
                "rightArmSkinned": ref(name + "/Character/RightArm"),
                "bossRightHand": ref(name + "/Ragdoll/mixamorig:Hips/Spine/RightArmUp/RightArm/Hand"),
                "bossLeftHand": ref(name + "/Ragdoll/mixamorig:Hips/Spine/LeftArmUp/LeftArm/Hand")}
        hand_scale = [0.22, 0.22, 0.22] if t < 2 else [0.3, 0.3, 0.3]
        hand_mat = "RobotHelmet" if t < 2 else "Robot_Red"
        hands = lambda: [{"name": "Hand", "transform": {"position": [0, -0.32 * bs, 0], "scale": hand_scale},
                          "components": [{"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat(hand_mat)]}}]}]
        write("Robots/Base/" + name, robot(name, humanoid(bs), info, move={"isBoxerBoss": t == 2},
                                            extras={"RightArm": hands(), "LeftArm": hands()}))
    # The golden boss: the first boss's body, in gold, not a boss by flag.
    write("Robots/GoldenBoss", {"name": "GoldenBoss", "prefab": "Robots/Base/Boss_Type0", "overrides": [
        {"object": "", "component": "RobotPaint", "fields": {"bodyMaterial": mat("Robot_Gold")}},
        {"object": "Character", "component": "EnemyInfoNew", "fields": {
            "isBoos": False, "isGoldenBoss": True, "healtValue": 100,
            "goldenHipsMesh": {"object": "GoldenBoss/Character/Hips", "component": "SkinnedMeshRenderer"}}}]})

    # Colour variants.
    names = list(COLORS)
    for base, top in RANGES.items():
        for c in names[:top + 1]:
            write("Robots/%s_%s" % (base, c), variant(base, "%s_%s" % (base, c), "Robot_" + c))
    for t in range(3):
        for c in names[:BOSS_COLORS + 1]:
            write("Robots/Boss_Type%d_%s" % (t, c), variant("Boss_Type%d" % t, "Boss_Type%d_%s" % (t, c), "Robot_" + c))

    write("Animations/Robots/Robot", animator())
    write("Animations/Robots/TapHint", tap_hint_animator())

    # The car level's robots: plain bodies that run across the road. Their colours live with the
    # car level (BonusCar/), apart from the spawners' templates.
    write("Robots/Base/CarRobot", robot("CarRobot", humanoid(s), {}, car=True))
    for c in CAR_COLORS:
        write("BonusCar/CarRobot_%s" % c, variant("CarRobot", "CarRobot_%s" % c, "Robot_" + c))
    write("Animations/Robots/CarRobot", car_animator())


# --- The animator --------------------------------------------------------------------------

LIMBS = "Armature/mixamorig:Hips"
P = {"hips": LIMBS, "spine": LIMBS + "/Spine", "head": LIMBS + "/Spine/Head",
     "lul": LIMBS + "/LeftLegUp", "ll": LIMBS + "/LeftLegUp/LeftLeg", "rul": LIMBS + "/RightLegUp", "rl": LIMBS + "/RightLegUp/RightLeg",
     "lau": LIMBS + "/Spine/LeftArmUp", "la": LIMBS + "/Spine/LeftArmUp/LeftArm",
     "rau": LIMBS + "/Spine/RightArmUp", "ra": LIMBS + "/Spine/RightArmUp/RightArm"}


def track(part, keys, prop=1):
    return {"path": P[part], "property": prop, "keys": [{"time": t, "value": list(v)} for t, v in keys]}


def pose(**rot):
    """A still pose: part → Euler rotation."""
    return [track(k, [(0, v)]) for k, v in rot.items()]


NEUTRAL = dict(hips=(0, 0, 0), spine=(0, 0, 0), head=(0, 0, 0), lul=(0, 0, 0), ll=(0, 0, 0), rul=(0, 0, 0), rl=(0, 0, 0),
               lau=(0, 0, 8), la=(0, 0, 0), rau=(0, 0, -8), ra=(0, 0, 0))


def still(**changes):
    p = dict(NEUTRAL)
    p.update(changes)
    return pose(**p)


def walk_tracks(speed=1.0):
    L = 0.8 / speed
    q = [0, L / 4, L / 2, 3 * L / 4, L]
    swing = lambda a: [(q[0], (a, 0, 0)), (q[1], (0, 0, 0)), (q[2], (-a, 0, 0)), (q[3], (0, 0, 0)), (q[4], (a, 0, 0))]
    knee = lambda a: [(q[0], (0, 0, 0)), (q[1], (a, 0, 0)), (q[2], (0, 0, 0)), (q[3], (0, 0, 0)), (q[4], (0, 0, 0))]
    knee2 = lambda a: [(q[0], (0, 0, 0)), (q[1], (0, 0, 0)), (q[2], (0, 0, 0)), (q[3], (a, 0, 0)), (q[4], (0, 0, 0))]
    arm = lambda a, z: [(q[0], (-a, 0, z)), (q[2], (a, 0, z)), (q[4], (-a, 0, z))]
    return [track("lul", swing(-25)), track("rul", swing(25)), track("ll", knee(35)), track("rl", knee2(35)),
            track("lau", arm(-20, 8)), track("rau", arm(20, -8)), track("la", [(0, (-20, 0, 0))]), track("ra", [(0, (-20, 0, 0))]),
            track("spine", [(0, (4, 0, 0))]), track("head", [(0, (0, 0, 0))]), track("hips", [(0, (0, 0, 0))])], L


def state(name, tracks, length=1.0, loop=True, events=None, transitions=None):
    return {"name": name, "clip": {"name": name, "length": length, "loop": loop, "events": events or [], "tracks": tracks},
            "transitions": transitions or []}


def eq(value):
    return [{"mode": 4, "parameter": "EnemyStatus", "threshold": value}]


def animator():
    walk, walk_len = walk_tracks()
    to_walk = {"destination": "Walk", "conditions": eq(99), "duration": 0.15}
    to_walk_shield = {"destination": "WalkShield", "conditions": eq(1001), "duration": 0.15}
    states = [
        state("Idle", still(), transitions=[to_walk]),
        state("Walk", walk, walk_len, events=[{"time": 0, "functionName": "WalkTime"}]),
        # Ready at the game start, and walking with a shield: the march, fists up.
        state("Ready", walk_tracks()[0][:4] + pose(lau=(-30, 0, 15), la=(-60, 0, 0), rau=(-30, 0, -15), ra=(-60, 0, 0), spine=(6, 0, 0)),
              walk_len, transitions=[to_walk]),
        state("Stopped", still(lau=(-20, 0, 10), la=(-40, 0, 0), rau=(-20, 0, -10), ra=(-40, 0, 0)), transitions=[to_walk]),
        state("ShieldIdle", still(lau=(-70, 0, 10), la=(-20, 0, 0)), transitions=[to_walk, to_walk_shield]),
        state("WalkShield", walk_tracks()[0][:4] + pose(lau=(-70, 0, 10), la=(-20, 0, 0)), walk_len,
              events=[{"time": 0, "functionName": "WalkTime"}], transitions=[to_walk]),
        state("ShieldBreak", still(lau=(-120, 0, 30), spine=(-12, 0, 0)), 0.6, False, transitions=[to_walk, to_walk_shield]),
        state("BossWait", still(spine=(8, 0, 0), lau=(-10, 0, 25), rau=(-10, 0, -25)), transitions=[to_walk]),
        state("BossJump", [track("lul", [(0, (-60, 0, 0)), (0.3, (-10, 0, 0))]), track("rul", [(0, (-60, 0, 0)), (0.3, (-10, 0, 0))]),
                           track("ll", [(0, (80, 0, 0)), (0.3, (10, 0, 0))]), track("rl", [(0, (80, 0, 0)), (0.3, (10, 0, 0))]),
                           track("lau", [(0, (-150, 0, 20))]), track("rau", [(0, (-150, 0, -20))])], 0.6, False, transitions=[to_walk]),
        state("BothLegs", still(lul=(-80, 0, 0), rul=(-80, 0, 0), ll=(100, 0, 0), rl=(100, 0, 0), spine=(15, 0, 0)), 0.5, False,
              transitions=[to_walk]),
        state("InjuredLeft", still(lul=(-40, 0, 0), ll=(50, 0, 0), spine=(10, 0, 12)), 0.5, False,
              transitions=[{"destination": "Walk", "hasExitTime": True, "exitTime": 1, "duration": 0.15}]),
        state("InjuredRight", still(rul=(-40, 0, 0), rl=(50, 0, 0), spine=(10, 0, -12)), 0.5, False,
              transitions=[{"destination": "Walk", "hasExitTime": True, "exitTime": 1, "duration": 0.15}]),
        state("DragonHeld", still(lau=(-160, 0, 20), rau=(-160, 0, -20), head=(-25, 0, 0)), transitions=[to_walk]),
        state("DragonFree", still(spine=(20, 0, 0)), 0.5, False, transitions=[to_walk]),
        state("BoxerWalk", walk, walk_len, transitions=[to_walk]),
        state("Punch", [track("rau", [(0, (-20, 0, -10)), (0.35, (-90, 0, -5)), (0.6, (-90, 0, -5))]), track("ra", [(0, (-90, 0, 0)), (0.35, (0, 0, 0))]),
                        track("spine", [(0, (0, 20, 0)), (0.35, (0, -25, 0))])], 1.0, False,
              events=[{"time": 0.35, "functionName": "BossPunchFrame"}, {"time": 0.36, "functionName": "CameraShake"}], transitions=[to_walk]),
        state("PunchBack", still(rau=(-20, 0, -10), ra=(-60, 0, 0)), 0.6, False, transitions=[to_walk]),
    ]
    for piece in range(4, 10):
        hit = {4: dict(la=(-90, 0, 0)), 5: dict(lau=(-60, 0, 40)), 6: dict(head=(-35, 0, 0), spine=(-10, 0, 0)), 7: dict(ra=(-90, 0, 0)),
               8: dict(rau=(-60, 0, -40)), 9: dict(spine=(-22, 0, 0), head=(-10, 0, 0))}[piece]
        states.append(state("Hit%d" % (piece + 20), still(**hit), 0.4, False, transitions=[to_walk]))
    status_states = [(999, "Stopped"), (1000, "ShieldIdle"), (1001, "Ready"), (1002, "ShieldBreak"), (75, "BossWait"), (76, "BossJump"),
                     (45, "DragonHeld"), (46, "DragonFree"), (70, "BothLegs"), (176, "BoxerWalk"), (177, "Punch"), (178, "PunchBack")]
    status_states += [(v, "Hit%d" % v) for v in range(24, 30)]
    any_state = [{"destination": "InjuredLeft", "conditions": [{"mode": 0, "parameter": "LeftInjured"}], "duration": 0.1},
                 {"destination": "InjuredRight", "conditions": [{"mode": 0, "parameter": "RightInjured"}], "duration": 0.1},
                 {"destination": "Walk", "conditions": [{"mode": 0, "parameter": "BossWalkTrigger"}], "duration": 0.2}]
    any_state += [{"destination": d, "conditions": eq(v), "duration": 0.15} for v, d in status_states]
    stun = [state("None", [], 1.0), state("Shake", [track("spine", [(0, (0, 0, -8)), (0.05, (0, 0, 8)), (0.1, (0, 0, -8))]),
                                                     track("head", [(0, (0, 0, 10)), (0.05, (0, 0, -10)), (0.1, (0, 0, 10))])], 0.1)]
    return {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "EnemyStatus", "type": 1}, {"name": "GoldenBossAnimStatus", "type": 1}, {"name": "LeftInjured", "type": 3},
                       {"name": "RightInjured", "type": 3}, {"name": "BossWalkTrigger", "type": 3}],
        "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Idle", "states": states, "anyStateTransitions": any_state},
                   {"name": "Stun", "defaultWeight": 0, "defaultState": "Shake", "states": stun}]}}


def car_animator():
    """Idle, and the three runs (EnemyStatus 150, 151, 152) of the car level's robots."""
    states = [state("Idle", still(lau=(0, 0, 14), rau=(0, 0, -14)))]
    arms = [dict(lau=(-50, 0, 20), la=(-70, 0, 0), rau=(-50, 0, -20), ra=(-70, 0, 0), spine=(14, 0, 0)),
            dict(lau=(-150, 0, 25), rau=(-150, 0, -25), spine=(8, 0, 0), head=(-10, 0, 0)),
            dict(lau=(-20, 0, 60), rau=(-20, 0, -60), spine=(18, 0, 0))]
    for i, a in enumerate(arms):
        legs = walk_tracks(speed=1.9)
        states.append(state("Run%d" % (150 + i), legs[0][:4] + pose(**a), legs[1]))
    any_state = [{"destination": "Run%d" % v, "conditions": eq(v), "duration": 0.15} for v in (150, 151, 152)]
    return {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "EnemyStatus", "type": 1}],
        "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Idle", "states": states, "anyStateTransitions": any_state}]}}


if __name__ == "__main__":
    main()
