"""The screen UI in portrait (540 x 960 canvas units, y down): the touch area under everything, the four
screens, the pause (ui_pause.py), and above them the money counter and the developer's frame counter (inactive: the app turns it on
in developer mode). Content keeps inside the safe area; shades and the touch area reach the screen's edges."""

import ui_pause
from parts import obj

# The screens' extras use this module's widgets, so they are imported once it is complete.

WHITE = "#ffffff"
INK = "#1b1036cc"
GOLD = "#ffcf33"
GOLD_DARK = "#e6a817"

PANEL_STATES = [
    {"name": "Panel In", "duration": 0.35, "fromAlpha": 0, "toAlpha": 1, "fromScale": 0.92, "toScale": 1,
     "ease": "OutBack", "blocksRaycasts": True},
    {"name": "Panel Out", "duration": 0.25, "fromAlpha": 1, "toAlpha": 0, "fromScale": 1, "toScale": 1.06,
     "ease": "InQuad", "blocksRaycasts": False},
]


def stretch(inset=(0, 0)):
    return {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [inset[0] / 2, 0], "sizeDelta": [-inset[0], -inset[1]]}


def pin(anchor, size, position=(0, 0), pivot=None):
    return {"type": "UIRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot if pivot else anchor), "anchoredPosition": list(position), "sizeDelta": list(size)}


def image(colour, radius=0, raycast=False):
    out = {"type": "UIImage", "color": colour, "cornerRadius": radius}
    if not raycast:
        out["raycastTarget"] = False
    return out


def text(value, size, colour=WHITE, bold=True, align="Center"):
    out = {"type": "UIText", "text": value, "fontSize": size, "color": colour, "bold": bold}
    if align != "Center":
        out["hAlign"] = align
    return out


def label(name, rect, value, size, colour=WHITE, extra=()):
    return obj(name, components=[rect, text(value, size, colour)] + list(extra))


def button(name, anchor, size, colour, caption, caption_size):
    radius = min(size) / 2
    return obj(name, components=[pin(anchor, size, pivot=(0.5, 0.5)), image(colour, radius, raycast=True),
                                 {"type": "UIButton", "pressedTint": "#d9d9d9"}],
               children=[label("Label", stretch(), caption, caption_size)])


def screen(name, component, children, shade=None):
    """A screen: its shade reaches the screen's edges, its content keeps clear of notches."""
    panel = {"type": "Panel", "animator": ".", "hideOnStart": True}
    if shade:
        panel["fading"] = True
    layers = [obj("Shade", components=[stretch(), image(shade)])] if shade else []
    layers.append(obj("Content", components=[stretch(), {"type": "UISafeArea"}], children=children))
    return obj(name, components=[stretch(), {"type": "UIGroup"}, {"type": "PanelAnimator", "states": PANEL_STATES},
                                 panel, component],
               children=layers)


def start_screen():
    pill = obj("LevelPill", components=[pin((0.5, 0), (200, 72), (0, 44)), image(INK, 36)],
               children=[label("LevelText", stretch(), "LEVEL 1", 38)])
    ring = obj("StartRing", components=[pin((0.5, 0.66), (300, 300), pivot=(0.5, 0.5)), image("#ffffff59", 150)])
    return screen("ScreenStart", {"type": "PanelStart", "_levelText": "./Content/LevelPill/LevelText",
                                  "_startButton": "./Content/StartButton"}, [
        pill,
        label("Title", pin((0.5, 0), (520, 110), (0, 200)), "HEADSTART", 76),
        label("Tagline", pin((0.5, 0), (520, 50), (0, 300)), "GROW A BODY. KEEP IT.", 28, "#ffffffdd"),
        ring,
        button("StartButton", (0.5, 0.66), (250, 250), "#ff4fa0", "START", 58),
        label("Hint", pin((0.5, 1), (520, 60), (0, -70)), "DRAG TO STEER", 30, "#ffffffdd"),
        ui_settings.settings_button(),
    ], shade="#12063359")


def play_screen():
    return screen("ScreenPlay", {"type": "PanelPlay", "_panel": "."},
                  ui_run.play_content() + [ui_pause.pause_button()])


def lose_screen():
    return screen("ScreenLose", {"type": "PanelLose", "_levelText": "./Content/LevelText",
                                 "_restartButton": "./Content/RestartButton"}, [
        label("Oops", pin((0.5, 0), (520, 120), (0, 190)), "OOPS!", 96, "#ff6b8a"),
        label("LevelText", pin((0.5, 0), (520, 80), (0, 330)), "LEVEL 1 FAILED!", 46),
        button("RestartButton", (0.5, 0.68), (380, 130), "#ff7a3d", "RESTART", 56),
    ], shade="#2a0a1a90")


def win_screen():
    coin = obj("Coin", components=[pin((0, 0.5), (96, 96), (24, 0)), image(GOLD, 48)],
               children=[obj("Inner", components=[pin((0.5, 0.5), (56, 56)), image(GOLD_DARK, 28)])])
    reward = label("RewardText", {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                  "anchoredPosition": [64, 0], "sizeDelta": [-148, 0]},
                   "YOU REWARD: 0", 38, "#ffe14d")
    badge = obj("RewardBadge", components=[pin((0.5, 0), (520, 150), (0, 430)), image("#00000066", 40)],
                children=[coin, reward])
    return screen("ScreenWin", {"type": "PanelWin", "_levelText": "./Content/LevelText",
                                "_rewardText": "./Content/RewardBadge/RewardText",
                                "_nextButton": "./Content/NextButton"}, [
        label("Cheer", pin((0.5, 0), (520, 110), (0, 190)), "AWESOME!", 84, "#ffe14d"),
        label("LevelText", pin((0.5, 0), (520, 80), (0, 320)), "LEVEL 1 PASSED!", 46),
        badge,
        button("NextButton", (0.5, 0.74), (380, 130), "#2fd37a", "NEXT", 60),
        ui_run.reward_coins(),
    ], shade="#1a0a3670")


def money_counter():
    coin = obj("Coin", components=[pin((0, 0.5), (44, 44), (10, 0)), image(GOLD, 22)],
               children=[obj("Inner", components=[pin((0.5, 0.5), (24, 24)), image(GOLD_DARK, 12)])])
    amount = obj("Amount", components=[{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                        "pivot": [0.5, 0.5], "anchoredPosition": [26, 0], "sizeDelta": [-68, 0]},
                                       text("0", 34), {"type": "MoneyWidget"}])
    return obj("MoneyCounter", components=[pin((1, 0), (150, 60), (-16, 48)), image(INK, 30)],
               children=[coin, amount])


def fps_counter():
    return obj("FPS", active=False, components=[pin((0, 1), (160, 40), (16, -16)),
                                                 text("60", 26, "#ffffffaa", bold=False, align="Left"),
                                                 {"type": "FPSCounter"}])


def ui_root():
    touch = obj("TouchArea", components=[stretch(), image([0, 0, 0, 0], raycast=True), {"type": "TouchManager"}])
    screens = obj("Screens", components=[stretch()],
                  children=[start_screen(), play_screen(), lose_screen(), win_screen(),
                            ui_settings.settings_panel()])
    hud = obj("Hud", components=[stretch(), {"type": "UISafeArea"}], children=[money_counter(), fps_counter()])
    return obj("UI", components=[{"type": "Canvas", "scaleMode": "Fit", "referenceResolution": [540, 960]},
                                 {"type": "UIManager", "MainCanvas": "/UI", "PanelStart": "/UI/Screens/ScreenStart",
                                  "PanelPlay": "/UI/Screens/ScreenPlay", "PanelLose": "/UI/Screens/ScreenLose",
                                  "PanelWin": "/UI/Screens/ScreenWin"},
                                 {"type": "AudioSource", "clip": "@click", "playOnAwake": False}],
               children=[touch, screens, ui_pause.pause_root(), hud])


import ui_run  # noqa: E402
import ui_settings  # noqa: E402
