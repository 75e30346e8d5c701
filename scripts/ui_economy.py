"""The hand economy's panels: the three win screens with their multiplier bar and spin wheel,
the fill-hand panels, the unlock panel with its golden offer and equip choice, the rate-us popup
and the hand market with its card templates.
Imported by make_interface.py, which writes the result; use its helpers (from make_interface import ...)."""
import math

from make_interface import (BLUE, GOLD, GREEN, GREY, INK, ORANGE, PANEL, RED, ROOT, at, bolt_row, button, frame, full, icon,
                            image, label, node, panel, ref, rt, screen, text)

HANDS = 10
CELL_READINGS = [2, 3, 4, 5, 4, 3, 2]
# Where the arrow's readings change (degrees from the centre), and the middle of each cell.
CELL_ANGLES = [28.6, 20.9, 11.3, 0.0, -11.3, -20.9, -28.6]
CELL_COLOURS = ["#5CB6E8", "#62C27A", "#F2C14E", "#F08A24", "#F2C14E", "#62C27A", "#5CB6E8"]
RADIUS = 560


def video_badge(colour):
    return node("Video", [at(0, 0, 0, 0)], [icon("Play", "Play", 0, 0, 44, 44)])


def video_button(name, caption, method, x, y, w, h, colour, target, active=True, coin=None):
    """A button that plays a rewarded video: a play mark, the caption, optionally a live amount."""
    kids = [node("Play", [at(-w / 2 + 60, 4, 70, 70), image("#FFFFFF", "Play", raycast=False, aspect=True)])]
    if coin is not None:
        kids.append(node("Caption", [at(20, 28, w - 150, 60), text(caption, 44, "#FFFFFF")]))
        kids.append(node("Coin", [at(20, -26, w - 150, 60), text(coin, 52, "#FFFFFF")]))
        b = button(name, "", method, x, y, w, h, colour, target=target, active=active, children=kids)
        b["children"] = [c for c in b["children"] if c["name"] != "Label"]
        return b
    kids.append(node("Caption", [rt((0, 0), (1, 1), (-120, 0), (40, 4)), text(caption, 50, "#FFFFFF")]))
    b = button(name, "", method, x, y, w, h, colour, target=target, active=active, children=kids)
    b["children"] = [c for c in b["children"] if c["name"] != "Label"]
    return b


def multiplier(owner, stop_method, extra=()):
    """The sweeping bar: seven cells on an arc around the arrow's pivot (each as wide as the
    angles it reads), the arrow's pointer just under them, and the stop buttons."""
    edges = [32.0, 25.2, 16.64, 6.0, -6.0, -16.64, -25.2, -32.0]
    cells = []
    for i, (m, col) in enumerate(zip(CELL_READINGS, CELL_COLOURS)):
        a0, a1 = edges[i], edges[i + 1]
        a = (a0 + a1) / 2
        width = RADIUS * math.radians(a0 - a1) - 6
        x = RADIUS * math.sin(math.radians(-a))
        y = RADIUS * math.cos(math.radians(a)) - RADIUS
        cell = node("X%d" % i, [at(round(x, 1), round(y, 1), round(width, 1), 92), image(col, "Button", sliced=True)],
                    [node("Label", [full(), text("x%d" % m, 40, "#FFFFFF")])])
        cell["transform"] = {"rotation": [0, 0, round(a, 2)]}
        cells.append(cell)
    arrow = node("Arrow", [at(0, -RADIUS, 10, 10)], [
        node("Needle", [at(0, RADIUS - 95, 40, 110), image(INK, "Needle", raycast=False)]),
    ])
    bar = node("Bar", [at(0, 120, 10, 10)], cells + [arrow])
    stop = video_button("Stop", "CLAIM", stop_method, 0, -150, 560, 140, GREEN, target=ROOT + "/" + owner, coin="0")
    free = button("StopFree", "TAKE IT", "StopMultiplyClickFree", 0, -150, 560, 140, BLUE, target=ROOT + "/" + owner,
                  active=False, children=[node("Coin", [at(0, -48, 300, 40), text("0", 34, "#FFFFFF")])])
    reward = node("Reward", [at(0, -20, 420, 90), frame("#1E2530CC")], [
        node("Icon", [at(-150, 0, 64, 64), image("#FFFFFF", "Bolt", raycast=False, aspect=True)]),
        node("Amount", [at(40, 0, 300, 80), text("0", 56, "#FFFFFF")])], active=False)
    return node("Multiplier", [at(0, -120, 900, 560)], [backing(-120), bar, stop, free, reward] + list(extra))


