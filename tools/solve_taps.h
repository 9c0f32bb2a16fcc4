#pragma once
// A map of where touches go, laid over a picture of the view: each area that answers a touch
// tinted in a colour of its own, and red where a touch meets an object that takes none (it
// says nothing, and hides whatever stands behind it). What stays untinted takes no touch at
// all, so a prop drawn there is silent. The interface is left as it is.
#include "render/image.h"

class SolveScreen;

hf::Image tapMap(const hf::Image& picture, const SolveScreen& screen);
