/*
 * Sweeps a half section around the y axis into a mesh, and builds the round solids by writing
 * their half sections for that same sweep. The profile is cleaned first, then given normals and
 * running lengths, then copied once per column and joined by strips. Cleaning must come first, as
 * a repeated point would leave a segment without a direction to take a normal from.
 */
#include "render/geometry/lathe.h"

#include "render/geometry/outline.h"

#include <algorithm>
#include <cmath>

namespace hf::geometry {
namespace {

struct ProfileVertex {
  Vec2 at;
  Vec2 normal;
  float length;  // along the profile from its start
};

// A walk straight up, d = (0, 1), gives (1, 0), away from the axis. The two points must differ,
// since a zero vector can't be normalized.
Vec2 segmentNormal(Vec2 a, Vec2 b) {
  Vec2 d = b - a;
  return glm::normalize(Vec2(d.y, -d.x));  // to the right of the walk: out of the solid
}

std::vector<Vec2> cleanProfile(const LatheSpec& spec) {
  std::vector<Vec2> points;
  for (Vec2 p : spec.profile) {
    p.x = std::max(p.x, 0.0f);
    if (!points.empty() && glm::distance(points.back(), p) <= 1e-6f) continue;
    if (!points.empty() && spec.maxEdge > 0) {
      Vec2 from = points.back();
      // A segment of length 1 with maxEdge 0.3 makes 4 pieces, so 3 points go in before p.
      int pieces = int(std::ceil(glm::distance(from, p) / spec.maxEdge));
      for (int k = 1; k < pieces; ++k)
        points.push_back(glm::mix(from, p, float(k) / pieces));
    }
    points.push_back(p);
  }
  // A loop closes by index, so an end that repeats the start would add a segment of no length.
  if (spec.loop && points.size() > 2 && glm::distance(points.front(), points.back()) <= 1e-6f)
    points.pop_back();
  return points;
}

// One vertex per smooth point, two (one per side) at a crease.
std::vector<ProfileVertex> profileVertices(const std::vector<Vec2>& p, const LatheSpec& spec) {
  std::vector<ProfileVertex> out;
  std::size_t n = p.size();
  float crease = std::cos(glm::radians(spec.creaseDegrees));
  float length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) length += glm::distance(p[i - 1], p[i]);
    bool hasIn = spec.loop || i > 0, hasOut = spec.loop || i + 1 < n;
    Vec2 in = hasIn ? segmentNormal(p[(i + n - 1) % n], p[i]) : Vec2(0);
    Vec2 out2 = hasOut ? segmentNormal(p[i], p[(i + 1) % n]) : Vec2(0);
    if (!hasIn) {
      out.push_back({p[i], out2, length});
    } else if (!hasOut) {
      out.push_back({p[i], in, length});
    } else if (glm::dot(in, out2) < crease) {
      // At the default 60 degrees the threshold is 0.5: a right angle has dot product 0 and is
      // split, a 45 degree turn has 0.71 and gets one averaged normal. Both copies keep the same
      // length, so v doesn't jump. The incoming side goes first, which the closing vertex of a
      // loop relies on.
      out.push_back({p[i], in, length});
      out.push_back({p[i], out2, length});
    } else {
      out.push_back({p[i], glm::normalize(in + out2), length});
    }
  }
  if (spec.loop && n > 1) {
    // The loop closes on a copy of its first vertex (its incoming side at a crease), so that v can
    // run 0..1.
    out.push_back(out.front());
    out.back().length = length + glm::distance(p[n - 1], p[0]);
  }
  return out;
}

}  // namespace