OFFER_PLATE = (-187.5, 565)  # centre in the win card and height: from under the header to under the decline


def backing(offer_y):
    """The plate behind an offer of the win card (placed at `offer_y` in the card): it shows and
    hides with its offer, so a card whose offer is off is only its header, not a tall empty
    frame. It reaches down under the card's decline button."""
    centre, height = OFFER_PLATE
    return node("Backing", [at(0, centre - offer_y, 940, height), frame(PANEL, raycast=False)])


def wheel(owner, decline):
    """The older spin wheel (hidden; only the older win operations show it)."""
    # Segment k is drawn 45k degrees anticlockwise from the top: the wheel stops turned by
    # -45k (clockwise), which brings it under the pointer.
    face = node("Face", [at(0, 0, 360, 360), image("#FFFFFF", "Wheel", raycast=False)],
                [node("M%d" % k, [at(round(-140 * math.sin(math.radians(45 * k)), 1) + 0.0, round(140 * math.cos(math.radians(45 * k)), 1), 80, 50),
                                   text("x%d" % v, 36, "#FFFFFF")]) for k, v in enumerate([5, 2, 5, 4, 3, 2, 3, 4])])
    return node("Wheel", [at(0, -130, 900, 560),
                          {"type": "CarkController", "fields": {
                              "carkTransform": ref(owner + "/Panel/Wheel/Face"),
                              "giftPercents": [10, 20, 10, 15, 15, 10, 10, 10],
                              "carkWatchVideoBtn": ref(owner + "/Panel/Wheel/Spin", "Button"),
                              "noThanks": ref(owner + "/Panel/" + decline),
                              "rewardCoinText": ref(owner + "/Panel/Wheel/Reward/Amount", "Text"),
                              "rewardUI": ref(owner + "/Panel/Wheel/Reward")}}], [
        backing(-130),
        face,
        node("Pointer", [at(0, 196, 44, 60), image(INK, "Needle", raycast=False)]),
        video_button("Spin", "SPIN", "Spin", 0, -250, 460, 130, ORANGE, target=ROOT + "/" + owner + "/Panel/Wheel"),
        node("Reward", [at(0, 250, 380, 80), frame("#1E2530CC")], [node("Amount", [full(), text("0", 50, "#FFFFFF")])], active=False),
    ], active=False)


def fill_hand(owner):
    base = owner + "/FillHand"
    return node("FillHand", [at(0, -500, 920, 760), frame("#E3E8F0"), {"type": "FillHandController", "fields": {
        "fill20AdButton": ref(base + "/Half"), "unlockNow": ref(base + "/UnlockNow"),
        "frameGray": ref(base + "/Hand/Gray", "Image"), "frameColor": ref(base + "/Hand/Color", "Image"),
        "fillImage": ref(base + "/Progress/Fill", "Image"), "frameNoThanks": ref(base + "/NoThanks"),
        "frameFillText": ref(base + "/Progress/Percent", "Text"), "ernedBoltText": ref(base + "/Earned/Amount", "Text"),
        "fillHandUIBoltMovePoint": ref(base + "/Hand"), "boltSpawnPointInNormal": ref(owner + "/Panel/Bolts")}}], [
        label("Title", "FILL YOUR NEXT HAND", 52, INK, 860, 80, 0, 320),
        node("Hand", [at(-200, 90, 300, 300), frame("#FFFFFF")], [
            node("Gray", [at(0, 0, 240, 240), image("#FFFFFF", "Hand2Gray", raycast=False, aspect=True)]),
            node("Color", [at(0, 0, 240, 240), {"type": "Image", "fields": {
                "color": "#FFFFFF", "sprite": {"resource": "UI/Sprites/Hand2"}, "raycastTarget": False, "preserveAspect": True,
                "type": 3, "fillMethod": 1, "fillOrigin": 0, "fillAmount": 0}}]),
        ]),
        node("Earned", [at(210, 150, 360, 110), frame(INK)], [
            node("Icon", [at(-120, 0, 70, 70), image("#FFFFFF", "Bolt", raycast=False, aspect=True)]),
            node("Amount", [at(40, 0, 240, 100), text("0", 64, "#FFFFFF")])]),
        node("Progress", [at(210, 10, 360, 90), frame("#C9D0DC")], [
            node("Fill", [rt((0, 0), (1, 1), (-16, -16)), {"type": "Image", "fields": {
                "color": GREEN, "sprite": {"resource": "UI/Sprites/Panel"}, "raycastTarget": False,
                "type": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}}]),
            node("Percent", [full(), text("0%", 52, INK)])]),
        video_button("Half", "HALF PRICE", "FinalUiFillAdClicked", 0, -150, 600, 140, BLUE, target=ROOT + "/" + base, active=False),
        video_button("UnlockNow", "UNLOCK NOW", "UnlockNowClicked", 0, -150, 600, 140, ORANGE, target=ROOT + "/" + base,
                     active=False),
        button("NoThanks", "NO, THANKS", "FinalUiNoThanksClicked", 0, -300, 420, 110, GREY, target=ROOT + "/" + base, size=48,
               active=False),
    ], active=False)


