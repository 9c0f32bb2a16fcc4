/*
 * Builds closed loops of points for flat shapes and rounds, orients and merges them. The shapes
 * lay down sharp corners or arcs, and most pass them through the corner rounding, which replaces a
 * corner with points on a tangent arc and then drops points that coincide. Orientation rests on
 * the sign of the area, and joining holes to the outer loop relies on that orientation being set
 * already.
 */
#include "render/geometry/outline.h"

#include "render/geometry/tessellation.h"

#include <algorithm>
#include <cmath>

namespace hf::geometry {
namespace {

float cross2(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Rounds the corner at `at` between the sides from `before` and to `after`, appending its arc.
void roundCorner(std::vector<Vec2>& out, Vec2 before, Vec2 at, Vec2 after, float radius,
                 float tolerance, float minTurn) {
  Vec2 in = at - before, outDir = after - at;
  float lenIn = glm::length(in), lenOut = glm::length(outDir);
  // A side without length has no direction, so nothing is appended for this corner.
  if (lenIn <= 0 || lenOut <= 0) return;
  in /= lenIn, outDir /= lenOut;
  float turn = std::atan2(cross2(in, outDir), glm::dot(in, outDir));  // + left, - right
  float a = std::fabs(turn);
  // Near a full reversal the tangent of the half angle grows without bound, so such a corner stays
  // sharp.
  if (radius <= 0 || a < minTurn || a > glm::radians(179.0f)) {
    out.push_back(at);
    return;
  }
  // Each side gives up at most half its length, so neighbouring arcs never cross.
  float tangent = std::min(radius * std::tan(a * 0.5f), 0.5f * std::min(lenIn, lenOut));
  // The radius follows the shortened tangent. A right angle with radius 0.1 and a shorter side of
  // 0.1 gets tangent 0.05 and so r = 0.05.
  float r = tangent / std::tan(a * 0.5f);
  Vec2 start = at - in * tangent;
  float side = turn > 0 ? 1.0f : -1.0f;
  // The centre lies on the side the path turns toward: left of the incoming side for a left turn,
  // right for a right one.
  Vec2 centre = start + Vec2(-in.y, in.x) * (r * side);
  Vec2 from = start - centre;
  int n = arcSegments(r, glm::degrees(a), tolerance, 1);
  for (int i = 0; i <= n; ++i) {
    // The sign of `turn` carries over, so right turns are walked clockwise. Both ends are
    // included, the last one lying on the outgoing side.
    float angle = turn * i / n;
    float c = std::cos(angle), s = std::sin(angle);
    out.push_back(centre + Vec2(from.x * c - from.y * s, from.x * s + from.y * c));
  }
}

// Drops points that repeat their predecessor (arcs of neighbouring corners can meet).
void dropRepeats(std::vector<Vec2>& loop, bool closed) {
  std::vector<Vec2> kept;
  kept.reserve(loop.size());
  for (Vec2 p : loop) {
    // Compares with the last point kept, not the last one seen, so a run of tiny steps can't
    // vanish as a whole.
    if (kept.empty() || glm::distance(kept.back(), p) > 1e-6f) kept.push_back(p);
  }
  if (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= 1e-6f)
    kept.pop_back();
  loop = std::move(kept);
}

}  // namespace

// The unit square walked counter-clockwise gives 2. An empty loop gives 0.
float signedArea2(std::span<const Vec2> loop) {
  float sum = 0;
  for (std::size_t i = 0, n = loop.size(); i < n; ++i)
    sum += cross2(loop[i], loop[(i + 1) % n]);
  return sum;
}

void orient(Outline& outline) {
  if (signedArea2(outline.outer) < 0) std::reverse(outline.outer.begin(), outline.outer.end());
  for (auto& hole : outline.holes) {
    if (signedArea2(hole) > 0) std::reverse(hole.begin(), hole.end());
  }
}

namespace {

bool onSegment(Vec2 p, Vec2 a, Vec2 b, float eps) {
  Vec2 d = b - a;
  float len2 = glm::dot(d, d);
  if (len2 <= 0) return glm::distance(p, a) <= eps;
  // The clamp measures points past an end to that end, not to the infinite line.
  float t = glm::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
  return glm::distance(p, a + t * d) <= eps;
}

// Joins `hole` into the outer loop if one of its edges lies along an outer edge; true if it did.
bool joinAlongEdge(std::vector<Vec2>& outer, const std::vector<Vec2>& hole, float eps) {
  std::size_t n = outer.size(), m = hole.size();
  for (std::size_t j = 0; j < n; ++j) {
    Vec2 a = outer[j], b = outer[(j + 1) % n];
    for (std::size_t i = 0; i < m; ++i) {
      Vec2 p = hole[i], q = hole[(i + 1) % m];
      // Oriented, a hole runs against the outer loop where the two meet; q is the end nearer a.
      if (glm::dot(q - p, b - a) >= 0 || !onSegment(p, a, b, eps) || !onSegment(q, a, b, eps))
        continue;
      // Outer a b c d with hole p q r s against the edge a b becomes a q r s p b c d: the walk
      // leaves the edge at q, goes round the hole and returns at p. Where q sits on a or p on b,
      // dropRepeats removes the double.
      std::vector<Vec2> joined(outer.begin(), outer.begin() + j + 1);
      for (std::size_t k = 1; k <= m; ++k)
        joined.push_back(hole[(i + k) % m]);
      joined.insert(joined.end(), outer.begin() + j + 1, outer.end());
      dropRepeats(joined, true);
      outer = std::move(joined);
      // Must return here, since n, a and b describe the loop that was just replaced.
      return true;
    }
  }
  return false;
}

}  // namespace

void joinEdgeHoles(Outline& outline, float eps) {
  for (std::size_t k = 0; k < outline.holes.size();) {
    if (outline.holes[k].size() >= 3 && joinAlongEdge(outline.outer, outline.holes[k], eps)) {
      // k stays put, as the next hole slides into this place.
      outline.holes.erase(outline.holes.begin() + std::ptrdiff_t(k));
    } else {
      ++k;
    }
  }
}

std::vector<Vec2> roundCorners(std::span<const Vec2> loop, float radius, float tolerance,
                               float minTurnDegrees) {
  std::vector<Vec2> out;
  std::size_t n = loop.size();
  if (n < 3) return {loop.begin(), loop.end()};
  for (std::size_t i = 0; i < n; ++i) {
    roundCorner(out, loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n], radius, tolerance,
                glm::radians(minTurnDegrees));
  }
  dropRepeats(out, true);
  return out;
}

std::vector<Vec2> roundCornersOpen(std::span<const Vec2> line, float radius, float tolerance,
                                   float minTurnDegrees) {
  std::vector<Vec2> out;
  std::size_t n = line.size();
  if (n < 3) return {line.begin(), line.end()};
  // The ends have a neighbour on one side only, so they are copied and the loop covers just the
  // points between.
  out.push_back(line[0]);
  for (std::size_t i = 1; i + 1 < n; ++i)
    roundCorner(out, line[i - 1], line[i], line[i + 1], radius, tolerance,
                glm::radians(minTurnDegrees));
  out.push_back(line[n - 1]);
  dropRepeats(out, false);
  return out;
}

std::vector<Vec2> arcPoints(Vec2 centre, float radius, float fromDegrees, float toDegrees,
                            float tolerance) {
  int n = arcSegments(radius, toDegrees - fromDegrees, tolerance, 1);
  std::vector<Vec2> points;
  points.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * i / n);
    points.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  return points;
}

