#pragma once
// How finely a room's curved meshes are cut. The builders' default chord error suits a zoom, where
// a key fills a tenth of the screen; the room view shows a unit in 15 pixels, where twice that
// error is a third of a pixel. So the meshes that no zoom spot's camera looks at, and that no step
// lifts into a close-up, are built again with the room's own, coarser, chord error.
#include "scene/object.h"

// Chord error in world units for meshes seen only in the room view.
inline constexpr float kRoomTolerance = 0.02f;

// Rebuilds the shape meshes under `room` that only the room view sees.
void TrimRoomDetail(hf::Object& room);
