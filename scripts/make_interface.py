#!/usr/bin/env python3
"""Writes the level interface (the GameUI subtree of content/Resources/ZefkoPrefabGorvane.json),
laid out on the 1080x1920 reference canvas, and the toasts' animation (Animations/Toast). Its pictures (UI/Sprites/) are drawn by
scripts/make_icons.py: panels and buttons are nine-sliced white frames tinted by their image
colour, icons are white on transparent. Run from the repository root after changing the
layout; the output is committed."""
import importlib
import json
import sys

ROOT = "ZefkoPrefabGorvane/GameUI"
HUB = "content/Resources/ZefkoPrefabGorvane.json"

PANEL = "#F4F6FA"
INK = "#1E2530"
DIM = "#0B0F16B8"
GREEN = "#3E9B4F"
ORANGE = "#F08A24"
BLUE = "#2F7ED8"
GREY = "#8A93A3"
GOLD = "#F2C14E"
RED = "#D64545"

HUD_BACK = "#1E2530CC"
SLICED = 1


def rt(amin, amax, size, pos=(0, 0), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def full():
    return rt((0, 0), (1, 1), (0, 0))


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return rt(anchor, anchor, (w, h), (x, y), pivot)


def image(color, sprite=None, raycast=True, sliced=False, aspect=False):
    f = {"color": color}
    if sprite:
        f["sprite"] = {"resource": "UI/Sprites/" + sprite}
    if sliced:
        f["type"] = SLICED
    if aspect:
        f["preserveAspect"] = True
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


def frame(color, raycast=True):
    """A rounded panel tinted `color`."""
    return image(color, "Panel", raycast, sliced=True)


def icon(name, picture, x=0, y=0, w=80, h=80, color="#FFFFFF", anchor=(0.5, 0.5)):
    return node(name, [at(x, y, w, h, anchor), image(color, picture, raycast=False, aspect=True)])


def button(name, caption, method, x, y, w=520, h=150, color=GREEN, target=ROOT, size=60, active=True, children=(), picture=None):
    """A raised, rounded button; with `picture`, an icon left of the caption (or alone)."""
    call = {"target": {"object": target}, "method": method}
    kids = []
    if picture and caption:
        kids.append(icon("Icon", picture, -w / 2 + h * 0.55, 4, h * 0.6, h * 0.6))
        kids.append(node("Label", [rt((0, 0), (1, 1), (-h * 0.8, 0), (h * 0.4, 4)), text(caption, size, "#FFFFFF")]))
    elif picture:
        kids.append(icon("Icon", picture, 0, 4, h * 0.62, h * 0.62))
    else:
        kids.append(node("Label", [rt((0, 0), (1, 1), (0, 0), (0, 4)), text(caption, size, "#FFFFFF")]))
    kids += list(children)
    return node(name, [at(x, y, w, h), image(color, "Button", sliced=True), {"type": "Button", "fields": {"onClick": [call]}}], kids, active)


def panel(name, w, h, children, y=0, color=PANEL):
    return node(name, [at(0, y, w, h), frame(color)], children)


def screen(name, children, active=False, extra=()):
    return node(name, [full(), image(DIM)] + list(extra), children, active)


def ref(path, component=None):
    r = {"object": ROOT + "/" + path}
    if component:
        r["component"] = component
    return r


def hud():
    # Drawn over the screens (see main), so it takes no press meant for them.
    quiet = lambda t: dict(t, fields=dict(t["fields"], raycastTarget=False))
    bolt_keeper = node("BoltKeeper", [rt((1, 1), (1, 1), (340, 110), (-40, -60), (1, 1)), frame(HUD_BACK, raycast=False)], [
        node("Icon", [rt((0, 0.5), (0, 0.5), (80, 80), (60, 0)), image("#FFFFFF", "Bolt", raycast=False, aspect=True)]),
        node("Count", [rt((0, 0), (1, 1), (-130, 0), (55, 0)), quiet(text("0", 64, "#FFFFFF", 3))]),
    ])
    level = node("LevelHolder", [at(0, -90, 300, 100, (0.5, 1)), frame(HUD_BACK)], [
        node("Label", [full(), text("Lvl.1", 60, "#FFFFFF")]),
    ])
    dots = [node("Dot%d" % i, [at(-200 + i * 80, 0, 56, 56), image("#FFFFFF", "DotWhite")]) for i in range(4)]
    dots.append(node("Dot4", [at(120, 0, 56, 56), image("#FFFFFF", "DotWhite")]))
    strip = node("WorldStrip", [at(0, -220, 800, 120, (0.5, 1)), frame("#1E2530AA")], [
        node("CurrentWorld", [at(-330, 0, 96, 96), image("#FFFFFF", "World0")]),
        *dots,
        node("Boss", [at(210, 0, 80, 80), image("#FFFFFF", "BossIdle")]),
        node("NextWorld", [at(330, 0, 96, 96), image("#FFFFFF", "World1")]),
    ])
    keys = node("KeyHolder", [at(40, -200, 330, 100, (0, 1), (0, 1)), frame("#1E2530AA")],
                [node("Key%d" % i, [at(65 + i * 100, 0, 90, 90, (0, 0.5)), image("#FFFFFF", "KeyBack", aspect=True)]) for i in range(3)],
                active=False)
    pause = button("PauseBtn", "", "Pause", 0, 0, 120, 120, BLUE, picture="Pause")
    pause["components"][0] = at(40, -60, 120, 120, (0, 1), (0, 1))
    restart = button("RestartBtn", "", "RestartBtnRusko", 0, 0, 120, 120, GREY, picture="Restart")
    restart["components"][0] = at(180, -60, 120, 120, (0, 1), (0, 1))
    market = node("MarketButton", [at(0, 0, 0, 0)], [
        node("Button", [at(-307, 360, 200, 200, (1, 0.5)), image(ORANGE, "Button", sliced=True),
                        {"type": "Button", "fields": {"onClick": [{"target": {"object": ROOT}, "method": "OpenMarket"}]}}], [
            icon("Icon", "Market", 0, 22, 110, 110),
            node("Label", [at(0, -62, 190, 56), text("HANDS", 40, "#FFFFFF")]),
            node("Badge", [at(80, 80, 60, 60), image(RED, "DotWhite")], [node("Mark", [full(), text("!", 44, "#FFFFFF")])], active=False),
        ]),
    ])
    tap = node("TapToStart", [full(), image("#00000000"), {"type": "StarterEvent"}], [
        node("TapHint", [at(0, 420, 900, 120, (0.5, 0)), text("TAP TO PLAY", 80, "#FFFFFF")]),
        node("Caption", [at(0, 330, 900, 80, (0.5, 0)), text("tap anywhere to start", 44, "#FFFFFFCC")], active=False),
    ])
    # The tap-anywhere layer goes first, under the controls: a press on a control reaches the
    # control, a press anywhere else starts the level.
    return [tap, bolt_keeper, level, strip, keys, pause, restart, market]


def toggle(name, caption, method, y, picture):
    def face(which, color, label, active):
        return node(which, [full(), image(color, "Button", sliced=True)], [
            icon("Icon", picture + which, -58, 4, 74, 74),
            node("Label", [at(42, 4, 130, 100), text(label, 48, "#FFFFFF")]),
        ], active)
    return node(name, [at(0, y, 760, 130)], [
        node("Caption", [at(-170, 0, 400, 120), text(caption, 56, INK, 3)]),
        node("Switch", [at(230, 0, 240, 116), image("#00000000"),
                        {"type": "Button", "fields": {"onClick": [{"target": {"object": ROOT}, "method": method}]}}], [
            face("On", GREEN, "ON", True),
            face("Off", GREY, "OFF", False),
        ]),
    ])


def bolt_row(name, y):
    return node(name, [at(0, y, 520, 130), frame(INK)], [
        node("Icon", [at(-190, 0, 90, 90), image("#FFFFFF", "Bolt", aspect=True)]),
        node("Amount", [at(40, 0, 360, 120), text("0", 80, "#FFFFFF")]),
    ])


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
        toggle("Sound", "Sound", "SoundFXToggle", 200, "Sound"),
        toggle("Music", "Music", "MusicToggle", 50, "Music"),
        toggle("Haptics", "Haptics", "HapticToggle", -100, "Haptics"),
        button("Resume", "RESUME", "Pause", 0, -290, 520, 150, BLUE),
        label("Version", "v-1.0", 40, GREY, 600, 60, 0, -430),
    ])])
    over = screen("GameOver", [panel("Panel", 900, 900, [
        label("Title", "LEVEL FAILED", 90, RED, 860, 140, 0, 320),
        bolt_row("Bolts", 150),
        button("Retry", "RETRY", "RetryBtn", 0, -40, 560, 160, GREEN),
        button("Skip", "SKIP LEVEL", "SkipLevelBtn", 0, -240, 560, 150, BLUE, children=[
            node("Video", [at(-220, 4, 76, 60), image("#FFFFFF", "Button", sliced=True)], [node("Play", [full(), text(">", 46, BLUE)])])]),
    ])])
    # A toast only tells: nothing of it takes a press meant for the panel under it, and it
    # shows for a moment and goes (Animations/Toast, restarted each time it is shown).
    quiet = lambda t: dict(t, fields=dict(t["fields"], raycastTarget=False))
    show_and_fade = [{"type": "Animator", "fields": {"controller": {"resource": "Animations/Toast"}, "updateMode": 1}},
                     {"type": "ToastAnimEvent"}]
    toast = node("Toast", [at(0, 300, 880, 120, (0.5, 0)), frame("#1E2530E6", raycast=False)] + show_and_fade, [
        node("Text", [full(), quiet(text("", 52, "#FFFFFF"))])], active=False)
    toast2 = node("ToastBonus", [at(0, 500, 880, 120, (0.5, 0)), frame("#1E2530E6", raycast=False)] + show_and_fade, [
        node("Label", [full(), quiet(text("AD IS NOT READY!", 52, "#FFFFFF"))])], active=False)
    done = button("DoneButton", "DONE", "DoneButtonClicked", 0, 200, 480, 150, GREEN, active=False)
    done["components"][0] = at(0, 200, 480, 150, (0.5, 0))

    def lab(name, title):
        return screen(name, [panel("Panel", 900, 900, [
            label("Title", title, 80, INK, 860, 140, 0, 300),
            label("Body", "New machines wait in the lab.", 48, GREY, 820, 200, 0, 80),
            button("Next", "NEXT LEVEL", "AfterLabNextLevelButton", 0, -250, 560, 150, GREEN),
        ])])
    return [pause, over, lab("LabMap", "THE LAB"), lab("LabMap2", "THE BIG LAB"), done, toast, toast2]


