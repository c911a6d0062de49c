"""The fifteen clips of the player's animation, as keyframes sampled from pose functions of the loop phase
p in [0, 1). A clip's time runs at its playback speed: the running clips play at 0.25, so a loop that reads
well in 0.5 to 0.8 s of play is a quarter of that in clip time; finish clips play at 1; the flip's 2/3 s of
clip time fill a whole jump at the speed the jump plate gives it (1 / (3 d) for a jump of 2 d seconds).

A pose is {"Rig.position": (x, y, z), bone: (x, y, z) Euler degrees}. Bones a pose leaves out stand at rest.
Rotations about X: negative swings a limb forward (towards +Z), positive backward; about Z: positive swings a
hanging limb towards +X."""

import math

import kinematics
import rig

TAU = 2 * math.pi

# The head-first body shapes lie prone behind the head, with the skull resting on the ground above the
# player's origin.
PRONE_RIG = (0.0, rig.SKULL_RADIUS - 0.9, -1.08)
# Walking on the hands: the body hangs from the shoulders, hands on the ground.
HANDS_RIG_Y = rig.ARM_REACH - rig.SHOULDER_HEIGHT


def s(p, cycles=1.0):
    return math.sin(TAU * p * cycles)


def c(p, cycles=1.0):
    return math.cos(TAU * p * cycles)


def bump(p):
    """0 at both ends of the clip, 1 in the middle."""
    return math.sin(math.pi * p)


def offset(base, dx=0.0, dy=0.0, dz=0.0):
    return (base[0] + dx, base[1] + dy, base[2] + dz)


# Running clips, one per body shape.

def head_roll(p):
    # Two turns a loop: a ball of the skull's size rolls about as far as the player runs.
    hop = 0.32 * abs(s(p, 0.5))
    return {"Rig.position": offset(PRONE_RIG, dy=hop), "Hips": (90, 0, 0),
            "Head": (720 * p - 90, 0, 6 * s(p)),
            "ShoulderR": (-20, 0, 10), "ShoulderL": (-20, 0, -10), "HipR": (10, 0, 0), "HipL": (10, 0, 0)}


def crawl_right_arm(p):
    # The hand reaches out past the head, plants, and pulls the body up and along over it; then the arm swings
    # back over the top to reach out again (a crawl stroke), while the body settles back on the ground.
    if p < 0.55:
        f = p / 0.55
        shoulder = -150 + 115 * f
        elbow = 0.0
        lift = planted_lift(shoulder)
    else:
        f = (p - 0.55) / 0.45
        shoulder = -35 + 245 * f
        elbow = -40 * bump(f)
        lift = planted_lift(-35) * (1 - f) + planted_lift(-150) * f
    return {"Rig.position": offset(PRONE_RIG, dy=lift), "Hips": (90, 8 * s(p), 0),
            "Head": (-90 + 8 * s(p), 0, -8 + 5 * c(p)),
            "ShoulderR": (shoulder, 0, -12), "ElbowR": (elbow, 0, 0),
            "ShoulderL": (-20, 0, -10), "HipR": (10, 0, 0), "HipL": (10, 0, 0)}


def planted_lift(shoulder):
    """How far the prone body must rise for a straight arm at this shoulder angle to rest its hand on the
    ground: the arm points at 90 + shoulder degrees from straight down."""
    reach = 0.37 + 0.36
    hand_radius = 0.1
    return max(0.0, hand_radius + reach * math.cos(math.radians(90 + shoulder)) - rig.SKULL_RADIUS)


def walk_on_hands(p):
    swing = 28 * s(p)
    return {"Rig.position": (0, HANDS_RIG_Y - 0.08 * s(p) ** 2, 0.05 * c(p, 2)), "Spine": (0, 8 * s(p), 0),
            "Head": (6 * c(p, 2), 0, 5 * s(p)),
            "ShoulderR": (-swing, 0, 4), "ElbowR": (28 * max(0.0, -s(p)), 0, 0),
            "ShoulderL": (swing, 0, -4), "ElbowL": (28 * max(0.0, s(p)), 0, 0),
            "HipR": (-85, 0, 4 * s(p)), "HipL": (-85, 0, -4 * s(p))}