def win(name, title, stop_method, no_thanks=None, next_world=False):
    extra = []
    if no_thanks:
        extra.append(button("NoThanks", "NO, THANKS", no_thanks, 0, -405, 420, 100, GREY, target=ROOT + "/" + name, size=48,
                            active=False))
    if next_world:
        extra.append(button("NextWorld", "NEXT WORLD", "NextLevelClickedAfterBoss", 0, -405, 480, 100, GREEN,
                            target=ROOT + "/" + name, active=False))
    bar = multiplier(name, stop_method)
    # The card itself is bare: its header (title and bolts) and each offer carry their own plate.
    # Its top stays under the wallet counter in the corner, which its bolts fly into.
    card = node("Panel", [at(0, 380, 940, 820)], [
        node("Header", [at(0, 260, 940, 300), frame(PANEL, raycast=False)]),
        label("Title", title, 84, INK, 880, 120, 0, 330),
        bolt_row("Bolts", 200),
        bar, wheel(name, "NoThanks" if no_thanks else "NextWorld"), *extra,
    ])
    fields = {
        "arrowHolder": ref(name + "/Panel/Multiplier/Bar/Arrow"),
        "duration": 0.8, "arrowRotateEase": 3,
        "rewardedBoltSpawnPoint": ref(name + "/Panel/Bolts"),
        "rewardedBoltSpawnPointNormal": ref(name + "/Panel/Bolts"),
        "stopMultiplierCoinText": ref(name + "/Panel/Multiplier/Stop/Coin", "Text"),
        "stopMultiplierCoinTextNoAds": ref(name + "/Panel/Multiplier/StopFree/Coin", "Text"),
        "rewardCoinText": ref(name + "/Panel/Multiplier/Reward/Amount", "Text"),
        "noThanksText": ref(name + "/Panel/NoThanks") if no_thanks else None,
        "stopMultiplierButton": ref(name + "/Panel/Multiplier/Stop"),
        "stopMultiplierButtonWithOutAd": ref(name + "/Panel/Multiplier/StopFree"),
        "rewardUI": ref(name + "/Panel/Multiplier/Reward"),
        "xImages": [ref(name + "/Panel/Multiplier/Bar/X%d" % i, "Image") for i in range(7)],
        "showNoThanks": True,
    }
    return screen(name, [card, fill_hand(name)], extra=[{"type": "MultiplyBarController", "fields": fields}])


