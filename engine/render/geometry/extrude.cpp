#include "render/geometry/extrude.h"

#include <algorithm>
#include <cmath>

namespace hf::geometry {
namespace {

// A column of side vertices: a point of a loop with one of its normals (two at a crease).
struct Column {
  Vec2 at;
  Vec2 inset;   // where the point moves per unit of inset, toward the solid
  Vec2 normal;  // out of the side
  float u;
};

Vec2 rightNormal(Vec2 a, Vec2 b) {
  Vec2 d = glm::normalize(b - a);
  return {d.y, -d.x};
}

std::vector<Column> columns(const std::vector<Vec2>& loop, float crease) {
  std::vector<Column> out;
  std::size_t n = loop.size();
  float u = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = loop[(i + n - 1) % n], at = loop[i], next = loop[(i + 1) % n];
    Vec2 in = rightNormal(prev, at), outN = rightNormal(at, next);
    // The mitre keeps both neighbouring sides at the inset distance; a spike is kept short.
    float k = std::max(1.0f + glm::dot(in, outN), 0.25f);
    Vec2 inset = -(in + outN) / k;
    if (i > 0) u += glm::distance(loop[i - 1], at);
    if (glm::dot(in, outN) < crease) {
      out.push_back({at, inset, in, u});
      out.push_back({at, inset, outN, u});
    } else {
      out.push_back({at, inset, glm::normalize(in + outN), u});
    }
  }
  out.push_back(out.front());
  out.back().u = u + glm::distance(loop[n - 1], loop[0]);
  return out;
}

struct Ring {
  float z, inset, side, face;  // face: weight of the cap's normal, side: of the side's
};

std::vector<Ring> rings(const ExtrudeSpec& spec, float b, int bevelCells) {
  float h = spec.depth * 0.5f;
  std::vector<Ring> out;
  for (int k = 0; k < bevelCells; ++k) {  // front rim, from the cap outward
    float a = 0.5f * kPi * k / bevelCells;
    out.push_back({-h + b * (1 - std::cos(a)), b * (1 - std::sin(a)), std::sin(a), -std::cos(a)});
  }
  float z0 = -h + b, z1 = h - b;
  int bands = spec.maxEdge > 0 ? std::max(1, int(std::ceil((z1 - z0) / spec.maxEdge))) : 1;
  if (z1 - z0 <= 1e-6f) bands = 0;
  for (int k = 0; k <= bands; ++k)
    out.push_back({bands ? z0 + (z1 - z0) * k / bands : z0, 0, 1, 0});
  for (int k = bevelCells - 1; k >= 0; --k) {  // back rim, from the side inward
    float a = 0.5f * kPi * k / bevelCells;
    out.push_back({h - b * (1 - std::cos(a)), b * (1 - std::sin(a)), std::sin(a), std::cos(a)});
  }
  return out;
}

// The cap: the outline shrunk by the bevel, at depth z, facing -z (facing < 0) or +z.
void addCap(MeshData& mesh, const std::vector<std::vector<Column>>& loops, float b, float z,
            float facing, Vec2 low, Vec2 size) {
  Outline shrunk;
  for (std::size_t l = 0; l < loops.size(); ++l) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < loops[l].size(); ++i) {
      const Column& c = loops[l][i];
      if (i > 0 && c.at == loops[l][i - 1].at) continue;  // a crease's second column
      points.push_back(c.at + c.inset * b);
    }
    (l == 0 ? shrunk.outer : shrunk.holes.emplace_back()) = std::move(points);
  }
  auto first = static_cast<std::uint32_t>(mesh.vertexCount());
  auto addLoop = [&](const std::vector<Vec2>& loop) {
    for (Vec2 p : loop) {
      Vec2 uv = (p - low) / size;
      if (facing > 0) uv.x = 1 - uv.x;  // seen from behind, right is -x
      mesh.addVertex({p.x, p.y, z}, {0, 0, facing}, uv);
    }
  };
  addLoop(shrunk.outer);
  for (const auto& hole : shrunk.holes)
    addLoop(hole);
  std::vector<std::uint32_t> triangles = triangulate(shrunk);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    addFacing(mesh, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

}  // namespace

MeshData extrude(const ExtrudeSpec& spec) {
  MeshData mesh;
  Outline outline = spec.outline;
  if (outline.outer.size() < 3) return mesh;
  orient(outline);
  float b = std::clamp(spec.bevel, 0.0f, spec.depth * 0.5f);
  int segments =
      spec.bevelSegments > 0 ? spec.bevelSegments : arcSegments(b, 90, spec.tolerance, 2);
  int bevelCells = b > 0 ? segments : 0;
  float crease = std::cos(glm::radians(spec.creaseDegrees));

  std::vector<std::vector<Column>> loops;
  loops.push_back(columns(outline.outer, crease));
  for (const auto& hole : outline.holes) {
    if (hole.size() >= 3) loops.push_back(columns(hole, crease));
  }
  Vec2 low(1e30f), high(-1e30f);
  for (Vec2 p : outline.outer)
    low = glm::min(low, p), high = glm::max(high, p);
  Vec2 size = glm::max(high - low, Vec2(1e-6f));

  std::vector<Ring> section = rings(spec, b, bevelCells);
  float h = spec.depth * 0.5f;
  for (const auto& loop : loops) {
    auto first = static_cast<std::uint32_t>(mesh.vertexCount());
    int count = static_cast<int>(loop.size());
    for (const Ring& ring : section) {
      for (const Column& c : loop) {
        Vec2 p = c.at + c.inset * ring.inset;
        Vec3 normal = glm::normalize(Vec3(c.normal * ring.side, ring.face));
        mesh.addVertex({p.x, p.y, ring.z}, normal, {c.u, (ring.z + h) / spec.depth});
      }
    }
    for (std::size_t k = 0; k + 1 < section.size(); ++k)
      addStrip(mesh, first + k * count, first + (k + 1) * count, count);
  }
  addCap(mesh, loops, b, -h, -1.0f, low, size);
  addCap(mesh, loops, b, h, 1.0f, low, size);
  return mesh;
}

}  // namespace hf::geometry
