"""Every material of the game: one clear colour per body stage, the track, hazards, pickups, the finish
boards and a bright sky gradient per level."""

# Body stages in the classic fill order, each with the colour its pieces show.
STAGE_COLOURS = {
    "Head": "#ffc93c",
    "RightArm": "#ff4f5e",
    "LeftArm": "#3d8bff",
    "Torso": "#2fd37a",
    "RightLeg": "#a25cff",
    "LeftLeg": "#ff9232",
}

SURFACES = {
    "TrackSurface": {"color": "#8f7dff"},
    "TrackEdge": {"color": "#6a58d8"},
    "Bridge": {"color": "#ffe9a8"},
    "Obstacle": {"color": "#ff3b6b"},
    "ObstacleDark": {"color": "#8a1f4d"},
    "BarrierMetal": {"color": "#4b4f6b"},
    "Activator": {"color": "#ffe14d", "emission": 0.5},
    "JumpPlate": {"color": "#3df2ff", "emission": 0.4},
    "LandingMarker": {"color": "#3df2ff", "emission": 0.6},
    "Item": {"color": "#fff06a", "emission": 0.6},
    "ItemHalo": {"color": "#ffffff", "emission": 0.8},
    "Marker": {"color": [1, 0, 1, 0.35], "unlit": True},
    "FinishWhite": {"color": "#ffffff"},
    "FinishBlack": {"color": "#222233"},
    "FinishPost": {"color": "#ff4fd8"},
    "Brick": {"color": "#eeeeee"},
    "Hat": {"color": "#2b2440"},
    "Gold": {"color": "#ffcf33", "emission": 0.3},
}

# Multiplier boards: each factor's colour; a board's material is named by its place in this list.
BOARD_COLOURS = [
    (1.0, "#4fa3ff"),
    (1.5, "#3ddc84"),
    (2.0, "#ffd23d"),
    (3.0, "#ff8a3d"),
    (5.0, "#ff3d8a"),
    (2.5, "#b8e04a"),
    (4.0, "#ff5a5a"),
]

# One sky per level, top and bottom of the gradient: the hues go round the wheel over the twenty levels.
SKIES = [
    ("#3fb8ff", "#c9f3ff"),
    ("#ff7ac8", "#ffe0b3"),
    ("#7a5cff", "#ffb3e6"),
    ("#00c9a7", "#e4ffb3"),
    ("#ff6f3c", "#ffe66d"),
    ("#2f6bff", "#7cf7ff"),
    ("#d13cff", "#ffc2a8"),
    ("#ff3c6f", "#ffd36b"),
    ("#00b4d8", "#fff1a8"),
    ("#8bd346", "#fdffc2"),
    ("#ff9f1c", "#ffd6e8"),
    ("#5e60ce", "#a8f0ff"),
    ("#f72585", "#b8f2ff"),
    ("#06d6a0", "#ffe5f1"),
    ("#ffbe0b", "#ff8fab"),
    ("#3a86ff", "#ffd1a8"),
    ("#9b5de5", "#fee440"),
    ("#ef476f", "#c7f9cc"),
    ("#118ab2", "#ffafcc"),
    ("#ff5400", "#9bf6ff"),
]


def stage_material(stage):
    return "Body" + stage


def board_material(factor):
    return "Board" + str([f for f, _ in BOARD_COLOURS].index(factor) + 1)


def sky_material(level):
    return "SkyLevel%02d" % level


def body_materials():
    return [{"asset": "Material", "name": stage_material(stage), "color": colour}
            for stage, colour in STAGE_COLOURS.items()]


def surface_materials():
    return [dict({"asset": "Material", "name": name}, **fields) for name, fields in SURFACES.items()]


def board_materials():
    return [{"asset": "Material", "name": board_material(factor), "color": colour, "emission": 0.35}
            for factor, colour in BOARD_COLOURS]


def sky_materials():
    return [{"asset": "Material", "name": sky_material(i + 1), "unlit": True, "topColor": top,
             "bottomColor": bottom, "color": bottom}
            for i, (top, bottom) in enumerate(SKIES)]
