#pragma once
// Flat outlines in the xy plane for extrusions and panels: polygons with holes, and the shapes the
// props are cut from (rounded rectangles, arches, stars, gears). Every shape is centred on the
// origin and its corners can be rounded, since nothing in a room has a sharp edge.
#include "core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hf::geometry {

struct Outline {
  std::vector<Vec2> outer;               // counter-clockwise once oriented
  std::vector<std::vector<Vec2>> holes;  // clockwise once oriented; may be empty
};

// Twice the signed area: positive for a counter-clockwise loop.
float signedArea2(std::span<const Vec2> loop);
// Makes the outer loop counter-clockwise and the holes clockwise, so that walking any loop the
// solid lies on the left.
void orient(Outline& outline);
// A hole with an edge along an edge of the outer loop (a half ring's hole standing on its base)
// is a notch, not a hole: joins each such hole into the outer loop. The outline must be oriented.
// Insetting it as a hole would push it out through the outline, and the cap would cover it.
void joinEdgeHoles(Outline& outline, float eps = 1e-4f);

// Replaces every corner of a closed loop that turns by more than `minTurnDegrees` with an arc of
// `radius` (less where the sides are too short), cut to `tolerance`. Gentler turns are left, so
// arcs already cut stay as they are.
std::vector<Vec2> roundCorners(std::span<const Vec2> loop, float radius, float tolerance,
                               float minTurnDegrees = 20.0f);
// The same for an open line; its two ends stay.
std::vector<Vec2> roundCornersOpen(std::span<const Vec2> line, float radius, float tolerance,
                                   float minTurnDegrees = 20.0f);
// Points on an arc from `fromDegrees` to `toDegrees` (counter-clockwise when to > from), both ends
// included.
std::vector<Vec2> arcPoints(Vec2 centre, float radius, float fromDegrees, float toDegrees,
                            float tolerance);

std::vector<Vec2> circleOutline(float radius, float tolerance);
std::vector<Vec2> roundedRectOutline(Vec2 size, float radius, float tolerance);
// A rectangle `width` across with a half circle on top, `height` tall in all; the lower corners
// get `cornerRadius`.
std::vector<Vec2> archOutline(float width, float height, float cornerRadius, float tolerance);
// `points` tips at `outerRadius`, valleys at `innerRadius`, the first tip straight up.
std::vector<Vec2> starOutline(int points, float outerRadius, float innerRadius, float cornerRadius,
                              float tolerance);

struct GearSpec {
  int teeth = 12;
  float radius = 1.0f;       // to the tips of the teeth
  float toothDepth = 0.15f;  // tip radius minus root radius
  float toothWidth = 0.5f;   // share of each tooth's pitch taken by the tooth at its root, 0..1
  float tipWidth = 0.6f;     // width of a tip relative to its root, 0..1
  float hole = 0.0f;         // radius of the axle hole; 0 for none
  int spokes = 0;            // 0: a solid disc; otherwise windows between this many spokes
  float spokeWidth = 0.1f;
  float rim = 0.15f;  // ring kept inside the roots when there are spokes
  float hub = 0.25f;  // radius of the solid middle when there are spokes (at least hole + rim/2)
  float cornerRadius = 0.02f;
};
Outline gearOutline(const GearSpec& spec, float tolerance);

// Cuts an oriented outline into triangles, each counter-clockwise in the plane (positive area), so
// that laid at some z they face -z. Indices run over the outer loop's points first, then each
// hole's in order.
std::vector<std::uint32_t> triangulate(const Outline& outline);

}  // namespace hf::geometry
