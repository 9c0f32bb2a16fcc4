// The limits of the lights-out grids that their fields cannot say. A press flips the key and
// whatever its four rays meet, so the grid's shape is where its keys stand: the check casts the
// same rays against the keys' boxes, then solves the grid (each press an unknown, each key an
// equation over two values) and reports one that no presses can turn all on. The blue grid
// needs its reset button, whose template of the grid waits hidden.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "physics/box_collider.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Puzzle.h"
#include "puzzles/Stage_018/ResetBtn_Manager.h"
#include "puzzles/Stage_030/Puzzle_S30_Locker_Manager.h"
#include "puzzles/Stage_030/Puzzle_S30_Locker_Puzzle.h"
#include "render/mesh_renderer.h"
#include "scene/transform.h"
#include "tools/prefab_runtimes.h"

namespace {

// One equation and one unknown of the grid. The box is in world space, like the origin, and is
// what the other keys' rays are tested against; on is the state at the start.
struct Key {
  hf::Vec3 origin;  // where its rays start from
  hf::Vec3 low, high;
  bool on;
};

// The world box of an object's box collider.
std::optional<std::pair<hf::Vec3, hf::Vec3>> boxOf(const hf::Object& o) {
  auto* box = o.getComponent<hf::BoxCollider>();
  if (!box) return std::nullopt;
  // Starts inside out, so the first corner replaces both ends.
  hf::Vec3 low(1e9f), high(-1e9f);
  // The three bits of i pick the sign on each axis: i = 5 gives (+1, -1, +1). All eight corners
  // are needed because a turned object can have its extreme at any of them; the result is then the
  // upright box around the turned one.
  for (int i = 0; i < 8; ++i) {
    hf::Vec3 corner = box->center() +
                      box->size() * 0.5f * hf::Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    hf::Vec3 p = o.transform().transformPoint(corner);
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return std::pair{low, high};
}

// Where the segment from a to b first enters the box, as a fraction of its length.
std::optional<float> enters(hf::Vec3 a, hf::Vec3 b, hf::Vec3 low, hf::Vec3 high) {
  // t0 and t1 bound the part of the segment inside every axis range seen so far. From 0 to 2 along
  // x, a box from 0.5 to 1.5 narrows them to 0.25 and 0.75. A start inside the box gives 0.
  float t0 = 0, t1 = 1;
  for (int k = 0; k < 3; ++k) {
    float d = b[k] - a[k];
    // A segment that does not move along this axis would divide by nearly zero: it is either
    // within the range all the way or misses the box.
    if (std::abs(d) < 1e-9f) {
      if (a[k] < low[k] || a[k] > high[k]) return std::nullopt;
      continue;
    }
    float u = (low[k] - a[k]) / d, v = (high[k] - a[k]) / d;
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return std::nullopt;
  }
  return t0;
}

// Whether presses can turn every key on.
bool solvable(const std::vector<Key>& keys, const std::array<hf::Vec3, 4>& directions, float spread,
              float length) {
  std::size_t n = keys.size();
  // eq[r][c] is 1 when pressing key c flips key r, and the extra last column is 1 when key r has
  // to change. All sums are modulo 2, so adding is an exclusive or.
  std::vector<std::vector<char>> eq(n, std::vector<char>(n + 1, 0));
  for (std::size_t i = 0; i < n; ++i) {
    eq[i][i] = 1;
    for (hf::Vec3 d : directions) {
      hf::Vec3 a = keys[i].origin + d * spread, b = a + d * length;
      std::optional<std::size_t> nearest;
      // Beyond any fraction enters can return, so the first hit is taken.
      float best = 2;
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        auto t = enters(a, b, keys[j].low, keys[j].high);
        // A fraction of 0 means the ray starts inside that box, which does not count as a hit. Of
        // the rest only the nearest is kept, so a key standing behind another is not flipped.
        if (t && *t < best && *t > 0) best = *t, nearest = j;
      }
      // The pressed key is the column and the key met is the row. Two rays meeting the same key
      // flip it twice, which cancels out, hence the exclusive or.
      if (nearest) eq[*nearest][i] ^= 1;
    }
  }
  for (std::size_t j = 0; j < n; ++j)
    eq[j][n] = !keys[j].on;
  std::size_t row = 0;
  for (std::size_t col = 0; col < n && row < n; ++col) {
    std::size_t p = row;
    while (p < n && !eq[p][col])
      ++p;
    // No row left has this press in it, so it is free to be made or not; row stays where it is for
    // the next column.
    if (p == n) continue;
    std::swap(eq[p], eq[row]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r != row && eq[r][col]) {
        // Starting at col is enough, since the pivot row is already zero in the columns before it.
        for (std::size_t k = col; k <= n; ++k)
          eq[r][k] ^= eq[row][k];
      }
    }
    ++row;
  }
  // These rows have no presses left in them, so a 1 on the right says 0 = 1. Two keys that flip
  // themselves and each other, one on and one off, end with such a row; with both off, one press
  // does it.
  for (std::size_t r = row; r < n; ++r) {
    if (eq[r][n]) return false;
  }
  return true;
}