def unlock():
    base = "UnlockPanel"
    showcase = node("Showcase", [at(0, 140, 520, 520), frame("#1E2530")], [
        node("Picture", [at(0, 0, 360, 360), image("#FFFFFF", "Hand2", raycast=False, aspect=True)]),
        node("Spawn", [at(0, -135, 10, 10)])])
    offer = node("GoldenOffer", [at(0, -520, 900, 480), frame(PANEL)], [
        label("Title", "MAKE IT GOLDEN?", 60, INK, 860, 90, 0, 180),
        node("Golden", [at(-290, 20, 200, 200), image("#FFFFFF", "Hand2Golden", raycast=False, aspect=True)],
             [node("Spawn", [at(0, 0, 10, 10)])]),
        # Named apart from the picture beside it, so a finger (or a script) finds the button.
        video_button("GoldenVideo", "GOLDEN", "GoldenHandUnlockButtonClicked", 110, 70, 460, 130, ORANGE,
                     target=ROOT + "/UnlockPanelParent"),
        button("Equip", "EQUIP", "OpenEquipToPanel", 110, -70, 460, 110, BLUE, target=ROOT + "/UnlockPanelParent"),
        button("NoThanks", "NO, THANKS", "GoldenHandPanelNoThanksClicked", 0, -185, 420, 86, GREY,
               target=ROOT + "/UnlockPanelParent", size=44),
    ], active=False)
    equip = node("EquipPanel", [full(), image("#0B0F16D0")], [panel("Panel", 900, 700, [
        label("Title", "WHICH ARM?", 64, INK, 860, 100, 0, 230),
        node("Left", [at(-210, 40, 260, 260), frame("#E3E8F0")], [
            node("Hand", [at(0, 0, 200, 200), image("#FFFFFF", "Hand0", raycast=False, aspect=True)])]),
        node("Right", [at(210, 40, 260, 260), frame("#E3E8F0")], [
            node("Hand", [at(0, 0, 200, 200), image("#FFFFFF", "Hand1", raycast=False, aspect=True)])]),
        button("LeftArm", "LEFT", "LeftEquipButtonClicked", -210, -170, 300, 120, GREEN, target=ROOT + "/UnlockPanelParent"),
        button("RightArm", "RIGHT", "RightEquipButtonClicked", 210, -170, 300, 120, GREEN, target=ROOT + "/UnlockPanelParent"),
        button("Back", "BACK", "EquipPanelExitClicked", 0, -285, 260, 80, GREY, target=ROOT + "/UnlockPanelParent", size=40),
    ])], active=False)
    golden = node("GoldenShowcase", [full(), image("#0B0F16E0")], [
        label("Title", "GOLDEN HAND!", 90, GOLD, 900, 140, 0, 520),
        node("Showcase", [at(0, 60, 560, 560), frame("#3A3020")], [
            node("Picture", [at(0, 0, 400, 400), image("#FFFFFF", "Hand2Golden", raycast=False, aspect=True)]),
            node("Spawn", [at(0, -135, 10, 10)])])], active=False)
    panel_ = screen(base, [
        label("Title", "NEW HAND!", 100, GOLD, 900, 140, 0, 640),
        label("Name", "", 64, "#FFFFFF", 900, 100, 0, 500),
        showcase, offer, equip,
    ])
    # The golden showcase stands on its own: the market's golden video shows it without the rest.
    golden["name"] = "GoldenUnlockPanel"
    golden["active"] = False
    return [panel_, golden]


def rate():
    stars = [button("Star%d" % i, "", "StarButtonClicked", -280 + 140 * i, 30, 124, 124, "#00000000", target=ROOT + "/RatePopup",
                    picture="StarGray") for i in range(5)]
    for i, s in enumerate(stars):
        s["components"][2]["fields"]["onClick"][0]["argument"] = i
        s["components"][1] = image("#FFFFFF00")
        s["children"][0]["components"][1]["fields"]["raycastTarget"] = False
    thanks = node("Thanks", [at(0, 30, 860, 300), frame(PANEL)], [
        label("Text", "THANK YOU!", 80, GREEN, 820, 120, 0, 20)], active=False)
    return screen("RatePopup", [panel("Panel", 900, 640, [
        label("Title", "ENJOYING THE GAME?", 64, INK, 860, 120, 0, 220),
        label("Body", "Tap a star to rate us", 44, GREY, 860, 70, 0, 130),
        *stars, thanks,
        button("NoThanks", "NO, THANKS", "NoThanksClicked", 0, -200, 420, 110, GREY, target=ROOT + "/RatePopup", size=48,
               active=False),
    ])], extra=[{"type": "Rate", "fields": {
        "starGold": {"resource": "UI/Sprites/StarGold"}, "starGray": {"resource": "UI/Sprites/StarGray"},
        "noThanks": ref("RatePopup/Panel/NoThanks", "Button"), "thanksForRate": ref("RatePopup/Panel/Thanks"),
        "stars": [ref("RatePopup/Panel/Star%d/Icon" % i, "Image") for i in range(5)],
        "storeHost": "https://apps.boltyard.example", "applicationId": "com.boltyard.game"}}])