def hop_right_leg(p):
    # Crouch, spring, fly, land: one hop per loop on the right leg, the other leg tucked up.
    if p < 0.7:
        f = p / 0.7
        height = 0.34 * bump(f)
        knee = 8 + 22 * max(0.0, 1 - 4 * f)
    else:
        f = (p - 0.7) / 0.3
        height = -0.04 * bump(f)
        knee = 8 + 26 * bump(f)
    arms = -35 * bump(min(p / 0.7, 1.0))
    return {"Rig.position": (-0.1, height, 0), "Hips": (4, 0, -4), "Spine": (0, 0, 3),
            "Head": (-4 * bump(p), 0, 3),
            "HipR": (-knee / 2, 0, 2), "KneeR": (knee, 0, 0),
            "HipL": (-50, 0, -6), "KneeL": (85, 0, 0),
            "ShoulderR": (arms, 0, 18), "ElbowR": (-30, 0, 0),
            "ShoulderL": (arms, 0, -18), "ElbowL": (-30, 0, 0)}


def run_two_legs(p):
    stride = 38 * s(p)
    return {"Rig.position": (0, 0.07 * s(p) ** 2, 0), "Hips": (6, 10 * s(p), 0), "Spine": (0, -16 * s(p), 0),
            "Head": (-4, 6 * s(p), 0),
            "HipR": (-stride, 0, 0), "KneeR": (10 + 60 * max(0.0, c(p)), 0, 0),
            "HipL": (stride, 0, 0), "KneeL": (10 + 60 * max(0.0, -c(p)), 0, 0),
            "ShoulderR": (34 * s(p), 0, 6), "ElbowR": (-55, 0, 0),
            "ShoulderL": (-34 * s(p), 0, -6), "ElbowL": (-55, 0, 0)}


# Finish clips (speed 1).

def finish_head(p):
    return {"Rig.position": offset(PRONE_RIG, dy=0.3 * abs(s(p))), "Hips": (90, 0, 0),
            "Head": (-90, 360 * p, 0)}


def finish_right_arm(p):
    return {"Rig.position": PRONE_RIG, "Hips": (90, 0, 0), "Head": (-80, 10 * s(p), 0),
            "ShoulderR": (90, 0, 25 * s(p, 2)), "ElbowR": (-20 + 20 * s(p, 2), 0, 0)}


def finish_two_hands(p):
    return {"Rig.position": offset(PRONE_RIG, dy=0.1 * abs(s(p))), "Hips": (90, 0, 0), "Head": (-80, 0, 8 * s(p)),
            "ShoulderR": (90, 0, 25 * s(p, 2)), "ElbowR": (-25, 0, 0),
            "ShoulderL": (90, 0, 25 * s(p, 2)), "ElbowL": (-25, 0, 0)}


def finish_dance(p):
    return {"Rig.position": (0, 0.1 * abs(s(p, 2)), 0), "Hips": (0, 25 * s(p), 8 * s(p, 2)),
            "Spine": (0, -15 * s(p), -6 * s(p, 2)), "Head": (0, 10 * s(p), 10 * s(p, 2)),
            "ShoulderR": (0, 0, 150 + 20 * s(p, 2)), "ElbowR": (0, 0, 20),
            "ShoulderL": (0, 0, -150 + 20 * s(p, 2)), "ElbowL": (0, 0, -20),
            "HipR": (-20 * max(0.0, s(p, 2)), 0, 0), "KneeR": (40 * max(0.0, s(p, 2)), 0, 0),
            "HipL": (-20 * max(0.0, -s(p, 2)), 0, 0), "KneeL": (40 * max(0.0, -s(p, 2)), 0, 0)}


# Action clips.

FLIP_PIVOT = (0.0, 1.0, 0.0)


def flip(p):
    # A forward somersault about the belly: the rig turns once while its root moves round the pivot.
    turn = 360 * p
    q = kinematics.quat_euler((turn, 0, 0))
    moved = kinematics.rotate(q, FLIP_PIVOT)
    tuck = bump(p)
    return {"Rig.position": (0, FLIP_PIVOT[1] - moved[1], FLIP_PIVOT[2] - moved[2]), "Rig": (turn, 0, 0),
            "HipR": (-100 * tuck, 0, 0), "KneeR": (120 * tuck, 0, 0),
            "HipL": (-100 * tuck, 0, 0), "KneeL": (120 * tuck, 0, 0),
            "ShoulderR": (-70 * tuck, 0, 10), "ElbowR": (-60 * tuck, 0, 0),
            "ShoulderL": (-70 * tuck, 0, -10), "ElbowL": (-60 * tuck, 0, 0),
            "Head": (-20 * tuck, 0, 0)}