TOAST_ANIMATION = "content/Resources/Animations/Toast.json"


def toast_controller():
    """The toasts' one state, played from the start each time a toast is shown: it pops in,
    holds while it can be read, shrinks away and switches its toast off (in real time, so a
    toast over a paused game goes too)."""
    def key(t, s):
        return {"time": t, "value": [s, s, 1]}
    clip = {"name": "ShowAndFade", "length": 3.0, "loop": False,
            "events": [{"time": 3.0, "functionName": "HideToast"}],
            "tracks": [{"path": "", "property": 2,
                        "keys": [key(0, 0.6), key(0.12, 1.06), key(0.22, 1.0), key(2.7, 1.0), key(3.0, 0.0)]}]}
    return {"asset": "AnimatorController", "fields": {"parameters": [], "layers": [
        {"name": "Base", "defaultWeight": 1, "defaultState": "ShowAndFade", "states": [{"name": "ShowAndFade", "clip": clip}]}]}}


def support():
    # The flying bolts of the payout and of the hand fills are copies of this picture; they
    # take no presses meant for the screen under them.
    bolt = node("FlyingBolt", [at(0, 0, 56, 56), image("#FFFFFF", "Bolt", raycast=False, aspect=True)], active=False)
    return [
        node("BoltSpawnPoint", [at(0, 300, 10, 10)]),
        node("BoltTemplates", [at(0, 0, 10, 10)], [bolt], active=False),
        node("PayoutFlight", [at(0, 0, 10, 10), {"type": "BoltMoveController2D", "fields": {
            "gameUImanager": ref("", "UIManagerGorvane"), "boltPrefab": ref("BoltTemplates/FlyingBolt"),
            "boltSpawnPoint": ref("BoltSpawnPoint"), "spawnCount": 20}}]),
        node("HandFillFlight", [at(0, 0, 10, 10), {"type": "BoltMoveController2D_New", "fields": {
            "gameUImanager": ref("", "UIManagerGorvane"), "boltPrefab": ref("BoltTemplates/FlyingBolt"),
            "poolSpawnPoint": ref("BoltSpawnPoint"), "poolSpawnCount": 40}}]),
        # Last, so the scene-change tint covers everything else.
        node("SceneChangeEffect", [full(), image("#60606000", raycast=False)], active=False),
    ]


