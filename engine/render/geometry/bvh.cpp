/*
 * Builds a tree of bounding boxes over triangles and finds the nearest one along a ray. build()
 * works on an index array that each split reorders in place, so a node's triangles are one
 * contiguous range; at the end the triangles are copied into that order. nearest() walks the tree
 * from node 0, nearer child first, and shrinks its search distance with each hit to skip boxes
 * beyond it.
 */
#include "render/geometry/bvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hf::geometry {
namespace {

constexpr int kBins = 12;
constexpr std::uint32_t kLeafSize = 4;

// Starts inside out, so the first add() sets both corners. An empty box has area 0 because the
// extent is clamped. The area is half the true surface, which is enough since areas are only
// compared with each other.
struct Box {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};
  void add(Vec3 p) { low = glm::min(low, p), high = glm::max(high, p); }
  void add(const Box& b) { low = glm::min(low, b.low), high = glm::max(high, b.high); }
  float area() const {
    Vec3 d = glm::max(high - low, Vec3(0));
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
};

struct Builder {
  std::vector<Box> boxes;
  std::vector<Vec3> centres;
  std::vector<std::uint32_t> order;

  // Chooses a split of order[begin, end) by the surface area heuristic over centroid bins;
  // returns the middle, or `end` when a leaf is cheaper.
  std::uint32_t split(std::uint32_t begin, std::uint32_t end, const Box& bounds) {
    std::uint32_t n = end - begin;
    if (n <= kLeafSize) return end;
    Box centreBox;
    for (std::uint32_t i = begin; i < end; ++i)
      centreBox.add(centres[order[i]]);
    Vec3 extent = centreBox.high - centreBox.low;
    int axis = extent.x > extent.y ? (extent.x > extent.z ? 0 : 2) : (extent.y > extent.z ? 1 : 2);
    // Binning would divide by this extent. Halving by count still leaves both sides non-empty, as
    // n is above kLeafSize here.
    if (extent[axis] <= 0) return begin + n / 2;  // all centres in one place
    float scale = kBins / extent[axis];
    Box binBox[kBins];
    std::uint32_t binCount[kBins] = {};
    auto binOf = [&](std::uint32_t t) {
      // The centre at the high end maps to kBins itself, so it is clamped into the last bin.
      return std::min(kBins - 1, int((centres[t][axis] - centreBox.low[axis]) * scale));
    };
    for (std::uint32_t i = begin; i < end; ++i) {
      int b = binOf(order[i]);
      binBox[b].add(boxes[order[i]]), ++binCount[b];
    }
    float rightArea[kBins];
    std::uint32_t rightCount[kBins];
    Box acc;
    std::uint32_t count = 0;
    // Sweeps from the right first: rightArea[b] and rightCount[b] cover bins b to the last, ready
    // for the left sweep to pair with bins 0 to b - 1.
    for (int b = kBins - 1; b > 0; --b) {
      acc.add(binBox[b]), count += binCount[b];
      rightArea[b] = acc.area(), rightCount[b] = count;
    }
    float best = std::numeric_limits<float>::max();
    int bestBin = -1;
    acc = Box();
    count = 0;
    for (int b = 0; b + 1 < kBins; ++b) {
      acc.add(binBox[b]), count += binCount[b];
      // A cut with nothing on one side would make no progress.
      if (count == 0 || rightCount[b + 1] == 0) continue;
      float cost = acc.area() * count + rightArea[b + 1] * rightCount[b + 1];
      if (cost < best) best = cost, bestBin = b;
    }
    // A leaf costs its area times its count. When no cut beats that, up to 16 triangles stay
    // together and more are halved regardless: 10 become a leaf, 17 become 8 and 9.
    if (bestBin < 0 || best >= bounds.area() * n) return n > 4 * kLeafSize ? begin + n / 2 : end;
    // Uses the same binOf as the counting, so both sides get the non-zero counts the sweep saw.
    // Only this node's range is reordered, which leaves other pending ranges intact.
    auto mid = std::partition(order.begin() + begin, order.begin() + end,
                              [&](std::uint32_t t) { return binOf(t) <= bestBin; });
    return std::uint32_t(mid - order.begin());
  }
};

}  // namespace

