#pragma once
// Shared pieces of the builders: how finely to cut an arc, and triangles that face the way their
// vertex normals say.
#include "render/mesh_data.h"

#include <cstdint>

namespace hf::geometry {

// The default chord error in world units: the room is about 13 wide, a key 0.7.
inline constexpr float kDefaultTolerance = 0.01f;

// Segments for an arc of `degrees` at `radius` so that no chord strays more than `tolerance` from
// the arc, and at least `minimum`.
int arcSegments(float radius, float degrees, float tolerance, int minimum);

// Adds triangle (a, b, c), turned so that its front agrees with its vertex normals. A triangle with
// two coincident corners is dropped: the builders let rings collapse at poles and tips.
void addFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

// Adds the quads between two rows of `columns` vertices that start at `rowA` and `rowB`.
void addStrip(MeshData& mesh, std::uint32_t rowA, std::uint32_t rowB, int columns,
              bool wrapColumns = false);
// Adds the quads of a rows x columns block of vertices numbered row by row from `first`, each
// turned by its normals as addFacing does. `wrapColumns` joins the last column to the first.
void addGrid(MeshData& mesh, std::uint32_t first, int rows, int columns, bool wrapColumns = false);

}  // namespace hf::geometry
