#!/usr/bin/env python3
"""Writes the designer data of the level's stops: the four turret models with their bullets and
effects (Turrets/), the world map (WorldMap/WorldMap, two maps of walk points, stops, robots,
pieces, cylinders, lines and the girl's cage; its figure's animations). The levels that use them
are written by scripts/make_levels.py. Greybox: primitives and flat colours. Run from the repository root; the output is committed."""
import copy
import json
import math
import os

RES = "content/Resources"
CUBE, SPHERE, CAPSULE, CYLINDER = 1, 2, 3, 4


def write(path, data):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def material(path, colour, **floats):
    fields = {"name": path.split("/")[-1], "color": colour}
    write(path, {"asset": "Material", "fields": fields})
    return {"resource": path}


def obj(name, comps=(), children=(), pos=None, rot=None, scale=None, active=True, tag=None, layer=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if rot is not None:
        t["rotation"] = list(rot)
    if scale is not None:
        t["scale"] = scale if isinstance(scale, (int, float)) else list(scale)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, enabled=True, **fields):
    c = {"type": kind}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def mesh(m, mat, skinned=False):
    return comp("SkinnedMeshRenderer" if skinned else "MeshRenderer", mesh=m, materials=[mat])


def particle(**f):
    base = dict(duration=0.2, loop=False, playOnAwake=True, startLifetime=0.3, startSpeed=2, startSize=0.12,
                maxParticles=200, rateOverTime=60, shapeAngle=30, shapeRadius=0.05)
    base.update(f)
    return comp("ParticleSystem", **base)


# --- Turrets -----------------------------------------------------------------------------------

