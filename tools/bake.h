#pragma once
// halfturn-tool bake: the pictures that are made from the rooms themselves. For each stage with a
// room template, the game is booted offscreen and the room opened as a stage button opens it;
// then
//
//   - each item with a model is drawn in the item close-up's own light and camera, cut out of
//     its background and framed to fill its inventory slot: Image/Items/<stage>/<name>.png;
//   - the room's back half, as the player first sees it, is drawn for its stage button in the
//     three looks of the menu: Image/UI/Menu/stage_NN_normal.png, _lock.png and _clear.png.
//
// With no stage named, the game's icons are made too (tools/bake_icons.h). Every picture is
// written at the size it has on a 1080 x 1920 screen, reduced to a palette of 256 colours. A
// drawing of the same name (.svg) beside it is removed, since the game would load the PNG anyway.
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace bake {

inline constexpr int kItemSize = 118;  // an inventory slot's picture, square
inline constexpr int kButtonWidth = 282, kButtonHeight = 272;  // a stage button's room picture

struct Options {
  std::vector<int> stages;          // empty: every stage with a room template, and the icons
  std::filesystem::path resources;  // empty: the game's own
  bool iconsOnly = false;           // the icons and nothing else
};

// Bakes the stages in order, printing one line per picture written. Returns 0 when every stage
// was baked, 1 when one could not be (the reason is on `err`).
int run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace bake