def manager_fields():
    s = lambda n: {"resource": "UI/Sprites/" + n}
    return {
        "tapToPlay": ref("TapToStart"), "tapToPlayText": ref("TapToStart/Caption"),
        "boltKeeper": ref("BoltKeeper"), "boltCountText": ref("BoltKeeper/Count", "Text"), "boltIcon": ref("BoltKeeper/Icon"),
        "boltRewardMovePoint": ref("BoltKeeper/Icon"), "boltSpawnPoint": ref("BoltSpawnPoint"),
        "boltMoveController": ref("PayoutFlight", "BoltMoveController2D"),
        "boltMoveController_New": ref("HandFillFlight", "BoltMoveController2D_New"),
        "checkInternetMenu": ref("CheckInternetMenu"), "changeSceneEffect": ref("SceneChangeEffect", "Image"),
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
        "labMap": ref("LabMap"), "labMap2": ref("LabMap2"),
        "unlockPanelParent": ref("UnlockPanelParent", "UnlockPanelParent"),
    }


# Panels that belong to one area of the game live in their own module beside this one; each
# offers screens() (drawn above the level screens), support() (helpers without a picture) and
# fields() (the manager fields they fill), and may offer hud() (controls of the heads-up
# display), all built with this module's helpers.
PANEL_MODULES = ["ui_economy", "ui_offers", "ui_machine", "ui_chests"]


