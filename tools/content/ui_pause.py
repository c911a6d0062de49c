"""The pause of a run: the play screen's pause button (top left, clear of the top centre) and the pause
panel with its continue button, on an object that stays active for the app to find. The panel fades on real
time, as the game's time stands still behind it."""

import ui_layout as ui
from parts import obj

PLAY_CONTENT = "/UI/Screens/ScreenPlay/Content"


def pause_button():
    bars = [obj(f"Bar{i}", components=[ui.pin((0.5, 0.5), (11, 32), (x, 0)), ui.image(ui.WHITE, 3)])
            for i, x in enumerate((-9, 9))]
    return obj("PauseButton", components=[ui.pin((0, 0), (76, 76), (16, 40)), ui.image(ui.INK, 38, raycast=True),
                                          {"type": "UIButton", "pressedTint": "#d9d9d9"}],
               children=bars)


def pause_screen():
    animator = {"type": "PanelAnimator", "states": ui.PANEL_STATES, "unscaledTime": True}
    content = obj("Content", components=[ui.stretch(), {"type": "UISafeArea"}], children=[
        ui.label("Title", ui.pin((0.5, 0), (520, 120), (0, 250)), "PAUSED", 88),
        ui.label("Hint", ui.pin((0.5, 0), (520, 50), (0, 370)), "READY WHEN YOU ARE", 28, "#ffffffdd"),
        ui.button("ContinueButton", (0.5, 0.6), (380, 130), "#2fd37a", "CONTINUE", 52),
    ])
    shade = obj("Shade", components=[ui.stretch(), ui.image("#120633a6", raycast=True)])
    return obj("ScreenPause", components=[ui.stretch(), {"type": "UIGroup"}, animator,
                                          {"type": "Panel", "animator": ".", "hideOnStart": True, "fading": True}],
               children=[shade, content])


def pause_root():
    return obj("Pause", components=[ui.stretch(),
                                    {"type": "PauseMenu", "_panel": "./ScreenPause",
                                     "_pauseButton": PLAY_CONTENT + "/PauseButton",
                                     "_continueButton": "./ScreenPause/Content/ContinueButton"}],
               children=[pause_screen()])
