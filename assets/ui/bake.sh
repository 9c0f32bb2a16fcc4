#!/usr/bin/env bash
# Remakes the tips' illustrations under resources/Image/UI/HUD, drawn by draw_tips.py.
# Run from anywhere; it needs only Python 3.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
python3 "$root/assets/ui/draw_tips.py"
