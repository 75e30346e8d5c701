"""The level's offers and stops: turret choice, golden-drone question, bonus and free-cash offers, the world map.
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""
from make_interface import (BLUE, DIM, GOLD, GREEN, GREY, INK, ORANGE, PANEL, ROOT, at, button, frame, icon, image, label,
                            node, panel, ref, rt, screen, text)

# In turret-type order: gun, laser, bomb, double gun.
TURRETS = [("GUN", "TurretGun"), ("LASER", "TurretLaser"), ("BOMBER", "TurretBomb"), ("TWIN GUN", "TurretDouble")]
CARD_W, CARD_H = 330, 540


def shine():
    return {"type": "UIShineEffect", "enabled": False}


def turret_card(i, name, picture):
    call = {"target": {"object": ROOT}, "method": "TurretButtonClicked", "argument": i}
    use = node("Button", [at(0, -180, 256, 112), image("#FFFFFF", "TurretUse"), {"type": "Button", "fields": {"onClick": [call]}},
                          shine()])
    # Cards sit side by side; the manager centres the ones it shows.
    return node("Card%d" % i, [at(-525 + i * 350, 0, CARD_W, CARD_H), image("#FFFFFF", "CardNormal", sliced=True), shine()], [
        icon("Picture", picture, 0, 90, 220, 220, INK),
        node("Name", [at(0, -50, 300, 80), text(name, 52, INK)]),
        use,
    ])


def turret_choice():
    cards = [turret_card(i, n, p) for i, (n, p) in enumerate(TURRETS)]
    return screen("TurretChoice", [panel("Panel", 1040, 820, [
        label("Title", "CHOOSE YOUR TURRET", 72, INK, 1000, 120, 0, 310),
        node("Content", [at(0, -50, 1400, 600)], cards),
    ])])


def turret_overlay():
    # Full screen: its tap starts the shooting. On the tutorial level it shows as authored; after
    # a choice the manager makes its picture transparent and only the hint remains.
    return node("TurretTutorial", [full_rt(), image("#0B0F16A6"),
                                   {"type": "Button", "fields": {"onClick": [{"target": {"object": ROOT}, "method": "TurretTutorialClicked"}]}}], [
        node("Hint", [at(0, 380, 960, 300, (0.5, 0))], [
            icon("Finger", "Finger", 0, 40, 170, 170, "#FFFFFF"),
            node("Label", [at(0, -110, 960, 90), text("TAP TO START SHOOTING", 60, "#FFFFFF")]),
            node("Sub", [at(0, -180, 960, 70), text("drag to aim", 44, "#FFFFFFCC")]),
        ]),
    ], active=False)


def full_rt():
    return rt((0, 0), (1, 1), (0, 0))


def video_button(name, caption, method, y, color=GREEN, w=600, h=160):
    return button(name, caption, method, 0, y, w, h, color, picture="Video", size=58)


def drone_question():
    return screen("DroneQuestion", [panel("Panel", 900, 820, [
        icon("Drone", "Drone", 0, 270, 170, 170, GOLD),
        label("Title", "GOLDEN DRONE!", 80, INK, 860, 120, 0, 140),
        label("Body", "Watch a video for its bolts?", 46, GREY, 820, 90, 0, 40),
        video_button("Yes", "YES!", "AreYouSurePopupOkClicked", -110),
        button("No", "NO", "HideAreYouSurePopup", 0, -290, 420, 120, GREY, size=52),
    ])])


def bonus_offer():
    return screen("BonusOffer", [panel("Panel", 900, 860, [
        icon("Bolt", "Bolt", 0, 290, 150, 150),
        label("Title", "BONUS LEVEL!", 84, INK, 860, 120, 0, 160),
        label("Body", "Watch a video to play the bonus run", 44, GREY, 840, 90, 0, 60),
        video_button("Play", "PLAY", "BonusLevelOfferPlayButtonClicked", -100, ORANGE),
        button("Exit", "NO, THANKS", "BonusLevelOfferExitButtonClicked", 0, -290, 460, 120, GREY, size=50),
    ])])


def free_cash():
    b = button("FreeCash", "+500", "FreeCashOfferClicked", 0, 0, 270, 100, ORANGE, size=50, picture="Video")
    b["components"][0] = at(-40, -300, 270, 100, (1, 1), (1, 1))
    return b


def hud():
    return [free_cash()]


def screens():
    return [turret_choice(), drone_question(), bonus_offer(), turret_overlay()]


def support():
    return []


def fields():
    s = lambda n: {"resource": "UI/Sprites/" + n}
    return {
        "turretHolder": ref("TurretChoice"), "turretContent": ref("TurretChoice/Panel/Content"),
        "turretItems": [ref("TurretChoice/Panel/Content/Card%d" % i) for i in range(len(TURRETS))],
        "turretButtons": [ref("TurretChoice/Panel/Content/Card%d/Button" % i, "Image") for i in range(len(TURRETS))],
        "turretBGList": [ref("TurretChoice/Panel/Content/Card%d" % i, "Image") for i in range(len(TURRETS))],
        "turretUseSprite": s("TurretUse"), "turretUnlockSprite": s("TurretUnlock"),
        "turretUBGNormalSprite": s("CardNormal"), "turretBGAdSprite": s("CardAd"), "turretBGSpriteSpecial": s("CardBright"),
        "turretBGSpriteSpecialColor": "#FFE08A",
        "turretTutorial": ref("TurretTutorial"),
        "areYouSureDroneUI": ref("DroneQuestion"),
        "bonusLevelHolder": ref("BonusOffer"),
    }