def fall(p):
    return {"Rig.position": (0, -0.6, 0), "Hips": (-10 + 8 * s(p), 0, 10 * s(p)), "Head": (-15, 0, 15 * s(p, 2)),
            "ShoulderR": (0, 0, 150 + 25 * s(p, 2)), "ElbowR": (0, 0, 25 * c(p, 2)),
            "ShoulderL": (0, 0, -150 + 25 * s(p, 2)), "ElbowL": (0, 0, 25 * c(p, 2)),
            "HipR": (-30 * s(p, 2), 0, 10), "KneeR": (40 + 30 * c(p, 2), 0, 0),
            "HipL": (30 * s(p, 2), 0, -10), "KneeL": (40 - 30 * c(p, 2), 0, 0)}


def fly(p):
    return {"Rig.position": (0, 0.3 + 0.1 * s(p), -1.0), "Hips": (80, 0, 5 * s(p)), "Head": (-70, 0, 0),
            "ShoulderR": (-180, 0, -8), "ShoulderL": (-180, 0, 8),
            "HipR": (0, 0, 4 + 4 * s(p)), "HipL": (0, 0, -4 - 4 * s(p))}


def mirror(pose_fn):
    """The same motion on the other side: right and left bones swap, sideways turns and offsets flip."""
    def mirrored(p):
        out = {}
        for key, value in pose_fn(p).items():
            if key.endswith(".position"):
                out[key] = (-value[0], value[1], value[2])
                continue
            if key.endswith("R"):
                key = key[:-1] + "L"
            elif key.endswith("L"):
                key = key[:-1] + "R"
            out[key] = (value[0], -value[1], -value[2])
        return out
    return mirrored


RUN = 0.25  # playback speed of the running clips
# Asset name, PlayerAnimation field, seconds of play per loop, playback speed, loops, keys, pose.
CLIPS = [
    ("HeadRoll", "_head", 0.5, RUN, True, 16, head_roll),
    ("CrawlRightArm", "_rightHand", 0.8, RUN, True, 16, crawl_right_arm),
    ("CrawlLeftArm", "_leftHand", 0.8, RUN, True, 16, mirror(crawl_right_arm)),
    ("WalkOnHands", "_twoHands", 0.6, RUN, True, 16, walk_on_hands),
    ("HopRightLeg", "_rightLeg", 0.7, RUN, True, 16, hop_right_leg),
    ("HopLeftLeg", "_leftLeg", 0.7, RUN, True, 16, mirror(hop_right_leg)),
    ("RunTwoLegs", "_twoLegs", 0.55, RUN, True, 16, run_two_legs),
    ("FinishHead", "_finishOnlyHead", 1.0, 1, True, 12, finish_head),
    ("FinishRightArm", "_finishRightHand", 1.2, 1, True, 12, finish_right_arm),
    ("FinishLeftArm", "_finishLeftHand", 1.2, 1, True, 12, mirror(finish_right_arm)),
    ("FinishHands", "_finishTwoHands", 1.2, 1, True, 12, finish_two_hands),
    ("FinishDance", "_finishDance", 1.6, 1, True, 16, finish_dance),
    ("Flip", "_flip", 2.0 / 3.0, 1, False, 16, flip),
    ("Fall", "_fall", 0.8, 1, True, 12, fall),
    ("Fly", "_fly", 1.0, 1, True, 8, fly),
]


def sample(pose_fn, p):
    pose = pose_fn(p)
    full = {"Rig.position": pose.get("Rig.position", (0, 0, 0))}
    for bone in rig.BONE_NAMES:
        full[bone] = pose.get(bone, (0, 0, 0))
    return full


def clip_asset(name, length, loop, keys, pose_fn):
    times = [length * i / keys for i in range(keys + 1)]
    poses = [sample(pose_fn, i / keys) for i in range(keys + 1)]
    tracks = []
    for bone in rig.BONE_NAMES:
        track = {"bone": bone}
        if bone == "Rig":
            track["positions"] = [{"time": t, "value": list(pose["Rig.position"])} for t, pose in zip(times, poses)]
        track["rotations"] = [{"time": t, "value": list(pose[bone])} for t, pose in zip(times, poses)]
        tracks.append(track)
    return {"asset": "AnimationClip", "length": length, "loop": loop, "tracks": tracks}


def assets():
    """File name (without .json) -> clip asset."""
    return {name: clip_asset(name, seconds * speed, loop, keys, fn)
            for name, _, seconds, speed, loop, keys, fn in CLIPS}


def player_animation_fields():
    return {clip[1]: "@" + clip[0] for clip in CLIPS}
