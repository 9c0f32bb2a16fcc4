#!/usr/bin/env bash
# Remakes the tips' illustrations and the hint icons under resources/Image/UI/HUD.
# Run from anywhere; it needs only Python 3.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
python3 "$root/assets/ui/draw_tips.py"
python3 "$root/assets/ui/draw_hints.py"