std::vector<Vec2> circleOutline(float radius, float tolerance) {
  std::vector<Vec2> points = arcPoints({0, 0}, radius, 0, 360, tolerance);
  if (points.size() < 9)
    points = [&] {
      std::vector<Vec2> p;
      // Runs to 8 inclusive, repeating the start as arcPoints does, so the pop_back below suits
      // both cases.
      for (int i = 0; i <= 8; ++i) {
        float a = glm::radians(45.0f * i);
        p.push_back(radius * Vec2(std::cos(a), std::sin(a)));
      }
      return p;
    }();
  points.pop_back();  // the end repeats the start
  return points;
}

std::vector<Vec2> roundedRectOutline(Vec2 size, float radius, float tolerance) {
  Vec2 h = size * 0.5f;
  std::vector<Vec2> corners = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  // The radius is held to half the shorter side: a 2 by 1 rectangle with radius 1 gets 0.5.
  return roundCorners(corners, radius, tolerance);
}

std::vector<Vec2> archOutline(float width, float height, float cornerRadius, float tolerance) {
  // Width 1 and height 2 give r = 0.5, spring = 1.5 and y0 = -1, so the half circle is centred at
  // y = 0.5 and tops out at y = 1.
  float r = width * 0.5f;
  float spring = std::max(height - r, 0.0f);  // where the half circle starts
  float y0 = -height * 0.5f;
  // The lower corners are rounded; the arch meets the sides tangentially and needs nothing.
  std::vector<Vec2> loop =
      roundCornersOpen(std::vector<Vec2>{{-r, y0 + spring}, {-r, y0}, {r, y0}, {r, y0 + spring}},
                       cornerRadius, tolerance);
  std::vector<Vec2> top = arcPoints({0, y0 + spring}, r, 0, 180, tolerance);
  // The arc starts where the open line ends and ends where it starts, so one copy of each point is
  // left out.
  loop.pop_back();
  loop.insert(loop.end(), top.begin(), top.end() - 1);
  dropRepeats(loop, true);
  return loop;
}

