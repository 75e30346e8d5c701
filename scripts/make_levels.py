#!/usr/bin/env python3
"""Writes the level templates Levels/Level1 ... Levels/Level30 from the designer table below, and
the on-foot bonus run Levels/BonusLevelType1.

Every level is a road along +z (turning at one stop, and climbing or falling on a ramp between
two stops, where the table says): the first stop at the origin, one stop per wave, the
table's gaps apart (a walk-through point between the first two, where the bolt chest comes), then the
win point and the machine point (normal levels) or the boss arena (boss levels). Robots come
from spawn points that name the shared robot templates; props, keys, turrets and the machine
are prefab copies. Run from the repository root after scripts/make_stops.py, make_props.py and
make_machine.py (their prefabs are named here); commit the output."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_stops import CAPSULE, CUBE, CYLINDER, SPHERE, comp, material, mesh, obj, particle, write  # noqa: E402

STOP_GAP = 12.0          # road between two stops where the table names no gaps
GROUND_AHEAD = 15.0      # a stop's ground reaches this far ahead before the road may climb or fall
GROUND_BEHIND = 2.5      # and begins this far behind it
MAX_GRADE = 0.25         # the steepest ramp: height per unit of road
RAMP_THICK = 1.0         # a ramp's slab, measured square to its surface
RAMP_TUCK = 2.0          # the lower ground runs on this far under a ramp's foot
BEND_BEHIND = 12.0       # a bend stop's ground reaches this far behind it (the turned floor swings about it)
WIN_AFTER = 6.0          # the win point after the last stop
MACHINE_AFTER = 4.0      # the machine point after the win point
MACHINE_BEYOND = 3.2     # the machine stands this far past its point
TOTAL = 30
BOXER = 2                # the boss type that stands and throws its glove instead of walking

# Robot kinds and their colour counts (robotType, colours).
NORMAL, CUBE_R, CYLINDER_R, WHEELER, DRONE, BOSS, GOLDEN = 0, 1, 2, 3, 4, 5, 6
COLOURS = {NORMAL: 6, CUBE_R: 3, CYLINDER_R: 4, WHEELER: 4, DRONE: 4, BOSS: 3}

# The designer table. waves: robots per wave (the kill targets are their running sums);
# boss: (bossType, colour) of a boss level (type 2 is the boxer); turret: the wave met at a
# turret point; key: the wave whose end collects the key (it waits at the next point); drone: a golden drone offer
# at the first point; machine: the hand machine at the end of the road; golden: the wave the
# golden boss joins; props: (prop, wave) pairs standing by that wave; door: the wave whose stop
# is behind a door; hostage: the wave whose stop holds the hostage cage; forms: each wave's
# formation (see wave_positions); gaps: the road from each stop to the next; bend: (stop, degrees),
# the road turns at that stop (positive to the right) and everything from it on turns with it;
# arena: the shape a boss level's arena is built in (see ARENAS); heights: each stop's height, the
# road climbing or falling on a ramp between two stops of different heights (see road_heights).
LEVELS = {
    1: dict(waves=[2, 3], forms="rows rows", gaps=[12], tutorial=True),
    2: dict(waves=[2, 4], forms="rows stagger", gaps=[12], machine=True, scientist=True),
    3: dict(waves=[2, 4], forms="rows rows", gaps=[12], turret=1, machine=True),
    4: dict(waves=[3, 3], forms="line stagger", gaps=[11]),
    5: dict(waves=[2], forms="ahead", boss=(0, 0), arena="ring"),
    6: dict(waves=[3, 3, 2], forms="stagger flank line", gaps=[10, 13], drone=True, key=2),
    7: dict(waves=[3, 4], forms="flank ahead", gaps=[12], bend=(1, 12), props=[("Barrel", 0)]),
    8: dict(waves=[3, 3, 3], forms="line ahead rows", gaps=[11, 14], key=0, turret=2, machine=True),
    9: dict(waves=[4, 4], forms="stagger line", gaps=[22], heights=[0, 1.0], props=[("Box", 0), ("Temp", 1)]),
    10: dict(waves=[3, 3], forms="flank line", gaps=[11], boss=(1, 0), arena="square"),
    11: dict(waves=[3, 4, 3], forms="ahead rows line", gaps=[12, 14], drone=True, door=2, props=[("Barrel", 1)]),
    12: dict(waves=[4, 4], forms="line stagger", gaps=[23], heights=[0, 1.2], golden=1, props=[("ScaffoldPlatform", 0)]),
    13: dict(waves=[3, 4, 4], forms="flank line stagger", gaps=[10, 12], bend=(2, -12), key=1, machine=True, props=[("Box", 2)]),
    14: dict(waves=[4, 5], forms="ahead line", gaps=[23], heights=[0, 1.2], props=[("DrumTower", 0), ("Hammer", 1)]),
    15: dict(waves=[4, 3], forms="stagger flank", gaps=[11], boss=(2, 0), arena="pass"),
    16: dict(waves=[4, 4, 4], forms="line flank rows", gaps=[12, 14], key=0, drone=True, turret=2, props=[("CaskPlatform", 0)]),
    17: dict(waves=[4, 4, 4], forms="stagger ahead line", gaps=[10, 24], heights=[0, 0, 1.4], bend=(1, 15), props=[("DockPlatform", 0), ("Trap", 1), ("Temp", 2)]),
    18: dict(waves=[4, 5, 4], forms="flank line ahead", gaps=[11, 12], key=1, machine=True, hostage=2),
    19: dict(waves=[5, 5], forms="line flank", gaps=[24], heights=[0, 1.5], props=[("ChestForBluePrint", 0), ("Barrel", 1)]),
    20: dict(waves=[4, 4, 3], forms="ahead flank line", gaps=[23, 21], heights=[0, 1.2, 0.4], boss=(1, 1), arena="pit", props=[("Barrel", 1)]),
    21: dict(waves=[5, 4, 5], forms="stagger line flank", gaps=[13, 14], key=0, drone=True, door=2),
    22: dict(waves=[5, 5, 4], forms="line ahead stagger", gaps=[24, 10], heights=[0, 1.5, 1.5], bend=(2, -12), golden=2, props=[("ScaffoldPlatform", 1), ("Hammer", 2)]),
    23: dict(waves=[4, 5, 5], forms="flank rows line", gaps=[11, 14], key=2, turret=2, machine=True),
    24: dict(waves=[5, 5, 5], forms="stagger line ahead", gaps=[10, 23], heights=[0, 0, 1.2], bend=(1, -15), props=[("Hammer", 0), ("Trap", 2), ("Box", 1)]),
    25: dict(waves=[5, 4, 4], forms="line flank stagger", gaps=[24, 22], heights=[0, 1.5, 0.5], boss=(2, 1), arena="yard", props=[("DrumTower", 0)]),
    26: dict(waves=[5, 5, 5], forms="ahead stagger line", gaps=[11, 24], heights=[0, 0, 1.5], bend=(1, 12), key=1, drone=True, hostage=2, props=[("DrumTower", 0)]),
    27: dict(waves=[5, 6, 5], forms="flank line ahead", gaps=[24, 15], heights=[0, 1.5, 1.5], door=2, props=[("Barrel", 0), ("Box", 2)]),
    28: dict(waves=[5, 5, 6], forms="line stagger rows", gaps=[12, 11], key=0, turret=2, machine=True, props=[("CaskPlatform", 0)]),
    29: dict(waves=[6, 6, 5], forms="stagger flank line", gaps=[13, 24], heights=[0, 0, 1.5], bend=(1, -12), golden=1, props=[("DockPlatform", 0), ("ScaffoldPlatform", 2)]),
    30: dict(waves=[5, 5, 5], forms="flank ahead line", gaps=[24, 22], heights=[0, 1.5, 0.5], boss=(0, 2), arena="horseshoe", props=[("Barrel", 1), ("Trap", 2)]),
}

# Robot health by level: (first level, healtValue) - a plain robot's starting health from that
# level on, 0 meaning the game's random 70-99. A strike takes 40 and a robot at 15 or less dies,
# so 55 falls to one tap, 75 to two, 100 and 120 to three, 150 to four, 200 to five, 250 to six.
# Helmets set their own 110-130 and the turret's targets keep the random health its shots are
# tuned for.
HEALTH = [(1, 55), (3, 75), (6, 0), (10, 100), (15, 120), (20, 150), (25, 200), (29, 250)]


def health_for(n):
    return [h for first, h in HEALTH if first <= n][-1]


# Where each prop stands by its wave's stop (x, z ahead of the stop); the barrel stands among
# the robots, the platforms and the target at the roadside within the arms' reach.
PROP_PLACE = {
    "Barrel": (0.0, 7.5), "Box": (-2.4, 5.5), "Temp": (2.6, 5.5), "Hammer": (2.6, 6.0),
    "Trap": (-2.4, 6.5), "DrumTower": (-2.6, 8.5), "CaskPlatform": (2.6, 8.5),
    "DockPlatform": (-2.6, 9.0), "ChestForBluePrint": (2.4, 4.5), "ScaffoldPlatform": (2.2, 9.5),
}


def prefab_copy(name, prefab, pos, rot=0, scale=None):
    o = {"name": name, "prefab": prefab, "transform": {"position": [round(v, 3) for v in pos], "rotation": [0, rot, 0]}}
    if scale is not None:
        o["transform"]["scale"] = scale
    return o


def point(name, z, flags, children=(), win=False):
    marker = obj("Marker", [mesh(CYLINDER, {"resource": "Materials/PathWin" if win else "Materials/PathStop"})],
                 pos=[0, 0.02, 0], scale=[0.9, 0.02, 0.9])
    return obj(name, [comp("PointControl", **flags)], list(children) + [marker], pos=[0, 0, z])


def spawner(name, pos, rtype, colour, wave, **extra):
    return obj(name, [comp("RobotSpawnerNew", robotType=rtype, robotColor=colour, enemyId=wave, **extra)],
               pos=[round(v, 3) for v in pos], rot=[0, 180, 0])


# --- The robot mix ------------------------------------------------------------------------------

def kinds_for(n):
    """The robot kinds a level draws from, with weights: later levels mix in more kinds."""
    if n <= 3:  # the first levels teach the tap on the plainest robots
        return [(NORMAL, 4), (CUBE_R, 1), (CYLINDER_R, 1)]
    k = [(NORMAL, 6), (CUBE_R, 2), (CYLINDER_R, 2)]
    if n >= 7:
        k.append((WHEELER, 1))
    if n >= 9:
        k.append((DRONE, 1))
    if n >= 16:
        k += [(CUBE_R, 1), (WHEELER, 1)]
    return k


def robot_mix(n, wave, count, turret=False):
    """The robots of one wave as (robotType, colour, extras) in spawn order; the level's number
    seeds the draw so the table always writes the same levels."""
    rng = random.Random(n * 97 + wave * 13)
    kinds = kinds_for(n)
    if turret:  # the turret's targets walk from far away: no fliers nor fast wheels
        kinds = [(t, w) for t, w in kinds if t in (NORMAL, CUBE_R, CYLINDER_R)]
    pool = [t for t, w in kinds for _ in range(w)]
    out = []
    for i in range(count):
        t = pool[rng.randrange(len(pool))]
        if t in (WHEELER, DRONE) and any(r[0] in (WHEELER, DRONE) for r in out):
            t = NORMAL  # one fast or flying robot a wave at most
        colours = min(COLOURS[t], 2 + n // 4)
        colour = rng.randrange(colours)
        extra = {}
        if t == NORMAL:
            if n >= 4 and rng.random() < min(0.6, 0.1 + n * 0.02):
                extra.update(hasHelmet=True, helmet=rng.randrange(min(9, 2 + n // 3)))
            if n >= 6 and rng.random() < min(0.45, n * 0.015):
                extra["isKatana"] = True
        if t == CUBE_R and not turret:
            if n >= 8 and rng.random() < 0.5:
                extra["hasShield"] = True
            elif n >= 11 and rng.random() < 0.4:
                extra["hasDynamite"] = True
        if turret:
            extra["isTurretEnemy"] = True
        out.append((t, colour, extra))
    return out


def wave_positions(count, stop_z, form="rows", far=False):
    """Spawn positions of a wave ahead of its stop, in its formation:
    rows     rows of up to three across the road, 7.5 ahead
    stagger  a zig-zag of four across, every other robot a step back
    line     one line across the road (five at most a line), 9 ahead
    flank    two files along the verges, the middle of the road open
    ahead    one robot sent ahead (5 ahead), the rest in rows behind it
    All stand within the camera's width at their distance and walk into the arms' reach."""
    out = []
    if far:
        # A turret's wave comes down both verges, clear of the machine standing at the road's end.
        for i in range(count):
            x = [-3.2, 3.2, -4.4, 4.4][i % 4]
            out.append((x, 0.0, stop_z + 15.0 + 1.5 * i))
        return out
    if form == "stagger":
        for i in range(count):
            out.append(([-2.1, -0.7, 0.7, 2.1][i % 4], 0.0, stop_z + 7.5 + 1.5 * (i % 2) + 3.0 * (i // 4)))
        return out
    if form == "line":
        for i in range(count):
            k, m = divmod(i, 5)
            across = min(5, count - k * 5)
            out.append((1.25 * (m - (across - 1) / 2), 0.0, stop_z + 9.0 + 2.0 * k))
        return out
    if form == "flank":
        for i in range(count):
            side = -1 if i % 2 == 0 else 1
            out.append((side * (1.9 + 0.25 * (i // 2)), 0.0, stop_z + 7.5 + 1.8 * (i // 2)))
        return out
    base, gap = 7.5, 1.5
    if form == "ahead":
        out.append((0.0, 0.0, stop_z + 5.0))
        count -= 1
        base = 10.5
    else:
        assert form == "rows", form
    for i in range(count):
        row, col = divmod(i, 3)
        across = min(3, count - row * 3)
        xs = {1: [0.0], 2: [-1.6, 1.6], 3: [-2.0, 0.0, 2.0]}[across]
        x = xs[col] + (0.4 if row % 2 else 0.0)
        z = stop_z + base + row * gap + (0.5 * col if across > 1 else 0.0)
        out.append((x, 0.0, z))
    return out


def clear_of(positions, spots, room=1.2):
    """Moves robots that would stand in a prop back along the road until they stand clear."""
    out = []
    for x, y, z in positions:
        while any((x - px) ** 2 + (z - pz) ** 2 < room * room for px, pz in spots):
            z += 1.5
        out.append((x, y, z))
    return out


# --- Special objects ------------------------------------------------------------------------------

def turret_models():
    return obj("Turrets", children=[{"name": k + "Turret", "prefab": "Turrets/%sTurret" % k,
                                     "transform": {"position": [0, 1.55, 0.9], "scale": 0.8}}
                                    for k in ["Gun", "Laser", "Bomb", "Double"]])


def tutorial_robot(level):
    """The demonstration before the first tap: a greybox robot that is thrown up and to the right
    and put back, over and over, until the level starts."""
    body = {"resource": "Materials/Robot_Orange"}
    steel = {"resource": "Materials/RobotSteel"}
    hips = obj("Hips", [comp("Rigidbody", mass=10, constraints=112), comp("CapsuleCollider", radius=0.3, height=1.5)], [
        obj("Body", [mesh(CAPSULE, body)], pos=[0, 0, 0], scale=[0.5, 0.45, 0.4]),
        obj("Head", [mesh(CUBE, body)], pos=[0, 0.62, 0], scale=[0.36, 0.34, 0.34]),
        obj("Eyes", [mesh(CUBE, {"resource": "Materials/TurretBody"})], pos=[0, 0.65, -0.18], scale=[0.26, 0.07, 0.02]),
        obj("LeftArm", [mesh(CAPSULE, steel)], pos=[-0.34, 0.02, 0], scale=[0.12, 0.3, 0.12]),
        obj("RightArm", [mesh(CAPSULE, steel)], pos=[0.34, 0.02, 0], scale=[0.12, 0.3, 0.12]),
    ], pos=[0, 0.76, 0], layer=2)
    return obj("TutorialRobot", [comp("TutorialRobotControl", hipsRigidbody={"object": level + "/TutorialRobot/Hips",
                                                                              "component": "Rigidbody"})],
               [hips], pos=[-0.3, 0, 5.0], layer=2)


def scientist():
    coat = material("Materials/ScientistCoat", "#F4F6FA")
    skin = material("Materials/ScientistSkin", "#F0C8A0")
    hair = material("Materials/ScientistHair", "#C9CED8")
    bubble = obj("Bubble", [comp("Canvas", sortingOrder=5), comp("CanvasScaler"), comp("RectTransform")], [
        obj("Panel", [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[860, 200], anchoredPosition=[0, 330]),
                      comp("CanvasGroup", alpha=0),
                      comp("Image", color="#FFFFFF", sprite={"resource": "UI/Sprites/Panel"}, type=1)], [
            obj("Text", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-60, 0]),
                         comp("Text", text="", fontSize=54, alignment=4, color="#1E2530")])])])
    button = obj("ButtonCanvas", [comp("Canvas", sortingOrder=5), comp("CanvasScaler"), comp("GraphicRaycaster"), comp("RectTransform")], [
        obj("Button", [comp("RectTransform", anchorMin=[1, 0], anchorMax=[1, 0], sizeDelta=[300, 110], anchoredPosition=[-190, 760]),
                       comp("Image", color="#2F7ED8", sprite={"resource": "UI/Sprites/Button"}, type=1),
                       comp("Button", onClick=[{"target": {"object": "Level2/Scientist"}, "method": "GoToMap"}])], [
            obj("Label", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                          comp("Text", text="LET'S GO!", fontSize=50, alignment=4, color="#FFFFFF")])])], active=False)
    man = obj("Scientist", [
        comp("SplinePathFollower", spline={"object": "Level2/ScientistPath", "component": "SplinePath"}, followSpeed=1.2),
        comp("ScientistController", splineComputer={"object": "Level2/ScientistPath", "component": "SplinePath"},
             canvas={"object": "Level2/Scientist/ButtonCanvas"},
             bubbleCanvasGroup={"object": "Level2/Scientist/Bubble/Panel", "component": "CanvasGroup"},
             bubbleText={"object": "Level2/Scientist/Bubble/Panel/Text", "component": "Text"},
             buttonText={"object": "Level2/Scientist/ButtonCanvas/Button/Label", "component": "Text"})], [
        obj("Body", [mesh(CAPSULE, coat)], pos=[0, 0.8, 0], scale=[0.5, 0.8, 0.4]),
        obj("Head", [mesh(SPHERE, skin)], pos=[0, 1.75, 0], scale=0.38),
        obj("Hair", [mesh(SPHERE, hair)], pos=[0, 1.86, -0.04], scale=[0.4, 0.22, 0.36]),
        obj("Glasses", [mesh(CUBE, {"resource": "Materials/TurretBody"})], pos=[0, 1.78, 0.18], scale=[0.3, 0.06, 0.04]),
        bubble, button], pos=[1.9, 0, 3.4], rot=[0, -30, 0])
    path = obj("ScientistPath", [comp("SplinePath", points=[[1.9, 0, 3.4], [1.5, 0, 4.4], [1.3, 0, 5.4]])])
    return [man, path]


def boss_jumps(boss_z):
    landing = obj("Landing", [particle(loop=False, startColor=[0.9, 0.8, 0.6, 1], rateOverTime=200, shapeAngle=90,
                                       startSpeed=3, startSize=0.3)], active=False)
    return obj("BossJumps", children=[
        obj("Jump0", pos=[0, 1.5, boss_z + 8]), obj("Jump1", pos=[0, 2.5, boss_z + 6]),
        obj("Jump2", children=[landing], pos=[0, 0, boss_z + 4])])


# --- Scenery ------------------------------------------------------------------------------------
# Each world of five levels (the same worlds the sky changes with) lines its road with its own
# pieces, well outside the road the robots walk (x beyond 5.5): looks only, no colliders, on the
# "Ignore Raycast" layer.
def _m(name):
    return {"resource": "Materials/" + name}


WORLD_PIECES = [
    # 1-5, the yard: crates and drums
    [[(CUBE, "Props/Wood", (0, 0.6, 0), (1.2, 1.2, 1.2)), (CUBE, "Props/WoodDark", (0.2, 1.5, 0.1), (0.7, 0.6, 0.7))],
     [(CYLINDER, "Props/Drum", (0, 0.55, 0), (0.8, 0.55, 0.8))]],
    # 6-10, the street: lamp posts
    [[(CYLINDER, "CarTurret", (0, 1.6, 0), (0.14, 1.6, 0.14)), (SPHERE, "CarBarrelBand", (0, 3.3, 0), (0.45, 0.45, 0.45))]],
    # 11-15, the works: tanks and pipes
    [[(CYLINDER, "CarSteel", (0, 1.2, 0), (1.6, 1.2, 1.6)), (CYLINDER, "Props/SteelDark", (0, 2.45, 0), (1.0, 0.05, 1.0))],
     [(CAPSULE, "Props/Steel", (0, 0.5, 0), (0.35, 1.6, 0.35), (0, 0, 90))]],
    # 16-20, the park: trees
    [[(CYLINDER, "CarTrunk", (0, 0.7, 0), (0.3, 0.7, 0.3)), (SPHERE, "CarTree", (0, 2.0, 0), (1.7, 1.9, 1.7))]],
    # 21-25, the depot: cones and fence boards
    [[(CAPSULE, "CarKerbRed", (0, 0.4, 0), (0.4, 0.4, 0.4))],
     [(CUBE, "CarKerb", (0, 0.6, 0), (0.12, 1.2, 2.6))]],
    # 26-30, the scrapyard: tyre stacks and scrap
    [[(CYLINDER, "CarTyre", (0, 0.2, 0), (0.9, 0.2, 0.9)), (CYLINDER, "CarTyre", (0, 0.6, 0), (0.9, 0.2, 0.9)),
      (CYLINDER, "CarTyre", (0, 1.0, 0), (0.9, 0.2, 0.9))],
     [(CUBE, "Props/Hammer", (0, 0.5, 0), (1.4, 1.0, 0.9), (0, 25, 0)), (CUBE, "Props/SteelDark", (0.3, 1.2, 0), (0.8, 0.5, 0.6))]],
]
SCENERY_X = 5.8          # the pieces stand this far either side of the road or farther
SCENERY_GAP = 6.5        # and this far apart along it


def _piece(i, parts, x, z, yaw):
    """One scenery piece of primitive parts (mesh, material, position, scale[, rotation]) at x, z."""
    kids = [obj("Part%d" % k, [mesh(m, _m(mat))], pos=list(pos), scale=list(sc), rot=list(rest[0]) if rest else None, layer=2)
            for k, (m, mat, pos, sc, *rest) in enumerate(parts)]
    return obj("Piece%d" % i, children=kids, pos=[round(x, 2), 0, round(z, 2)], rot=[0, yaw, 0], layer=2)


def scenery(n, road_end):
    world = (n - 1) // 5
    rng = random.Random(n * 31 + 7)
    kinds = WORLD_PIECES[world % len(WORLD_PIECES)]
    out = []
    z = -4.0
    while z < road_end:
        for side in (-1, 1):
            parts = kinds[rng.randrange(len(kinds))]
            x = side * (SCENERY_X + rng.random() * 1.5)
            out.append(_piece(len(out), parts, x, z + rng.random() * 2, rng.randrange(0, 360, 15)))
        z += SCENERY_GAP
    return obj("Scenery", children=out, layer=2)


# --- Arenas ---------------------------------------------------------------------------------------
# Each boss level's arena has its own shape around its middle, 6 past the arena point (between
# the player and the boss's spawn), in its world's materials. Looks only, like the scenery: no
# colliders, the "Ignore Raycast" layer, and every part clear of the road's middle by ARENA_CLEAR
# on either side, so the arms, the camera's view of the boss and its landing are untouched; only
# a backdrop wholly ARENA_BEYOND past the arena point (behind every boss's spawn) crosses it.
ARENA_MIDDLE = 6.0
ARENA_CLEAR = 3.0
ARENA_BEYOND = 16.0


def _ring(radius, count, parts, facing=False, arc=(0, 360)):
    """`count` pieces on a circle (or an arc of it, in degrees from straight ahead) about the
    arena's middle: (x, dz, yaw, parts); `facing` turns each piece along the circle."""
    out = []
    for k in range(count):
        a = arc[0] + (arc[1] - arc[0]) * k / (count if arc == (0, 360) else count - 1)
        x, dz = radius * math.sin(math.radians(a)), radius * math.cos(math.radians(a))
        out.append((x, dz, round(a) % 360 if facing else 0, parts))
    return out


