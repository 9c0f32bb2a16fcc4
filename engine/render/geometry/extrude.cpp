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

// How far each point of a loop (solid on its left) moves per unit of inset: the mitre, which keeps
// both neighbouring sides at the inset distance. Where a corner is tighter than the bevel, its
// points would pass each other and fold the cap over; those are held back until no side turns
// round.
std::vector<Vec2> insets(const std::vector<Vec2>& loop, float bevel) {
  std::size_t n = loop.size();
  std::vector<Vec2> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 in = rightNormal(loop[(i + n - 1) % n], loop[i]);
    Vec2 next = rightNormal(loop[i], loop[(i + 1) % n]);
    out[i] = -(in + next) / std::max(1.0f + glm::dot(in, next), 0.25f);
  }
  if (bevel <= 0) return out;
  auto cross2 = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  for (int pass = 0; pass < 32; ++pass) {
    bool held = false;
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t h = (i + n - 1) % n, j = (i + 1) % n;
      Vec2 side = loop[j] - loop[i], before = loop[i] - loop[h];
      Vec2 moved = side + (out[j] - out[i]) * bevel;
      Vec2 movedBefore = before + (out[i] - out[h]) * bevel;
      // A side keeps at least half its length and its direction, and a corner turns the same way.
      bool shrunk = glm::dot(moved, side) < 0.5f * glm::dot(side, side);
      bool turned = cross2(before, side) * cross2(movedBefore, moved) < 0;
      if (shrunk || turned) {
        out[h] *= turned ? 0.75f : 1.0f, out[i] *= 0.75f, out[j] *= 0.75f;
        held = true;
      }
    }
    if (!held) break;
  }
  return out;
}

std::vector<Column> columns(const std::vector<Vec2>& loop, float crease, float bevel) {
  std::vector<Column> out;
  std::vector<Vec2> moves = insets(loop, bevel);
  std::size_t n = loop.size();
  float u = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = loop[(i + n - 1) % n], at = loop[i], next = loop[(i + 1) % n];
    Vec2 in = rightNormal(prev, at), outN = rightNormal(at, next);
    if (i > 0) u += glm::distance(loop[i - 1], at);
    if (glm::dot(in, outN) < crease) {
      out.push_back({at, moves[i], in, u});
      out.push_back({at, moves[i], outN, u});
    } else {
      out.push_back({at, moves[i], glm::normalize(in + outN), u});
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

// The cap's corners: one per loop point (a crease has two columns), and its triangles, cut from the
// outline shrunk by the bevel (columns() keeps it from folding over at tight corners).
struct Cap {
  std::vector<Vec2> at, inset;
  std::vector<std::uint32_t> triangles;
};

Cap capOf(const std::vector<std::vector<Column>>& loops, float b) {
  Cap cap;
  Outline outline;
  for (std::size_t l = 0; l < loops.size(); ++l) {
    std::vector<Vec2>& points = l == 0 ? outline.outer : outline.holes.emplace_back();
    for (std::size_t i = 0; i + 1 < loops[l].size(); ++i) {
      const Column& c = loops[l][i];
      if (i > 0 && c.at == loops[l][i - 1].at) continue;  // a crease's second column
      points.push_back(c.at + c.inset * b);
      cap.at.push_back(c.at), cap.inset.push_back(c.inset);
    }
  }
  cap.triangles = triangulate(outline);
  return cap;
}

// The cap at depth z, facing -z (facing < 0) or +z, shrunk by the bevel b.
void addCap(MeshData& mesh, const Cap& cap, float b, float z, float facing, Vec2 low, Vec2 size) {
  auto first = static_cast<std::uint32_t>(mesh.vertexCount());
  for (std::size_t i = 0; i < cap.at.size(); ++i) {
    Vec2 p = cap.at[i] + cap.inset[i] * b;
    Vec2 uv = (cap.at[i] - low) / size;
    if (facing > 0) uv.x = 1 - uv.x;  // seen from behind, right is -x
    mesh.addVertex({p.x, p.y, z}, {0, 0, facing}, uv);
  }
  for (std::size_t i = 0; i + 2 < cap.triangles.size(); i += 3)
    addFacing(mesh, first + cap.triangles[i], first + cap.triangles[i + 1],
              first + cap.triangles[i + 2]);
}

}  // namespace

MeshData extrude(const ExtrudeSpec& spec) {
  MeshData mesh;
  Outline outline = spec.outline;
  if (outline.outer.size() < 3) return mesh;
  orient(outline);
  joinEdgeHoles(outline);
  float b = std::clamp(spec.bevel, 0.0f, spec.depth * 0.5f);
  int segments =
      spec.bevelSegments > 0 ? spec.bevelSegments : arcSegments(b, 90, spec.tolerance, 2);
  int bevelCells = b > 0 ? segments : 0;
  float crease = std::cos(glm::radians(spec.creaseDegrees));

  std::vector<std::vector<Column>> loops;
  loops.push_back(columns(outline.outer, crease, b));
  for (const auto& hole : outline.holes) {
    if (hole.size() >= 3) loops.push_back(columns(hole, crease, b));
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
  Cap cap = capOf(loops, b);
  addCap(mesh, cap, b, -h, -1.0f, low, size);
  addCap(mesh, cap, b, h, 1.0f, low, size);
  return mesh;
}

}  // namespace hf::geometry