std::vector<Vec2> starOutline(int points, float outerRadius, float innerRadius, float cornerRadius,
                              float tolerance) {
  points = std::max(points, 2);
  std::vector<Vec2> loop;
  // Even steps are tips and odd ones valleys: 5 points make 10 corners 36 degrees apart.
  for (int i = 0; i < 2 * points; ++i) {
    float a = glm::radians(90.0f + 180.0f * i / points);
    float r = i % 2 ? innerRadius : outerRadius;
    loop.push_back(r * Vec2(std::cos(a), std::sin(a)));
  }
  return roundCorners(loop, cornerRadius, tolerance);
}

Outline gearOutline(const GearSpec& g, float tolerance) {
  Outline out;
  int teeth = std::max(g.teeth, 3);
  float tip = g.radius, root = std::max(g.radius - g.toothDepth, 0.01f);
  float pitch = 360.0f / teeth;
  // Half the tooth's angle at the root. With 12 teeth the pitch is 30 degrees, and a toothWidth of
  // 0.5 gives 7.5. The clamp leaves some root arc between teeth.
  float base = 0.5f * pitch * std::clamp(g.toothWidth, 0.05f, 0.95f);
  // The factor root / tip turns a ratio of widths into one of angles. With the default sizes 7.5 *
  // 0.6 * 0.85 / 1 gives 3.825 degrees.
  float top = base * std::clamp(g.tipWidth, 0.05f, 1.0f) * root / tip;  // same angle share at tip
  for (int k = 0; k < teeth; ++k) {
    float c = pitch * k;
    // The gap before tooth k comes first, then its tip; the flanks are the straight lines between
    // the two arcs.
    auto rootArc = arcPoints({0, 0}, root, c + base - pitch, c - base, tolerance);
    out.outer.insert(out.outer.end(), rootArc.begin(), rootArc.end());
    auto tipArc = arcPoints({0, 0}, tip, c - top, c + top, tolerance);
    out.outer.insert(out.outer.end(), tipArc.begin(), tipArc.end());
  }
  // Repeats must go before the rounding, as roundCorner appends nothing beside a side of zero
  // length and a doubled corner would be lost.
  dropRepeats(out.outer, true);
  out.outer = roundCorners(out.outer, g.cornerRadius, tolerance);

  float hub = std::max(g.hub, g.hole + 0.5f * g.rim);
  float rimInner = root - g.rim;
  // Windows are cut only if the ring between hub and rim is wider than two corner radii; otherwise
  // the disc stays solid.
  if (g.spokes > 0 && rimInner > hub + 2 * g.cornerRadius) {
    float step = 360.0f / g.spokes;
    float halfWidth = 0.5f * g.spokeWidth;
    // The same half width takes a larger angle nearer the centre, which keeps the spoke evenly
    // wide: 0.05 is about 4.1 degrees at radius 0.7 and 11.5 at 0.25.
    float outerGap = glm::degrees(std::asin(std::min(halfWidth / rimInner, 1.0f)));
    float innerGap = glm::degrees(std::asin(std::min(halfWidth / hub, 1.0f)));
    for (int s = 0; s < g.spokes; ++s) {
      float a0 = step * s + 90.0f, a1 = a0 + step;
      // The step is the same for each spoke, so when the spokes fill the hub no window is cut at
      // all.
      if (a1 - a0 <= 2 * innerGap) break;
      std::vector<Vec2> window =
          arcPoints({0, 0}, rimInner, a0 + outerGap, a1 - outerGap, tolerance);
      // Walked backward, from a1 to a0, so that it continues the outer arc into one closed loop.
      auto inner = arcPoints({0, 0}, hub, a1 - innerGap, a0 + innerGap, tolerance);
      window.insert(window.end(), inner.begin(), inner.end());
      out.holes.push_back(roundCorners(window, g.cornerRadius * 2, tolerance));
    }
  }
  if (g.hole > 0) out.holes.push_back(circleOutline(g.hole, tolerance));
  // The windows and the axle hole are built counter-clockwise; this turns them to run as holes.
  orient(out);
  return out;
}

}  // namespace hf::geometry
