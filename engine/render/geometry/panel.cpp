/*
 * Builds a board whose front, at -z, carries a grid of raised fields, each optionally framed by a
 * moulding. The columns and rows are laid out separately, and each pair of them gives one cell.
 * The pieces are separate solids appended to the board's mesh, sunk a little into it so that no
 * gap shows behind them.
 */
#include "render/geometry/panel.h"

#include "render/geometry/box.h"
#include "render/geometry/extrude.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>

namespace hf::geometry {
namespace {

// Where the cells of one direction start and how long they are, over `length` less the margins.
std::vector<Vec2> cells(float length, int count, const std::vector<float>& weights, float margin,
                        float gap) {
  // Returns (start, size) pairs. Length 1 with margin 0.1, gap 0.1 and 2 equal cells leaves 0.7,
  // giving (-0.4, 0.35) and (0.05, 0.35). Missing weights count as 1 and negative ones as 0.
  count = std::max(count, 1);
  std::vector<float> w(count, 1.0f);
  for (int i = 0; i < count && i < int(weights.size()); ++i)
    w[i] = std::max(weights[i], 0.0f);
  float sum = std::accumulate(w.begin(), w.end(), 0.0f);
  float usable = std::max(length - 2 * margin - gap * (count - 1), 0.0f);
  std::vector<Vec2> out;
  float at = -0.5f * length + margin;
  for (int i = 0; i < count; ++i) {
    // If all weights are 0 the sizes are 0 too, and panel skips such cells.
    float size = sum > 0 ? usable * w[i] / sum : 0;
    out.push_back({at, size});
    at += size + gap;
  }
  return out;
}

}  // namespace

MeshData panel(const PanelSpec& spec) {
  MeshData mesh = roundedBox({.size = spec.size,
                              .bevel = spec.bevel,
                              .sharpFaces = spec.sharpFaces,
                              .tolerance = spec.tolerance,
                              .maxEdge = spec.maxEdge});
  float face = -0.5f * spec.size.z;
  float sink = std::min(0.02f, 0.25f * spec.size.z);  // how far pieces reach into the board
  for (Vec2 column : cells(spec.size.x, spec.columns, spec.columnWeights, spec.margin, spec.gap)) {
    for (Vec2 row : cells(spec.size.y, spec.rows, spec.rowWeights, spec.margin, spec.gap)) {
      if (column.y <= 0 || row.y <= 0) continue;
      Vec2 centre(column.x + 0.5f * column.y, row.x + 0.5f * row.y);
      Vec2 size(column.y, row.y);
      if (spec.relief > 0) {
        float depth = spec.relief + sink;
        MeshData field = roundedBox({.size = {size, depth},
                                     .bevel = spec.fieldBevel,
                                     .sharpFaces = kBackFace,
                                     .tolerance = spec.tolerance});
        // The front ends at face - relief and the back at face + sink. A board 0.04 thick with
        // relief 0.01 has sink 0.01, so the field spans z from -0.03 to -0.01.
        append(mesh, field,
               glm::translate(Mat4(1), Vec3(centre, face - spec.relief + 0.5f * depth)));
      }
      if (spec.moulding > 0) {
        float m = spec.moulding, depth = spec.mouldingRelief + sink;
        Outline ring;
        // The ring lies around the cell, so it takes m out of the margin and the gap.
        ring.outer = roundedRectOutline(size + 2 * m, m, spec.tolerance);
        ring.holes.push_back(roundedRectOutline(size, 0.25f * m, spec.tolerance));
        MeshData bead = extrude({.outline = ring,
                                 .depth = depth,
                                 .bevel = std::min(0.45f * m, 0.5f * depth),
                                 .tolerance = spec.tolerance});
        append(mesh, bead,
               glm::translate(Mat4(1), Vec3(centre, face - spec.mouldingRelief + 0.5f * depth)));
      }
    }
  }
  return mesh;
}

}  // namespace hf::geometry
