#!/usr/bin/env bash
# Writes a folder ready for any static web host from a built site: every file of the site, and beside each
# one that compresses a .gz (gzip -9) and, where Debian's brotli is installed, a .br (quality 11), both made
# the same way every time. Hosts that serve precompressed files (and tools/web/serve.mjs) send those.
#   tools/web/publish.sh SITE OUT
set -euo pipefail

if [[ $# -ne 2 || ! -f $1/index.html ]]; then
  echo "usage: tools/web/publish.sh SITE OUT (SITE: a built site with index.html, e.g. build/web/site)" >&2
  exit 2
fi
site=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
cp -R "$site"/. "$out"/

# Pictures are compressed already; everything else the site serves shrinks.
find "$out" -type f ! -name '*.png' ! -name '*.gz' ! -name '*.br' -print0 |
  while IFS= read -r -d '' file; do
    gzip -9 -n -c "$file" >"$file.gz"
    if command -v brotli >/dev/null; then brotli -q 11 -f -o "$file.br" "$file"; fi
  done
echo "publish: $out ($(du -sh --apparent-size "$out" | cut -f1), with .gz and .br copies)"
