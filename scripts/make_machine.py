#!/usr/bin/env python3
"""Writes the greybox hand machine (Machine/HandMachine), the two golden drones
(Props/GoldenDrone, Props/GoldenDroneMachine) and their materials; scripts/make_levels.py puts the
machine at the end of the levels that visit it. Run from the repository root; commit the output."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_interface import GREY, INK, ORANGE, PANEL, at, frame, image, label, node  # noqa: E402
from make_interface import button as ui_button  # noqa: E402
from ui_economy import video_button  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
RES = os.path.join(ROOT, "Resources")
CUBE, SPHERE, CAPSULE, CYLINDER, PLANE, QUAD = 1, 2, 3, 4, 5, 6


def write(path, data):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def material(path, colour):
    write(path, {"asset": "Material", "fields": {"name": path.split("/")[-1], "color": colour}})
    return {"resource": path}


def obj(name, comps=(), children=(), pos=None, rot=None, scale=None, active=True, layer=None):
    o = {"name": name}
    if not active:
        o["active"] = False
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


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def mesh(m, mat, skinned=False):
    return comp("SkinnedMeshRenderer" if skinned else "MeshRenderer", mesh=m, materials=[mat])


def ref(path, component=None):
    r = {"object": path}
    if component:
        r["component"] = component
    return r


M = "HandMachine"


def machine():
    body = material("Materials/Machine/Body", "#5A6B82")
    trim = material("Materials/Machine/Trim", "#2E3644")
    plate = material("Materials/Machine/Plate", "#C9D2DE")
    lock = material("Materials/Machine/Lock", "#D04848")
    gold = material("Materials/Machine/Gold", "#F2C230")
    deposit = material("Materials/Machine/Deposit", "#F29A2E")
    deposit_up = material("Materials/Machine/DepositGolden", "#F2C230")
    equip1 = material("Materials/Machine/EquipLeft", "#3C9CF0")
    equip2 = material("Materials/Machine/EquipRight", "#3CC86A")
    no_equip = material("Materials/Machine/EquipOff", "#7C828C")
    gray = material("Materials/Machine/Gray", "#8A8E96")
    turn = material("Materials/Machine/Turn", "#E8E8F0")
    fill = material("Materials/Machine/Fill", "#F2C230")

    radius = 1.05
    slots = []
    for s in range(8):
        a = math.radians(-45 * s)
        hands = [{"name": "Hand%d" % k, "prefab": "Hands/Hand%d" % k,
                  "transform": {"position": [0, 0, 0], "rotation": [-60, 0, 0], "scale": 1.6}} for k in range(10)]
        slots.append(obj("Slot%d" % s, [comp("MachinePoints")], hands,
                         pos=[round(radius * math.sin(a), 4), 0.15, round(-radius * math.cos(a), 4)], scale=1.3 if s == 0 else 1))

    def button(name, handler, up="", pos=(0, 0, 0), scale=(0.3, 0.12, 0.3), mat=turn, shape=CYLINDER, deposit_btn=False,
               equip=False, rot=(-70, 0, 0)):
        return obj(name, [mesh(shape, mat, skinned=True), comp("BoxCollider", size=[1, 1, 1]),
                          comp("MachineButtonClicker", clickEvent=handler, clickEventUp=up, isUnlockBtn=deposit_btn,
                               isEquipBtn=equip, skinnedMesh=ref(M + "/Panel/" + name, "SkinnedMeshRenderer"))],
                   pos=pos, rot=rot, scale=list(scale))

    panel = obj("Panel", [], [
        obj("Desk", [mesh(CUBE, trim)], pos=[0, 0, 0], scale=[2.6, 0.16, 0.9]),
        button("LeftButton", "LeftButtonClicked", pos=[-1.05, 0.12, -0.1], scale=[0.32, 0.1, 0.32]),
        button("RightButton", "RightButtonClicked", pos=[1.05, 0.12, -0.1], scale=[0.32, 0.1, 0.32]),
        button("LeftEquip", "LeftEquipButtonClicked", pos=[-0.55, 0.12, -0.15], scale=[0.42, 0.1, 0.26], mat=no_equip,
               shape=CUBE, equip=True),
        button("RightEquip", "RightEquipButtonClicked", pos=[0.55, 0.12, -0.15], scale=[0.42, 0.1, 0.26], mat=no_equip,
               shape=CUBE, equip=True),
        button("DepositButton", "UpgradeButtonClicked", "UpgradeButtonUp", pos=[0, 0.14, -0.2], scale=[0.5, 0.14, 0.5],
               mat=deposit, deposit_btn=True),
    ], pos=[0, 0.95, -1.25], rot=[-25, 0, 0])

    fill_frame = obj("FillFrame", [mesh(CUBE, trim)], [
        obj("FillBar", [mesh(CUBE, fill)], pos=[-0.5, 0, -0.3], scale=[0.001, 0.7, 0.6])],
        pos=[0, 2.35, -1.0], scale=[1.6, 0.16, 0.1])

    canvas = obj("MachineCanvas", [comp("Canvas", sortingOrder=4), comp("CanvasScaler"), comp("RectTransform")], [
        obj("Price", [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[420, 110],
                           anchoredPosition=[0, 520]),
                      comp("Image", color="#1E2530CC", sprite={"resource": "UI/Sprites/Panel"}, type=1)], [
            obj("PriceText", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-40, 0]),
                              comp("Text", text="", fontSize=60, alignment=4, color="#F2C230")])]),
        obj("TutorialUnlock", [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[860, 120],
                                   anchoredPosition=[0, 330]),
                               comp("Image", color="#FFFFFF", sprite={"resource": "UI/Sprites/Panel"}, type=1, raycastTarget=False)], [
            obj("Text", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-40, 0]),
                         comp("Text", text="HOLD THE ORANGE BUTTON TO UNLOCK", fontSize=44, alignment=4, color="#1E2530")])],
            active=False),
        obj("TutorialEquip", [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[860, 120],
                                   anchoredPosition=[0, 330]),
                              comp("Image", color="#FFFFFF", sprite={"resource": "UI/Sprites/Panel"}, type=1, raycastTarget=False)], [
            obj("Text", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-40, 0]),
                         comp("Text", text="PRESS BLUE OR GREEN TO EQUIP", fontSize=44, alignment=4, color="#1E2530")])],
            active=False),
        golden_offer("GoldenOffer", "GoldenHandAdClicked", "GoldenHandNoThanksClicked"),
        golden_offer("GoldenOfferMachine", "GoldenHandMachineAdClicked", "GoldenHandMachineNoThanksClicked"),
        obj("YouCanEquip", [comp("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[640, 100],
                                 anchoredPosition=[0, 440]),
                            comp("Image", color="#1E2530CC", sprite={"resource": "UI/Sprites/Panel"}, type=1,
                                 raycastTarget=False)], [
            obj("Text", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-30, 0]),
                         comp("Text", text="YOU CAN EQUIP IT!", fontSize=48, alignment=4, color="#FFFFFF")])], active=False),
    ], active=False)

    fields = dict(
        machinePoints=[ref(M + "/Carousel/Slot%d" % s, "MachinePoints") for s in range(8)],
        rotateTransform=ref(M + "/Carousel"),
        boltMovePoint=ref(M + "/BoltMovePoint"),
        boltStartPoint=ref(M + "/BoltStartPoint"),
        goldenDroneStartPoint=ref(M + "/DroneStart"),
        goldenDroneDownPoint=ref(M + "/DroneDown"),
        goldenDroneUpPoint=ref(M + "/DroneUp"),
        goldenDroneDropPoint=ref(M + "/DroneDrop"),
        lockPlane=ref(M + "/LockPlane"),
        depositButton=ref(M + "/Panel/DepositButton"),
        depositButtonMesh=ref(M + "/Panel/DepositButton", "SkinnedMeshRenderer"),
        leftEquipMesh=ref(M + "/Panel/LeftEquip", "SkinnedMeshRenderer"),
        rightEquipMesh=ref(M + "/Panel/RightEquip", "SkinnedMeshRenderer"),
        upgradeBody=ref(M + "/Body", "SkinnedMeshRenderer"),
        priceBlock=ref(M + "/MachineCanvas/Price"),
        priceText=ref(M + "/MachineCanvas/Price/PriceText", "Text"),
        fillBar=ref(M + "/FillFrame/FillBar"),
        machineCanvas=ref(M + "/MachineCanvas"),
        upgradedMat=gold, noEquipMat=no_equip, defaulthEquipMat1=equip1, defaulthEquipMat2=equip2,
        boltDepositUpgradeMat=deposit_up, boltDepositDefaulthMat=deposit, grayMat=gray, normalMat=turn,
        partsForGray=[ref(M + "/Panel/LeftButton"), ref(M + "/Panel/RightButton")],
        equipItems=[ref(M + "/Panel/LeftEquip"), ref(M + "/Panel/RightEquip")],
        leftRightItems=[ref(M + "/Panel/LeftButton"), ref(M + "/Panel/RightButton")],
        tutorial_Equip=ref(M + "/MachineCanvas/TutorialEquip"),
        tutorial_Unlock=ref(M + "/MachineCanvas/TutorialUnlock"),
        youCanEquip=ref(M + "/MachineCanvas/YouCanEquip"),
        goldenHandOfferPanel=ref(M + "/MachineCanvas/GoldenOffer"),
        goldenHandOfferPanelMachine=ref(M + "/MachineCanvas/GoldenOfferMachine"),
        goldenHandSpawnPoint=ref(M + "/MachineCanvas/GoldenOffer/Showcase/Spawn"),
        goldenHandSpawnPointMachine=ref(M + "/MachineCanvas/GoldenOfferMachine/Showcase/Spawn"),
        goldenHandOfferPrefabs=[{"resource": "Machine/GoldenHand%d" % k} for k in range(10)],
        boltTemplates=[{"resource": "Machine/DepositBolt"}],
    )
    return obj(M, [comp("MachineController", **fields)], [
        obj("Body", [mesh(CUBE, body, skinned=True)], pos=[0, 1.2, 0.4], scale=[2.9, 2.4, 1.6]),
        obj("Top", [mesh(CUBE, trim)], pos=[0, 2.5, 0.4], scale=[3.0, 0.2, 1.7]),
        obj("Carousel", [], slots, pos=[0, 1.45, -0.45]),
        obj("Stage", [mesh(CYLINDER, plate)], pos=[0, 1.35, -0.45], scale=[2.5, 0.05, 2.5]),
        # A padlock standing before the locked front hand: a shackle over a body with a keyhole.
        obj("LockPlane", [comp("MachineLockPlane")], [
            obj("Body", [mesh(CUBE, lock, skinned=True)], pos=[0, -0.12, 0], scale=[0.5, 0.4, 0.08]),
            obj("ShackleL", [mesh(CUBE, lock)], pos=[-0.17, 0.16, 0], scale=[0.07, 0.3, 0.07]),
            obj("ShackleR", [mesh(CUBE, lock)], pos=[0.17, 0.16, 0], scale=[0.07, 0.3, 0.07]),
            obj("ShackleTop", [mesh(CUBE, lock)], pos=[0, 0.3, 0], scale=[0.41, 0.07, 0.07]),
            obj("Keyhole", [mesh(CYLINDER, trim)], pos=[0, -0.1, -0.045], rot=[90, 0, 0], scale=[0.09, 0.01, 0.09])],
            pos=[0, 1.95, -1.85]),
        fill_frame,
        panel,
        obj("BoltMovePoint", pos=[0, 1.7, -1.5]),
        obj("BoltStartPoint", pos=[0, 0.8, -2.6]),
        obj("DroneStart", pos=[0, 7, -1.2]),
        obj("DroneDown", pos=[0, 3.3, -1.4]),
        obj("DroneUp", pos=[0, 5.2, -0.6]),
        obj("DroneDrop", pos=[0, 2.6, -1.5]),
        canvas,
    ])


def golden_offer(name, watch, no_thanks):
    """A golden offer of the machine: the front hand's golden picture (made under Spawn when the
    offer opens), a video button and a way out."""
    return node(name, [at(0, -560, 900, 560), frame(PANEL)], [
        label("Title", "MAKE IT GOLDEN?", 60, INK, 860, 90, 0, 200),
        node("Showcase", [at(-250, 10, 280, 280), frame("#1E2530")], [node("Spawn", [at(0, 0, 240, 240)])]),
        video_button("Watch", "GOLDEN", watch, 170, 50, 440, 130, ORANGE, target=M),
        ui_button("NoThanks", "NO, THANKS", no_thanks, 170, -100, 420, 96, GREY, target=M, size=44),
    ], active=False)


def golden_hand(k):
    """The picture a golden offer shows for hand k."""
    return node("GoldenHand%d" % k, [at(0, 0, 240, 240), image("#FFFFFF", "Hand%dGolden" % k, raycast=False, aspect=True)])


def deposit_bolt():
    """One bolt of the deposit stream: a hex head on a short shank. The flight scales the root
    up threefold, so the parts are drawn small."""
    bolt = {"resource": "Materials/Bolt"}
    return obj("DepositBolt", [comp("BoltMove3D")], [
        obj("Head", [mesh(CYLINDER, bolt)], scale=[0.05, 0.014, 0.05]),
        obj("Shank", [mesh(CYLINDER, bolt)], pos=[0, -0.03, 0], scale=[0.022, 0.03, 0.022])], active=False)


def write_prefabs():
    """The machine, its offer pictures, its deposit bolt and the two drones."""
    write("Machine/HandMachine", machine())
    write("Machine/DepositBolt", deposit_bolt())
    for k in range(10):
        write("Machine/GoldenHand%d" % k, golden_hand(k))
    write("Props/GoldenDrone", drone("GoldenDrone", False))
    write("Props/GoldenDroneMachine", drone("GoldenDroneMachine", True))


def drone(name, machine_look):
    gold = material("Materials/Drone/Gold", "#F2C230")
    dark = material("Materials/Drone/GoldDark", "#B0801A")
    box = material("Materials/Drone/Gift", "#E04A6A")
    ribbon = material("Materials/Drone/Ribbon", "#FFFFFF")
    bolt = {"resource": "Materials/Bolt"}
    root = name

    def bolt_set(g, n):
        out = []
        for i in range(n):
            out.append(obj("Bolt%d" % i, [mesh(CYLINDER, bolt), comp("BoltMove3D_Drone")],
                           pos=[((i * 37) % 9 - 4) * 0.03, 0.05 + (i % 5) * 0.03, ((i * 13) % 7 - 3) * 0.03],
                           scale=[0.06, 0.02, 0.06]))
        return obj("Bolts", [], out)

    def gift(g, with_bolts):
        kids = [obj("Box", [mesh(CUBE, box)], [obj("Ribbon", [mesh(CUBE, ribbon)], scale=[1.05, 0.2, 1.05])], scale=0.45)]
        if with_bolts:
            kids.insert(0, bolt_set(g, 61))
        return obj("Gift%d" % g, [], kids, pos=[0, -0.55, 0], active=False)

    body = obj("Body", [mesh(SPHERE, gold), comp("Animator")], [
        obj("Ring", [mesh(CYLINDER, dark)], pos=[0, 0.05, 0], scale=[1.5, 0.08, 1.5]),
        obj("RotorL", [mesh(CYLINDER, dark)], pos=[-0.75, 0.3, 0], scale=[0.55, 0.03, 0.55]),
        obj("RotorR", [mesh(CYLINDER, dark)], pos=[0.75, 0.3, 0], scale=[0.55, 0.03, 0.55]),
        obj("Eye", [mesh(SPHERE, ribbon)], pos=[0, 0.05, 0.42], scale=0.3)], scale=[0.9, 0.6, 0.9])
    claws = [obj("LeftHand", [mesh(CUBE, dark)], pos=[-0.28, -0.35, 0], scale=[0.06, 0.4, 0.12]),
             obj("RightHand", [mesh(CUBE, dark)], pos=[0.28, -0.35, 0], scale=[0.06, 0.4, 0.12])]
    fields = dict(rightHand=ref(root + "/RightHand"), leftHand=ref(root + "/LeftHand"),
                  goldenDroneAnimator=ref(root + "/Body"))
    kids = [body] + claws
    if machine_look:
        gifts = [gift(g, True) for g in range(7)]
        kids += gifts
        fields.update(
            goldenDroneMachine=ref(root + "/Body"),
            giftBoxHoldersInMachine=[ref(root + "/Gift%d" % g) for g in range(7)],
            giftAnimatorsMachine=[ref(root + "/Gift%d/Box" % g) for g in range(7)],
            machineDroneBoltOfferGO=ref(root + "/Offer/Part"),
            machineDroneBoltOffer=ref(root + "/Offer/Part/Text", "Text"),
            machineDroneBoltOfferWithoutBoltIconGO=ref(root + "/Offer/Whole"))
        for g in range(7):
            fields["boltPieces" + ("" if g == 0 else str(g))] = [
                ref(root + "/Gift%d/Bolts/Bolt%d" % (g, i), "BoltMove3D_Drone") for i in range(61)]
        # The offer's label sits at the top of the screen, over the drone; the machine shows it
        # while the drone is down to offer and hides it when the drone rises.
        def label_box(name, kids):
            return obj(name, [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[330, 80],
                                   anchoredPosition=[0, 370]),
                              comp("Image", color="#F2C230", sprite={"resource": "UI/Sprites/Panel"}, type=1)], kids,
                       active=False)
        kids.append(obj("Offer", [comp("Canvas", sortingOrder=3), comp("CanvasScaler"), comp("RectTransform")], [
            label_box("Part", [
                obj("Icon", [comp("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[56, 56],
                                  anchoredPosition=[48, 0]),
                             comp("Image", color="#1E2530", sprite={"resource": "UI/Sprites/Bolt"}, preserveAspect=True,
                                  raycastTarget=False)]),
                obj("Text", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-100, 0],
                                  anchoredPosition=[30, 0]),
                             comp("Text", text="", fontSize=50, alignment=4, color="#1E2530")])]),
            label_box("Whole", [
                obj("Text", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-20, 0]),
                             comp("Text", text="FREE UNLOCK", fontSize=46, alignment=4, color="#1E2530")])])]))
    else:
        g = obj("GiftInGame", [], [
            obj("Bolts", [], [obj("Bolt%d" % i, [mesh(CYLINDER, bolt)], pos=[(i % 4 - 1.5) * 0.08, 0.05, (i // 4 - 1) * 0.08],
                                  scale=[0.07, 0.02, 0.07]) for i in range(12)]),
            obj("Box", [mesh(CUBE, box)], [obj("Ribbon", [mesh(CUBE, ribbon)], scale=[1.05, 0.2, 1.05])], scale=0.45)],
            pos=[0, -0.55, 0])
        kids.append(g)
        fields.update(goldenDroneInGame=ref(root + "/Body"), giftBoxHolderInGame=ref(root + "/GiftInGame"))
    barrow = comp("Barrow", barrowType=8 if machine_look else 7)
    return obj(root, [barrow, comp("GoldenDroneProp", **fields), comp("BoxCollider", size=[1.4, 1.2, 1.4], center=[0, -0.2, 0])],
               kids, active=False)


def registry():
    """The level scene's registry names the two drone templates."""
    path = os.path.join(ROOT, "scenes", "Level.json")
    with open(path) as f:
        scene = json.load(f)

    def visit(n):
        for c in n.get("components", []):
            if c["type"] == "ObjectManagerNew":
                c.setdefault("fields", {})
                c["fields"]["goldenDronePrefab"] = {"resource": "Props/GoldenDrone"}
                c["fields"]["goldenDroneMachinePrefab"] = {"resource": "Props/GoldenDroneMachine"}
        for ch in n.get("children", []):
            visit(ch)

    for o in scene["objects"]:
        visit(o)
    with open(path, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


def main():
    write_prefabs()
    registry()


if __name__ == "__main__":
    main()
