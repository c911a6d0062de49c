"""Small builders for the objects and components the templates are made of."""


def obj(name=None, position=None, rotation=None, scale=None, components=(), children=(), **extra):
    out = {}
    if name is not None:
        out["name"] = name
    out.update(extra)
    if position is not None:
        out["position"] = list(position)
    if rotation is not None:
        out["rotation"] = list(rotation)
    if scale is not None:
        out["scale"] = list(scale)
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def mesh(kind, material, size=(1, 1, 1), offset=(0, 0, 0), skinned=False):
    out = {"type": "SkinnedMeshRenderer" if skinned else "MeshRenderer", "mesh": kind, "material": "@" + material}
    if tuple(size) != (1, 1, 1):
        out["size"] = list(size)
    if tuple(offset) != (0, 0, 0):
        out["offset"] = list(offset)
    return out


def box(size, centre=(0, 0, 0), trigger=False):
    out = {"type": "BoxCollider", "size": list(size)}
    if tuple(centre) != (0, 0, 0):
        out["centre"] = list(centre)
    if trigger:
        out["isTrigger"] = True
    return out


def kinematic():
    return {"type": "Rigidbody", "isKinematic": True, "useGravity": False}


def visual(name, kind, material, size, position=(0, 0, 0), rotation=None):
    """A child that only shows a mesh."""
    return obj(name, position=position, rotation=rotation, components=[mesh(kind, material, size)])


def hazard(name, size, centre, material="Obstacle", kind="Box", position=(0, 0, 0), rotation=None, children=()):
    """A solid-looking part that knocks pieces off: a kinematic body (obstacles move with their barrier),
    a trigger of its own shape and the Obstacle that acts on the pieces it touches."""
    return obj(name, position=position, rotation=rotation,
               components=[kinematic(), box(size, centre, trigger=True), {"type": "Obstacle"},
                           mesh(kind, material, size, centre)],
               children=children)