def card_template(name, coming_soon=False):
    """A market card; the market copies it once per hand."""
    kids = [
        node("Gray", [at(0, 30, 150, 150), image("#9AA2B0", "Hand0Gray", raycast=False, aspect=True)]),
        node("Hand", [at(0, 30, 150, 150), {"type": "Image", "fields": {
            "color": "#FFFFFF", "sprite": {"resource": "UI/Sprites/Hand0"}, "raycastTarget": False, "preserveAspect": True,
            "type": 3, "fillMethod": 1, "fillOrigin": 0, "fillAmount": 0}}]),
        node("Lock", [at(95, 100, 54, 54), image(INK, "DotWhite", raycast=False)], [node("Mark", [full(), text("?", 36, "#FFFFFF")])]),
    ]
    if not coming_soon:
        kids += [
            node("Percent", [at(0, -52, 200, 50), frame("#1E2530CC", raycast=False)], [node("Text", [full(), text("0%", 34, "#FFFFFF")])],
                 active=False),
            video_button("Half", "50%", "None", 0, -100, 240, 68, BLUE, target=None, active=False),
            video_button("Now", "FINISH", "None", 0, -100, 240, 68, ORANGE, target=None, active=False),
            button("Use", "EQUIP", "None", 0, -100, 240, 68, GREEN, target=None, size=36, active=False),
            video_button("Golden", "GOLD", "None", 0, -100, 240, 68, GOLD, target=None, active=False),
            node("Pointer", [at(90, -130, 70, 70), image("#FFFFFF", "Play", raycast=False)], active=False),
        ]
    else:
        kids.append(label("Soon", "SOON", 36, GREY, 240, 50, 0, -80))
    fields = {"lockImage": ref("MarketTemplates/%s/Lock" % name, "Image"), "handImage": ref("MarketTemplates/%s/Hand" % name, "Image"),
              "grayImage": ref("MarketTemplates/%s/Gray" % name, "Image"),
              "canvas": ref("MarketTemplates/%s" % name, "Canvas")}
    if not coming_soon:
        fields.update({
            "adButton": ref("MarketTemplates/%s/Half" % name, "Button"), "unlockNowBtn": ref("MarketTemplates/%s/Now" % name, "Button"),
            "useButtons": ref("MarketTemplates/%s/Use" % name, "Button"),
            "upgradeButton": ref("MarketTemplates/%s/Golden" % name, "Button"),
            "filledAmountText": ref("MarketTemplates/%s/Percent/Text" % name, "Text"),
            "filledTextParent": ref("MarketTemplates/%s/Percent" % name, "Image"),
            "tutorialHand": ref("MarketTemplates/%s/Pointer" % name)})
    return node(name, [at(0, 0, 280, 280), frame("#FFFFFF"), {"type": "Canvas", "fields": {}}, {"type": "GraphicRaycaster", "fields": {}},
                       {"type": "MarketHandItem", "fields": fields}], kids, active=False)


def strip_none_targets(n):
    """Card buttons get their listeners from the market: no scene call."""
    for c in n.get("components", []):
        if c["type"] == "Button":
            c["fields"]["onClick"] = [call for call in c["fields"]["onClick"] if call["method"] != "None"]
    for ch in n.get("children", []):
        strip_none_targets(ch)


