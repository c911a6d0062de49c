"""The finish: the line, the brick column's bricks, the multiplier boards stacked above it, the confetti and the
finish camera that frames the column and turns to the reached board at the win.

The column stands on the finish's origin and grows one unit per piece, two bricks per layer one unit to
either side; a board at height h is reached by the brick of layer h, that is by h + 1 pieces. A board's
trigger reaches up to just below the next board, so the bricks of its band take its colour, and no brick
touches two boards (the last board touched decides the reward). Every layout puts x5 at 18, where only the
whole body of 19 pieces reaches it; they differ below it, in how a body short of whole is paid."""

import effects
import palette
import rig
from parts import box, kinematic, mesh, obj, visual
from spline import look_euler

CAMERA_POSITION = (6.5, 9.0, -21.0)
CAMERA_TARGET = (0.0, 9.0, 0.0)
BOARD_LABEL_X = 3.3


def label(value):
    return "x" + ("%g" % value)


# The finish layouts, by template name: (factor, height) bottom to top, boards at least 2 apart.
LAYOUTS = {
    "Finish": [(1.0, 2), (1.5, 6), (2.0, 10), (3.0, 14), (5.0, 18)],
    # Seven boards, closer together: every few pieces more pay a little more.
    "FinishSteps": [(1.0, 2), (1.5, 5), (2.0, 8), (2.5, 11), (3.0, 14), (4.0, 16), (5.0, 18)],
    # Boards crowded near the top: a short body earns little, one nearly whole earns nearly all.
    "FinishTall": [(1.5, 8), (2.0, 12), (3.0, 14), (4.0, 16), (5.0, 18)],
}
TOP_BAND = 3.6  # the top board's trigger height
BAND_GAP = 0.4  # between a board's trigger and the next board's


def board(index, factor, height, band):
    """A board: its label (the Multiplier's text, invisible until a brick reaches it) beside the column, a
    coloured panel and caption that are always shown, and a trigger across the column at its height."""
    caption = obj("Caption", position=(0, 0, 0.05),
                  components=[{"type": "TextMesh3D", "text": label(factor), "color": "#ffffff66", "size": 1.1,
                               "bold": True}])
    panel = visual("Panel", "Box", palette.board_material(factor), (2.3, 1.5, 0.15), (0, 0, 0.2))
    stripe = visual("Band", "Box", palette.board_material(factor), (6.4, 0.14, 0.1), (-BOARD_LABEL_X, -0.62, 1.0))
    return obj("Board%d" % (index + 1), position=(BOARD_LABEL_X, height, 0),
               components=[{"type": "TextMesh3D", "text": label(factor), "color": [1, 1, 1, 0], "size": 1.1,
                            "bold": True},
                           {"type": "Multiplier", "_multiplier": factor,
                            "_material": "@" + palette.board_material(factor)},
                           box((4.2, band, 1.6), (-BOARD_LABEL_X, band / 2 - 0.2, 0), trigger=True)],
               children=[caption, panel, stripe])


def line_stripes():
    stripes = []
    for i in range(8):
        material = "FinishWhite" if i % 2 == 0 else "FinishBlack"
        x = -3.0625 + 0.875 * i
        stripes.append(visual("Stripe%d" % (i + 1), "Box", material, (0.875, 0.04, 0.8), (x, 0.02, 0)))
    return stripes


def check_layout(name, layout):
    """x5 stays the top board, reached by the whole body and by nothing less; boards never crowd."""
    heights = [height for _, height in layout]
    whole = rig.piece_count() - 1
    if layout[-1] != (5.0, whole):
        raise ValueError("finish %s: x5 is not the top board at %d" % (name, whole))
    if any(b - a < 2 for a, b in zip(heights, heights[1:])):
        raise ValueError("finish %s: boards closer than 2" % name)


def boards(layout):
    tops = [height for _, height in layout[1:]]
    bands = [top - height - BAND_GAP for (_, height), top in zip(layout, tops)] + [TOP_BAND]
    return [board(i, factor, height, band) for i, ((factor, height), band) in enumerate(zip(layout, bands))]


def finish(layout):
    # No banner over the line: the column rises there. Two posts with flags, and the word on the ground.
    posts = [visual("Post%s" % side, "Cylinder", "FinishPost", (0.35, 3.2, 0.35), (x, 3.2, 0))
             for side, x in (("Left", -3.9), ("Right", 3.9))]
    flags = [visual("Flag%s" % side, "Box", "FinishWhite", (1.2, 0.8, 0.06), (x, 5.8, 0))
             for side, x in (("Left", -3.2), ("Right", 3.2))]
    title = obj("Title", position=(0, 0.03, -2.2), rotation=(90, 0, 0),
                components=[{"type": "TextMesh3D", "text": "FINISH", "color": "#ffffff", "size": 1.4, "bold": True}])
    look = tuple(t - c for t, c in zip(CAMERA_TARGET, CAMERA_POSITION))
    camera = obj("FinishCamera", position=CAMERA_POSITION, rotation=look_euler(look),
                 components=[{"type": "VirtualCamera", "priority": 1, "followOffset": [4, 2, -15], "damping": 0.6,
                              "fieldOfView": 62}])
    confetti = obj("Confetti", position=(0, 1, 0), active=False, components=[effects.CONFETTI])
    return obj(components=[box((7.6, 3, 0.6), (0, 1.5, 0), trigger=True),
                           {"type": "Finish", "_finishParticles": "./Confetti", "_camera": "./FinishCamera",
                            "_trackedObject": "./HeightMarker", "_piece": ["@BrickA", "@BrickB"]}],
               children=line_stripes() + posts + flags + [title, obj("HeightMarker"), confetti, camera] + boards(layout))


def brick(name, size, stud):
    children = [obj("Mesh", components=[mesh("Box", "Brick", size)])]
    if stud:
        children.append(visual("Stud", "Cylinder", "Brick", (0.4, 0.06, 0.4), (0, size[1] / 2 + 0.06, 0)))
    return obj(components=[{"type": "FinishBrik"}, kinematic(), box((0.9, 0.9, 0.9))], children=children)


def templates():
    for name, layout in LAYOUTS.items():
        check_layout(name, layout)
    finishes = {name: finish(layout) for name, layout in LAYOUTS.items()}
    bricks = {"BrickA": brick("BrickA", (0.98, 0.96, 0.98), False),
              "BrickB": brick("BrickB", (0.98, 0.9, 0.98), True)}
    return dict(finishes, **bricks)
