"""The chest room's and the reward cards' interface panels.
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""
import json

from make_interface import (BLUE, DIM, GOLD, GREEN, GREY, INK, ORANGE, PANEL, ROOT, at, button, frame, icon, image, label,
                            node, panel, ref, rt, screen, text)

CHESTS = "ChestRoom"      # the room's manager (no picture)
CARDS = "RewardCards"     # the cards' manager (no picture)
ROOM = "ChestRoomScreen"  # the room's panel
DECK = "CardScreen"       # the card screen
SETS = "content/Resources/Data/CardRewardSets.json"
TURRET_PICTURES = ["TurretGun", "TurretLaser", "TurretBomb", "TurretDouble"]  # turretData order
CHEST_W, CHEST_H = 300, 270


def call(target, method, argument=None):
    c = {"target": {"object": ROOT + "/" + target}, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def tap(target, method, argument=None):
    return {"type": "Button", "fields": {"onClick": [call(target, method, argument)]}}


def chest(i):
    x = (i % 3 - 1) * 320
    y = 230 - (i // 3) * 290
    bolts = node("Bolts", [at(0, -20, 220, 84)], [
        node("Gem", [at(0, 0, 220, 84), frame("#1E2530E6", raycast=False)], [icon("Icon", "Bolt", -62, 0, 64, 64)]),
        node("Text", [at(28, 0, 140, 80), text("0", 52, "#FFFFFF", 3)], active=False),
    ])
    bolts["children"][0]["active"] = False
    return node("Chest%d" % i, [at(x, y, CHEST_W, CHEST_H), image("#00000000"), tap(CHESTS, "OpenChest", i)], [
        node("Closed", [at(0, 10, 240, 210), image("#FFFFFF", "ChestClosed", raycast=False, aspect=True)]),
        node("Open", [at(0, 10, 240, 210), image("#FFFFFF", "ChestOpen", raycast=False, aspect=True)], active=False),
        node("Prize", [at(0, 40, 150, 150), image("#FFFFFF", raycast=False, aspect=True)], active=False),
        bolts,
    ])


def chest_room():
    keys = node("KeysBG", [at(0, -600, 560, 150), frame("#1E2530CC")],
                [icon("Key%d" % k, "KeyFilled", (k - 1) * 160, 0, 120, 120) for k in range(3)])
    best = node("BestPrize", [at(0, 565, 900, 180), frame("#FFF3D6"), {"type": "CanvasGroup"}], [
        node("Holder", [at(0, 0, 900, 180)], [
            label("Title", "BEST PRIZE", 54, ORANGE, 500, 80, 150, 40),
            label("Body", "a new hand may hide in a chest!", 36, GREY, 560, 60, 150, -40),
        ]),
        node("Glow", [at(-280, 0, 170, 160), image("#F2C14E66", "Panel", raycast=False, sliced=True)]),
        node("Hand", [at(-280, 0, 140, 140), image("#FFFFFF", "Hand1", raycast=False, aspect=True)]),
    ])
    return screen(ROOM, [
        node("FadeOut", [at(0, 0, 10, 10)]),
        node("FadeIn", [at(0, 0, 10, 10)], active=False),
        panel("Panel", 1020, 1640, [
            label("Title", "CHEST ROOM", 78, INK, 900, 110, 0, 760),
            node("Wallet", [at(0, 650, 420, 90), frame("#1E2530")], [
                icon("Icon", "Bolt", -150, 0, 80, 80),
                node("Count", [at(40, 0, 300, 90), text("0", 56, "#FFFFFF", 3)]),
            ]),
            node("Chests", [at(0, 40, 1000, 900)], [chest(i) for i in range(9)]),
        ], y=80),
        best,
        keys,
        button("GetKeys", "+2 KEYS", "Get3Keys", 0, -600, 560, 150, ORANGE, target=ROOT + "/" + CHESTS, size=60, picture="Video",
               active=False),
        button("Next", "CONTINUE", "LoseItClicked", 0, -790, 520, 140, GREEN, target=ROOT + "/" + CHESTS, size=58, active=False),
        button("Leave", "NO, THANKS", "LoseItClicked", 0, -800, 360, 100, GREY, target=ROOT + "/" + CHESTS, size=44),
    ])


def card(i):
    x = (i - 1) * 330
    face = [
        node("Back", [at(0, 0, 300, 420), image("#FFFFFF", "CardBack", raycast=False)]),
        icon("Bolt", "Bolt", 0, 50, 150, 150),
        node("Count", [at(0, -90, 290, 90), text("+ 0", 60, INK)]),
        icon("Hand", "Hand1", 0, 20, 200, 200),
        icon("Key", "KeyFilled", 0, 20, 180, 180),
        icon("Turret", "TurretGun", 0, 20, 200, 200, INK),
        node("Lock", [at(0, 0, 300, 420), image("#0B0F1699", "Panel", raycast=False, sliced=True)]),
        button("Video", "TAKE", "ChooseWithAd", 0, -250, 280, 110, ORANGE, target=ROOT + "/" + CARDS, size=46, picture="Video"),
    ]
    for n in face[1:]:
        n["active"] = False
    face[-1]["components"][2]["fields"]["onClick"][0]["argument"] = i
    return node("Card%d" % i, [at(x, 0, 300, 420), image("#FFFFFF", "CardNormal", sliced=True), tap(CARDS, "ChooseFirstCard", i)],
                face)


def card_screen():
    hand = screen("HandUnlocked", [panel("Panel", 860, 760, [
        label("Title", "NEW HAND!", 80, INK, 800, 110, 0, 270),
        node("Spawn", [at(0, 20, 320, 320), image("#FFFFFF", "Hand1", raycast=False, aspect=True)]),
        label("Name", "", 56, ORANGE, 800, 90, 0, -230),
    ])])
    turret = screen("TurretUnlocked", [panel("Panel", 860, 800, [
        label("Title", "NEW TURRET!", 80, INK, 800, 110, 0, 290),
        node("Picture", [at(0, 30, 300, 300), image(INK, "TurretGun", raycast=False, aspect=True)]),
        button("Close", "GREAT!", "UnlockedPanelCloseClick", 0, -260, 420, 130, GREEN, target=ROOT + "/" + CARDS),
    ])])
    return screen(DECK, [
        panel("Panel", 1040, 1100, [
            label("Title", "PICK A CARD", 80, INK, 900, 110, 0, 460),
            label("Hint", "the first one is free", 42, GREY, 900, 70, 0, 380),
            node("Wallet", [at(0, 290, 420, 100), frame("#1E2530")], [
                icon("Icon", "Bolt", -150, 0, 80, 80),
                node("Count", [at(40, 0, 300, 90), text("0", 56, "#FFFFFF", 3)]),
            ]),
            node("Frame", [at(0, -120, 1020, 440)], [card(i) for i in range(3)]),
        ], y=100),
        button("NoThanks", "NO, THANKS", "NoThanksButtonClicked", 0, -600, 460, 120, GREY, target=ROOT + "/" + CARDS, size=50,
               active=False),
        hand,
        turret,
    ])


def screens():
    return [chest_room(), card_screen()]


def chest_fields():
    s = lambda n: {"resource": "UI/Sprites/" + n}
    c = lambda i, p: ref("%s/Panel/Chests/Chest%d/%s" % (ROOM, i, p))
    return {
        "holder": ref(ROOM),
        "ChestsAnimator": [c(i, "Closed") for i in range(9)],
        "SecurePanel": [c(i, "Open") for i in range(9)],
        "GemImages": [c(i, "Bolts/Gem") for i in range(9)],
        "texts": [ref("%s/Panel/Chests/Chest%d/Bolts/Text" % (ROOM, i), "Text") for i in range(9)],
        "itemSpawnPoints": [c(i, "Prize") for i in range(9)],
        "keys": [ref("%s/KeysBG/Key%d" % (ROOM, k), "Image") for k in range(3)],
        "KeysSprite_Fill": s("KeyFilled"), "KeysSprite_Empty": s("KeyBack"),
        "GetKeyBtn": ref(ROOM + "/GetKeys"), "KeysBG": ref(ROOM + "/KeysBG"), "nextBtn": ref(ROOM + "/Next"),
        "ChestBlackPanelFadeOut": ref(ROOM + "/FadeOut"), "ChestBlackPanelFadeIn": ref(ROOM + "/FadeIn"),
        "gemTxt": ref(ROOM + "/Panel/Wallet/Count", "Text"),
        "bgBestPrize": ref(ROOM + "/BestPrize"), "bestPrizeHolder": ref(ROOM + "/BestPrize/Holder"),
        "bestPrizeHandUI": ref(ROOM + "/BestPrize/Hand", "Image"), "bestPriceHandBgParticle": ref(ROOM + "/BestPrize/Glow"),
        "handUnlockMinValue": 3, "handUnlockMaxValue": 6,
    }


def card_fields():
    s = lambda n: {"resource": "UI/Sprites/" + n}
    c = lambda i, p, comp=None: ref("%s/Panel/Frame/Card%d/%s" % (DECK, i, p), comp)
    with open(SETS) as f:
        sets = json.load(f)["components"][0]["fields"]["rewardList"]
    return {
        "boltCount": ref(DECK + "/Panel/Wallet/Count", "Text"),
        "unlockPanelHolder": ref(DECK + "/HandUnlocked"), "handSpawnTransform": ref(DECK + "/HandUnlocked/Panel/Spawn"),
        "unlockedHandName": ref(DECK + "/HandUnlocked/Panel/Name", "Text"),
        "unlockedHolder": ref(DECK + "/TurretUnlocked"), "unlockedImage": ref(DECK + "/TurretUnlocked/Panel/Picture", "Image"),
        "frame": ref(DECK + "/Panel/Frame"), "holder": ref(DECK),
        "turretSprites": [s(n) for n in TURRET_PICTURES],
        "noThanks": ref(DECK + "/NoThanks"),
        "itemAdButtons": [c(i, "Video") for i in range(3)], "itemLockImages": [c(i, "Lock") for i in range(3)],
        "boltIcon": [c(i, "Bolt") for i in range(3)],
        "rewardItemImage": [c(i, "Hand", "Image") for i in range(3)], "keyIcon": [c(i, "Key", "Image") for i in range(3)],
        "turretIcon": [c(i, "Turret", "Image") for i in range(3)],
        "itemGiftCounts": [c(i, "Count", "Text") for i in range(3)],
        "cardBacks": [c(i, "Back") for i in range(3)],
        "rewardList": sets,
    }


def support():
    return [
        node(CHESTS, [at(0, 0, 10, 10), {"type": "ChestManager", "fields": chest_fields()}]),
        node(CARDS, [at(0, 0, 10, 10), {"type": "CardController", "fields": card_fields()}]),
    ]


def fields():
    return {}