def market():
    m = ROOT + "/MarketController"
    grid = node("Cards", [rt((0, 1), (1, 1), (0, 2200), (0, 0), (0.5, 1))])
    view = node("Scroll", [at(0, -60, 900, 1180), image("#00000000"), {"type": "ScrollRect", "fields": {
        "content": ref("Market/Panel/Scroll/Viewport/Cards", "RectTransform"),
        "viewport": ref("Market/Panel/Scroll/Viewport", "RectTransform"), "vertical": True, "horizontal": False}}], [
        node("Viewport", [full()], [grid])])
    equipped = node("Equipped", [at(0, 640, 900, 200), frame("#E3E8F0")], [
        label("LeftLabel", "LEFT", 36, GREY, 200, 50, -300, 70),
        node("Left", [at(-300, -10, 140, 140), image("#FFFFFF", "Hand1", raycast=False, aspect=True)]),
        label("RightLabel", "RIGHT", 36, GREY, 200, 50, 300, 70),
        node("Right", [at(300, -10, 140, 140), image("#FFFFFF", "Hand0", raycast=False, aspect=True)]),
        node("Wallet", [at(0, -10, 300, 100), frame(INK)], [
            node("Icon", [at(-100, 0, 64, 64), image("#FFFFFF", "Bolt", raycast=False, aspect=True)]),
            node("Count", [at(40, 0, 200, 90), text("0", 56, "#FFFFFF")])]),
    ])
    equip = node("EquipPanel", [full(), image("#0B0F16D0"), {"type": "Button", "fields": {"onClick": [
        {"target": {"object": m}, "method": "CloseEquipPanel"}]}}], [panel("Panel", 860, 560, [
        label("Title", "EQUIP ON WHICH ARM?", 56, INK, 820, 90, 0, 200),
        node("LeftFrame", [at(-200, 30, 240, 240), frame("#E3E8F0"), {"type": "Canvas", "fields": {}}], [
            node("Left", [at(0, 0, 190, 190), image("#FFFFFF", "Hand1", raycast=False, aspect=True)])]),
        node("RightFrame", [at(200, 30, 240, 240), frame("#E3E8F0")], [
            node("Holder", [at(0, 0, 240, 240)], [node("Right", [at(0, 0, 190, 190), image("#FFFFFF", "Hand0", raycast=False, aspect=True)])])]),
        button("LeftArm", "LEFT", "LeftHandEquipClicked", -200, -180, 280, 110, GREEN, target=m),
        button("RightArm", "RIGHT", "RightHandEquipClicked", 200, -180, 280, 110, GREEN, target=m),
    ])], active=False)
    tutorial = node("TutorialBG", [full(), image("#0B0F1680", raycast=False)], active=False)
    tutorial2 = node("TutorialEquipBG", [full(), image("#0B0F1680", raycast=False)], [
        node("Pointer", [at(200, -300, 90, 90), image("#FFFFFF", "Play", raycast=False)])], active=False)
    return screen("Market", [panel("Panel", 980, 1800, [
        label("Title", "HANDS", 90, INK, 860, 120, 0, 820),
        equipped, view,
        button("Close", "CLOSE", "CloseMarket", 0, -800, 420, 120, GREY, target=m),
    ]), equip, tutorial, tutorial2])


def market_support():
    templates = node("MarketTemplates", [at(0, 0, 10, 10)], [card_template("Card"), card_template("ComingSoon", True)],
                     active=False)
    strip_none_targets(templates)
    controller = node("MarketController", [at(0, 0, 10, 10), {"type": "MarketController", "fields": {
        "marketHolder": ref("Market"), "equipPanel": ref("Market/EquipPanel"),
        "content": ref("Market/Panel/Scroll/Viewport/Cards"), "itemSpawnParent": ref("Market/Panel/Scroll/Viewport/Cards"),
        "itemPrefab": ref("MarketTemplates/Card"), "itemComingSoonPrefab": ref("MarketTemplates/ComingSoon"),
        "comingSoonSprites": [{"resource": "UI/Sprites/Hand0Gray"}],
        "boltCountText": ref("Market/Panel/Equipped/Wallet/Count", "Text"),
        "boltMoveStartPoint": ref("Market/Panel/Equipped/Wallet"),
        "currentLeftHandImage": ref("Market/Panel/Equipped/Left", "Image"),
        "currentRightHandImage": ref("Market/Panel/Equipped/Right", "Image"),
        "equipPanelCurrentLeftHand": ref("Market/EquipPanel/Panel/LeftFrame/Left", "Image"),
        "equipPanelCurrentRightHand": ref("Market/EquipPanel/Panel/RightFrame/Holder/Right", "Image"),
        "tutorialBG": ref("Market/TutorialBG"), "tutorialEquipBG": ref("Market/TutorialEquipBG"),
        "equipTutorialHand": ref("Market/TutorialEquipBG/Pointer")}}])
    return [templates, controller]


