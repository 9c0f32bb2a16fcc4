#pragma once
// OpenGL ES 3.0 through libepoxy. Included by the renderer's sources only: no public header of the
// engine exposes GL types.
#include <epoxy/gl.h>