def _wall(x0, x1, dz0, dz1, height, thick, mat):
    """A straight wall from (x0, dz0) to (x1, dz1): (x, dz, yaw, parts)."""
    length = math.hypot(x1 - x0, dz1 - dz0)
    yaw = round(math.degrees(math.atan2(x1 - x0, dz1 - dz0)))
    return ((x0 + x1) / 2, (dz0 + dz1) / 2, yaw % 360, [(CUBE, mat, (0, height / 2, 0), (thick, height, round(length, 2)))])


def _mirrored(pieces):
    return pieces + [(-x, dz, (-yaw) % 360, parts) for x, dz, yaw, parts in pieces if x > 0.01]


PILLAR = [(CYLINDER, "Props/Wood", (0, 1.4, 0), (0.7, 1.4, 0.7)), (CUBE, "Props/WoodDark", (0, 2.9, 0), (1.0, 0.2, 1.0))]
LAMP = [(CYLINDER, "CarTurret", (0, 1.9, 0), (0.16, 1.9, 0.16)), (SPHERE, "CarBarrelBand", (0, 3.9, 0), (0.5, 0.5, 0.5))]
PIPE = [(CAPSULE, "Props/Steel", (0, 3.3, 0), (0.45, 4.0, 0.45), (90, 0, 0))]
RIM = [(CUBE, "Props/SteelDark", (0, 0.15, 0), (1.9, 0.3, 0.7)), (CUBE, "CarTrunk", (0, 0.05, -0.55), (1.9, 0.1, 0.5))]
BUSH = [(SPHERE, "CarTree", (0, 0.6, 0), (1.4, 1.2, 1.4))]
POST = [(CUBE, "Props/WoodDark", (0, 0.8, 0), (0.2, 1.6, 0.2))]
CONE = [(CAPSULE, "CarKerbRed", (0, 0.4, 0), (0.4, 0.4, 0.4))]
HEAP = [(CUBE, "Props/Hammer", (0, 0.6, 0), (1.8, 1.2, 1.2), (0, 20, 0)), (CUBE, "Props/SteelDark", (0.3, 1.4, 0), (1.0, 0.6, 0.8)),
        (CYLINDER, "CarTyre", (-0.5, 1.3, 0.2), (0.9, 0.2, 0.9))]
