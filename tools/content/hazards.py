"""Track hazards and helpers: obstacles, the gap marker, bridges over a gap, the moving barriers with their
activator, and the jump plate.

Every barrier covers the left part of the track when placed on the centre line and leaves a lane on the
right; a level turns a barrier round (yaw 180) to guard the right side instead. LANES says, per obstacle,
which stretch across the track (metres from the centre, right positive) it covers, so that the level layouts
can check that a safe lane stays open; barrier_motion works out what the moving barriers reach."""

from parts import box, hazard, kinematic, mesh, obj, visual

WALL = (3.2, 2.4, 0.6)
WIDE_WALL = (4.4, 2.4, 0.6)
BLOCK = (1.4, 1.4, 1.4)
LOW_BAR = (3.4, 0.3, 0.3)

SPIN_HUB = -1.5
SPIN_ARM = 4.0
SLIDE_LEFT = -2.7
SLIDE_RIGHT = 0.0
SLIDE_BLOCK = (1.6, 1.1, 1.0)  # hip high: a hit takes one side of the body, not all of it
SWING_PIVOT = (-1.75, 4.8, 0)
SWING_LENGTH = 3.9
SWING_ANGLE = 35
HAMMER = (1.2, 1.0, 1.0)

JUMP_LENGTH = 16
LANDING_PAD = 12.5

# The stretch across the track each obstacle covers, as (from, to) lateral offsets.
LANES = {
    "ObstacleWall": (-WALL[0] / 2, WALL[0] / 2),
    "ObstacleWideWall": (-WIDE_WALL[0] / 2, WIDE_WALL[0] / 2),
    "ObstacleBlock": (-BLOCK[0] / 2, BLOCK[0] / 2),
    "ObstacleLowBar": (-LOW_BAR[0] / 2, LOW_BAR[0] / 2),
}


def wall(size):
    return obj(components=[kinematic(), box(size, (0, size[1] / 2, 0), trigger=True), {"type": "Obstacle"},
                           mesh("Box", "Obstacle", size, (0, size[1] / 2, 0))],
               children=[visual("Cap", "Box", "ObstacleDark", (size[0] + 0.1, 0.2, size[2] + 0.1), (0, size[1], 0))])


def block():
    return obj(components=[kinematic(), box(BLOCK, (0, BLOCK[1] / 2, 0), trigger=True), {"type": "Obstacle"},
                           mesh("Box", "Obstacle", BLOCK, (0, BLOCK[1] / 2, 0))],
               children=[visual("Stripe", "Box", "ObstacleDark", (BLOCK[0] + 0.04, 0.25, BLOCK[2] + 0.04),
                                (0, BLOCK[1] * 0.6, 0))])


def low_bar():
    height = 0.45
    posts = [visual("Post%s" % side, "Cylinder", "ObstacleDark", (0.18, 0.4, 0.18), (x, 0.4, 0))
             for side, x in (("Left", -LOW_BAR[0] / 2), ("Right", LOW_BAR[0] / 2))]
    return obj(components=[kinematic(), box(LOW_BAR, (0, height, 0), trigger=True), {"type": "Obstacle"},
                           mesh("Box", "Obstacle", LOW_BAR, (0, height, 0))],
               children=posts)


def gap():
    """The trigger over a hole in the track; levels give it the hole's size. The marker mesh shows it in
    data views and is hidden once the level runs."""
    return obj(components=[box((7, 1.2, 4), trigger=True), {"type": "Breakage", "_ease": "InQuad"},
                           mesh("Box", "Marker", (7, 1.2, 4))])


def bridge():
    """A plank across a gap, solid for loose pieces; levels give it its size."""
    return obj(components=[box((3, 0.5, 4), (0, -0.25, 0)), mesh("Box", "Bridge", (3, 0.5, 4), (0, -0.25, 0))])


def motion_fields(**fields):
    return dict(fields, _useActivator=False)


def spinner():
    rotor = hazard("Rotor", (SPIN_ARM, 0.5, 0.5), (0, 0.6, 0), position=(SPIN_HUB, 0, 0),
                   children=[visual("Cap", "Cylinder", "BarrierMetal", (0.7, 0.12, 0.7), (0, 0.6, 0))])
    hub = visual("Hub", "Cylinder", "BarrierMetal", (0.5, 0.5, 0.5), (SPIN_HUB, 0.5, 0))
    return obj(components=[dict({"type": "BarrierRotateTransition"},
                                **motion_fields(_transitionObject="./Rotor", _speed=2.4, _direction=0, _axis=0))],
               children=[hub, rotor])


