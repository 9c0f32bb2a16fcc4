// Ear clipping, with each hole first joined to the outer loop by a bridge to a vertex it can see.
#include "render/geometry/outline.h"

#include <algorithm>
#include <cmath>

namespace hf::geometry {
namespace {

float cross2(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
float turn(Vec2 a, Vec2 b, Vec2 c) {
  return cross2(b - a, c - b);
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

// Splices `hole` (indices into points, clockwise) into `loop` through a bridge from the hole's
// rightmost vertex to a loop vertex visible from it.
void bridge(std::vector<std::uint32_t>& loop, const std::vector<std::uint32_t>& hole,
            const std::vector<Vec2>& points) {
  std::size_t mi = 0;
  for (std::size_t i = 1; i < hole.size(); ++i) {
    if (points[hole[i]].x > points[hole[mi]].x) mi = i;
  }
  Vec2 m = points[hole[mi]];
  // Nearest crossing of the ray from m toward +x with an edge of the loop.
  float bestX = 1e30f;
  std::size_t best = loop.size();
  for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
    Vec2 a = points[loop[i]], b = points[loop[(i + 1) % n]];
    if (!(a.y <= m.y && b.y > m.y) && !(b.y <= m.y && a.y > m.y)) continue;
    float x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x < m.x - 1e-7f || x >= bestX) continue;
    bestX = x;
    best = a.x > b.x ? i : (i + 1) % n;
  }
  if (best == loop.size()) return;  // the hole lies outside: leave it out
  // A loop vertex inside the triangle (m, crossing, candidate) would block the view; take the one
  // nearest in angle to the ray instead.
  Vec2 cross{bestX, m.y}, p = points[loop[best]];
  float bestAngle = 1e30f;
  std::size_t chosen = best;
  for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
    Vec2 q = points[loop[i]];
    if (q.x < m.x) continue;
    if (i != best && !inTriangle(q, m, cross, p) && !inTriangle(q, m, p, cross)) continue;
    float angle = std::atan2(std::fabs(q.y - m.y), q.x - m.x);
    float dist = glm::distance(q, m);
    if (angle < bestAngle - 1e-6f ||
        (std::fabs(angle - bestAngle) <= 1e-6f && dist < glm::distance(points[loop[chosen]], m))) {
      bestAngle = angle;
      chosen = i;
    }
  }
  std::vector<std::uint32_t> spliced;
  spliced.reserve(loop.size() + hole.size() + 2);
  spliced.insert(spliced.end(), loop.begin(), loop.begin() + chosen + 1);
  for (std::size_t k = 0; k <= hole.size(); ++k)
    spliced.push_back(hole[(mi + k) % hole.size()]);
  spliced.insert(spliced.end(), loop.begin() + chosen, loop.end());
  loop = std::move(spliced);
}

bool isEar(const std::vector<std::uint32_t>& loop, const std::vector<int>& prev,
           const std::vector<int>& next, int i, const std::vector<Vec2>& points) {
  Vec2 a = points[loop[prev[i]]], b = points[loop[i]], c = points[loop[next[i]]];
  if (turn(a, b, c) <= 0) return false;
  for (int j = next[next[i]]; j != prev[i]; j = next[j]) {
    Vec2 p = points[loop[j]];
    if (p == a || p == b || p == c) continue;  // bridge ends repeat vertices
    if (turn(points[loop[prev[j]]], p, points[loop[next[j]]]) > 0)
      continue;  // convex: cannot block
    if (inTriangle(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::uint32_t> triangulate(const Outline& outline) {
  std::vector<Vec2> points(outline.outer.begin(), outline.outer.end());
  std::vector<std::uint32_t> loop(points.size());
  for (std::uint32_t i = 0; i < loop.size(); ++i)
    loop[i] = i;
  std::vector<std::vector<std::uint32_t>> holes;
  for (const auto& hole : outline.holes) {
    std::vector<std::uint32_t> h;
    for (Vec2 p : hole)
      h.push_back(static_cast<std::uint32_t>(points.size())), points.push_back(p);
    if (h.size() >= 3) holes.push_back(std::move(h));
  }
  auto rightmost = [&](const std::vector<std::uint32_t>& h) {
    float x = -1e30f;
    for (auto i : h)
      x = std::max(x, points[i].x);
    return x;
  };
  std::sort(holes.begin(), holes.end(),
            [&](const auto& a, const auto& b) { return rightmost(a) > rightmost(b); });
  for (const auto& h : holes)
    bridge(loop, h, points);

  int n = static_cast<int>(loop.size());
  std::vector<std::uint32_t> triangles;
  if (n < 3) return triangles;
  triangles.reserve(3 * (n - 2));
  std::vector<int> prev(n), next(n);
  for (int i = 0; i < n; ++i)
    prev[i] = (i + n - 1) % n, next[i] = (i + 1) % n;
  int left = n, i = 0, misses = 0;
  while (left > 3) {
    Vec2 a = points[loop[prev[i]]], b = points[loop[i]], c = points[loop[next[i]]];
    bool flat = std::fabs(turn(a, b, c)) <= 1e-12f && glm::dot(b - a, c - b) >= 0;
    // With no ear left (rounding, or a loop that touches itself) clip anyway rather than stall.
    if (flat || isEar(loop, prev, next, i, points) || misses > left) {
      if (!flat && turn(a, b, c) > 0)
        triangles.insert(triangles.end(), {loop[prev[i]], loop[i], loop[next[i]]});
      next[prev[i]] = next[i];
      prev[next[i]] = prev[i];
      --left;
      misses = 0;
      i = prev[i];
    } else {
      i = next[i];
      ++misses;
    }
  }
  if (turn(points[loop[prev[i]]], points[loop[i]], points[loop[next[i]]]) > 0)
    triangles.insert(triangles.end(), {loop[prev[i]], loop[i], loop[next[i]]});
  return triangles;
}

}  // namespace hf::geometry
