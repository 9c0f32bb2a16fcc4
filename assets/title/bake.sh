#!/usr/bin/env bash
# Remakes every picture of the title screen under resources/Image/Title:
#   the wordmarks, from installed fonts through tools/bake_wordmark, and
#   the clock, gears, backdrop and ornaments, drawn by draw_title_art.py.
# Run from anywhere after a build (cmake --build --preset default --target bake_wordmark).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bake="$root/build/bin/bake_wordmark"
out="$root/resources/Image/Title"

"$bake" --text "Halfturn" --family "Noto Serif Display" --style Bold --size 200 \
  --tracking 0.012 --out "$out/title_eng.svg"
# Hangul is set in the serif's Korean face; its collection holds one face per region, and
# fontconfig names the right one. Its syllables fill the em where Latin letters do not, so a wider
# margin gives it the same weight in the title's frame.
"$bake" --text "하프턴" --family "Noto Serif CJK KR" --style Bold --size 200 \
  --tracking 0.06 --margin 0.2 --out "$out/title_kor.svg"

python3 "$root/assets/title/draw_title_art.py"