void Bvh::build(const std::vector<Vec3>& corners) {
  nodes_.clear(), triangles_.clear(), ids_.clear();
  Builder b;
  std::size_t n = corners.size() / 3;
  for (std::size_t t = 0; t < n; ++t) {
    Vec3 a = corners[3 * t], c1 = corners[3 * t + 1], c2 = corners[3 * t + 2];
    // Dropped triangles make positions here differ from the caller's numbering; ids_ keeps the
    // caller's number for each one kept.
    if (glm::length(glm::cross(c1 - a, c2 - a)) <= 0) continue;
    Box box;
    box.add(a), box.add(c1), box.add(c2);
    b.boxes.push_back(box);
    b.centres.push_back((box.low + box.high) * 0.5f);
    ids_.push_back(std::uint32_t(t));
  }
  std::uint32_t count = std::uint32_t(ids_.size());
  b.order.resize(count);
  for (std::uint32_t i = 0; i < count; ++i)
    b.order[i] = i;
  nodes_.reserve(2 * count / kLeafSize + 1);
  struct Task {
    std::uint32_t node, begin, end;
  };
  std::vector<Task> tasks;
  // The root exists even without triangles, as an empty leaf; nearest() checks ids_ before it
  // looks at nodes.
  nodes_.push_back({});
  tasks.push_back({0, 0, count});
  while (!tasks.empty()) {
    Task task = tasks.back();
    tasks.pop_back();
    Box box;
    for (std::uint32_t i = task.begin; i < task.end; ++i)
      box.add(b.boxes[b.order[i]]);
    std::uint32_t mid = b.split(task.begin, task.end, box);
    Node& node = nodes_[task.node];
    node.low = box.low, node.high = box.high;
    if (mid == task.end || mid == task.begin) {
      node.first = task.begin, node.count = task.end - task.begin;
      continue;
    }
    // Children are appended as a pair, so one index finds both. Appending may move the array, so
    // `node` must not be used after it.
    auto left = std::uint32_t(nodes_.size());
    nodes_[task.node].first = left, nodes_[task.node].count = 0;
    nodes_.push_back({}), nodes_.push_back({});
    tasks.push_back({left + 1, mid, task.end});
    tasks.push_back({left, task.begin, mid});
  }
  // Composes the two mappings: if order[0] is 5 and ids_[5] is 7, leaf slot 0 reports triangle 7.
  // A separate array is needed because ids_ is still being read.
  std::vector<std::uint32_t> ids(count);
  triangles_.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t t = ids_[b.order[i]];
    ids[i] = t;
    Vec3 a = corners[3 * t];
    triangles_[i] = {a, corners[3 * t + 1] - a, corners[3 * t + 2] - a};
  }
  ids_ = std::move(ids);
}

// Distances are in multiples of the direction's length, so they are world units for a unit
// direction. `hit` is written only when the result is true.
bool Bvh::nearest(Vec3 origin, Vec3 direction, float maxDistance, Hit& hit) const {
  if (nodes_.empty() || ids_.empty()) return false;
  constexpr float kMiss = std::numeric_limits<float>::max();
  Vec3 inverse = 1.0f / direction;  // infinities are fine for the slab test
  Vec3 scaled = -origin * inverse;
  float best = maxDistance;
  std::uint32_t found = UINT32_MAX;
  bool front = false;
  // Distance at which the ray enters the box, 0 when it starts inside, or kMiss. The far end is
  // capped by the current `best`, so boxes wholly beyond the nearest hit count as missed.
  auto enter = [&](const Node& node) {
    Vec3 t0 = node.low * inverse + scaled, t1 = node.high * inverse + scaled;
    Vec3 near = glm::min(t0, t1), far = glm::max(t0, t1);
    float tNear = std::max(std::max(near.x, near.y), std::max(near.z, 0.0f));
    float tFar = std::min(std::min(far.x, far.y), std::min(far.z, best));
    return tNear <= tFar ? tNear : kMiss;
  };
  // Nodes still to visit, with the distance at which the ray enters each.
  struct Pending {
    std::uint32_t node;
    float distance;
  } stack[96];
  int depth = 0;
  if (enter(nodes_[0]) == kMiss) return false;
  std::uint32_t current = 0;
  for (;;) {
    const Node& node = nodes_[current];
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        const Triangle& tri = triangles_[i];
        // Moller and Trumbore, both sides.
        Vec3 p = glm::cross(direction, tri.ac);
        float det = glm::dot(tri.ab, p);
        // The ray runs almost parallel to the triangle's plane, and dividing by det would blow up.
        if (std::fabs(det) < 1e-12f) continue;
        float inv = 1.0f / det;
        Vec3 s = origin - tri.a;
        float u = glm::dot(s, p) * inv;
        if (u < 0 || u > 1) continue;
        Vec3 q = glm::cross(s, tri.ab);
        float v = glm::dot(direction, q) * inv;
        if (v < 0 || u + v > 1) continue;
        float t = glm::dot(tri.ac, q) * inv;
        // Strict at both ends: a hit at the origin or exactly at maxDistance does not count, and
        // of two equal hits the first found stays.
        if (t <= 0 || t >= best) continue;
        best = t, found = i;
        // The front normal is cross(ac, ab); the ray meets the front when it runs against it.
        front = glm::dot(direction, glm::cross(tri.ac, tri.ab)) < 0;
      }
    } else {
      std::uint32_t left = node.first, right = node.first + 1;
      float tl = enter(nodes_[left]), tr = enter(nodes_[right]);
      // kMiss is the largest float, so a missed child sorts to the right; if the left one is
      // kMiss, both were missed.
      if (tl > tr) std::swap(left, right), std::swap(tl, tr);
      if (tl != kMiss) {
        if (tr != kMiss && depth < 96) stack[depth++] = {right, tr};
        current = left;
        continue;
      }
    }
    // Pop until a node the ray still reaches before its nearest hit.
    while (depth > 0 && stack[depth - 1].distance > best)
      --depth;
    if (depth == 0) break;
    current = stack[--depth].node;
  }
  if (found == UINT32_MAX) return false;
  hit = {best, ids_[found], front};
  return true;
}

}  // namespace hf::geometry