def turrets():
    body = material("Materials/TurretBody", "#3A4250")
    steel = material("Materials/TurretSteel", "#9AA3B2")
    accents = {
        "Gun": material("Materials/TurretGun", "#F08A24"),
        "Laser": material("Materials/TurretLaser", "#35C6E8"),
        "Bomb": material("Materials/TurretBomb", "#D64545"),
        "Double": material("Materials/TurretDouble", "#3E9B4F"),
    }
    bullet_mat = material("Materials/TurretBullet", "#FFD24A")
    bomb_mat = material("Materials/TurretBombShell", "#2A2E36")
    # Bullets: bodies the robots' parts feel (a bullet hurts as it hits).
    write("Turrets/Bullet", obj("Bullet", [
        mesh(SPHERE, bullet_mat), comp("Rigidbody", mass=30, useGravity=False, drag=0),
        comp("SphereCollider", radius=0.5), comp("BulletCollider")], scale=0.14, active=False))
    write("Turrets/Bomb", obj("Bomb", [
        mesh(SPHERE, bomb_mat), comp("Rigidbody", mass=30, useGravity=True),
        comp("SphereCollider", radius=0.5), comp("BulletCollider")], scale=0.28, active=False))
    write("Turrets/MuzzleFlash", obj("MuzzleFlash", [particle(startColor=[1, 0.85, 0.3, 1], endColor=[1, 0.4, 0.1, 0],
                                                                startSpeed=3, startLifetime=0.12, rateOverTime=120, duration=0.08)],
                                     active=False))
    write("Turrets/HitBurst", obj("HitBurst", [particle(startColor=[1, 0.7, 0.2, 1], endColor=[0.8, 0.2, 0.1, 0],
                                                          startSpeed=3, startLifetime=0.35, rateOverTime=200, duration=0.1,
                                                          shapeAngle=90, startSize=0.16, gravityModifier=0.5)], active=False))

    def model(kind, ttype):
        accent = accents[kind]
        head_children = []
        fields = {"turretType": ttype, "bulletPrefab": {"resource": "Turrets/Bomb" if kind == "Bomb" else "Turrets/Bullet"},
                  "fireImpact": {"resource": "Turrets/MuzzleFlash"}, "hitExplosion": {"resource": "Turrets/HitBurst"},
                  "bulletPoint": {"object": kind + "Turret/Head/Muzzle"},
                  "turretMoveAndRotate": {"object": kind + "Turret/Head/Barrel", "component": "MoveAndRotate"}}
        spin = comp("MoveAndRotate", enabled=False, rotateDegreesPerSecond={"value": [0, 0, 720]})
        if kind == "Double":
            barrel = obj("Barrel", [spin, mesh(CUBE, steel, skinned=True)], [], pos=[0, 0, 0.9], scale=[0.9, 0.2, 1.6])
            head_children += [barrel, obj("Muzzle", pos=[-0.25, 0, 1.9]), obj("Muzzle2", pos=[0.25, 0, 1.9])]
            fields["bulletPoint2"] = {"object": kind + "Turret/Head/Muzzle2"}
        elif kind == "Bomb":
            barrel = obj("Barrel", [spin, mesh(CYLINDER, steel, skinned=True)], [], pos=[0, 0.1, 0.8], rot=[90, 0, 0],
                         scale=[0.55, 0.7, 0.55])
            head_children += [barrel, obj("Muzzle", pos=[0, 0.15, 1.7], rot=[-8, 0, 0])]
        else:
            barrel = obj("Barrel", [spin, mesh(CUBE, steel, skinned=True)], [], pos=[0, 0, 0.9], scale=[0.28, 0.28, 1.6])
            head_children += [barrel, obj("Muzzle", pos=[0, 0, 1.9])]
        head_children.append(obj("Stripe", [mesh(CUBE, accent)], pos=[0, 0.46, 0], scale=[0.7, 0.1, 0.7]))
        if kind == "Laser":
            head_children.append(obj("Charge", [particle(loop=True, playOnAwake=False, duration=1, rateOverTime=40, startSpeed=0.3,
                                                         startLifetime=0.3, startSize=0.3, startColor=[0.3, 0.9, 1, 1],
                                                         endColor=[0.8, 1, 1, 0], shapeAngle=180, shapeRadius=0.1)],
                                     pos=[0, 0, 1.9]))
            beams = []
            for i in range(3):
                beams.append(obj("Beam%d" % i, [particle(playOnAwake=False, duration=0.15, rateOverTime=160, startSpeed=45,
                                                         startLifetime=0.45, startSize=0.14, startColor=[0.35, 0.95, 1, 1],
                                                         endColor=[0.6, 1, 1, 0.4], shapeAngle=0.5, shapeRadius=0.02,
                                                         collision=True, simulationSpace=1),
                                                comp("BulletCollider", turretType=1)], pos=[0, 0, 1.9]))
            head_children += beams
            fields["laserStart"] = {"object": "LaserTurret/Head/Charge", "component": "ParticleSystem"}
            fields["laserFire"] = [{"object": "LaserTurret/Head/Beam%d" % i, "component": "ParticleSystem"} for i in range(3)]
        head = obj("Head", [mesh(SPHERE, accent, skinned=True)], head_children, pos=[0, 0.05, 0], scale=0.4)
        base = obj("Base", [mesh(CYLINDER, body)], pos=[0, -0.22, 0], scale=[0.42, 0.16, 0.42])
        write("Turrets/%sTurret" % kind, obj(kind + "Turret", [comp("TurretController", **fields)], [head, base], active=False))

    for i, k in enumerate(["Gun", "Laser", "Bomb", "Double"]):
        model(k, i)


# --- World map ---------------------------------------------------------------------------------