def unlock_parent():
    u = "UnlockPanel"
    return node("UnlockPanelParent", [at(0, 0, 10, 10), {"type": "UnlockPanelParent", "fields": {
        "handPrefabs": [{"resource": "Hands/Hand%d" % i} for i in range(HANDS)],
        "goldenHandPrefabs": [{"resource": "Hands/Hand%d" % i} for i in range(HANDS)],
        "unlockedHandName": ref(u + "/Name", "Text"), "unlockPanel": ref(u),
        "unlockedHandSpawnParent": ref(u + "/Showcase/Spawn"),
        "goldenUnlockPanel": ref("GoldenUnlockPanel"), "goldenUnlockedHandSpawnParent": ref("GoldenUnlockPanel/Showcase/Spawn"),
        "goldenHandOfferPanel": ref(u + "/GoldenOffer"), "goldenSpawnParent": ref(u + "/GoldenOffer/Golden/Spawn"),
        "equipPanelCurrentLeftHand": ref(u + "/EquipPanel/Panel/Left/Hand", "Image"),
        "equipPanelCurrentRightHand": ref(u + "/EquipPanel/Panel/Right/Hand", "Image"),
        "equipButton": ref(u + "/GoldenOffer/Equip"), "equipPanel": ref(u + "/EquipPanel"),
        "unlockedHandPicture": ref(u + "/Showcase/Picture", "Image"),
        "goldenOfferPicture": ref(u + "/GoldenOffer/Golden", "Image"),
        "goldenUnlockedHandPicture": ref("GoldenUnlockPanel/Showcase/Picture", "Image")}}])


def screens():
    normal = win("WinScreen", "LEVEL COMPLETE", "StopMultiplyClick", no_thanks="NoThanksClickedWinScreen")
    boss = win("BossWinScreen", "BOSS DEFEATED!", "StopMultiplyClickAfterBoss", next_world=True)
    bonus = win("BonusWinScreen", "BONUS COMPLETE", "StopMultiplyClickBonusLevel", no_thanks="NoThanksClickedBonusLevel")
    # The unlock panel and its golden showcase are drawn over the market: a hand finished or
    # turned golden in the market is celebrated, and its offer answered, above the cards.
    return [normal, boss, bonus, rate(), market(), *unlock()]


def support():
    return market_support() + [unlock_parent()]


def fields():
    items = lambda n: [ref(n + "/Panel/Multiplier"), ref(n + "/Panel/Multiplier/Stop")]
    cark = lambda n: [ref(n + "/Panel/Wheel")]
    return {
        "fillHandControllerNormal": ref("WinScreen/FillHand", "FillHandController"),
        "fillHandControllerAfterBoss": ref("BossWinScreen/FillHand", "FillHandController"),
        "fillHandControllerAfterBonus": ref("BonusWinScreen/FillHand", "FillHandController"),
        "multiplyBarController": ref("WinScreen", "MultiplyBarController"),
        "multiplyBarControllerAfterBoss": ref("BossWinScreen", "MultiplyBarController"),
        "stopMultiplierBtn": ref("WinScreen/Panel/Multiplier/Stop"),
        "stopMultiplierBtnWithoutAd": ref("WinScreen/Panel/Multiplier/StopFree"),
        "stopMultiplierBtnBonusLevel": ref("BonusWinScreen/Panel/Multiplier/Stop"),
        "multiplierControllerItemsLevelCompleted": items("WinScreen"),
        "multiplierControllerItemsLevelCompletedBoss": items("BossWinScreen"),
        "multiplierControllerItemsLevelCompletedBonusLevel": items("BonusWinScreen"),
        "carkControllerItemsLevelCompleted": cark("WinScreen"),
        "carkControllerItemsLevelCompletedBoss": cark("BossWinScreen"),
        "carkControllerItemsLevelCompletedBonusLevel": cark("BonusWinScreen"),
        "unlockPanelParent": ref("UnlockPanelParent", "UnlockPanelParent"),
    }
