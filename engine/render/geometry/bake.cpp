#include "render/geometry/bake.h"

#include "render/geometry/bvh.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <unordered_map>

namespace hf::geometry {
namespace {

struct Job {
  Vec3 position, normal;
};

float radicalInverse(std::uint32_t bits) {
  bits = (bits << 16u) | (bits >> 16u);
  bits = ((bits & 0x55555555u) << 1u) | ((bits & 0xAAAAAAAAu) >> 1u);
  bits = ((bits & 0x33333333u) << 2u) | ((bits & 0xCCCCCCCCu) >> 2u);
  bits = ((bits & 0x0F0F0F0Fu) << 4u) | ((bits & 0xF0F0F0F0u) >> 4u);
  bits = ((bits & 0x00FF00FFu) << 8u) | ((bits & 0xFF00FF00u) >> 8u);
  return float(bits) * 2.3283064365386963e-10f;
}

// Cosine-weighted directions about +z, spread evenly (a Hammersley set).
std::vector<Vec3> rayPattern(int rays) {
  std::vector<Vec3> out;
  for (int i = 0; i < rays; ++i) {
    float u = (i + 0.5f) / rays, phi = 2 * kPi * radicalInverse(std::uint32_t(i));
    float r = std::sqrt(u);
    out.emplace_back(r * std::cos(phi), r * std::sin(phi), std::sqrt(std::max(0.0f, 1 - u)));
  }
  return out;
}

std::uint32_t hashPosition(Vec3 p) {
  std::uint32_t h = 2166136261u;
  for (int a = 0; a < 3; ++a) {
    auto q = static_cast<std::int32_t>(std::lround(p[a] * 1024.0f));
    h = (h ^ std::uint32_t(q)) * 16777619u;
    h ^= h >> 15;
  }
  h *= 0x2c1b3c6du;
  return h ^ (h >> 12);
}

// Key for sharing work between vertices with the same position and normal.
struct JobKey {
  float v[6];
  bool operator==(const JobKey& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
};
struct JobKeyHash {
  std::size_t operator()(const JobKey& k) const {
    std::uint32_t bits[6];
    std::memcpy(bits, k.v, sizeof bits);
    std::size_t h = 1469598103934665603ull;
    for (std::uint32_t b : bits)
      h = (h ^ b) * 1099511628211ull;
    return h;
  }
};

struct Traced {
  Vec4 color{1.0f};
  bool buried = false;
};

// A ray whose nearest hit is a back face started inside something (a wall vertex under a printed
// motif, a floor vertex under a rug): it says nothing of the light there and is left out. A
// vertex with most of its rays left out is buried; its colour comes from its open neighbours.
Traced traceVertex(const Job& job, const Bvh& bvh, const std::vector<Vec3>& triangleColor,
                   const std::vector<Vec3>& pattern, const BakeOptions& options) {
  Vec3 n = job.normal;
  // An orthonormal frame about n (Duff et al.), turned by the vertex's own angle.
  float sign = std::copysign(1.0f, n.z);
  float a = -1.0f / (sign + n.z), b = n.x * n.y * a;
  Vec3 t1(1 + sign * n.x * n.x * a, sign * b, -sign * n.x);
  Vec3 t2(b, sign + n.y * n.y * a, -n.y);
  float turn = float(hashPosition(job.position) & 0xffffu) * (2 * kPi / 65536.0f);
  float c = std::cos(turn), s = std::sin(turn);
  Vec3 u = c * t1 + s * t2, v = -s * t1 + c * t2;
  Vec3 origin = job.position + n * options.lift;
  float shut = 0;
  Vec3 light(0);
  int kept = 0;
  for (Vec3 d : pattern) {
    Vec3 dir = d.x * u + d.y * v + d.z * n;
    Bvh::Hit hit;
    ++kept;
    if (!bvh.nearest(origin, dir, options.range, hit)) continue;
    if (!hit.front) {
      --kept;
      continue;
    }
    float w = 1 - hit.distance / options.range;
    shut += w;
    light += w * triangleColor[hit.triangle];
  }
  Traced out;
  out.buried = 2 * kept < int(pattern.size());
  if (kept == 0) return out;
  float rays = float(kept);
  out.color = {Vec3(1) + options.bounce * light / rays, 1 - shut / rays};
  return out;
}

// Gives each buried vertex the mean of its open neighbours along the mesh's triangles, spreading
// inward a ring at a time; one with no open vertex in reach keeps what its open rays saw.
void fillBuried(MeshData& mesh, std::vector<std::uint8_t>& state) {
  constexpr std::uint8_t kOpen = 1, kBuried = 2;
  for (int ring = 0; ring < 8; ++ring) {
    std::vector<Vec4> sum(mesh.vertexCount(), Vec4(0));
    std::vector<int> count(mesh.vertexCount(), 0);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      for (int i = 0; i < 3; ++i) {
        std::uint32_t v = mesh.indices[t + i];
        if (state[v] != kBuried) continue;
        for (int j = 1; j < 3; ++j) {
          std::uint32_t w = mesh.indices[t + (i + j) % 3];
          if (state[w] == kOpen) sum[v] += mesh.colors[w], ++count[v];
        }
      }
    }
    bool any = false;
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
      if (!count[v]) continue;
      mesh.colors[v] = sum[v] / float(count[v]);
      state[v] = kOpen;
      any = true;
    }
    if (!any) return;
  }
}

}  // namespace

