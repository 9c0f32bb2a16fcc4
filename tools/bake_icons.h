#pragma once
// The game's icons, made from the title's art (the brass clock and Tock) by `halfturn-tool bake`:
//
//   Image/Icon/window.png   256 x 256  the clock on a navy tile with a brass rim: the window's
//   Image/Icon/icon_1.png   256 x 256  the tile with Tock before the clock: a notification's
//                                      large icon
//   Image/Icon/icon_0.png    96 x 96   the clock alone, on nothing: a notification's small icon
//
// The notification names are the ones the daily reminder asks for.
#include <filesystem>
#include <iosfwd>

namespace bake {

// Writes the three icons into the resources folder; false, with the reason on `err`, when the
// title's art cannot be read or an icon cannot be written.
bool icons(const std::filesystem::path& resources, std::ostream& out, std::ostream& err);

}  // namespace bake