TOWER = [(CUBE, "Props/SteelDark", (0, 2.5, 0), (0.9, 5.0, 0.9)), (CUBE, "CarBarrelBand", (0, 5.1, 0), (1.3, 0.2, 1.3))]

# The shapes, each a list of (x, dz from the arena's middle, yaw, parts); pieces on the road's
# middle line are left out by `arena`, so a ring or a fence keeps its gate open.
ARENAS = {
    # a ring of wooden pillars
    "ring": _ring(7.0, 12, PILLAR) + [(1.6, 11.0, 0, PILLAR), (-1.6, 11.0, 0, PILLAR),
                                      (0, 11.0, 0, [(CUBE, "Props/WoodDark", (0, 3.1, 0), (4.4, 0.5, 0.8))])],
    # a walled square with a lamp at each corner, its front and back walls open in the middle
    "square": _mirrored([_wall(4.6, 4.6, -6.5, 6.5, 1.8, 0.4, "Props/SteelDark"), _wall(3.4, 4.6, 6.5, 6.5, 1.8, 0.4, "Props/SteelDark"),
                         _wall(3.4, 4.6, -6.5, -6.5, 1.8, 0.4, "Props/SteelDark"), (4.6, 6.5, 0, LAMP), (4.6, -6.5, 0, LAMP),
                         _wall(-4.6, 4.6, 11.0, 11.0, 2.4, 0.4, "Props/SteelDark")]),
    # a narrow pass between two high walls with pipes along their tops
    "pass": _mirrored([_wall(3.6, 3.6, -7.0, 10.0, 3.0, 1.0, "CarSteel"), (3.6, -3.0, 0, PIPE), (3.6, 5.0, 0, PIPE),
                       (0, 11.0, 90, PIPE), (0, 11.0, 0, [(CYLINDER, "Props/SteelDark", (0, 1.3, 0), (1.8, 1.3, 1.8))])]),
    # the rim of a sunken pit, bushes around it
    "pit": _ring(5.2, 16, RIM, facing=True) + _ring(7.8, 10, BUSH) + [(0, 11.0, 0, [(SPHERE, "CarTree", (0, 1.2, 0), (3.0, 2.4, 2.0))])],
    # a fenced yard: posts and two boards on three sides, cones at its gate
    "yard": _mirrored([_wall(5.0, 5.0, -6.0, 8.0, 0.25, 0.1, "CarKerb"), _wall(3.6, 5.0, 8.0, 8.0, 0.25, 0.1, "CarKerb")]
                      + [(5.0, dz, 0, POST) for dz in (-6.0, -3.2, -0.4, 2.4, 5.2, 8.0)] + [(3.6, 8.0, 0, POST), (3.4, -6.5, 0, CONE)]
                      + [(0, 11.0, 0, [(CUBE, "Props/Wood", (0, 1.1, 0), (4.0, 2.2, 1.0)), (CUBE, "CarKerbRed", (0, 2.35, 0), (4.4, 0.3, 1.2))])]),
    # a horseshoe of scrap heaps open towards the player, two towers at its mouth
    "horseshoe": _ring(7.5, 9, HEAP, facing=True, arc=(-120, 120)) + _mirrored([(4.6, -4.5, 0, TOWER)]) + [(0, 11.0, 0, HEAP)],
}


