#!/usr/bin/env bash
# Remakes the tips' illustrations under resources/Image/UI/HUD (draw_tips.py) and the main
# menu's pictures under resources/Image/UI/Menu (draw_menu.py).
# Run from anywhere; it needs only Python 3.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
python3 "$root/assets/ui/draw_tips.py"
python3 "$root/assets/ui/draw_menu.py"
