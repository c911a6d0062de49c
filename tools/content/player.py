"""The player template and the loose models its pieces and details fly and fall as."""

import clips
import palette
import rig

# The capsule that meets gaps, jump plates, zones and the finish; its centre slides along z with the body
# shape, so that it stays under the part of the body that leads.
CAPSULE = {"radius": 0.45, "height": 1.3, "centre": [0, 0.65, 0]}
COLLIDER_Z = {"_onlyHeadZ": 0.0, "_oneHandZ": 0.15, "_twoHandsZ": 0.1, "_oneLegZ": 0.0, "_twoLegsZ": 0.05}

# A piece flies in on an arc: up and back down again over the seating flight.
ARC = {"keys": [{"time": 0, "value": 0, "inTangent": 4, "outTangent": 4},
                {"time": 0.5, "value": 1.2, "inTangent": 0, "outTangent": 0},
                {"time": 1, "value": 0, "inTangent": -4, "outTangent": -4}]}


def piece_model_name(stage, mesh):
    return "Piece%s%s" % (stage, mesh)


def detail_model_name(slot):
    return "Detail" + slot.name


def loose_model(mesh, material):
    """A loose copy: a body that tumbles and lands on the track, with the mesh on its first child (the
    seating flight spins that child)."""
    return {
        "components": [
            {"type": "Rigidbody", "mass": 1, "drag": 0.1, "angularDrag": 0.4, "maxAngularVelocity": 20},
            {"type": "BoxCollider", "size": rig.collider_size(mesh)},
        ],
        "children": [
            {"name": "Mesh", "components": [{"type": "MeshRenderer", "mesh": mesh, "material": "@" + material}]},
        ],
    }


def piece_models():
    """Template name -> template, one per stage and mesh shape in use."""
    models = {}
    for stage, _, slots, _ in rig.STAGES:
        for slot in slots:
            models[piece_model_name(stage, slot.mesh)] = loose_model(slot.mesh, palette.stage_material(stage))
    return models


def detail_models():
    models = {}
    for _, _, _, details in rig.STAGES:
        for slot in details:
            models[detail_model_name(slot)] = loose_model(slot.mesh, rig.DETAIL_MATERIALS[slot.name])
    return models


def piece_slot(stage, body_part, slot, slot_paths):
    return {
        "name": slot.name,
        "position": list(slot.position),
        "scale": list(slot.scale),
        "components": [
            {"type": "SkinnedMeshRenderer", "mesh": slot.mesh, "material": "@" + palette.stage_material(stage)},
            {"type": "BoxCollider", "size": rig.collider_size(slot.mesh)},
            {"type": "PieceOfBodyPart", "_bodyPart": body_part,
             "_nextPieces": [slot_paths[name] for name in slot.nexts],
             "_animation": {"_model": "@" + piece_model_name(stage, slot.mesh), "_rootTransform": ".",
                            "_curve": ARC, "_direction": list(rig.STAGE_DIRECTIONS[stage])}},
        ],
    }


def detail_slot(stage, slot):
    return {
        "name": slot.name,
        "position": list(slot.position),
        "scale": list(slot.scale),
        "components": [
            {"type": "MeshRenderer", "mesh": slot.mesh, "material": "@" + rig.DETAIL_MATERIALS[slot.name]},
            {"type": "AdditionalDetails",
             "_animation": {"_model": "@" + detail_model_name(slot), "_rootTransform": ".", "_curve": ARC,
                            "_direction": list(rig.STAGE_DIRECTIONS[stage])},
             "_particles": ["@DetailPopEffect"]},
        ],
    }


def slot_paths():
    return {slot.name: "/Player/%s/%s" % (rig.bone_path(slot.bone), slot.name)
            for _, _, slots, details in rig.STAGES for slot in slots + details}


def bone_tree():
    """The rig as nested objects, each bone holding its child bones, then its piece and detail slots."""
    paths = slot_paths()
    nodes = {}
    for name, parent, position in rig.BONES:
        nodes[name] = {"name": name, "position": list(position), "children": []}
        if parent:
            nodes[parent]["children"].append(nodes[name])
    for stage, body_part, slots, details in rig.STAGES:
        for slot in slots:
            nodes[slot.bone]["children"].append(piece_slot(stage, body_part, slot, paths))
        for slot in details:
            nodes[slot.bone]["children"].append(detail_slot(stage, slot))
    for node in nodes.values():
        if not node["children"]:
            del node["children"]
    return nodes["Rig"]


def steps():
    paths = slot_paths()
    return [{"// stage": stage, "_bodyPart": body_part, "_parts": [paths[slot.name] for slot in slots],
             "_additionalDetails": [paths[slot.name] for slot in details]}
            for stage, body_part, slots, details in rig.STAGES]


def template():
    animation = {"type": "PlayerAnimation"}
    animation.update(clips.player_animation_fields())
    collisions = {"type": "PlayerCollisions"}
    collisions.update(COLLIDER_Z)
    return {
        "// about": "The running character: a head on a rig of bones that grows a body of %d pieces in six stages."
                    % rig.piece_count(),
        "tag": "Player",
        "components": [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            dict({"type": "CapsuleCollider", "direction": 1}, **CAPSULE),
            {"type": "PlayerBase", "_head": "./" + rig.bone_path("Head")},
            {"type": "PlayerMovement"},
            {"type": "AnimationPlayer", "clips": ["@" + clip[0] for clip in clips.CLIPS]},
            animation,
            collisions,
            {"type": "PlayerCollectionSystem", "_steps": steps(),
             "_particlesOnDestroy": ["@HitEffect", "@HitEffectSparks"], "_particleOnDeath": "@DeathEffect"},
        ],
        "children": [bone_tree()],
    }
