#!/usr/bin/env bash
# Draws the page's icons with ImageMagick (a head on a track under a sky) into page/icons/. The PNGs are
# committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/page/icons"

# The picture in ImageMagick's drawing language, for an icon of $1 pixels drawn within $2 percent of it
# (maskable icons keep to the middle 80 %).
picture() {
  awk -v size="$1" -v fill="$2" 'BEGIN {
    s = size * fill / 100; c = size / 2
    printf "fill \"#f4efe6\" polygon %d,%d %d,%d %d,%d %d,%d\n", c - s * 0.1, c + s * 0.12, c + s * 0.1, c + s * 0.12,
      c + s * 0.45, c + s * 0.5, c - s * 0.45, c + s * 0.5
    printf "fill \"#f2b07a\" stroke \"#c97f4a\" stroke-width %.1f circle %d,%d %d,%d\n", s * 0.015, c, c - s * 0.02,
      c, c - s * 0.02 + s * 0.24
    printf "stroke none fill \"#2b2b3a\" circle %d,%d %d,%d\n", c - s * 0.08, c - s * 0.06, c - s * 0.08, c - s * 0.025
    printf "circle %d,%d %d,%d\n", c + s * 0.08, c - s * 0.06, c + s * 0.08, c - s * 0.025
  }'
}

draw() {
  local size=$1 fill=$2 file=$3
  convert -size "${size}x${size}" gradient:'#3d7fe0-#ffc6d9' -draw "$(picture "$size" "$fill")" \
    -depth 8 -strip -define png:compression-level=9 "$file"
}

draw 192 100 icon-192.png
draw 512 100 icon-512.png
draw 512 80 icon-maskable-512.png
