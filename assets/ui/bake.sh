#!/usr/bin/env bash
# Remakes the interface's drawn pictures: the tips' illustrations and the hint icons under
# resources/Image/UI/HUD (draw_tips.py, draw_hints.py), the settings screen's switches under
# resources/Image/UI/Settings (draw_settings.py) and the main menu's pictures under
# resources/Image/UI/Menu (draw_menu.py) and the reward screens' under resources/Image/UI/Rewards
# (draw_rewards.py). Run from anywhere; it needs only Python 3.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
python3 "$root/assets/ui/draw_tips.py"
python3 "$root/assets/ui/draw_hints.py"
python3 "$root/assets/ui/draw_settings.py"
python3 "$root/assets/ui/draw_menu.py"
python3 "$root/assets/ui/draw_rewards.py"
