#pragma once
// Occlusion and bounce light baked into vertex colours, for a room's static meshes. A room is
// built and baked once, before it is shown: about 50 ms for its meshes, under a second for this.
#include "render/mesh_data.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hf::geometry {

struct VertexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct BakeMesh {
  MeshData* mesh = nullptr;       // not owned; its colours are written, the rest only read
  Vec3 baseColor{0.5f};           // linear albedo, the colour its bounce light carries
  bool receive = true;            // false: it casts occlusion and bounce but keeps its colours
  std::vector<VertexRange> only;  // vertices to bake; empty for all of them
};

struct BakeOptions {
  int rays = 64;        // per vertex, cosine-weighted over the hemisphere about its normal
  float range = 4.0f;   // a hit at distance d occludes by 1 - d / range
  float bounce = 1.0f;  // strength of the bounce colour
  int threads = 8;      // 0 or less: one per core
  float lift = 1e-3f;   // rays start this far off the surface
};

struct BakeStats {
  std::size_t vertices = 0;  // vertices baked
  std::size_t traced = 0;    // distinct (position, normal) pairs traced
  std::size_t triangles = 0;
  double seconds = 0;
};

// Writes colors.a = 1 - (sum of hit weights) / rays, and colors.rgb = 1 + bounce * (sum of weight
// times the base colour of each hit) / rays. Every mesh casts; those that receive are written.
// A ray whose nearest hit is a back face began inside something and is not counted; a vertex
// that loses most of its rays so (under a decal, inside a piece of furniture) takes the mean of
// its open neighbours in its mesh instead, so that no dark blot spreads from it. The rays follow
// one fixed pattern turned by a hash of the vertex position, so the result is the same on every run
// and for any number of threads, and vertices that share a position and normal (seams, hard edges'
// twins) get the same colour.
BakeStats bake(std::span<BakeMesh> meshes, const BakeOptions& options = {});

}  // namespace hf::geometry
