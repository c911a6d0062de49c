"""The settings: a round button at the start screen's top-left corner and the panel it opens above the
screens, with a switch each for music, sound effects and vibration and a DONE button."""

from parts import obj
from ui_layout import INK, PANEL_STATES, WHITE, image, label, pin, stretch, text

SWITCH_ON = "#2fd37a"
SWITCH_OFF = "#736b85"
CARD = "#2a1858f2"

SWITCHES = [("Music", "MUSIC"), ("Effects", "SOUND"), ("Vibration", "VIBRATION")]


def settings_button():
    """Three slider bars, each with its knob at another place: the sign of settings."""
    bars = []
    for i, knob_x in enumerate((-8, 9, -2)):
        y = (i - 1) * 14
        bars.append(obj("Bar%d" % (i + 1), components=[pin((0.5, 0.5), (36, 5), (0, y)), image(WHITE, 2.5)],
                        children=[obj("Knob", components=[pin((0.5, 0.5), (12, 12), (knob_x, 0)),
                                                          image(WHITE, 6)])]))
    return obj("SettingsButton", components=[pin((0, 0), (72, 72), (16, 44)), image(INK, 36, raycast=True),
                                             {"type": "UIButton", "pressedTint": "#d9d9d9"}],
               children=bars)


def switch_row(index, which, caption):
    """A whole row, faintly lit, takes the tap; the knob sits right on a coloured track for on, left on grey
    for off."""
    knob = obj("Knob", components=[pin((0.5, 0.5), (46, 46), (27, 0)), image(WHITE, 23)])
    track = obj("Track", components=[pin((1, 0.5), (108, 56), (-24, 0)), image(SWITCH_ON, 28)],
                children=[knob])
    caption_rect = {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                    "anchoredPosition": [24, 0], "sizeDelta": [-160, 0]}
    return obj(which + "Switch", components=[
        pin((0.5, 0), (400, 84), (0, 120 + index * 96), pivot=(0.5, 0)), image("#ffffff12", 24, raycast=True),
        {"type": "UIButton", "pressedTint": "#ffffff"},
        {"type": "SettingSwitch", "_switch": which, "_knob": "./Track/Knob", "_track": "./Track",
         "_onColor": SWITCH_ON, "_offColor": SWITCH_OFF, "_knobTravel": 54}],
               children=[obj("Label", components=[caption_rect, text(caption, 36, align="Left")]), track])


def done_button():
    return obj("DoneButton", components=[pin((0.5, 1), (240, 90), (0, -74), pivot=(0.5, 0.5)),
                                         image("#ff4fa0", 45, raycast=True),
                                         {"type": "UIButton", "pressedTint": "#d9d9d9"}],
               children=[label("Label", stretch(), "DONE", 42)])


def settings_panel():
    rows = [switch_row(i, which, caption) for i, (which, caption) in enumerate(SWITCHES)]
    title = label("Title", pin((0.5, 0), (400, 70), (0, 30), pivot=(0.5, 0)), "SETTINGS", 46)
    card = obj("Card", components=[pin((0.5, 0.5), (440, 560), pivot=(0.5, 0.5)), image(CARD, 40)],
               children=[title] + rows + [done_button()])
    content = obj("Content", components=[stretch(), {"type": "UISafeArea"}], children=[card])
    # The shade takes the taps that would reach the start screen behind the panel.
    shade = obj("Shade", components=[stretch(), image("#120633b0", raycast=True)])
    return obj("PanelSettings", components=[
        stretch(), {"type": "UIGroup"}, {"type": "PanelAnimator", "states": PANEL_STATES},
        {"type": "Panel", "animator": ".", "hideOnStart": True, "fading": True},
        {"type": "PanelSettings", "_openButton": "/UI/Screens/ScreenStart/Content/SettingsButton",
         "_closeButton": "./Content/Card/DoneButton"}], children=[shade, content])
