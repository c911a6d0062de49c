#!/usr/bin/env python3
"""Writes the game's data files under assets/: settings, materials, clips, templates, levels and the main
scene. The output depends on nothing but this folder's sources, so running it again gives the same files.

    python3 tools/content/generate.py [--assets DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import camera_zones  # noqa: E402
import clips  # noqa: E402
import effects  # noqa: E402
import finish  # noqa: E402
import hazards  # noqa: E402
import jsonfmt  # noqa: E402
import levels  # noqa: E402
import palette  # noqa: E402
import pickups  # noqa: E402
import player  # noqa: E402
import scene  # noqa: E402
from level_builder import Level, check_order  # noqa: E402

# The folders this generator owns; their .json files are replaced on every run.
OWNED = ["settings", "materials", "clips", "templates", "levels", "scenes"]


def files():
    """Relative path -> content of every data file."""
    out = {
        "settings/MainData.json": scene.main_data(),
        "materials/body.json": palette.body_materials(),
        "materials/surfaces.json": palette.surface_materials(),
        "materials/boards.json": palette.board_materials(),
        "materials/skies.json": palette.sky_materials(),
        "templates/player/Player.json": player.template(),
    }
    for name, clip in clips.assets().items():
        out["clips/%s.json" % name] = clip
    groups = [("pieces", player.piece_models()), ("details", player.detail_models()),
              ("effects", effects.templates()), ("items", pickups.templates()), ("hazards", hazards.templates()),
              ("finish", finish.templates()), ("camera", camera_zones.templates())]
    for folder, templates in groups:
        for name, template in templates.items():
            out["templates/%s/%s.json" % (folder, name)] = template
    summary = []
    built = []
    for design in levels.LEVELS:
        level = Level(design)
        template = level.template()
        level.check()
        built.append(level)
        out["levels/%s.json" % level.name] = template
        summary.append("%s: %.0f units, %d pieces in items; %s" % (level.name, level.run_length, level.pieces,
                                                                 design["brings"]))
    check_order(built)
    out["scenes/main.json"] = scene.main_scene(len(levels.LEVELS))
    return out, summary


def clear(root):
    for folder in OWNED:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith(".json"):
                    os.remove(os.path.join(base, name))


def write(root, content):
    for path, value in sorted(content.items()):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(jsonfmt.dumps(value))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    parser.add_argument("--assets", default=default, help="the assets folder to write into")
    args = parser.parse_args()
    try:
        content, summary = files()
    except ValueError as problem:
        print("content: %s" % problem, file=sys.stderr)
        return 1
    root = os.path.normpath(args.assets)
    clear(root)
    write(root, content)
    print("wrote %d files under %s" % (len(content), root))
    for line in summary:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