def figure_animations():
    """The figure's animator: idle, a walk bob and the punch whose event lands the blow."""
    def clip(name, length, loop, tracks, events=()):
        return {"name": name, "length": length, "loop": loop, "events": list(events), "tracks": tracks}

    def track(path, prop, keys):
        return {"path": path, "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}
    idle = clip("Idle", 1.0, True, [track("Body", 0, [(0, [0, 0.06, 0]), (0.5, [0, 0.064, 0]), (1.0, [0, 0.06, 0])]),
                                    track("RightArm", 0, [(0, [0.045, 0.07, 0])])])
    walk = clip("Walk", 0.4, True, [track("Body", 0, [(0, [0, 0.06, 0]), (0.2, [0, 0.072, 0]), (0.4, [0, 0.06, 0])]),
                                    track("RightArm", 0, [(0, [0.045, 0.07, 0])])])
    punch = clip("Punch", 0.8, False, [track("RightArm", 0, [(0, [0.045, 0.07, 0]), (0.15, [0.045, 0.07, -0.03]),
                                                             (0.3, [0.03, 0.075, 0.08]), (0.6, [0.045, 0.07, 0])]),
                                       track("Body", 1, [(0, [0, 0, 0]), (0.3, [0, -25, 0]), (0.6, [0, 0, 0])])],
                 events=[{"time": 0.3, "functionName": "PunchTime"}, {"time": 0.3, "functionName": "PlayConffettiParticles"}])

    def to(state, value):
        return {"destination": state, "conditions": [{"mode": 4, "parameter": "PlayerMapStatus", "threshold": value}], "duration": 0.1}
    layer = {"name": "Base", "defaultWeight": 1, "defaultState": "Idle",
             "states": [{"name": "Idle", "clip": idle, "transitions": [to("Walk", 1), to("Walk", 4), to("Punch", 2)]},
                        {"name": "Walk", "clip": walk, "transitions": [to("Punch", 2), to("Idle", 5), to("Idle", 100)]},
                        {"name": "Punch", "clip": punch, "transitions": [to("Walk", 4), to("Idle", 100), to("Walk", 1)]}],
             "anyStateTransitions": []}
    write("Animations/WorldMap/PlayerMap", {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "PlayerMapStatus", "type": 1}], "layers": [layer]}})
    girl_layer = {"name": "Base", "defaultWeight": 1, "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": clip("Idle", 1.0, True, [track("Body", 0, [(0, [0, 0.05, 0])])]),
         "transitions": [{"destination": "Victory", "conditions": [{"mode": 0, "parameter": "Victory"}], "duration": 0.1}]},
        {"name": "Victory", "clip": clip("Victory", 0.5, True, [track("Body", 0, [(0, [0, 0.05, 0]), (0.25, [0, 0.09, 0]),
                                                                               (0.5, [0, 0.05, 0])])]), "transitions": []}],
        "anyStateTransitions": []}
    write("Animations/WorldMap/Girl", {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": "Victory", "type": 3}], "layers": [girl_layer]}})


ROBOT_COLOURS = ["#F08A24", "#8E5CC9", "#F2C14E", "#2F7ED8", "#3E9B4F", "#D64545"]


def map_robot(name, pos, colour_index, yaw):
    mat = {"resource": "Materials/Robot_%s" % ["Orange", "Purple", "Yellow", "Blue", "Green", "Red"][colour_index]}
    steel = {"resource": "Materials/RobotSteel"}

    def shape(tag):
        c = [comp("EnemyMeshInfo")] if tag else []
        return [obj("Torso", [mesh(CUBE, mat)] + c, pos=[0, 0.05, 0], scale=[0.06, 0.06, 0.04]),
                obj("Head", [mesh(CUBE, steel)] + c, pos=[0, 0.1, 0], scale=[0.04, 0.035, 0.035]),
                obj("Legs", [mesh(CUBE, steel)] + c, pos=[0, 0.015, 0], scale=[0.05, 0.03, 0.03])]
    twin = obj("Twin", children=[obj("mixamorig:Hips", [comp("Rigidbody", isKinematic=True)], shape(True))])
    character = obj("Character", [comp("Animator", enabled=False)], [obj("Armature")] + shape(False))
    return obj(name, [comp("EnemyControllerMap")], [obj("Shadow"), twin, character], pos=pos, rot=[0, yaw, 0], scale=1.3)


def world_map():
    figure_animations()
    grey = material("Materials/MapTile", "#B8C0CC")
    material("Materials/MapBlue", "#5AA7E6")
    material("Materials/MapRed", "#E06A5A")
    ground = material("Materials/MapGround", "#6E8A5A")
    line_mat = material("Materials/MapLine", "#F4F6FA")
    pillar = material("Materials/MapPillar", "#8A93A3")
    cage_mat = material("Materials/MapCage", "#3A4250")
    girl_mat = material("Materials/MapGirl", "#F28AB8")
    player_mat = material("Materials/MapPlayer", "#2F7ED8")

    maps, holders = [], []
    stops_per_map = 3
    for m in range(2):
        ox = m * 1.7
        # A winding road of 14 points over three pieces; stops at points 3, 7 and 11; the girl at 13.
        pts = []
        for i in range(14):
            t = i / 13.0
            pts.append([ox - 0.5 + 1.0 * t, 0.02, -0.36 + 0.72 * t + 0.18 * math.sin(t * math.pi * 2)])
        stops = [3, 7, 11]
        name = "Map%d" % m
        root = "WorldMap/" + name
        points = obj("Points", [comp("PointParentControllerMap")],
                     [obj("MapPoint%d" % i, pos=p, rot=[0, math.degrees(math.atan2(pts[min(i + 1, 13)][0] - p[0], pts[min(i + 1, 13)][2] - p[2])) if i < 13 else 90, 0])
                      for i, p in enumerate(pts)])
        pieces, robots, cylinders, lines = [], [], [], []
        hidden = m > 0
        for s, stop in enumerate(stops):
            cx, cz = pts[stop][0], pts[stop][2]
            pieces.append(obj("Piece%d" % s, [], [
                obj("Tile", [mesh(CUBE, grey, skinned=True)], pos=[0, -0.6, 0], scale=[3.4, 1.2, 3.4])],
                pos=[cx, -0.6 if hidden else 0, cz], scale=0.08))
            robots.append(map_robot("MapRobot%d" % s, [pts[stop + 1][0], 0.02, pts[stop + 1][2]], (s + m * 3) % 6, 200))
            cylinders.append(obj("Cylinder%d" % s, [mesh(CYLINDER, pillar)], pos=[cx + 0.16, 0.03, cz - 0.15], scale=[0.035, 0.03, 0.035],
                                 active=not hidden))
        for i in range(13):
            a, b = pts[i], pts[i + 1]
            mx, mz = (a[0] + b[0]) / 2, (a[2] + b[2]) / 2
            length = math.hypot(b[0] - a[0], b[2] - a[2])
            yaw = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
            lines.append(obj("Line%d" % i, [mesh(CUBE, line_mat)], pos=[mx, 0.005, mz], rot=[0, yaw, 0],
                             scale=[0.01, 0.006, length], active=not hidden))
        gx, gz = pts[13][0] + 0.07, pts[13][2]
        bars = [obj("Bar%d" % k, [mesh(CYLINDER, cage_mat), comp("Rigidbody", isKinematic=True, mass=0.05), comp("CapsuleCollider")],
                    pos=[0.07 * math.cos(k * math.pi / 3), 0.06, 0.07 * math.sin(k * math.pi / 3)], scale=[0.012, 0.06, 0.012])
                for k in range(6)]
        roof = obj("Roof", [mesh(CYLINDER, cage_mat), comp("Rigidbody", isKinematic=True, mass=0.05), comp("BoxCollider")],
                   pos=[0, 0.125, 0], scale=[0.16, 0.01, 0.16])
        burst = obj("Burst", [particle(startColor=[1, 0.9, 0.4, 1], endColor=[1, 0.5, 0.2, 0], rateOverTime=300, duration=0.15,
                                        shapeAngle=180, startSpeed=0.8, startSize=0.03, startLifetime=0.5)], active=False)
        girl = obj("Girl", [comp("GirlMap", girlAnimator={"object": root + "/Cage/Girl", "component": "Animator"},
                                  cageParent={"object": root + "/Cage"}, playerMap={"object": "WorldMap/Figure", "component": "PlayerMap"},
                                  explosionFx={"object": root + "/Cage/Burst"},
                                  girlCanvas={"object": root + "/Cage/Girl/Help"},
                                  cageRigidBodies=[{"object": root + "/Cage/Bar%d" % k, "component": "Rigidbody"} for k in range(6)] +
                                  [{"object": root + "/Cage/Roof", "component": "Rigidbody"}]),
                            comp("Animator", controller={"resource": "Animations/WorldMap/Girl"})], [
            obj("Body", [mesh(CAPSULE, girl_mat)], pos=[0, 0.05, 0], scale=[0.04, 0.05, 0.04]),
            obj("Help", [mesh(SPHERE, {"resource": "Materials/MapRed"})], pos=[0, 0.16, 0], scale=0.025)], rot=[0, -90, 0])
        cage = obj("Cage", [], [girl, burst, roof] + bars, pos=[gx, 0.02, gz], scale=1.0, active=not hidden)
        confetti = obj("Confetti", [particle(startColor=[1, 1, 1, 1], endColor=[1, 0.8, 0.2, 0], rateOverTime=120, duration=0.6,
                                              shapeAngle=40, startSpeed=1.0, startSize=0.025, startLifetime=1.0, gravityModifier=0.1)],
                       rot=[-90, 0, 0], pos=[ox, 0.1, 0], active=False)
        holder = obj(name, [], [
            obj("Ground", [mesh(CUBE, ground)], pos=[ox, -0.12, 0], scale=[1.55, 0.1, 1.2]),
            points, obj("Robots", children=robots), obj("Pieces", children=pieces),
            obj("Cylinders", children=cylinders), obj("Lines", children=lines), cage, confetti,
        ], active=not hidden)
        holders.append(holder)
        maps.append({
            "pointParentTransform": {"object": root + "/Points"}, "enemyParentTransform": {"object": root + "/Robots"},
            "mapPieceParent": {"object": root + "/Pieces"}, "mapHolder": {"object": root}, "girlParent": {"object": root + "/Cage"},
            "mapPieceList": [{"object": root + "/Pieces/Piece%d" % s} for s in range(stops_per_map)],
            "cylinderList": [{"object": root + "/Cylinders/Cylinder%d" % s} for s in range(stops_per_map)],
            "mapLineList": [{"object": root + "/Lines/Line%d" % i} for i in range(13)],
            "enemyList": [{"object": root + "/Robots/MapRobot%d" % s} for s in range(stops_per_map)],
            "girlController": {"object": root + "/Cage/Girl"},
            "stopList": stops,
        })
    figure = obj("Figure", [
        comp("PlayerMap", playerAnim={"object": "WorldMap/Figure", "component": "Animator"}),
        comp("Animator", controller={"resource": "Animations/WorldMap/PlayerMap"}),
        comp("BossMapConfettiController", particle=[{"object": "WorldMap/Map%d/Confetti" % m} for m in range(2)])], [
        obj("Body", [mesh(CAPSULE, player_mat)], pos=[0, 0.06, 0], scale=[0.05, 0.06, 0.05]),
        obj("RightArm", [mesh(SPHERE, {"resource": "Materials/MapRed"})], pos=[0.045, 0.07, 0], scale=0.028),
        obj("Head", [mesh(SPHERE, {"resource": "Materials/ScientistSkin"})], pos=[0, 0.135, 0], scale=0.04)], scale=1.4)
    # Looking down at the figure from above and a little behind it.
    off = [-0.08, 3, -0.6]
    pitch = math.degrees(math.atan2(off[1], math.hypot(off[0], off[2])))
    yaw = math.degrees(math.atan2(-off[0], -off[2]))
    camera = obj("MapCamera", [comp("Camera", orthographic=True, orthographicSize=1.3, nearClipPlane=0.05, farClipPlane=20,
                                    clearToSky=False, backgroundColor=[0.16, 0.22, 0.3, 1]),
                               comp("CameraControllerMap", target={"object": "WorldMap/Figure"}, offset=off, lerpTime=0.1)],
                 pos=off, rot=[round(pitch, 2), round(yaw, 2), 0], tag="MainCamera")
    write("WorldMap/WorldMap", obj("WorldMap", [
        comp("MapParent", mapCamera={"object": "WorldMap/MapCamera", "component": "CameraControllerMap"}, mapData=maps)],
        holders + [figure, camera], pos=[0, -60, 0], active=False))


def main():
    turrets()
    world_map()


if __name__ == "__main__":
    main()
