#!/usr/bin/env python3
"""Lays out the browser build's data package: the game's assets as the game reads them, packed tight.

   pack_data.py ASSETS FONT OUT

JSON files lose their spaces and line breaks; the sounds stay out (the browser build makes them at its start
from tools/soundgen), and so do notes for developers (README.md); the font keeps only the glyphs
gfx/FontAtlas.cpp bakes (Latin, Latin-1, Cyrillic), through pyftsubset from Debian's fonttools.
Writes OUT/assets/... and OUT/fonts/<the font's name>.
"""
import json
import pathlib
import shutil
import subprocess
import sys

# The ranges gfx/FontAtlas.cpp bakes: U+0020-007E, U+00A0-00FF, U+0400-045F.
GLYPHS = "U+0020-007E,U+00A0-00FF,U+0400-045F"


def pack_assets(assets: pathlib.Path, out: pathlib.Path) -> None:
    for source in sorted(assets.rglob("*")):
        if not source.is_file() or source.suffix != ".json":
            continue
        target = out / source.relative_to(assets)
        target.parent.mkdir(parents=True, exist_ok=True)
        data = json.loads(source.read_text(encoding="utf-8"))
        target.write_text(json.dumps(data, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


def pack_font(font: pathlib.Path, out: pathlib.Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    subprocess.run(["pyftsubset", str(font), f"--unicodes={GLYPHS}", "--no-hinting", "--layout-features=kern",
                    f"--output-file={out / font.name}"], check=True, stderr=subprocess.DEVNULL)


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    assets, font, out = (pathlib.Path(arg) for arg in sys.argv[1:])
    if shutil.which("pyftsubset") is None:
        print("pack_data: pyftsubset is missing (Debian's fonttools; scripts/setup installs it)", file=sys.stderr)
        return 1
    shutil.rmtree(out, ignore_errors=True)
    try:
        pack_assets(assets, out / "assets")
        pack_font(font, out / "fonts")
    except (OSError, ValueError, subprocess.CalledProcessError) as error:
        print(f"pack_data: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