def arena(shape, arena_z):
    """The arena's pieces about its middle; a piece with a part within ARENA_CLEAR of the road's
    middle line, short of the backdrop, is left out."""
    out = []
    for x, dz, yaw, parts in ARENAS[shape]:
        piece = _piece(len(out), parts, x, arena_z + ARENA_MIDDLE + dz, yaw)
        corners = _footprint(piece)
        if all(abs(cx) >= ARENA_CLEAR for cx, _ in corners) or all(cz >= arena_z + ARENA_BEYOND for _, cz in corners):
            out.append(piece)
    return obj("Arena", children=out, layer=2)


def _footprint(piece):
    """The corners (x, z) of every part of a piece, seen from above."""
    t = piece["transform"]
    px, _, pz = t["position"]
    yaw = math.radians(t.get("rotation", [0, 0, 0])[1])
    xs = []
    for part in piece["children"]:
        pt = part["transform"]
        sx, sy, sz = pt.get("scale", [1, 1, 1])
        lx, _, lz = pt.get("position", [0, 0, 0])
        tilt = pt.get("rotation", [0, 0, 0])
        if tilt[0] % 180:  # a part laid on its side lies along z
            sz = max(sz, 2 * sy)
        if tilt[2] % 180:
            sx = max(sx, 2 * sy)
        r = math.radians(tilt[1])
        for cx in (-sx / 2, sx / 2):
            for cz in (-sz / 2, sz / 2):
                ax, az = lx + cx * math.cos(r) + cz * math.sin(r), lz - cx * math.sin(r) + cz * math.cos(r)
                xs.append((px + ax * math.cos(yaw) + az * math.sin(yaw), pz - ax * math.sin(yaw) + az * math.cos(yaw)))
    return xs


