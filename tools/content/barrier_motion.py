"""How the moving barriers really move, so that the level checks see what a player meets: the engine's
eases (engine/tween/EaseCurves.h, the Penner curves), the stretch across the track a barrier reaches with
its overshoot, and how long a barrier takes, once started, to have shown its whole sweep."""

import math

import hazards

BACK = 1.70158
PHYSICS_STEP = 0.02  # the spinner turns its speed in degrees every physics step
SAMPLES = 200


def ease(name, t):
    if name == "Linear":
        return t
    if name == "InOutSine":
        return -(math.cos(math.pi * t) - 1) / 2
    if name == "OutBack":
        u = 1 - t
        return 1 - u * u * ((BACK + 1) * u - BACK)
    if name == "InBack":
        return t * t * ((BACK + 1) * t - BACK)
    raise ValueError("no curve for ease %s" % name)


def _slide_fields():
    return hazards.slider()["components"][0]


def slide_centres():
    """Every lateral position the slider's block centre takes, both ways, overshoot included."""
    fields = _slide_fields()
    ends = (hazards.SLIDE_LEFT, hazards.SLIDE_RIGHT)
    out = []
    for start, end, curve in ((ends[1], ends[0], fields["_easeToLeft"]), (ends[0], ends[1], fields["_easeToRight"])):
        for i in range(SAMPLES + 1):
            out.append(start + (end - start) * ease(curve, i / SAMPLES))
    return out


def reach(template):
    """The stretch (from, to) across the track, right positive, a barrier placed on the centre line can touch."""
    if template == "BarrierSlide":
        centres = slide_centres()
        half = hazards.SLIDE_BLOCK[0] / 2
        return min(centres) - half, max(centres) + half
    if template == "BarrierSwing":
        swing = math.radians(hazards.SWING_ANGLE)
        half = hazards.HAMMER[0] / 2
        return (hazards.SWING_PIVOT[0] - hazards.SWING_LENGTH * math.sin(swing) - half,
                hazards.SWING_PIVOT[0] + hazards.SWING_LENGTH * math.sin(swing) + half)
    if template == "BarrierSpin":
        tip = math.hypot(hazards.SPIN_ARM / 2, 0.25)
        return hazards.SPIN_HUB - tip, hazards.SPIN_HUB + tip
    return hazards.LANES[template]


def sweep_time(template):
    """Seconds from the start until the barrier has reached both ends of its sweep once."""
    if template == "BarrierSlide":
        fields = _slide_fields()
        return 2 * fields["_transitDuration"] + fields["_pauseDuration"]
    if template == "BarrierSwing":
        fields = hazards.swinger()["components"][0]
        return fields["_durationTo"] + fields["_pauseEnd"] + fields["_durationFrom"]
    speed = hazards.spinner()["components"][0]["_speed"] / PHYSICS_STEP
    return 180.0 / speed
