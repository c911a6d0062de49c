"""Camera zones (uphill at the foot of a climb, downhill at its top, standard back on the flat) and the
tracked object the track cameras follow."""

from parts import box, mesh, obj

ZONES = {"CameraZoneStandard": 0, "CameraZoneUphill": 1, "CameraZoneDownhill": 2}


def zone(number):
    return obj(components=[box((8, 4, 1), (0, 2, 0), trigger=True),
                           {"type": "CameraControllerObject", "_cameraNumber": number},
                           mesh("Box", "Marker", (8, 4, 1), (0, 2, 0))])


def tracked_object():
    return obj(components=[{"type": "CameraTrackedObject", "_moveSpeed": 9, "_rotationSpeed": 4}])


def templates():
    out = {name: zone(number) for name, number in ZONES.items()}
    out["TrackedObject"] = tracked_object()
    return out