# --- A bend in the road ---------------------------------------------------------------------------

def _turned(t, pivot_z, degrees):
    """Turns one transform about the pivot stop by `degrees` of heading."""
    a = math.radians(degrees)
    x, y, z = t.get("position", [0, 0, 0])
    dz = z - pivot_z
    t["position"] = [round(x * math.cos(a) + dz * math.sin(a), 3), y, round(pivot_z - x * math.sin(a) + dz * math.cos(a), 3)]
    rot = list(t.get("rotation", [0, 0, 0]))
    rot[1] = (rot[1] + degrees) % 360
    t["rotation"] = rot


def _placed(level_obj):
    """What the level places along the road, group by group: (group name, its objects) for the
    path's points, the spawn points, the props, the boss's jump points, the scenery, the arena and
    the machine."""
    for child in level_obj["children"]:
        if child["name"] in ("Path", "Props", "BossJumps", "Scenery", "Arena"):
            yield child["name"], child.get("children", [])
        elif child["name"] == "Robots":
            yield "Robots", child["children"][0]["children"]
        elif child["name"] == "HandMachine":
            yield "HandMachine", [child]


def turn_road(level_obj, pivot_z, degrees):
    """Turns everything from the pivot stop on (points, robots, props, jump points, the machine,
    the scenery) about that stop by `degrees` of heading. The player faces each point's heading
    as he walks to it, so from the bend on he looks down the new road; the floor turns with it
    (see road_floor)."""
    for _, group in _placed(level_obj):
        for o in group:
            t = o.setdefault("transform", {})
            if t.get("position", [0, 0, 0])[2] >= pivot_z - 1e-6:
                _turned(t, pivot_z, degrees)