MeshData lathe(const LatheSpec& spec) {
  MeshData mesh;
  std::vector<Vec2> points = cleanProfile(spec);
  if (points.size() < 2) return mesh;
  std::vector<ProfileVertex> profile = profileVertices(points, spec);
  float widest = 0;
  for (Vec2 p : points)
    widest = std::max(widest, p.x);
  int segments = spec.segments > 0 ? spec.segments : arcSegments(widest, 360, spec.tolerance, 8);
  float total = std::max(profile.back().length, 1e-6f);
  int columns = segments + 1;  // the seam is doubled so u can run 0..1
  mesh.reserve(profile.size() * columns, profile.size() * segments * 6);
  std::vector<float> cosines(columns), sines(columns);
  for (int j = 0; j < columns; ++j) {
    // The modulo gives the last column the very angle of the first, so positions along the seam
    // match exactly.
    float a = 2 * kPi * (j % segments) / segments;
    cosines[j] = std::cos(a), sines[j] = std::sin(a);
  }
  for (const ProfileVertex& v : profile) {
    for (int j = 0; j < columns; ++j) {
      Vec3 position(v.at.x * cosines[j], v.at.y, v.at.x * sines[j]);
      Vec3 normal(v.normal.x * cosines[j], v.normal.y, v.normal.x * sines[j]);
      mesh.addVertex(position, normal, {float(j) / segments, v.length / total});
    }
  }
  for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
    if (profile[k].at == profile[k + 1].at) continue;  // the two sides of a crease
    addStrip(mesh, std::uint32_t(k * columns), std::uint32_t((k + 1) * columns), columns);
  }
  return mesh;
}

std::vector<Vec2> bevelProfile(const std::vector<Vec2>& profile, float bevel, float tolerance) {
  return roundCornersOpen(profile, bevel, tolerance);
}

MeshData cylinder(float radius, float height, float bevel, int segments, float tolerance,
                  float maxEdge) {
  float h = height * 0.5f;
  // roundCorner limits this further, to half the shorter side: radius 0.2, height 1 and bevel 0.3
  // give 0.2 here and 0.1 on the arc.
  bevel = std::min({bevel, radius, h});
  LatheSpec spec;
  spec.profile = bevelProfile({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, bevel, tolerance);
  spec.segments = segments;
  spec.tolerance = tolerance;
  spec.maxEdge = maxEdge;
  return lathe(spec);
}

MeshData sphere(float radius, int segments, float tolerance) {
  LatheSpec spec;
  spec.segments = segments > 0 ? segments : arcSegments(radius, 360, tolerance, 8);
  int rings = std::max(2, (spec.segments + 1) / 2);
  for (int i = 0; i <= rings; ++i) {
    float a = kPi * (float(i) / rings - 0.5f);
    // The end radii are set to 0 outright, as a computed cosine of a quarter turn may miss it and
    // leave the poles open.
    spec.profile.emplace_back(i == 0 || i == rings ? 0.0f : radius * std::cos(a),
                              radius * std::sin(a));
  }
  return lathe(spec);
}

MeshData ellipsoid(Vec3 radii, int segments, float tolerance) {
  float widest = std::max({radii.x, radii.y, radii.z});
  // The count comes from the largest final radius, not from the unit sphere's.
  MeshData mesh = sphere(1.0f, segments > 0 ? segments : arcSegments(widest, 360, tolerance, 8));
  transform(mesh, glm::scale(Mat4(1.0f), radii));
  return mesh;
}

MeshData capsule(float radius, float height, int segments, float tolerance) {
  LatheSpec spec;
  spec.segments = segments > 0 ? segments : arcSegments(radius, 360, tolerance, 8);
  int quarter = std::max(2, (spec.segments + 3) / 4);
  float h = std::max(height * 0.5f - radius, 0.0f);
  // Angle 0 comes twice, at -h and at h, and the straight side runs between the two. With quarter
  // = 2 the angles are -90, -45, 0, 0, 45, 90. When h is 0 the two points coincide and
  // cleanProfile drops one.
  for (int i = 0; i <= 2 * quarter + 1; ++i) {
    bool top = i > quarter;
    float a = kPi * 0.5f * (float(top ? i - 1 : i) / quarter - 1.0f);
    float x = i == 0 || i == 2 * quarter + 1 ? 0.0f : radius * std::cos(a);
    spec.profile.emplace_back(x, (top ? h : -h) + radius * std::sin(a));
  }
  return lathe(spec);
}

MeshData torus(float radius, float thickness, int segments, float tolerance) {
  LatheSpec spec;
  spec.segments = segments > 0 ? segments : arcSegments(radius + thickness, 360, tolerance, 8);
  spec.loop = true;
  int around = arcSegments(thickness, 360, tolerance, 6);
  // Stops one step short of the full turn, since the loop closes itself.
  for (int i = 0; i < around; ++i) {
    float a = 2 * kPi * i / around;
    spec.profile.emplace_back(radius + thickness * std::cos(a), thickness * std::sin(a));
  }
  return lathe(spec);
}

}  // namespace hf::geometry