def main():
    sys.path.insert(0, "scripts")
    modules = [importlib.import_module(m) for m in PANEL_MODULES]
    with open(HUB) as f:
        hub = json.load(f)
    ui = next(c for c in hub["children"] if c["name"] == "GameUI")
    keep = {c["name"]: c for c in ui["children"]}
    mgr = next(c for c in ui["components"] if c["type"] == "UIManagerGorvane")
    mgr["fields"] = manager_fields()
    for m in modules:
        mgr["fields"].update(m.fields())
    level_screens = screens()
    for m in modules:
        # before the done button and the two toasts, which stay on top
        level_screens[-3:-3] = m.screens()
    # A module's hud() items sit with the heads-up display, under every screen. The wallet
    # counter is the exception: the win screens' bolts fly into it, so it is drawn over them
    # (the screens that cover the whole view hide it while they are open).
    hud_items = hud() + [item for m in modules if hasattr(m, "hud") for item in m.hud()]
    counter = next(c for c in hud_items if c["name"] == "BoltKeeper")
    hud_items.remove(counter)
    level_screens[-3:-3] = [counter]
    children = hud_items + level_screens + support()
    for m in modules:
        children[-1:-1] = m.support()
    children.insert(len(hud_items) + len(level_screens) - 2, keep["CheckInternetMenu"])
    for c in children:
        fix_targets(c, ROOT + "/" + c["name"])
    ui["children"] = children
    with open(HUB, "w") as f:
        json.dump(hub, f, indent=2)
        f.write("\n")
    with open(TOAST_ANIMATION, "w") as f:
        json.dump(toast_controller(), f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
