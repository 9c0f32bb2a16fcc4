#include "render/geometry/tube.h"

#include <algorithm>
#include <cmath>

namespace hf::geometry {
namespace {

Vec3 anyPerpendicular(Vec3 t) {
  Vec3 a = std::fabs(t.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  return glm::normalize(glm::cross(a, t));
}

// Turns v by the smallest rotation that takes unit vector `from` to `to`.
Vec3 transport(Vec3 v, Vec3 from, Vec3 to) {
  Vec3 axis = glm::cross(from, to);
  float s = glm::length(axis), c = glm::dot(from, to);
  if (s < 1e-7f) return c > 0 ? v : -v;
  axis /= s;
  float angle = std::atan2(s, c);
  return glm::angleAxis(angle, axis) * v;
}

struct Frame {
  Vec3 at, tangent, normal;
  float stretch;  // the mitre widens the ring across the bend
  Vec3 bend;      // direction of that widening, in the ring's plane
  float v;        // length along the path
};

std::vector<Frame> frames(const std::vector<Vec3>& p, bool loop) {
  std::size_t n = p.size();
  std::vector<Frame> out(n);
  float length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    bool hasIn = loop || i > 0, hasOut = loop || i + 1 < n;
    Vec3 in = hasIn ? glm::normalize(p[i] - p[(i + n - 1) % n]) : Vec3(0);
    Vec3 outDir = hasOut ? glm::normalize(p[(i + 1) % n] - p[i]) : Vec3(0);
    Vec3 t = !hasIn ? outDir : !hasOut ? in : in + outDir;
    t = glm::length(t) > 1e-6f ? glm::normalize(t) : outDir;
    Frame& f = out[i];
    if (i > 0) length += glm::distance(p[i - 1], p[i]);
    f.at = p[i], f.tangent = t, f.v = length;
    f.stretch = 1, f.bend = Vec3(0);
    if (hasIn && hasOut) {
      Vec3 bend = outDir - in;
      float c = std::max(glm::dot(in, t), 0.3f);
      if (glm::length(bend) > 1e-6f) f.stretch = 1 / c, f.bend = glm::normalize(bend);
    }
    f.normal = i == 0 ? anyPerpendicular(t) : transport(out[i - 1].normal, out[i - 1].tangent, t);
  }
  if (loop && n > 2) {
    // Carried once round, the normal comes back turned; undo that twist a little at each point.
    Vec3 back = transport(out[n - 1].normal, out[n - 1].tangent, out[0].tangent);
    Vec3 b0 = glm::cross(out[0].tangent, out[0].normal);
    float twist = std::atan2(glm::dot(back, b0), glm::dot(back, out[0].normal));
    for (std::size_t i = 1; i < n; ++i) {
      Quat q = glm::angleAxis(-twist * float(i) / n, out[i].tangent);
      out[i].normal = glm::normalize(q * out[i].normal);
    }
  }
  return out;
}

// A ring of sides + 1 vertices (the seam doubled) about frame f, moved by `offset` along the
// tangent and shrunk by `scale`; its normals are radial * normalRadial + tangent * normalAlong.
void addRing(MeshData& mesh, const Frame& f, const TubeSpec& spec, int sides, float offset,
             float scale, float normalRadial, float normalAlong, float v) {
  Vec3 b = glm::cross(f.tangent, f.normal);
  float circumference = 2 * kPi * spec.radius;
  Vec3 centre = f.at + f.tangent * offset;
  for (int j = 0; j <= sides; ++j) {
    float a = 2 * kPi * (j % sides) / sides;
    Vec3 radial = std::cos(a) * f.normal + std::sin(a) * b;
    Vec3 spread = radial + f.bend * (glm::dot(radial, f.bend) * (f.stretch - 1));
    Vec3 position = scale == 0 ? centre : centre + spread * (spec.radius * scale);
    Vec3 normal = glm::normalize(radial * normalRadial + f.tangent * normalAlong);
    mesh.addVertex(position, normal, {float(j) / sides, v / circumference});
  }
}

}  // namespace

MeshData tube(const TubeSpec& spec) {
  MeshData mesh;
  std::vector<Vec3> path;
  for (Vec3 p : spec.path) {
    if (path.empty() || glm::distance(path.back(), p) > 1e-6f) path.push_back(p);
  }
  bool loop = spec.loop && path.size() > 2;
  if (loop && glm::distance(path.front(), path.back()) <= 1e-6f) path.pop_back();
  if (path.size() < 2) return mesh;
  int sides = spec.sides > 0 ? spec.sides : arcSegments(spec.radius, 360, spec.tolerance, 6);
  std::vector<Frame> f = frames(path, loop);
  float r = spec.radius;

  // Rings in path order; a strip joins each to the one before unless that edge is hard.
  std::vector<std::uint32_t> rows;
  std::vector<bool> joined;
  auto ring = [&](const Frame& at, bool join, float offset, float scale, float nr, float na) {
    rows.push_back(static_cast<std::uint32_t>(mesh.vertexCount()));
    joined.push_back(join);
    Frame plain = at;
    if (offset != 0 || scale != 1 || na != 0) plain.stretch = 1;  // ends are not mitred
    addRing(mesh, plain, spec, sides, offset, scale, nr, na, at.v + offset);
  };
  int quarter = std::max(2, (sides + 3) / 4);
  if (!loop && spec.ends == TubeEnd::round) {
    for (int k = quarter; k >= 1; --k) {  // from the tip toward the first ring
      float a = 0.5f * kPi * k / quarter, c = k == quarter ? 0.0f : std::cos(a);
      ring(f.front(), k != quarter, -r * std::sin(a), c, c, -std::sin(a));
    }
  } else if (!loop) {
    ring(f.front(), false, 0, 0, 0, -1);  // the disc's middle and its rim
    ring(f.front(), true, 0, 1, 0, -1);
  }
  bool hardStart = !loop && spec.ends == TubeEnd::flat;
  for (std::size_t i = 0; i < f.size(); ++i)
    ring(f[i], !(i == 0 && hardStart) && !(i == 0 && loop), 0, 1, 1, 0);
  if (loop) {
    Frame closing = f.front();
    closing.v = f.back().v + glm::distance(path.back(), path.front());
    ring(closing, true, 0, 1, 1, 0);
  } else if (spec.ends == TubeEnd::round) {
    for (int k = 1; k <= quarter; ++k) {
      float a = 0.5f * kPi * k / quarter, c = k == quarter ? 0.0f : std::cos(a);
      ring(f.back(), true, r * std::sin(a), c, c, std::sin(a));
    }
  } else {
    ring(f.back(), false, 0, 1, 0, 1);
    ring(f.back(), true, 0, 0, 0, 1);
  }
  for (std::size_t k = 1; k < rows.size(); ++k) {
    if (joined[k]) addStrip(mesh, rows[k - 1], rows[k], sides + 1);
  }
  return mesh;
}

std::vector<Vec3> smoothPath(std::span<const Vec3> points, bool loop, float tolerance) {
  std::size_t n = points.size();
  if (n < 3) return {points.begin(), points.end()};
  std::vector<Vec3> out;
  std::size_t spans = loop ? n : n - 1;
  auto at = [&](long i) {
    if (loop) return points[(i % long(n) + long(n)) % long(n)];
    if (i < 0) return 2.0f * points[0] - points[1];
    if (i >= long(n)) return 2.0f * points[n - 1] - points[n - 2];
    return points[i];
  };
  for (std::size_t s = 0; s < spans; ++s) {
    Vec3 p0 = at(long(s) - 1), p1 = at(long(s)), p2 = at(long(s) + 1), p3 = at(long(s) + 2);
    // Centripetal knots: no loops or cusps on uneven spacing.
    auto knot = [](Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::distance(a, b)), 1e-4f); };
    float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    // Enough pieces that a turn of the tangent by the span's angle stays within the tolerance.
    Vec3 d1 = glm::normalize(p2 - p0), d2 = glm::normalize(p3 - p1);
    float turn = std::acos(std::clamp(glm::dot(d1, d2), -1.0f, 1.0f));
    float len = glm::distance(p1, p2);
    float radius = turn > 1e-3f ? len / turn : 1e6f;
    int pieces = std::max(1, arcSegments(radius, glm::degrees(turn), tolerance, 1));
    for (int k = 0; k < pieces; ++k) {
      float t = t1 + (t2 - t1) * k / pieces;
      Vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
      Vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
      Vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
      Vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
      Vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
      out.push_back(((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1));
    }
  }
  if (!loop) out.push_back(points[n - 1]);
  return out;
}

}  // namespace hf::geometry
