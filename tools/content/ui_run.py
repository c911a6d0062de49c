"""What the screens show beside their own texts: during a run the level number over a bar that fills from the
start to the finish line, and on the first levels a hand that slides from side to side to show the drag; on
the win screen the coins that fly from the reward into the money counter."""

from parts import obj
from ui_layout import GOLD, GOLD_DARK, INK, image, label, pin, stretch

HINT_LEVELS = 2
HAND = "#fff4e8"
HAND_SHADOW = "#00000040"


def run_progress():
    fill = obj("Fill", components=[{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}, image(GOLD, 9)])
    bar = obj("Bar", components=[pin((0.5, 0), (280, 18), (0, 118), pivot=(0.5, 0)), image("#00000059", 9)],
              children=[fill])
    pill = obj("LevelPill", components=[pin((0.5, 0), (170, 60), (0, 46), pivot=(0.5, 0)), image(INK, 30)],
               children=[label("LevelText", stretch(), "LEVEL 1", 32)])
    return obj("RunProgress", components=[stretch(), {"type": "RunProgress",
                                                      "_levelText": "./LevelPill/LevelText", "_fill": "./Bar/Fill"}],
               children=[pill, bar])


def hand(colour, offset=(0, 0)):
    """A pointing hand of rounded pieces: the index finger up, the folded fingers and the palm below it."""
    x, y = offset

    def part(name, size, position, radius):
        return obj(name, components=[pin((0.5, 0.5), size, (position[0] + x, position[1] + y)),
                                     image(colour, radius)])
    return [part("Finger", (26, 62), (-12, -34), 13), part("Knuckles", (62, 30), (6, 4), 15),
            part("Palm", (66, 58), (2, 30), 22), part("Thumb", (22, 42), (-36, 18), 11)]


def drag_hint():
    arrows = [label("Left", pin((0.5, 0.5), (60, 60), (-170, -40)), "<", 44, "#ffffffbb"),
              label("Right", pin((0.5, 0.5), (60, 60), (170, -40)), ">", 44, "#ffffffbb")]
    path = obj("Path", components=[pin((0.5, 0.5), (280, 10), (0, -40)), image("#ffffff66", 5)])
    tip = obj("Tip", components=[pin((0.5, 0.5), (40, 40), (-12, -64)), image("#ffffff55", 20)])
    the_hand = obj("Hand", components=[pin((0.5, 0.5), (120, 140), (0, 20))],
                   children=[tip] + hand(HAND_SHADOW, (4, 5)) + hand(HAND))
    visual = obj("Visual", components=[stretch()], children=[path] + arrows + [the_hand])
    return obj("DragHint", components=[pin((0.5, 1), (460, 220), (0, -150), pivot=(0.5, 0.5)),
                                       {"type": "DragHint", "_visual": "./Visual", "_hand": "./Visual/Hand",
                                        "_lastLevel": HINT_LEVELS, "_sweep": 120, "_period": 1.6}],
               children=[visual])


def play_content():
    return [run_progress(), drag_hint()]


REWARD_COINS = 10


def reward_coins():
    """The coins that fly from the win screen's reward into the money counter (the counter does the count)."""
    coins = [obj("Coin%d" % (i + 1), active=False,
                 components=[pin((0, 0), (44, 44), pivot=(0.5, 0.5)), image(GOLD, 22)],
                 children=[obj("Inner", components=[pin((0.5, 0.5), (24, 24)), image(GOLD_DARK, 12)])])
             for i in range(REWARD_COINS)]
    return obj("RewardCoins", components=[
        stretch(), {"type": "RewardCoins", "_coins": ["./Coin%d" % (i + 1) for i in range(REWARD_COINS)],
                    "_from": "/UI/Screens/ScreenWin/Content/RewardBadge/Coin", "_to": "/UI/Hud/MoneyCounter/Coin",
                    "_counter": "/UI/Hud/MoneyCounter", "_flightTime": 0.3, "_spacing": 0.035}],
               children=coins)
