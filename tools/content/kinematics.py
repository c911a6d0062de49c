"""Forward kinematics of the rig, to see where a pose puts each piece: the engine's Euler convention (degrees,
applied Z, then X, then Y) and its transform chain (parent rotation, then local position)."""

import math

import rig


def quat_axis(axis, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (math.cos(half), axis[0] * s, axis[1] * s, axis[2] * s)


def quat_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def quat_euler(euler):
    x, y, z = euler
    return quat_mul(quat_axis((0, 1, 0), y), quat_mul(quat_axis((1, 0, 0), x), quat_axis((0, 0, 1), z)))


def rotate(q, v):
    w, x, y, z = q
    p = (0.0, v[0], v[1], v[2])
    r = quat_mul(quat_mul(q, p), (w, -x, -y, -z))
    return (r[1], r[2], r[3])


def world_bones(pose):
    """Bone name -> (world position, world rotation) for a pose: {"Rig": position, bone: euler}."""
    placed = {}
    for name, parent, rest in rig.BONES:
        local = pose.get(name + ".position", rest)
        q = quat_euler(pose.get(name, (0, 0, 0)))
        if parent is None:
            placed[name] = (tuple(local), q)
            continue
        p_pos, p_rot = placed[parent]
        offset = rotate(p_rot, local)
        placed[name] = ((p_pos[0] + offset[0], p_pos[1] + offset[1], p_pos[2] + offset[2]), quat_mul(p_rot, q))
    return placed


def lowest_point(slot, placed):
    """The lowest point of a slot's bounding box in a pose (a box around its unit mesh)."""
    position, rotation = placed[slot.bone]
    centre = rotate(rotation, slot.position)
    centre = (position[0] + centre[0], position[1] + centre[1], position[2] + centre[2])
    half = [s * h / 2 for s, h in zip(slot.scale, rig.collider_size(slot.mesh))]
    lowest = centre[1]
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                corner = rotate(rotation, (sx * half[0], sy * half[1], sz * half[2]))
                lowest = min(lowest, centre[1] + corner[1])
    return lowest, centre
