#!/usr/bin/env python3
"""Writes the car level: the template "Levels/BonusLevelType2" and its prefabs under
"BonusCar/" (bullet, muzzle flash, hit explosion, barrel), with their materials.

Run from the repository root after changing the layout; the output is committed. Layout rules:
content/README.md, "The car level". The car stands at the origin; the road, with its barrels
and robots, moves toward it (-z) and the distance bar is full after 105.3 units of travel,
so everything the run should show lies within 130 units of the car (robots start running when
the road brings them within 25)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")
LEVEL = "BonusLevelType2"

CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD = 1, 2, 3, 4, 5, 6
MATERIALS = {
    "CarRoad": "#4A4F57", "CarLine": "#EDEDE0", "CarKerb": "#D8D2C4", "CarKerbRed": "#D64545", "CarGrass": "#6FA05A",
    "CarBody": "#2F7ED8", "CarBodyDark": "#245FA6", "CarGlass": "#A9D6F5", "CarTyre": "#22252B", "CarTurret": "#3B3F4A",
    "CarSteel": "#C9CFD8", "CarBarrel": "#D64545", "CarBarrelBand": "#F2C14E", "CarTree": "#3E8A4B", "CarTrunk": "#7A5A3A",
    "CarCoat": "#F4F6FA", "CarSkin": "#E8B890", "CarHair": "#5A5F6A",
}
# The robots come in groups along the road: (road z, [(x, colour, idle)], barrel x or None). Each
# starts running toward -x when the road brings it within z 25 and vanishes past x 0, so where it
# stands across the road sets where it crosses the gun's view: a robot standing in the road (x 4.5)
# crosses far ahead, one on the far verge (x 12.5) close to the car. A group runs side by side,
# half a step apart; its barrel stands in the lane on the group's line, so the robots run through
# its blast area and one shot at the barrel takes them all.
GROUPS = [
    (29, [(9.0, "Orange", False)], None),
    (35, [(6.0, "Blue", True)], None),
    (41, [(11.5, "Red", False), (9.5, "Green", False), (7.5, "Orange", False)], 4.0),
    (50, [(12.5, "Blue", False)], None),
    (54, [(5.0, "Green", True)], None),
    (60, [(10.0, "Red", False), (12.0, "Orange", False)], 5.5),
    (71, [(8.0, "Blue", False)], None),
    (74, [(4.5, "Red", True)], None),
    (77, [(11.0, "Green", False)], None),
    (88, [(12.5, "Orange", False), (10.5, "Blue", False), (8.5, "Red", False), (6.5, "Green", False)], 3.5),
    (99, [(7.0, "Orange", True)], None),
    (106, [(12.0, "Blue", False), (10.0, "Red", False)], None),
    (115, [(9.0, "Green", False), (11.5, "Orange", False), (6.0, "Blue", False)], 4.0),
    (125, [(5.5, "Red", False)], None),
]
ROBOTS = [(x, z + 0.5 * k, colour, idle) for z, group, _ in GROUPS for k, (x, colour, idle) in enumerate(group)]
BARRELS = [(bx, z + 0.25 * (len(group) - 1)) for z, group, bx in GROUPS if bx is not None]
ROAD_LENGTH = 190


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


def mesh(name, shape, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, extra=(), children=(), active=True, renderer="MeshRenderer"):
    t = {"position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in scale] if isinstance(scale, (list, tuple)) else scale}
    if rot:
        t["rotation"] = list(rot)
    o = {"name": name, "transform": t,
         "components": [{"type": renderer, "fields": {"mesh": shape, "materials": [mat(material)]}}] + list(extra)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def empty(name, pos=(0, 0, 0), rot=None, children=(), components=(), active=True):
    t = {"position": list(pos)}
    if rot:
        t["rotation"] = list(rot)
    o = {"name": name, "transform": t}
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def particles(name, color, count, speed, size, life, radius=0.2, active=False, gravity=0.0):
    return {"name": name, "active": active, "components": [{"type": "ParticleSystem", "fields": {
        "duration": life, "loop": False, "playOnAwake": True, "startLifetime": life, "startSpeed": speed, "startSize": size,
        "startColor": color, "endColor": [color[0], color[1], color[2], 0], "gravityModifier": gravity, "maxParticles": count * 2,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "shapeRadius": radius}}]}


# --- Prefabs -------------------------------------------------------------------------------

def bullet():
    # Fast and small: continuous collision so that it cannot pass through a thin limb; 8 kg, so
    # the shot's 40000 N over one 0.02 s step gives it 100 m/s.
    return {"name": "Bullet", "transform": {"scale": 0.16},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": SPHERE, "materials": [mat("CarBarrelBand")]}},
                           {"type": "SphereCollider", "fields": {"radius": 0.5}},
                           {"type": "Rigidbody", "fields": {"mass": 8, "useGravity": False, "drag": 0, "angularDrag": 0,
                                                            "collisionDetectionMode": 1}},
                           {"type": "BonusCarBulletCollider"}]}


def muzzle_flash():
    # A burst that plays each time the turret shows it.
    return particles("MuzzleFlash", [1, 0.85, 0.4, 1], 14, 6, 0.16, 0.12, 0.08)


def hit_explosion():
    return particles("HitExplosion", [1, 0.6, 0.2, 1], 24, 4, 0.18, 0.45, 0.2)


def barrel():
    pieces = []
    for i in range(6):
        a = i / 6.0
        pieces.append(mesh("Piece%d" % i, CUBE, "CarBarrel" if i % 2 == 0 else "CarBarrelBand",
                           ((i % 3 - 1) * 0.25, 0.3 + (i // 3) * 0.5, (0.2 if i % 2 else -0.2)), (0.35, 0.4, 0.12),
                           rot=(0, round(a * 360), 0),
                           extra=[{"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"mass": 0.6, "isKinematic": True, "useGravity": False}}]))
    return {"name": "Barrel", "components": [
        {"type": "BonusCarProps", "fields": {"barrelExplosionParticle": ref("Barrel/Explosion"), "brokenPiecesHolder": ref("Barrel/Broken")}},
        {"type": "CapsuleCollider", "fields": {"center": [0, 0.55, 0], "radius": 0.42, "height": 1.1, "direction": 1}},
        {"type": "SphereCollider", "enabled": False, "fields": {"isTrigger": True, "center": [0, 0.6, 0], "radius": 3.2}}],
        "children": [
            mesh("Body", CYLINDER, "CarBarrel", (0, 0.55, 0), (0.8, 0.55, 0.8)),
            empty("Bands", children=[mesh("BandTop", CYLINDER, "CarBarrelBand", (0, 0.85, 0), (0.84, 0.05, 0.84)),
                                     mesh("BandLow", CYLINDER, "CarBarrelBand", (0, 0.25, 0), (0.84, 0.05, 0.84)),
                                     mesh("Mark", QUAD, "CarBarrelBand", (0, 0.55, -0.41), (0.36, 0.36, 1))]),
            empty("Broken", children=pieces, active=False),
            {"name": "Explosion", "active": False, "children": [
                particles("Fire", [1, 0.55, 0.15, 1], 60, 7, 0.45, 0.8, 0.5, active=True, gravity=-0.2),
                particles("Smoke", [0.25, 0.25, 0.28, 0.9], 30, 2.5, 0.8, 1.6, 0.6, active=True, gravity=-0.1)]}]}


# --- The car -------------------------------------------------------------------------------

def car():
    wheels = [mesh("Wheel%d" % i, CYLINDER, "CarTyre", (x, 0.38, z), (0.76, 0.16, 0.76), rot=(0, 0, 90))
              for i, (x, z) in enumerate([(-0.95, 1.1), (0.95, 1.1), (-0.95, -1.15), (0.95, -1.15)])]
    turret = {"name": "Turret",
              "components": [{"type": "BonusCarTurretController", "fields": {
                  "bullet": {"resource": "BonusCar/Bullet"}, "fireImpact": {"resource": "BonusCar/MuzzleFlash"},
                  "hitExplosion": {"resource": "BonusCar/HitExplosion"}}}],
              "children": [
                  {"name": "Vertical", "transform": {"position": [0, 0.35, 0]},
                   "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": 0, "materials": [mat("CarTurret")]}}],
                   "children": [
                       empty("Muzzle", (0, 0.02, 1.55)),
                       {"name": "Spinner", "transform": {"position": [0, 0.02, 0.95]},
                        "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": 0, "materials": [mat("CarSteel")]}},
                                       {"type": "MoveAndRotate", "enabled": False, "fields": {
                                           "rotateDegreesPerSecond": {"value": [0, 0, 720], "space": 0}}}],
                        "children": [mesh("Barrel%d" % i, CYLINDER, "CarSteel", (x, y, 0), (0.09, 0.55, 0.09), rot=(90, 0, 0))
                                     for i, (x, y) in enumerate([(0.09, 0.09), (-0.09, 0.09), (0.09, -0.09), (-0.09, -0.09)])]},
                       mesh("Shield", CUBE, "CarTurret", (0, 0.12, 0.35), (0.9, 0.5, 0.1))]},
                  mesh("Base", CYLINDER, "CarTurret", (0, 0.08, 0), (0.8, 0.1, 0.8))]}
    # The two recoil renderers carry no mesh of their own (the recoil is their blend shape); the
    # shapes are children, so that scaling them moves no muzzle.
    turret["children"][0]["children"].append(mesh("Housing", CUBE, "CarTurret", (0, 0, 0.1), (0.55, 0.36, 0.75)))
    return {"name": "Car", "transform": {"position": [3.5, 0, 0]}, "children": [
        mesh("Body", CUBE, "CarBody", (0, 0.72, 0), (1.9, 0.62, 3.9)),
        mesh("Cabin", CUBE, "CarBodyDark", (0, 1.25, -0.35), (1.6, 0.5, 1.9)),
        mesh("Windscreen", QUAD, "CarGlass", (0, 1.27, 0.61), (1.45, 0.42, 1), rot=(20, 180, 0)),
        mesh("Bumper", CUBE, "CarSteel", (0, 0.5, 1.98), (1.95, 0.2, 0.12)),
        mesh("LampL", QUAD, "CarBarrelBand", (-0.65, 0.8, 1.96), (0.3, 0.14, 1), rot=(0, 180, 0)),
        mesh("LampR", QUAD, "CarBarrelBand", (0.65, 0.8, 1.96), (0.3, 0.14, 1), rot=(0, 180, 0)),
        # The mount tips the turret's rest aim a little down, onto the robots' bodies down the road.
        *wheels, {"name": "TurretMount", "transform": {"position": [0, 1.62, 0.1], "rotation": [4, 0, 0]}, "children": [turret]}]}


def prof():
    # The scientist by the car; the start sequence turns it to the road and walks it off.
    return {"name": "Prof", "transform": {"position": [-2.6, 0, 2.2], "rotation": [0, 160, 0]}, "children": [
        mesh("Coat", CAPSULE, "CarCoat", (0, 0.95, 0), (0.55, 0.62, 0.45)),
        mesh("Head", SPHERE, "CarSkin", (0, 1.78, 0), (0.36, 0.38, 0.36)),
        mesh("Hair", SPHERE, "CarHair", (0, 1.9, -0.04), (0.38, 0.2, 0.36)),
        mesh("Glasses", CUBE, "CarTurret", (0, 1.8, 0.17), (0.3, 0.06, 0.04)),
        mesh("LegL", CAPSULE, "CarTurret", (-0.12, 0.3, 0), (0.16, 0.3, 0.16)),
        mesh("LegR", CAPSULE, "CarTurret", (0.12, 0.3, 0), (0.16, 0.3, 0.16))]}


# --- The road ------------------------------------------------------------------------------

def road():
    L = ROAD_LENGTH
    cz = L / 2 - 10
    kids = [
        mesh("Asphalt", CUBE, "CarRoad", (5, -0.03, cz), (14, 0.1, L)),
        mesh("KerbLeft", CUBE, "CarKerb", (-2.25, 0.1, cz), (0.5, 0.3, L)),
        mesh("KerbRight", CUBE, "CarKerb", (12.25, 0.1, cz), (0.5, 0.3, L)),
        mesh("GrassLeft", CUBE, "CarGrass", (-13, -0.04, cz), (21, 0.1, L)),
        mesh("GrassRight", CUBE, "CarGrass", (23, -0.04, cz), (21, 0.1, L)),
        {"name": "Floor", "transform": {"position": [5, -0.5, cz]}, "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, L]}}]},
    ]
    dashes = [mesh("Dash%d" % i, CUBE, "CarLine", (5, 0.03, -8 + i * 6), (0.22, 0.02, 2.6)) for i in range(L // 6)]
    kids.append(empty("Lines", children=dashes))
    # Red marks on the kerbs and trees on the verges show the road's speed.
    marks = [mesh("Mark%d" % i, CUBE, "CarKerbRed", (-2.25 if i % 2 == 0 else 12.25, 0.26, -6 + (i // 2) * 4), (0.52, 0.04, 1.6))
             for i in range(2 * (L // 4))]
    kids.append(empty("KerbMarks", children=marks))
    trees = []
    for i in range(L // 9):
        for side, x in (("L", -5.5 - (i % 3) * 1.7), ("R", 15.5 + (i % 2) * 2.2)):
            z = -4 + i * 9 + (3 if side == "R" else 0)
            trees.append(empty("Tree%s%d" % (side, i), (x, 0, z), children=[
                mesh("Trunk", CYLINDER, "CarTrunk", (0, 0.7, 0), (0.3, 0.7, 0.3)),
                mesh("Crown", SPHERE, "CarTree", (0, 2.0, 0), (1.7, 1.9, 1.7))]))
    kids.append(empty("Trees", children=trees))
    robots = []
    for i, (x, z, colour, idle) in enumerate(ROBOTS):
        r = {"name": "CarRobot%d" % i, "prefab": "BonusCar/CarRobot_" + colour, "transform": {"position": [x, 0, z]}}
        if idle:
            r["overrides"] = [{"object": "Character", "component": "BonusCarEnemyInfoNew", "fields": {"isIdleEnemy": True}}]
        robots.append(r)
    kids.append(empty("Robots", children=robots))
    kids.append(empty("Barrels", children=[{"name": "Barrel%d" % i, "prefab": "BonusCar/Barrel", "transform": {"position": [x, 0, z]}}
                                           for i, (x, z) in enumerate(BARRELS)]))
    return {"name": "Road", "components": [{"type": "BonusCarMovementController", "fields": {
        "barFill": ref(LEVEL + "/BonusCanvas/Bar/Track/Fill", "Image")}}], "children": kids}


# --- The run's interface -------------------------------------------------------------------

def rt(amin, amax, size, pos=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size),
                                                "anchoredPosition": list(pos)}}


def canvas():
    bar = {"name": "Bar", "components": [rt((0.5, 1), (0.5, 1), (820, 100), (0, -250)),
                                         {"type": "Image", "fields": {"color": "#1E2530CC", "sprite": {"resource": "UI/Sprites/Panel"},
                                                                      "type": 1, "raycastTarget": False}}],
           "children": [
               {"name": "Track", "components": [rt((0, 0), (1, 1), (-44, -44)),
                                                {"type": "Image", "fields": {"color": "#0B0F16", "raycastTarget": False}}],
                "children": [{"name": "Fill", "components": [rt((0, 0), (1, 1), (0, 0)),
                                                             {"type": "Image", "fields": {"color": "#F08A24", "type": 3, "fillMethod": 0,
                                                                                          "fillOrigin": 0, "fillAmount": 0,
                                                                                          "raycastTarget": False}}]}]},
               {"name": "Start", "components": [rt((0, 0.5), (0, 0.5), (34, 34), (22, 0)),
                                                {"type": "Image", "fields": {"color": "#F4F6FA", "sprite": {"resource": "UI/Sprites/DotWhite"},
                                                                             "raycastTarget": False}}]},
               {"name": "Goal", "components": [rt((1, 0.5), (1, 0.5), (34, 34), (-22, 0)),
                                               {"type": "Image", "fields": {"color": "#3E9B4F", "sprite": {"resource": "UI/Sprites/DotWhite"},
                                                                            "raycastTarget": False}}]}]}
    label = {"name": "Label", "components": [rt((0.5, 1), (0.5, 1), (820, 70), (0, -175)),
                                             {"type": "Text", "fields": {"text": "DISTANCE", "fontSize": 48, "alignment": 4, "color": "#FFFFFF"}}]}
    hint = {"name": "Hint", "components": [rt((0.5, 0), (0.5, 0), (900, 80), (0, 140)),
                                           {"type": "Text", "fields": {"text": "drag to aim and fire", "fontSize": 44, "alignment": 4,
                                                                       "color": "#FFFFFFCC"}}]}
    return {"name": "BonusCanvas", "active": False,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}, {"type": "CanvasScaler"}, {"type": "RectTransform"}],
            "children": [label, bar, hint]}


# The level scene's gate pillars stand where the robots cross; they sit on this layer, which
# the car's camera does not draw.
SCENERY_LAYER = 8


def level():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0.6, 2.7, -8.5], "rotation": [9, 6, 0]},
              "components": [{"type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 220, "cullingMask": -1 & ~(1 << SCENERY_LAYER)}},
                             {"type": "BonusCarCameraController", "fields": {"cameraShootTransform": ref(LEVEL + "/CameraShootPose"),
                                                                             "profTransform": ref(LEVEL + "/Prof")}}]}
    pose = empty("CameraShootPose", (3.5, 4.9, -6.6), (17, 0, 0))
    sun = {"name": "Sun", "active": False, "transform": {"rotation": [48, 25, 0]},
           "components": [{"type": "Light", "fields": {"color": "#FFF3DD", "intensity": 1.1}}]}
    return {"name": LEVEL, "components": [{"type": "BonusCarManager", "fields": {
        "bonusCanvas": ref(LEVEL + "/BonusCanvas"), "bonusLevelSun": ref(LEVEL + "/Sun"),
        "bonusCarCameraController": ref(LEVEL + "/Main Camera", "BonusCarCameraController")}}],
        "children": [camera, pose, sun, car(), prof(), road(), canvas()]}


def main():
    for name, colour in MATERIALS.items():
        write("Materials/" + name, {"asset": "Material", "fields": {"name": name, "color": colour}})
    write("BonusCar/Bullet", bullet())
    write("BonusCar/MuzzleFlash", muzzle_flash())
    write("BonusCar/HitExplosion", hit_explosion())
    write("BonusCar/Barrel", barrel())
    write("Levels/" + LEVEL, level())


if __name__ == "__main__":
    main()
