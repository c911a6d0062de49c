"""The main scene: what lives for the whole run (managers, cameras, sound, UI) and the level list that the
level manager builds its levels from."""

import palette
import ui_layout
from parts import obj

# Track cameras: standard, uphill (lower, to see up the climb), downhill (higher, to see down the slope).
# Priorities stay below the finish camera's 15.
TRACK_CAMERAS = [
    ("StandardCamera", 10, (0, 6.2, -8.6), 62, True),
    ("UphillCamera", 11, (0, 4.4, -9.6), 64, False),
    ("DownhillCamera", 12, (0, 8.4, -7.2), 60, False),
]

SHAKE_NOISE = {"positionAmplitude": [0.16, 0.16, 0.05], "rotationAmplitude": [1.4, 1.4, 0.6], "frequency": 1,
               "amplitudeGain": 0, "frequencyGain": 1, "seed": 7}


def virtual_camera(name, priority, offset, fov, active=True, noise=False):
    camera = {"type": "VirtualCamera", "priority": priority, "followOffset": list(offset), "damping": 0.12,
              "fieldOfView": fov}
    if noise:
        camera["noise"] = SHAKE_NOISE
    return obj(name, active=active, components=[camera])


def camera_rig():
    cams = [virtual_camera(name, priority, offset, fov, active, noise=(i == 0))
            for i, (name, priority, offset, fov, active) in enumerate(TRACK_CAMERAS)]
    extra = [virtual_camera("FinishViewCamera", 14, (3, 6, -12), 60, active=False),
             virtual_camera("DeathCamera", 14, (0, 9, -4), 60, active=False)]
    return obj("CameraRig", components=[
        {"type": "CameraControls", "_cams": ["./" + c[0] for c in TRACK_CAMERAS], "_finishCam": "./FinishViewCamera",
         "_deathCam": "./DeathCamera", "_trackedObject": "@TrackedObject"}], children=cams + extra)


def sound():
    music = obj("Music", components=[{"type": "AudioSource", "clip": "@music", "volume": 0.5, "loop": True,
                                      "playOnAwake": True}])
    return obj("Sound", components=[
        {"type": "SoundManager", "_damage": ["@damage1", "@damage2", "@damage3"], "_collect": "@collect",
         "_fall": "@fall", "_scream": "@scream", "_jumpScream": "@jump_scream", "_jump": "@jump", "_win": "@win",
         "_lose": "@lose", "_music": "./Music", "_clickSource": "/UI"},
        {"type": "AudioSource", "playOnAwake": False}], children=[music])


def level_manager(level_count):
    levels = [{"LevelPrefab": "@level%02d" % i, "SkyboxMaterial": "@" + palette.sky_material(i)}
              for i in range(1, level_count + 1)]
    return obj("Levels", components=[{"type": "LevelManager", "CurrentLevelIndex": 0, "Levels": levels}])


def main_scene(level_count):
    # The level manager comes first: it builds the level in its creation callback, so the screens find it
    # and the level's finish when they are first enabled.
    return [
        level_manager(level_count),
        obj("Game", components=[{"type": "ProcessorDeferredOperation"}, {"type": "AnalyticsManager"},
                                {"type": "SocialManager"}]),
        sound(),
        obj("MainCamera", position=(0, 6.2, -8.6), components=[
            {"type": "Camera", "fieldOfView": 62, "nearClip": 0.2, "farClip": 260, "blendTime": 0.7,
             "blendEase": "InOutCubic"}]),
        camera_rig(),
        ui_layout.ui_root(),
    ]


def main_data():
    return {"asset": "MainData",
            "// volumes": "percent", "_vfxVolume": 80, "_musicVolume": 45,
            "// start": "the run starts as a head of two pieces", "_startPartsCount": 2,
            "// camera": "a short, sharp shake on every hit", "_shakeAmplitude": 2.2, "_shakeFrequency": 14,
            "_shakeDuration": 0.3,
            "// movement": "units per second; a drag over two thirds of the screen crosses the track",
            "_moveSpeed": 9, "_slideRatio": 1.5, "_splineWidth": 2.5}
