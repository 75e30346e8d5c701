#!/usr/bin/env python3
"""Writes the level interface (the GameUI subtree of content/Resources/ZefkoPrefabGorvane.json)
and its flat sprites under content/Resources/UI/Sprites/. Laid out on the 1080x1920 reference
canvas. Run from the repository root after changing the layout; the output is committed."""
import json
import os

ROOT = "ZefkoPrefabGorvane/GameUI"
HUB = "content/Resources/ZefkoPrefabGorvane.json"
SPRITES = "content/Resources/UI/Sprites"

PANEL = "#F4F6FA"
INK = "#1E2530"
DIM = "#0B0F16B8"
GREEN = "#3E9B4F"
ORANGE = "#F08A24"
BLUE = "#2F7ED8"
GREY = "#8A93A3"
GOLD = "#F2C14E"
RED = "#D64545"

SPRITE_FACES = {
    "DotGreen": GREEN, "DotOrange": ORANGE, "DotWhite": "#FFFFFF", "BossOrange": ORANGE,
    "KeyFilled": GOLD, "KeyBack": "#3A4250",
    "World0": "#6BB3E8", "World1": "#7CCB7A", "World2": "#E8B25A", "World3": "#C77DD8",
    "World4": "#E86B6B", "World5": "#5AD1C4", "World6": "#A9B4C6", "World7": "#F2D16B",
}


