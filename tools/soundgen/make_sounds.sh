#!/usr/bin/env bash
# Makes the game's sounds: soundgen writes them as plain WAV, oggenc (Debian's vorbis-tools) encodes each as
# Ogg Vorbis at a fixed quality and stream serial, so the same tools make the same files every time.
#   tools/soundgen/make_sounds.sh SOUNDGEN [OUT]   e.g. build/asan/soundgen assets/sounds
set -euo pipefail

readonly QUALITY=3
if [[ $# -lt 1 || ! -x $1 ]]; then
  echo "usage: tools/soundgen/make_sounds.sh SOUNDGEN [OUT] (SOUNDGEN: the built soundgen program)" >&2
  exit 2
fi
soundgen=$1
out=${2:-assets/sounds}

work=$(mktemp -d "${TMPDIR:-/tmp}/soundgen.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$soundgen" --seed 1 --out "$work" >/dev/null
mkdir -p "$out"
rm -f "$out"/*.wav "$out"/*.ogg
for wav in "$work"/*.wav; do
  name=$(basename "$wav" .wav)
  oggenc --quiet --quality "$QUALITY" --serial 1 -o "$out/$name.ogg" "$wav"
  echo "$out/$name.ogg  $(stat -c %s "$out/$name.ogg") bytes"
done