def slider():
    block_part = hazard("Block", SLIDE_BLOCK, (0, SLIDE_BLOCK[1] / 2, 0), position=(SLIDE_RIGHT, 0, 0),
                        children=[visual("Stripe", "Box", "ObstacleDark", (SLIDE_BLOCK[0] + 0.04, 0.3, 1.04),
                                         (0, SLIDE_BLOCK[1] * 0.6, 0))])
    rail = visual("Rail", "Box", "BarrierMetal", (SLIDE_RIGHT - SLIDE_LEFT + SLIDE_BLOCK[0], 0.08, 0.3),
                  ((SLIDE_LEFT + SLIDE_RIGHT) / 2, 0.04, 0))
    return obj(components=[dict({"type": "BarrierMoveTransition"},
                                **motion_fields(_transitionObject="./Block", _startOnLeftSide=True,
                                                _transitDuration=0.9, _pauseDuration=0.35, _leftPoint="./Left",
                                                _rightPoint="./Right", _easeToLeft="OutBack",
                                                _easeToRight="OutBack"))],
               children=[obj("Left", position=(SLIDE_LEFT, 0, 0)), obj("Right", position=(SLIDE_RIGHT, 0, 0)), rail,
                         block_part])


def swinger():
    """A hammer on a rope, swinging across the left of the track from a gantry."""
    top = SWING_PIVOT[1]
    hammer = hazard("Hammer", HAMMER, (0, 0, 0), position=(0, -SWING_LENGTH, 0))
    rope = visual("Rope", "Box", "BarrierMetal", (0.08, SWING_LENGTH, 0.08), (0, -SWING_LENGTH / 2, 0))
    pivot = obj("Pivot", position=SWING_PIVOT, rotation=(0, 0, -SWING_ANGLE), children=[rope, hammer])
    posts = [visual("Post%s" % side, "Box", "BarrierMetal", (0.25, top + 0.3, 0.25), (px, (top + 0.3) / 2, 0))
             for side, px in (("Left", -3.9), ("Right", 3.9))]
    beam = visual("Beam", "Box", "BarrierMetal", (8.05, 0.25, 0.3), (0, top + 0.3, 0))
    return obj(components=[dict({"type": "BarrierSwingTransition"},
                                **motion_fields(_transitionObject="./Pivot", _axis=2, _angle=2 * SWING_ANGLE,
                                                _durationTo=1.1, _durationFrom=1.1, _pauseStart=0.15,
                                                _pauseEnd=0.15, _easeTo="InOutSine", _easeFrom="InOutSine"))],
               children=posts + [beam, pivot])


def activator():
    """A glowing line across the track; running through it starts the barriers that wait for it."""
    return obj(components=[box((8, 3, 0.6), (0, 1.5, 0), trigger=True), {"type": "BarrierActivator"},
                           mesh("Box", "Activator", (7, 0.04, 0.6), (0, 0.02, 0))])


def jump_plate():
    chevrons = [visual("Chevron%d" % i, "Box", "LandingMarker", (1.6, 0.06, 0.25), (0, 0.27, -0.5 + 0.5 * i),
                       rotation=(0, 0, 0)) for i in range(3)]
    # The plate aims at Landing; the player, trailing its follower, comes down on the pad a little short of it.
    landing = obj("Landing", position=(0, 0, JUMP_LENGTH))
    pad = visual("LandingPad", "Cylinder", "LandingMarker", (3, 0.03, 3), (0, 0.03, LANDING_PAD))
    return obj(components=[box((7, 1.5, 1.2), (0, 0.75, 0), trigger=True),
                           {"type": "JumpPlate", "_finishPoint": "./Landing", "_in": "OutQuad", "_out": "InQuad"},
                           mesh("Box", "JumpPlate", (6.6, 0.25, 2.0), (0, 0.12, 0))],
               children=chevrons + [landing, pad])


def templates():
    return {
        "ObstacleWall": wall(WALL),
        "ObstacleWideWall": wall(WIDE_WALL),
        "ObstacleBlock": block(),
        "ObstacleLowBar": low_bar(),
        "Gap": gap(),
        "Bridge": bridge(),
        "BarrierSpin": spinner(),
        "BarrierSlide": slider(),
        "BarrierSwing": swinger(),
        "Activator": activator(),
        "JumpPlate": jump_plate(),
    }