# --- Ramps ----------------------------------------------------------------------------------------
# A robot walks at its own height and stands up only on the ground it started on, so the road
# climbs or falls only where no robot walks: each stop's ground is flat at the stop's height from
# GROUND_BEHIND behind it to GROUND_AHEAD ahead of it (its wave, its props, the arms' reach and
# where a robot they let go of can land), and a ramp joins it to the next stop's ground. Only the
# player walks a ramp (its two ends are walk-through points); limp robots, bolts and pieces fall
# on it.

def road_heights(stops, heights, road_end):
    """The road's height profile as knots (z, height) along the straight road, from 20 behind
    the start to its end; between two knots the height changes linearly."""
    knots = [(-20.0, heights[0])]
    for i in range(1, len(stops)):
        if heights[i] == heights[i - 1]:
            continue
        start, end = stops[i - 1] + GROUND_AHEAD, stops[i] - GROUND_BEHIND
        assert end - start >= abs(heights[i] - heights[i - 1]) / MAX_GRADE, (
            "the ramp to stop %d is steeper than %.2f: lengthen its gap to %.1f" %
            (i, MAX_GRADE, GROUND_AHEAD + GROUND_BEHIND + abs(heights[i] - heights[i - 1]) / MAX_GRADE))
        knots += [(start, heights[i - 1]), (end, heights[i])]
    knots.append((road_end, heights[-1]))
    return knots


def height_at(knots, z):
    if z <= knots[0][0]:
        return knots[0][1]
    for (z0, h0), (z1, h1) in zip(knots, knots[1:]):
        if z <= z1:
            return h0 + (h1 - h0) * (z - z0) / (z1 - z0)
    return knots[-1][1]


def lift(level_obj, knots):
    """Stands everything the level places on the road at the road's height where it stands (the
    straight road's z, before any bend); a point's children (its key) by their own place."""
    for name, group in _placed(level_obj):
        for o in group:
            t = o.setdefault("transform", {})
            x, y, z = t.get("position", [0, 0, 0])
            h = height_at(knots, z)
            t["position"] = [x, round(y + h, 3), z]
            if name != "Path":
                continue
            for c in o.get("children", []):
                ct = c.get("transform", {})
                if "position" in ct:
                    cx, cy, cz = ct["position"]
                    ct["position"] = [cx, round(cy + height_at(knots, z + cz) - h, 3), cz]


FLOOR_WIDTH = 40.0


def _slab(name, z0, h0, z1, h1, thick):
    """A floor slab whose top runs from (z0, h0) to (z1, h1) along the road, `thick` deep: a box
    collider with the ground's look just below its top (the level scene's own ground lies at 0)."""
    length = math.hypot(z1 - z0, h1 - h0)
    pitch = math.atan2(h1 - h0, z1 - z0)
    cz = (z0 + z1) / 2 + math.sin(pitch) * thick / 2
    cy = (h0 + h1) / 2 - math.cos(pitch) * thick / 2
    look = obj("Look", [mesh(CUBE, {"resource": "Materials/Ground"})], pos=[0, -0.01, 0],
               scale=[FLOOR_WIDTH, round(thick, 3), round(length, 3)])
    return obj(name, [comp("BoxCollider", size=[FLOOR_WIDTH, round(thick, 3), round(length, 3)])], [look],
               pos=[0, round(cy, 4), round(cz, 4)], rot=[round(-math.degrees(pitch), 4), 0, 0] if pitch else None)


