#!/usr/bin/env python3
"""Plays the levels as the simulated players do and prints the difficulty report, held to targets.json.

    python3 tools/content/difficulty.py [--repeat N] [--start-level N] [--levels N] [--profile NAMES]
                                        [--json FILE] [--headstart PATH] [--assets DIR]

It runs the headless runner (build/play/headstart, built by `cmake --preset play && cmake --build
--preset play` unless --headstart names another) on the assets folder; report() gives the same report as
a dict for generate.py or any other script. It also warns where a level is easier for the steady player
than the one two before it (curve_warnings).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TARGETS = os.path.join(HERE, "targets.json")


def find_headstart():
    for preset in ("play", "release", "asan"):
        path = os.path.join(ROOT, "build", preset, "headstart")
        if os.access(path, os.X_OK):
            return path
    raise FileNotFoundError("no headstart built: cmake --preset play && cmake --build --preset play")


def command(headstart, repeat, start_level=None, levels="all", profiles="all", assets=None, report_json=None):
    args = [headstart, "--levels", str(levels), "--repeat", str(repeat), "--profile", profiles, "--report",
            "--targets", TARGETS, "--assets", assets or os.path.join(ROOT, "assets")]
    if start_level:
        args += ["--start-level", str(start_level)]
    if report_json:
        args += ["--report-json", report_json]
    return args


def report(repeat=None, start_level=None, levels="all", profiles="all", headstart=None, assets=None):
    """The difficulty report as a dict (the layout of app/common/DifficultyReport.h) and the text printed."""
    if not repeat:
        with open(TARGETS, encoding="utf-8") as f:
            repeat = json.load(f)["attempts"]
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "report.json")
        run = subprocess.run(command(headstart or find_headstart(), repeat, start_level, levels, profiles, assets,
                                     out), capture_output=True, text=True, check=False)
        if not os.path.exists(out):
            raise RuntimeError("headstart failed:\n" + run.stdout + run.stderr)
        with open(out, encoding="utf-8") as f:
            return json.load(f), run.stdout


def curve_warnings(data, profile="steady", slack=0.1):
    """Where a level is easier for the profile than the one two before it: a higher win rate or x5 share by
    more than `slack` (a hundred attempts measure a share to about 0.05)."""
    by_number = {level["level"]: level["profiles"].get(profile) for level in data["levels"]}
    out = []
    for number, now in sorted(by_number.items()):
        before = by_number.get(number - 2)
        if not now or not before:
            continue
        for figure in ("winRate", "x5Share"):
            if now[figure] > before[figure] + slack:
                out.append("curve: level %d is easier for %s than level %d (%s %.2f, was %.2f)" %
                           (number, profile, number - 2, figure, now[figure], before[figure]))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, help="attempts per level and profile (default: targets.json's)")
    parser.add_argument("--start-level", type=int)
    parser.add_argument("--levels", default="all")
    parser.add_argument("--profile", default="all", help="quick, steady, casual, comma-separated, or all")
    parser.add_argument("--json", help="also write the report here")
    parser.add_argument("--headstart", help="the headless runner to use")
    parser.add_argument("--assets", help="the assets folder to play")
    args = parser.parse_args()
    data, text = report(args.repeat, args.start_level, args.levels, args.profile, args.headstart, args.assets)
    print(text, end="")
    for line in curve_warnings(data):
        print(line)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=2)
    return 1 if "target missed" in text else 0


if __name__ == "__main__":
    sys.exit(main())
