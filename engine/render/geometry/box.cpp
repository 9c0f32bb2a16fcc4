#include "render/geometry/box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hf::geometry {
namespace {

// The cuts along one axis of the box's cube surface. A point's place on the rounded box is
// inner + r * normalize(t), where inner is the point clamped to the box shrunk by the radius and t
// (-1..1) its offset beyond that, in radii: tan of the angle, so the bevel's cuts are evenly spaced
// in angle.
struct AxisCuts {
  std::vector<float> at;     // cube-surface coordinate, for uvs
  std::vector<float> inner;  // coordinate clamped to the inner box
  std::vector<float> t;      // offset beyond the inner box in radii
};

AxisCuts cutAxis(float half, float r, bool roundLow, bool roundHigh, int bevelCells,
                 float maxEdge) {
  AxisCuts cuts;
  float lo = roundLow ? -half + r : -half;
  float hi = roundHigh ? half - r : half;
  auto add = [&](float inner, float t) {
    cuts.inner.push_back(inner);
    cuts.t.push_back(t);
    cuts.at.push_back(inner + r * t);
  };
  if (roundLow) {
    for (int j = 0; j < bevelCells; ++j) {
      float t = j == 0 ? 1.0f : std::tan(glm::radians(45.0f) * (bevelCells - j) / bevelCells);
      add(lo, -t);
    }
  }
  float flat = hi - lo;
  int cells = flat > 1e-6f ? std::max(1, maxEdge > 0 ? int(std::ceil(flat / maxEdge)) : 1) : 0;
  for (int j = 0; j <= cells; ++j)
    add(j == cells ? hi : lo + flat * j / cells, 0.0f);
  if (roundHigh) {
    for (int j = 1; j <= bevelCells; ++j) {
      float t = j == bevelCells ? 1.0f : std::tan(glm::radians(45.0f) * j / bevelCells);
      add(hi, t);
    }
  }
  return cuts;
}

struct FaceFrame {
  int axis, right, up;
  float sign, rightSign, upSign;
};

// Normal axis and sign, then the axes that run right and up as seen from outside.
constexpr FaceFrame kFaces[6] = {
    {0, 2, 1, -1, -1, 1},  // -x: right is -z
    {0, 2, 1, 1, 1, 1},    // +x: right is +z
    {1, 0, 2, -1, 1, -1},  // -y: right +x, up -z
    {1, 0, 2, 1, 1, 1},    // +y: right +x, up +z
    {2, 0, 1, -1, 1, 1},   // -z: right +x
    {2, 0, 1, 1, -1, 1},   // +z: right -x
};

void addFace(MeshData& mesh, const BoxSpec& spec, const AxisCuts (&cuts)[3], float r, int f) {
  const FaceFrame& face = kFaces[f];
  bool sharp = r <= 0 || (spec.sharpFaces & (1u << f));
  const AxisCuts &cu = cuts[face.right], &cv = cuts[face.up];
  const AxisCuts& ca = cuts[face.axis];
  std::size_t end = face.sign > 0 ? ca.at.size() - 1 : 0;
  Vec3 axisNormal(0);
  axisNormal[face.axis] = face.sign;
  Vec3 size = spec.size;
  auto first = static_cast<std::uint32_t>(mesh.vertexCount());
  for (std::size_t j = 0; j < cv.at.size(); ++j) {
    for (std::size_t i = 0; i < cu.at.size(); ++i) {
      Vec3 inner, t, at;
      inner[face.axis] = ca.inner[end], t[face.axis] = ca.t[end], at[face.axis] = ca.at[end];
      inner[face.right] = cu.inner[i], t[face.right] = cu.t[i], at[face.right] = cu.at[i];
      inner[face.up] = cv.inner[j], t[face.up] = cv.t[j], at[face.up] = cv.at[j];
      Vec3 position = inner, normal = axisNormal;
      if (!sharp) {
        normal = glm::normalize(t);
        position = inner + r * normal;
      } else {
        // A square face keeps its normal and stretches its border out to the rounded outline.
        float m = std::max(std::fabs(t[face.right]), std::fabs(t[face.up]));
        if (m > 0) position = inner + (r * m) * glm::normalize(t);
      }
      Vec2 uv = spec.worldUvs
                    ? Vec2(position[face.right] * face.rightSign, position[face.up] * face.upSign)
                    : Vec2(at[face.right] * face.rightSign / size[face.right] + 0.5f,
                           at[face.up] * face.upSign / size[face.up] + 0.5f);
      mesh.addVertex(position, normal, uv);
    }
  }
  addGrid(mesh, first, int(cv.at.size()), int(cu.at.size()));
}

}  // namespace

MeshData roundedBox(const BoxSpec& spec) {
  Vec3 half = glm::max(spec.size, Vec3(0)) * 0.5f;
  float r = std::max(spec.bevel, 0.0f);
  for (int a = 0; a < 3; ++a) {
    int rounded = !(spec.sharpFaces & (1u << (2 * a))) + !(spec.sharpFaces & (1u << (2 * a + 1)));
    if (rounded) r = std::min(r, rounded == 2 ? half[a] : 2 * half[a]);
  }
  int segments =
      spec.bevelSegments > 0 ? spec.bevelSegments : arcSegments(r, 90, spec.tolerance, 2);
  int bevelCells = r > 0 ? (segments + 1) / 2 : 0;
  AxisCuts cuts[3];
  for (int a = 0; a < 3; ++a) {
    bool low = r > 0 && !(spec.sharpFaces & (1u << (2 * a)));
    bool high = r > 0 && !(spec.sharpFaces & (1u << (2 * a + 1)));
    cuts[a] = cutAxis(half[a], r, low, high, bevelCells, spec.maxEdge);
  }
  MeshData mesh;
  std::size_t perFace = cuts[0].at.size() * cuts[1].at.size();  // a rough guess is enough
  mesh.reserve(6 * perFace * 2, 6 * perFace * 12);
  for (int f = 0; f < 6; ++f)
    addFace(mesh, spec, cuts, r, f);
  return mesh;
}

}  // namespace hf::geometry