def road_floor(knots, bend=None):
    """The floor under the road: a flat slab per stretch of one height and a ramp slab between
    them. The higher slab ends where the ramp's top edge begins, the lower one runs on under the
    ramp's foot, so the top is one surface without a gap or a lip. At a bend the stop's slab is
    split in two that overlap about the stop, the one ahead turning with the road."""
    pieces = []
    segments = list(zip(knots, knots[1:]))
    for k, ((z0, h0), (z1, h1)) in enumerate(segments):
        if h0 != h1:
            pieces.append(("ramp", z0, h0, z1, h1))
            continue
        if k > 0 and segments[k - 1][0][1] > h0:
            z0 -= RAMP_TUCK
        if k + 1 < len(segments) and segments[k + 1][1][1] > h0:
            z1 += RAMP_TUCK
        if bend and z0 < bend[0] < z1:
            pivot = bend[0]
            assert z0 <= pivot - BEND_BEHIND, "a bend stop stands at a ramp's foot or top"
            pieces.append(("flat", z0, h0, pivot + BEND_BEHIND / 2, h0))
            pieces.append(("flat", pivot - BEND_BEHIND / 2, h0, z1, h0))
        else:
            pieces.append(("flat", z0, h0, z1, h0))
    out = []
    for kind, z0, h0, z1, h1 in pieces:
        if kind == "flat":
            # Down to below the scene's ground, so a raised stretch has no hollow under its edge.
            slab = _slab("Floor%d" % len(out), z0, h0, z1, h1, h0 + 1.0)
        else:
            slab = _slab("Ramp%d" % len(out), z0, h0, z1, h1, RAMP_THICK)
        if bend and z0 >= bend[0] - BEND_BEHIND / 2 - 1e-6:
            _turned(slab["transform"], bend[0], bend[1])
        out.append(slab)
    return obj("Floor", children=out)


# --- One level ------------------------------------------------------------------------------------

def level(n, row):
    name = "Level%d" % n
    waves = row["waves"]
    boss = row.get("boss")
    targets = []
    for w in waves:
        targets.append((targets[-1] if targets else 0) + w)
    gaps = row.get("gaps", [STOP_GAP] * (len(waves) - 1))
    heights = row.get("heights", [0.0] * len(waves))
    # The player starts on the level scene's own ground, which would cover a road below it.
    assert len(heights) == len(waves) and heights[0] == 0 and min(heights) >= 0, (n, "heights")
    # A stretch that climbs or falls is longer: the ramp lies beyond both stops' grounds.
    assert len(gaps) == len(waves) - 1 and all(10 <= g <= (26 if heights[i] != heights[i + 1] else 15)
                                               for i, g in enumerate(gaps)), (n, "gaps")
    forms = row.get("forms", " ".join(["rows"] * len(waves))).split()
    assert len(forms) == len(waves), (n, "forms")
    stops = [sum(gaps[:i]) for i in range(len(waves))]
    # The turret's bullets fly on down the road: a wave waiting beyond its wave would be shot
    # before it wakes, and those kills would end the turret's wave with its own robots walking.
    assert row.get("turret") in (None, len(waves) - 1), (n, "the turret's wave is the last")
    # The path: a stop per wave, a walk-through point after the first, the end of the road.
    points = []
    for i, z in enumerate(stops):
        flags = {"isStop": True}
        children = []
        if i == 0 and row.get("drone"):
            flags["isGoldenDrone"] = True
        if row.get("turret") == i:
            flags["isTurret"] = True
            children.append(turret_models())
        if row.get("hostage") == i:
            flags["isHostage"] = True
        if i > 0 and heights[i] != heights[i - 1]:
            # The ramp's two ends: the player walks from the one stop's ground to the other's on it.
            assert row.get("door") != i, (n, "a door on a ramp")
            points.append(point("Ramp%d" % i, stops[i - 1] + GROUND_AHEAD, {}))
            points.append(point("RampEnd%d" % i, z - GROUND_BEHIND, {}))
        elif i > 0 and row.get("door") == i:
            # The door point stands before the stop; the door is punched open to walk on.
            points.append(point("Door%d" % i, z - gaps[i - 1] / 2, {"isDoor": True}))
        elif i == 1:
            points.append(point("Walk", z - gaps[0] / 2, {}))
        points.append(point("Stop%d" % i, z, flags, children))
    if len(waves) == 1:
        points.append(point("Walk", stops[-1] + 5, {}))
    stop_points = [p for p in points if p["name"].startswith("Stop")]
    last = stops[-1]
    extra_objects = []
    if boss:
        boss_z = last + 9
        if len(waves) > 1:
            points.append(point("Walk%d" % len(waves), last + 5, {}))
        points.append(point("Arena", boss_z, {"isBoss": True}, win=True))
        extra_objects.append(boss_jumps(boss_z))
        extra_objects.append(arena(row["arena"], boss_z))
        targets.append(targets[-1] + 1)  # the boss's wave: its death ends the level, not a kill count
    else:
        points.append(point("Win", last + WIN_AFTER, {"isWinScreen": True}, win=True))
        points.append(point("Machine", last + WIN_AFTER + MACHINE_AFTER, {"isMachine": True}))
    if row.get("key") is not None:
        # The key waits at the point after the stop whose wave brings it: the wave's end sends it
        # to the counter.
        at = points[points.index(stop_points[row["key"]]) + 1]
        flags = at["components"][0].setdefault("fields", {})
        assert not flags.get("isTurret") and not flags.get("isDoor") and not flags.get("isBoss"), (n, "key point")
        flags["isKey"] = True
        at["children"].insert(0, prefab_copy("Key", "Props/Key", [1.2, 0, 3]))
    names = ["P%d" % i for i in range(len(points))]
    for p, pn in zip(points, names):
        p["name"] = pn

    path_fields = dict(targetCountForNextPos=targets, isBonusLevel=False)
    if boss:
        path_fields["bossJumpPointsParent"] = {"object": name + "/BossJumps"}
    path = obj("Path", [comp("PlayerPoints", **path_fields)], points)

    # Robots, wave by wave, then the boss.
    spawns = []
    props = []
    killed = 0
    for i, (count, z) in enumerate(zip(waves, stops)):
        turret = row.get("turret") == i
        mix = robot_mix(n, i, count, turret)
        if row.get("golden") == i:
            mix[-1] = (GOLDEN, 0, {})
        if n == 1 and i == 0:
            mix = [(NORMAL, 0, {"showTapTutorial": True}), (NORMAL, 3, {"hasHelmet": True, "helmet": 1})]
        if n == 1 and i == 1:
            mix = [(NORMAL, 5, {}), (CUBE_R, 1, {}), (CYLINDER_R, 3, {})]
        positions = wave_positions(count, z, forms[i], far=turret)
        spots = [(PROP_PLACE[prop][0], z + PROP_PLACE[prop][1]) for prop, wave in row.get("props", []) if wave == i]
        positions = clear_of(positions, spots)
        if row.get("hostage") == i:
            # The cage stands at the road's side; its guard walks to it rather than at the player.
            props.append(prefab_copy("Hostage", "Props/Hostage", [-1.6, 0, z + 5]))
            mix[-1] = (NORMAL, mix[-1][1], {"isHostageEnemy": True})
            positions[-1] = (1.4, 0.0, z + 9.5)
        health = health_for(n)
        for j, ((t, colour, extra), pos) in enumerate(zip(mix, positions)):
            if health and t in (NORMAL, CUBE_R, CYLINDER_R) and not extra.get("hasHelmet") and not turret:
                extra = dict(extra, healtValue=health)
            spawns.append(spawner("Spawn%d" % len(spawns), pos, t, colour, killed, **extra))
        for prop, wave in row.get("props", []):
            if wave != i:
                continue
            x, dz = PROP_PLACE[prop]
            pname = "%s%d" % (prop, i)
            props.append(prefab_copy(pname, "Props/" + prop, [x, 0, z + dz]))
            if prop == "ScaffoldPlatform":
                # A robot waits on the platform; shaking the platform apart brings it down.
                spawns.append(spawner("Spawn%d" % len(spawns), [x, 1.1, z + dz], CUBE_R, 1, killed, isIdleEnemy=True,
                                      hasBarrow=True, barrow={"object": "%s/Props/%s" % (name, pname), "component": "Barrow"}))
                targets[i:] = [t + 1 for t in targets[i:]]
                waves = list(waves)
                waves[i] += 1
        if row.get("door") == i and i > 0:
            # The wings span the road: the wave before the door must stand short of them.
            before = [sp["transform"]["position"][2] for sp in spawns if
                      sp["components"][0]["fields"]["enemyId"] == killed - waves[i - 1]]
            assert max(before) + 1.5 <= z - 1.5, (n, "the door stands among the wave before it")
            props.append(prefab_copy("Door%d" % i, "Props/Door", [0, 0, z - 1.5]))
        killed += waves[i]
    if boss:
        btype, bcolour = boss
        # Walking bosses come down the arena from afar; the boxer never walks, so he stands
        # within the arms' reach (12) of the arena point.
        ahead = 6 if btype == BOXER else 13
        spawns.append(spawner("Boss", [0, 0, last + 9 + ahead], BOSS, bcolour, killed, bossType=btype))
    path["components"][0]["fields"]["targetCountForNextPos"] = targets

    children = [path] + extra_objects
    children.append(obj("Robots", [comp("RobotParentSingleton")], [obj("Spawners", [comp("RobotSpawnerManager")], spawns)]))
    if props:
        children.append(obj("Props", children=props))
    road = (last + 30) if boss else (last + WIN_AFTER + MACHINE_AFTER + 12)
    # The floor reaches 20 behind the start too: limp robots thrown back land on it.
    knots = road_heights(stops, heights, road)
    children.append(scenery(n, road))
    if row.get("tutorial"):
        children.append(tutorial_robot(name))
    if row.get("scientist"):
        children += scientist()
    if row.get("machine"):
        children.append(prefab_copy("HandMachine", "Machine/HandMachine",
                                    [0, 0, last + WIN_AFTER + MACHINE_AFTER + MACHINE_BEYOND]))
        children[-1]["transform"].pop("rotation")
    level_obj = obj(name, children=children)
    # Every robot and prop stands on the flat ground of the stop it belongs to: a robot its wave's
    # stop (the boss the last one), a prop the stop it stands by.
    starts = [0] + targets[:len(waves) - 1]
    for sp in spawns:
        wave = min(starts.index(sp["components"][0]["fields"]["enemyId"]) if sp["name"] != "Boss" else len(waves), len(waves) - 1)
        assert height_at(knots, sp["transform"]["position"][2]) == heights[wave], (n, sp["name"], "stands on a ramp")
    for pr in props:
        z = pr["transform"]["position"][2]
        stop = max(i for i, s in enumerate(stops) if s <= z + GROUND_BEHIND)
        assert height_at(knots, z) == heights[stop], (n, pr["name"], "stands on a ramp")
    lift(level_obj, knots)
    bend = None
    if row.get("bend"):
        at, degrees = row["bend"]
        assert 0 < at < len(waves) and row.get("door") != at and row.get("turret") != at, (n, "bend")
        turn_road(level_obj, stops[at], degrees)
        bend = (stops[at], degrees)
    # The floor reaches 20 behind the start too: limp robots thrown back land on it.
    kids = level_obj["children"]
    kids.insert(next(k for k, c in enumerate(kids) if c["name"] == "Scenery"), road_floor(knots, bend))
    return level_obj