BakeStats bake(std::span<BakeMesh> meshes, const BakeOptions& options) {
  auto start = std::chrono::steady_clock::now();
  BakeStats stats;
  std::vector<Vec3> corners;
  std::vector<Vec3> triangleColor;
  for (const BakeMesh& m : meshes) {
    if (!m.mesh) continue;
    for (std::uint32_t i : m.mesh->indices)
      corners.push_back(m.mesh->positions[i]);
    triangleColor.insert(triangleColor.end(), m.mesh->indices.size() / 3, m.baseColor);
  }
  Bvh bvh;
  bvh.build(corners);
  stats.triangles = bvh.triangleCount();

  // Each distinct (position, normal) is traced once; `targets` says where each result goes.
  struct Target {
    std::size_t mesh;
    std::uint32_t vertex, job;
  };
  std::vector<Job> jobs;
  std::vector<Target> targets;
  std::unordered_map<JobKey, std::uint32_t, JobKeyHash> seen;
  auto addVertex = [&](std::size_t m, std::uint32_t v) {
    const MeshData& mesh = *meshes[m].mesh;
    Vec3 p = mesh.positions[v], n = mesh.normals[v];
    JobKey key{{p.x, p.y, p.z, n.x, n.y, n.z}};
    auto [it, fresh] = seen.try_emplace(key, std::uint32_t(jobs.size()));
    if (fresh) jobs.push_back({p, glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0)});
    targets.push_back({m, v, it->second});
  };
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    if (!meshes[m].mesh || !meshes[m].receive) continue;
    MeshData& mesh = *meshes[m].mesh;
    mesh.colors.resize(mesh.vertexCount(), Vec4(1));
    if (meshes[m].only.empty()) {
      for (std::uint32_t v = 0; v < mesh.vertexCount(); ++v)
        addVertex(m, v);
    }
    for (VertexRange r : meshes[m].only) {
      for (std::uint32_t v = r.first; v < r.first + r.count && v < mesh.vertexCount(); ++v)
        addVertex(m, v);
    }
  }
  stats.vertices = targets.size();
  stats.traced = jobs.size();

  std::vector<Vec3> pattern = rayPattern(std::max(options.rays, 1));
  std::vector<Traced> results(jobs.size());
  std::atomic<std::size_t> next{0};
  constexpr std::size_t kChunk = 64;
  auto work = [&] {
    for (;;) {
      std::size_t begin = next.fetch_add(kChunk);
      if (begin >= jobs.size()) return;
      std::size_t end = std::min(begin + kChunk, jobs.size());
      for (std::size_t j = begin; j < end; ++j)
        results[j] = traceVertex(jobs[j], bvh, triangleColor, pattern, options);
    }
  };
  int threads =
      options.threads > 0 ? options.threads : std::max(1, int(std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t)
    pool.emplace_back(work);
  work();
  for (auto& t : pool)
    t.join();

  std::vector<std::vector<std::uint8_t>> state(meshes.size());
  bool anyBuried = false;
  for (const Target& t : targets) {
    const Traced& r = results[t.job];
    meshes[t.mesh].mesh->colors[t.vertex] = r.color;
    auto& st = state[t.mesh];
    if (st.empty()) st.assign(meshes[t.mesh].mesh->vertexCount(), 0);
    st[t.vertex] = r.buried ? 2 : 1;
    anyBuried |= r.buried;
  }
  for (std::size_t m = 0; anyBuried && m < meshes.size(); ++m)
    if (!state[m].empty()) fillBuried(*meshes[m].mesh, state[m]);
  stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return stats;
}

}  // namespace hf::geometry
