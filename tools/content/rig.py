"""The character: a bone hierarchy, the piece slots of its six stages and the detail slots that decorate a
complete body. Lengths are in world units with the feet on the ground at the rig's origin (standing pose);
the running clips move the rig's root down for the smaller body shapes."""

# name, parent, local position. The clips animate these by name.
BONES = [
    ("Rig", None, (0, 0, 0)),
    ("Hips", "Rig", (0, 0.9, 0)),
    ("Spine", "Hips", (0, 0.1, 0)),
    ("Head", "Spine", (0, 0.98, 0)),
    ("ShoulderR", "Spine", (0.32, 0.55, 0)),
    ("ElbowR", "ShoulderR", (0, -0.36, 0)),
    ("ShoulderL", "Spine", (-0.32, 0.55, 0)),
    ("ElbowL", "ShoulderL", (0, -0.36, 0)),
    ("HipR", "Hips", (0.15, 0, 0)),
    ("KneeR", "HipR", (0, -0.42, 0)),
    ("HipL", "Hips", (-0.15, 0, 0)),
    ("KneeL", "HipL", (0, -0.42, 0)),
]

BONE_NAMES = [name for name, _, _ in BONES]

# Heights in the standing pose, for the clips that lower the body.
SKULL_HEIGHT = 0.9 + 0.1 + 0.98
SKULL_RADIUS = 0.36
SHOULDER_HEIGHT = 0.9 + 0.1 + 0.55
ARM_REACH = 0.36 + 0.37 + 0.1


class Slot:
    """One visible piece on the character. The slot's object is scaled to the piece's size and shows a
    unit mesh, so a loose copy of a unit model given the slot's scale looks the same."""

    def __init__(self, name, bone, position, mesh, scale, nexts=()):
        self.name = name
        self.bone = bone
        self.position = position
        self.mesh = mesh
        self.scale = scale
        self.nexts = list(nexts)


# Stage, BodyPart value, slots in fill order, detail slots.
STAGES = [
    ("Head", 0, [
        Slot("Skull", "Head", (0, 0, 0), "Sphere", (0.72, 0.72, 0.72)),
        Slot("Jaw", "Head", (0, -0.2, 0.08), "Box", (0.44, 0.22, 0.4)),
        Slot("Nose", "Head", (0, 0.02, 0.36), "Sphere", (0.18, 0.18, 0.18)),
    ], [
        Slot("TopHat", "Head", (0, 0.5, 0), "Cylinder", (0.44, 0.17, 0.44)),
        Slot("Headband", "Head", (0, 0.12, 0), "Cylinder", (0.76, 0.05, 0.76)),
    ]),
    ("RightArm", 1, [
        Slot("UpperArmR", "ShoulderR", (0, -0.17, 0), "Capsule", (0.2, 0.17, 0.2), ["ForearmR"]),
        Slot("ForearmR", "ElbowR", (0, -0.15, 0), "Capsule", (0.17, 0.15, 0.17), ["HandR"]),
        Slot("HandR", "ElbowR", (0, -0.37, 0), "Sphere", (0.2, 0.2, 0.2)),
    ], [
        Slot("ShoulderPadR", "ShoulderR", (0.04, 0.04, 0), "Box", (0.3, 0.14, 0.3)),
    ]),
    ("LeftArm", 2, [
        Slot("UpperArmL", "ShoulderL", (0, -0.17, 0), "Capsule", (0.2, 0.17, 0.2), ["ForearmL"]),
        Slot("ForearmL", "ElbowL", (0, -0.15, 0), "Capsule", (0.17, 0.15, 0.17), ["HandL"]),
        Slot("HandL", "ElbowL", (0, -0.37, 0), "Sphere", (0.2, 0.2, 0.2)),
    ], [
        Slot("ShoulderPadL", "ShoulderL", (-0.04, 0.04, 0), "Box", (0.3, 0.14, 0.3)),
    ]),
    ("Torso", 3, [
        Slot("Neck", "Spine", (0, 0.65, 0), "Cylinder", (0.2, 0.06, 0.2)),
        Slot("Chest", "Spine", (0, 0.42, 0), "Box", (0.62, 0.34, 0.36)),
        Slot("Belly", "Spine", (0, 0.12, 0), "Box", (0.54, 0.24, 0.32)),
        Slot("Pelvis", "Hips", (0, -0.02, 0), "Box", (0.5, 0.2, 0.3)),
    ], [
        Slot("Belt", "Spine", (0, 0.0, 0), "Box", (0.58, 0.09, 0.36)),
    ]),
    ("RightLeg", 4, [
        Slot("ThighR", "HipR", (0, -0.2, 0), "Capsule", (0.24, 0.2, 0.24), ["ShinR"]),
        Slot("ShinR", "KneeR", (0, -0.19, 0), "Capsule", (0.2, 0.19, 0.2), ["FootR"]),
        Slot("FootR", "KneeR", (0, -0.42, 0.06), "Box", (0.22, 0.12, 0.34)),
    ], []),
    ("LeftLeg", 5, [
        Slot("ThighL", "HipL", (0, -0.2, 0), "Capsule", (0.24, 0.2, 0.24), ["ShinL"]),
        Slot("ShinL", "KneeL", (0, -0.19, 0), "Capsule", (0.2, 0.19, 0.2), ["FootL"]),
        Slot("FootL", "KneeL", (0, -0.42, 0.06), "Box", (0.22, 0.12, 0.34)),
    ], []),
]

DETAIL_MATERIALS = {"TopHat": "Hat", "Headband": "Gold", "ShoulderPadR": "Gold", "ShoulderPadL": "Gold",
                    "Belt": "Hat"}

# Where a piece flying in starts, relative to the item it came from: above it, and out to its own side.
STAGE_DIRECTIONS = {"Head": (0, 1, 0), "RightArm": (0.6, 1, 0), "LeftArm": (-0.6, 1, 0), "Torso": (0, 1, 0),
                    "RightLeg": (0.4, 1, 0), "LeftLeg": (-0.4, 1, 0)}


def bone_path(bone):
    """The path of a bone below the player's root, e.g. Rig/Hips/Spine/Head."""
    parents = {name: parent for name, parent, _ in BONES}
    parts = []
    while bone:
        parts.append(bone)
        bone = parents[bone]
    return "/".join(reversed(parts))


def piece_count():
    return sum(len(slots) for _, _, slots, _ in STAGES)


def collider_size(mesh):
    """A unit box around a unit mesh: capsules and cylinders are two units tall."""
    return [1, 2, 1] if mesh in ("Capsule", "Cylinder") else [1, 1, 1]