# The on-foot bonus run: every robot is awake from the start and walks at the player, who stands
# at one stop; the run is won 1.2 s after the target's kill, or as soon as a robot reaches the
# player. So the robots come in groups from ever farther (each group a formation at its distance
# ahead), every one falls to one tap and pays its bolts, and the golden boss walks in last.
BONUS_TARGET = 12
BONUS_HEALTH = 55
BONUS_GROUPS = [("line", 4, 8.0), ("stagger", 4, 16.0), ("flank", 4, 23.0), ("rows", 3, 29.0)]


def bonus_on_foot():
    name = "BonusLevelType1"
    spawns = []
    rng = random.Random(4)
    for form, count, ahead in BONUS_GROUPS:
        for pos in wave_positions(count, ahead - 7.5, form):
            t = [NORMAL, NORMAL, CUBE_R, CYLINDER_R][rng.randrange(4)]
            spawns.append(spawner("Spawn%d" % len(spawns), pos, t, rng.randrange(COLOURS[t]), 0, healtValue=BONUS_HEALTH))
    spawns.append(spawner("Spawn%d" % len(spawns), (0.0, 0.0, 34.0), GOLDEN, 0, 0))
    assert len(spawns) > BONUS_TARGET
    path = obj("Path", [comp("PlayerPoints", targetCountForNextPos=[BONUS_TARGET], isBonusLevel=True)],
               [point("P0", 0, {"isStop": True}), point("P1", 10, {"isWinScreen": True}, win=True)])
    robots = obj("Robots", [comp("RobotParentSingleton")], [obj("Spawners", [comp("RobotSpawnerManager")], spawns)])
    floor = obj("Floor", [comp("BoxCollider", size=[40, 1, 70])], pos=[0, -0.5, 15])
    return obj(name, children=[path, robots, floor])


def main():
    for n in range(1, TOTAL + 1):
        write("Levels/Level%d" % n, level(n, LEVELS[n]))
    write("Levels/BonusLevelType1", bonus_on_foot())


if __name__ == "__main__":
    main()