// World directions of length one, so the spread and length given to solvable are world distances.
// This grid stands in the xy plane, the one below lies in xz.
const std::array<hf::Vec3, 4> kWallAxes{hf::Vec3(0, 1, 0), hf::Vec3(0, -1, 0), hf::Vec3(1, 0, 0),
                                        hf::Vec3(-1, 0, 0)};
const std::array<hf::Vec3, 4> kFloorAxes{hf::Vec3(0, 0, 1), hf::Vec3(0, 0, -1), hf::Vec3(1, 0, 0),
                                         hf::Vec3(-1, 0, 0)};
const char* kUnsolvable = "no presses turn every key on from the start it is given";

void checkBlue(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  auto grids = componentsOf<Puzzle_S18_Locker_Manager>(runtime);
  auto resets = componentsOf<ResetBtn_Manager>(runtime);
  bool live = false;
  for (auto* grid : grids) {
    if (!grid->object().activeInHierarchy()) continue;  // a template, checked as its copy
    live = true;
    report.count("lights-out grids");
    std::vector<Key> keys;
    for (auto& holder : grid->btn_obj->object().children()) {
      hf::Object* button = holder->childCount() ? &holder->child(0) : nullptr;
      auto* piece = button ? button->getComponent<Puzzle_S18_Locker_Puzzle>() : nullptr;
      auto box = button ? boxOf(*button) : std::nullopt;
      if (!piece || !box) {
        report.fault(file, holder->path(), "",
                     "a key holder carries its key, with a box collider, on its first child");
        continue;
      }
      // The rays start from the holder's position, while the box they can meet is that of the
      // button under it.
      keys.push_back({holder->transform().position(), box->first, box->second, piece->isBlue});
    }
    // Keys reported above are missing from the list, so this verdict holds only for the keys that
    // passed.
    if (!solvable(keys, kWallAxes, Puzzle_S18_Locker_Puzzle::kRaySpread,
                  Puzzle_S18_Locker_Puzzle::kRayLength))
      report.fault(file, grid->object().path(), "btn_obj", kUnsolvable);
  }
  // live is set only inside the loop over grids, so front() exists here.
  if (live && resets.empty())
    report.fault(file, grids.front()->object().path(), "",
                 "its keys take presses only once a reset button has power, and there is none");
  for (auto* reset : resets) {
    hf::Object& tmpl = *reset->newTargetPrefab;
    // Asks for the template's own flag: one that is hidden only through its parent is still
    // reported.
    if (tmpl.activeSelf())
      report.fault(file, reset->object().path(), "newTargetPrefab",
                   "the template of the grid must wait hidden, or it plays as a second grid");
    if (!tmpl.getComponentInChildren<Puzzle_S18_Locker_Manager>(true))
      report.fault(file, reset->object().path(), "newTargetPrefab",
                   "the template holds no grid manager, so a reset leaves the keys dead");
  }
}

bool lampFace(const hf::Object& o) {
  return o.childCount() && o.child(0).getComponent<hf::MeshRenderer>();
}

// Unlike checkBlue, it takes hidden grids too and needs no reset button.
void checkGreen(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto* grid : componentsOf<Puzzle_S30_Locker_Manager>(runtime)) {
    report.count("lights-out grids");
    for (auto& led : grid->led_obj->object().children()) {
      if (!lampFace(*led))
        report.fault(file, led->path(), "", "an LED holder shows its count on its first child");
    }
    std::vector<Key> keys;
    const Puzzle_S30_Locker_Puzzle* first = nullptr;
    for (auto& b : grid->btn_obj->object().children()) {
      auto* piece = b->getComponent<Puzzle_S30_Locker_Puzzle>();
      auto box = boxOf(*b);
      if (!piece || !box || !lampFace(*b)) {
        report.fault(file, b->path(), "",
                     "a key carries a box collider and shows its light on its first child");
        continue;
      }
      // The first key that passes gives the ray spread and length for the whole grid. With none,
      // first stays null and nothing is solved.
      if (!first) first = piece;
      keys.push_back({b->transform().position(), box->first, box->second, piece->isBlue});
    }
    if (first && !solvable(keys, kFloorAxes, first->raySpread, first->rayLength))
      report.fault(file, grid->object().path(), "btn_obj", kUnsolvable);
  }
}

}  // namespace

void checkLightsOut(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkBlue(report, file, runtime);
    checkGreen(report, file, runtime);
  });
}