def rt(amin, amax, size, pos=(0, 0), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def full():
    return rt((0, 0), (1, 1), (0, 0))


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return rt(anchor, anchor, (w, h), (x, y), pivot)


def image(color, sprite=None, raycast=True):
    f = {"color": color}
    if sprite:
        f["sprite"] = {"resource": "UI/Sprites/" + sprite}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(t, size, color=INK, align=4):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": align, "color": color}}


def node(name, comps, children=(), active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def label(name, t, size, color=INK, w=900, h=120, x=0, y=0, align=4):
    return node(name, [at(x, y, w, h), text(t, size, color, align)])


def button(name, caption, method, x, y, w=520, h=150, color=GREEN, target=ROOT, size=60, active=True, children=()):
    call = {"target": {"object": target}, "method": method}
    kids = [node("Label", [full(), text(caption, size, "#FFFFFF")])] + list(children)
    return node(name, [at(x, y, w, h), image(color), {"type": "Button", "fields": {"onClick": [call]}}], kids, active)


def panel(name, w, h, children, y=0, color=PANEL):
    return node(name, [at(0, y, w, h), image(color)], children)


def screen(name, children, active=False, extra=()):
    return node(name, [full(), image(DIM)] + list(extra), children, active)


def ref(path, component=None):
    r = {"object": ROOT + "/" + path}
    if component:
        r["component"] = component
    return r


def hud():
    bolt_keeper = node("BoltKeeper", [rt((1, 1), (1, 1), (340, 110), (-40, -60), (1, 1)), image("#1E2530CC")], [
        node("Icon", [rt((0, 0.5), (0, 0.5), (70, 70), (60, 0)), image(GOLD)]),
        node("Count", [rt((0, 0), (1, 1), (-120, 0), (50, 0)), text("0", 64, "#FFFFFF", 3)]),
    ])
    level = node("LevelHolder", [at(0, -90, 300, 100, (0.5, 1)), image("#1E2530CC")], [
        node("Label", [full(), text("Lvl.1", 60, "#FFFFFF")]),
    ])
    dots = [node("Dot%d" % i, [at(-200 + i * 80, 0, 56, 56), image("#FFFFFF", "DotWhite")]) for i in range(4)]
    dots.append(node("Dot4", [at(120, 0, 56, 56), image("#FFFFFF", "DotWhite")]))
    strip = node("WorldStrip", [at(0, -220, 760, 110, (0.5, 1)), image("#1E2530AA")], [
        node("CurrentWorld", [at(-320, 0, 90, 90), image("#FFFFFF", "World0")]),
        *dots,
        node("Boss", [at(210, 0, 76, 76), image("#FFFFFF", "DotWhite")], [
            node("Label", [full(), text("B", 44, INK)])]),
        node("NextWorld", [at(320, 0, 90, 90), image("#FFFFFF", "World1")]),
    ])
    keys = node("KeyHolder", [at(40, -200, 300, 90, (0, 1), (0, 1)), image("#1E2530AA")],
                [node("Key%d" % i, [at(55 + i * 95, 0, 70, 70, (0, 0.5)), image("#FFFFFF", "KeyBack")]) for i in range(3)],
                active=False)
    pause = button("PauseBtn", "II", "Pause", 0, 0, 110, 110, BLUE, size=56)
    pause["components"][0] = at(40, -60, 110, 110, (0, 1), (0, 1))
    restart = button("RestartBtn", "R", "RestartBtnRusko", 0, 0, 110, 110, GREY, size=56)
    restart["components"][0] = at(170, -60, 110, 110, (0, 1), (0, 1))
    market = node("MarketButton", [at(0, 0, 0, 0)], [
        node("Button", [at(-307, 360, 200, 200, (1, 0.5)), image(ORANGE),
                        {"type": "Button", "fields": {"onClick": [{"target": {"object": ROOT}, "method": "OpenMarket"}]}}], [
            node("Label", [full(), text("HANDS", 40, "#FFFFFF")]),
            node("Badge", [at(80, 80, 56, 56), image(RED)], [node("Mark", [full(), text("!", 44, "#FFFFFF")])], active=False),
        ]),
    ])
    tap = node("TapToStart", [full(), image("#00000000"), {"type": "StarterEvent"}], [
        node("TapHint", [at(0, 420, 900, 120, (0.5, 0)), text("TAP TO PLAY", 80, "#FFFFFF")]),
        node("Caption", [at(0, 330, 900, 80, (0.5, 0)), text("tap anywhere to start", 44, "#FFFFFFCC")], active=False),
    ])
    return [bolt_keeper, level, strip, keys, pause, restart, market, tap]


def toggle(name, caption, method, y):
    return node(name, [at(0, y, 760, 130)], [
        node("Caption", [at(-170, 0, 400, 120), text(caption, 56, INK, 3)]),
        node("Switch", [at(230, 0, 220, 110), image("#00000000"),
                        {"type": "Button", "fields": {"onClick": [{"target": {"object": ROOT}, "method": method}]}}], [
            node("On", [full(), image(GREEN)], [node("Label", [full(), text("ON", 48, "#FFFFFF")])]),
            node("Off", [full(), image(GREY)], [node("Label", [full(), text("OFF", 48, "#FFFFFF")])], active=False),
        ]),
    ])


def bolt_row(name, y):
    return node(name, [at(0, y, 520, 130), image("#1E2530")], [
        node("Icon", [at(-190, 0, 80, 80), image(GOLD)]),
        node("Amount", [at(40, 0, 360, 120), text("0", 80, "#FFFFFF")]),
    ])


def fill_hand(name, owner):
    return node(name, [at(0, -330, 860, 420), image("#E3E8F0"), {"type": "FillHandController",
                                                                  "fields": {"ernedBoltText": ref("%s/%s/Earned/Amount" % (owner, name), "Text")}}], [
        label("Title", "BOLTS FOR YOUR NEXT HAND", 48, INK, 820, 90, 0, 140),
        node("Earned", [at(0, 30, 420, 110), image(INK)], [node("Amount", [full(), text("0", 70, "#FFFFFF")])]),
        button("Continue", "CONTINUE", "Continue", 0, -120, 460, 130, GREEN, target=None),
    ], active=False)


def win(name, title, count, bar=None, extra=()):
    children = [panel("Panel", 900, 700, [
        label("Title", title, 84, INK, 860, 140, 0, 240),
        bolt_row("Bolts", 40),
        *extra,
    ], y=280), fill_hand("FillHand", name)]
    comps = []
    if bar:
        comps.append({"type": "MultiplyBarController", "fields": {"showNoThanks": True}})
    return screen(name, children, extra=comps)


def fix_targets(n, path):
    """Buttons with target None call a component on their nearest parent panel."""
    for c in n.get("components", []):
        if c["type"] == "Button":
            for call in c["fields"]["onClick"]:
                if call["target"]["object"] is None:
                    call["target"]["object"] = path.rsplit("/", 1)[0]
    for ch in n.get("children", []):
        fix_targets(ch, path + "/" + ch["name"])


def screens():
    pause = screen("PauseMenu", [panel("Panel", 900, 1000, [
        label("Title", "PAUSED", 96, INK, 860, 140, 0, 380),
        toggle("Sound", "Sound", "SoundFXToggle", 200),
        toggle("Music", "Music", "MusicToggle", 50),
        toggle("Haptics", "Haptics", "HapticToggle", -100),
        button("Resume", "RESUME", "Pause", 0, -290, 520, 150, BLUE),
        label("Version", "v-1.0", 40, GREY, 600, 60, 0, -430),
    ])])
    normal = win("WinScreen", "LEVEL COMPLETE", "Bolts", bar=True, extra=[
        button("NoThanks", "NO, THANKS", "ShowFillHandUI", 0, -200, 460, 120, GREY, target=ROOT + "/WinScreen", active=False)])
    boss = win("BossWinScreen", "BOSS DEFEATED!", "Bolts", bar=True, extra=[
        button("NextWorld", "NEXT WORLD", "NextLevelBtnClickedAfterBoss", 0, -200, 520, 140, GREEN, active=False)])
    bonus = win("BonusWinScreen", "BONUS COMPLETE", "Bolts", extra=[
        button("NoThanks", "NO, THANKS", "ShowFillHandUIBonusLevel", 0, -200, 460, 120, GREY, target=ROOT + "/WinScreen", active=False)])
    over = screen("GameOver", [panel("Panel", 900, 900, [
        label("Title", "LEVEL FAILED", 90, RED, 860, 140, 0, 320),
        bolt_row("Bolts", 150),
        button("Retry", "RETRY", "RetryBtn", 0, -40, 560, 160, GREEN),
        button("Skip", "SKIP LEVEL", "SkipLevelBtn", 0, -240, 560, 150, BLUE, children=[
            node("Video", [at(-220, 0, 70, 70), image("#FFFFFF")], [node("Play", [full(), text(">", 50, BLUE)])])]),
    ])])
    toast = node("Toast", [at(0, 300, 880, 120, (0.5, 0)), image("#1E2530E6", raycast=False)], [
        node("Text", [full(), text("", 52, "#FFFFFF")])], active=False)
    toast2 = node("ToastBonus", [at(0, 500, 880, 120, (0.5, 0)), image("#1E2530E6", raycast=False)], [
        node("Label", [full(), text("AD IS NOT READY!", 52, "#FFFFFF")])], active=False)
    done = button("DoneButton", "DONE", "DoneButtonClicked", 0, 200, 480, 150, GREEN, active=False)
    done["components"][0] = at(0, 200, 480, 150, (0.5, 0))

    def lab(name, title):
        return screen(name, [panel("Panel", 900, 900, [
            label("Title", title, 80, INK, 860, 140, 0, 300),
            label("Body", "New machines wait in the lab.", 48, GREY, 820, 200, 0, 80),
            button("Next", "NEXT LEVEL", "AfterLabNextLevelButton", 0, -250, 560, 150, GREEN),
        ])])
    world_map = screen("WorldMap", [panel("Panel", 900, 700, [
        label("Title", "WORLD MAP", 90, INK, 860, 140, 0, 200),
        label("Body", "On to the next world...", 50, GREY, 820, 120, 0, 0)])], extra=[{"type": "MapParent"}])
    unlock = screen("UnlockPanel", [panel("Panel", 900, 700, [
        label("Title", "NEW HAND!", 90, INK, 860, 140, 0, 200),
        button("Continue", "CONTINUE", "Continue", 0, -200, 520, 150, GREEN, target=ROOT + "/UnlockPanelParent")])])
    rate = screen("RatePopup", [panel("Panel", 900, 620, [
        label("Title", "ENJOYING THE GAME?", 64, INK, 860, 140, 0, 180),
        button("Later", "LATER", "Close", 0, -170, 460, 140, GREY, target=ROOT + "/RatePopup")])], extra=[{"type": "Rate"}])
    market = screen("Market", [panel("Panel", 900, 1200, [
        label("Title", "HANDS", 90, INK, 860, 140, 0, 480),
        button("Close", "CLOSE", "CloseMarket", 0, -480, 460, 140, GREY)])], extra=[{"type": "MarketController"}])
    return [pause, normal, boss, bonus, over, lab("LabMap", "THE LAB"), lab("LabMap2", "THE BIG LAB"), world_map,
            unlock, rate, market, done, toast, toast2]


def support():
    return [
        node("BoltSpawnPoint", [at(0, 300, 10, 10)]),
        node("PayoutFlight", [at(0, 0, 10, 10), {"type": "BoltMoveController2D", "fields": {
            "gameUImanager": ref("", "UIManagerGorvane"), "boltSpawnPoint": ref("BoltSpawnPoint"), "spawnCount": 20}}]),
        node("HandFillFlight", [at(0, 0, 10, 10), {"type": "BoltMoveController2D_New", "fields": {
            "gameUImanager": ref("", "UIManagerGorvane"), "poolSpawnPoint": ref("BoltSpawnPoint"), "poolSpawnCount": 40}}]),
        node("ChestRoom", [at(0, 0, 10, 10), {"type": "ChestManager"}]),
        node("RewardCards", [at(0, 0, 10, 10), {"type": "CardController"}]),
        node("UnlockPanelParent", [at(0, 0, 10, 10), {"type": "UnlockPanelParent", "fields": {"unlockPanel": ref("UnlockPanel")}}]),
    ]


def manager_fields():
    s = lambda n: {"resource": "UI/Sprites/" + n}
    return {
        "tapToPlay": ref("TapToStart"), "tapToPlayText": ref("TapToStart/Caption"),
        "boltKeeper": ref("BoltKeeper"), "boltCountText": ref("BoltKeeper/Count", "Text"), "boltIcon": ref("BoltKeeper/Icon"),
        "boltRewardMovePoint": ref("BoltKeeper/Icon"), "boltSpawnPoint": ref("BoltSpawnPoint"),
        "boltMoveController": ref("PayoutFlight", "BoltMoveController2D"),
        "boltMoveController_New": ref("HandFillFlight", "BoltMoveController2D_New"),
        "checkInternetMenu": ref("CheckInternetMenu"),
        "importantMessageInfo": ref("Toast"), "importantMessageInfoText": ref("Toast/Text", "Text"),
        "importantMessageInfoBonusLevel": ref("ToastBonus"),
        "pauseAnimator": ref("PauseMenu"), "pauseBtn": ref("PauseBtn"), "rateScript": ref("RatePopup", "Rate"),
        "levelCompletedAnimator": ref("WinScreen"), "winAnimatorObject": ref("WinScreen"),
        "levelCompletedAnimatorAfterBoss": ref("BossWinScreen"), "levelCompletedBonusLevelAnimator": ref("BonusWinScreen"),
        "noThanksGO": ref("WinScreen/Panel/NoThanks"), "noThanksGOBonusLevel": ref("BonusWinScreen/Panel/NoThanks"),
        "nextWorldButton": ref("BossWinScreen/Panel/NextWorld"),
        "levelCompletedBoltCountText": ref("WinScreen/Panel/Bolts/Amount", "Text"),
        "levelFailedBoltCountText": ref("GameOver/Panel/Bolts/Amount", "Text"),
        "levelCompletedBoltCountTextAfterBoss": ref("BossWinScreen/Panel/Bolts/Amount", "Text"),
        "levelCompletedBonusBoltCountText": ref("BonusWinScreen/Panel/Bolts/Amount", "Text"),
        "gameOverAnimator": ref("GameOver"), "doneButtonAnimator": ref("DoneButton"),
        "soundFxToggleOn": ref("PauseMenu/Panel/Sound/Switch/On"), "soundFxToggleOff": ref("PauseMenu/Panel/Sound/Switch/Off"),
        "musicToggleOn": ref("PauseMenu/Panel/Music/Switch/On"), "musicToggleOff": ref("PauseMenu/Panel/Music/Switch/Off"),
        "hapticToggleOn": ref("PauseMenu/Panel/Haptics/Switch/On"), "hapticToggleOff": ref("PauseMenu/Panel/Haptics/Switch/Off"),
        "pauseVersionText": ref("PauseMenu/Panel/Version", "Text"),
        "levelProgressHolder": ref("WorldStrip"), "levelId": ref("LevelHolder/Label", "Text"), "levelIdHolderAnim": ref("LevelHolder"),
        "fillHandControllerNormal": ref("WinScreen/FillHand", "FillHandController"),
        "fillHandControllerAfterBoss": ref("BossWinScreen/FillHand", "FillHandController"),
        "fillHandControllerAfterBonus": ref("BonusWinScreen/FillHand", "FillHandController"),
        "worldProgressHolder": ref("WorldStrip"),
        "worldSprites": [s("World%d" % i) for i in range(8)],
        "levelImages": [ref("WorldStrip/Dot%d" % i, "Image") for i in range(5)],
        "bossImage": ref("WorldStrip/Boss", "Image"), "currentWorldImage": ref("WorldStrip/CurrentWorld", "Image"),
        "nextWorldImage": ref("WorldStrip/NextWorld", "Image"),
        "bossOrangeUI": s("BossOrange"), "normalGreenUI": s("DotGreen"), "normalOrangeUI": s("DotOrange"), "normalWhiteUI": s("DotWhite"),
        "restartBtn": ref("RestartBtn"), "marketOpenBtn": ref("MarketButton"), "marketWarning": ref("MarketButton/Button/Badge"),
        "multiplyBarController": ref("WinScreen", "MultiplyBarController"),
        "multiplyBarControllerAfterBoss": ref("BossWinScreen", "MultiplyBarController"),
        "keyHolder": ref("KeyHolder"), "keyIcons": [ref("KeyHolder/Key%d" % i, "Image") for i in range(3)],
        "keySpriteBack": s("KeyBack"), "keySpriteFilled": s("KeyFilled"),
        "labMap": ref("LabMap"), "labMap2": ref("LabMap2"), "mapParent": ref("WorldMap"),
        "unlockPanelParent": ref("UnlockPanelParent", "UnlockPanelParent"),
    }


def main():
    with open(HUB) as f:
        hub = json.load(f)
    ui = next(c for c in hub["children"] if c["name"] == "GameUI")
    keep = {c["name"]: c for c in ui["children"]}
    mgr = next(c for c in ui["components"] if c["type"] == "UIManagerGorvane")
    mgr["fields"] = manager_fields()
    children = hud() + screens() + support()
    children.insert(len(hud()) + len(screens()) - 2, keep["CheckInternetMenu"])
    for c in children:
        fix_targets(c, ROOT + "/" + c["name"])
    ui["children"] = children
    with open(HUB, "w") as f:
        json.dump(hub, f, indent=2)
        f.write("\n")
    os.makedirs(SPRITES, exist_ok=True)
    for name, color in SPRITE_FACES.items():
        with open(os.path.join(SPRITES, name + ".json"), "w") as f:
            json.dump({"asset": "Sprite", "fields": {"name": name, "rectSize": [64, 64], "color": color}}, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
