// The limits of the pair, door and colour-button puzzles and of the neighbour-move board that the
// field declarations cannot say, read from every object template under Prefabs/ as instantiated:
//
// - pairs: each tile carries one shape, is the first child of a frame that can glow, and the
//   tiles make four pairs, since the fourth match is what solves it;
// - doors: no door is in both lists, and every entry of a list carries a door on a leaf;
// - colour buttons: every child of a group carries a button that can glow; the centre switch has
//   its lamp first and two groups of lamps, each with at least one, whose fades free it;
// - the board: six pieces, each going home to its own slot of the board, with a scan that casts
//   (a positive step no longer than its reach) and a trigger that tells its home.
#include <map>
#include <set>
#include <string>

#include "physics/collider.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle.h"
#include "puzzles/Stage_023/Puzzle_S23_Locker_Manager.h"
#include "puzzles/Stage_023/Puzzle_S23_Locker_Puzzle.h"
#include "puzzles/Stage_031/Puzzle_S31_Locker_Manager.h"
#include "puzzles/Stage_031/Puzzle_S31_Locker_Puzzle.h"
#include "puzzles/Stage_033/Center_Puzzle.h"
#include "puzzles/Stage_033/Puzzle_S33_Locker_Manager.h"
#include "puzzles/Stage_033/Puzzle_S33_Locker_Puzzle.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/transform.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

namespace {

struct Place {
  CheckReport& report;
  const std::string& file;
  void fault(const hf::Object& o, const std::string& field, const std::string& why) {
    report.fault(file, o.path(), field, why);
  }
};

template <class T>
std::vector<T*> all(hf::Runtime& runtime) {
  std::vector<T*> out;
  forEachObject(runtime, [&](hf::Object& o) {
    if (auto* c = o.getComponent<T>()) out.push_back(c);
  });
  return out;
}

bool glows(const hf::Object& o) {
  return o.getComponent<hf::MeshRenderer>() != nullptr;
}

void checkPairs(Place at, hf::Runtime& runtime) {
  auto managers = all<Puzzle_S23_Locker_Manager>(runtime);
  if (managers.empty()) return;
  at.report.count("pair puzzles", int(managers.size()));
  std::map<std::string, int> shapes;
  for (auto* tile : all<Puzzle_S23_Locker_Puzzle>(runtime)) {
    const hf::Object& o = tile->object();
    int flags = tile->isCircle + tile->isSquare + tile->isTriangle + tile->isX_design;
    if (flags != 1)
      at.fault(o, "isCircle", "a tile carries exactly one shape, not " + std::to_string(flags));
    const char* shape = tile->isCircle     ? "circle"
                        : tile->isSquare   ? "square"
                        : tile->isTriangle ? "triangle"
                                           : "x";
    if (flags == 1) ++shapes[shape];
    hf::Object* frame = o.parent();
    if (!frame || &frame->child(0) != &o || !glows(*frame))
      at.fault(o, "", "a tile is the first child of a frame with a renderer, which it lights");
  }
  int pairs = 0;
  for (auto& [shape, n] : shapes)
    pairs += n / 2;
  if (pairs < Puzzle_S23_Locker_Manager::kPairs)
    at.fault(managers[0]->object(), "",
             "the tiles make " + std::to_string(pairs) + " pairs; the " +
                 std::to_string(Puzzle_S23_Locker_Manager::kPairs) + "th match solves it");
}

void checkDoorList(Place at, const Puzzle_S31_Locker_Manager& m,
                   const std::vector<hf::Ref<hf::Transform>>& list, const char* field) {
  for (auto& entry : list) {
    if (!entry) continue;
    if (!entry->getComponent<Puzzle_S31_Locker_Puzzle>() || !entry->object().parent())
      at.fault(m.object(), field, entry->object().path() + " is not a door on a hinged leaf");
  }
}

void checkDoors(Place at, hf::Runtime& runtime) {
  for (auto* m : all<Puzzle_S31_Locker_Manager>(runtime)) {
    at.report.count("door puzzles");
    checkDoorList(at, *m, m->open_Info, "open_Info");
    checkDoorList(at, *m, m->close_Info, "close_Info");
    std::set<const hf::Transform*> open;
    for (auto& entry : m->open_Info)
      open.insert(entry.get());
    for (auto& entry : m->close_Info) {
      if (entry && open.count(entry.get()))
        at.fault(m->object(), "close_Info",
                 entry->object().path() + " must be open and closed at once, so it never opens");
    }
  }
}

void checkColourGroup(Place at, const hf::Object& owner, const hf::Ref<hf::Transform>& group,
                      const char* field) {
  if (!group) return;
  for (auto& child : group->object().children()) {
    if (!child->getComponent<Puzzle_S33_Locker_Puzzle>() || !glows(*child))
      at.fault(owner, field, child->path() + " is not a colour button with a renderer");
  }
}

void checkLampGroup(Place at, const Center_Puzzle& c, const hf::Ref<hf::Transform>& group,
                    const char* field) {
  if (!group) return;
  if (group->object().childCount() == 0)
    at.fault(c.object(), field, "a group with no lamp never ends its fade, so the switch stays");
  for (auto& child : group->object().children()) {
    if (!glows(*child)) at.fault(c.object(), field, child->path() + " is a lamp with no renderer");
  }
}

void checkColours(Place at, hf::Runtime& runtime) {
  for (auto* m : all<Puzzle_S33_Locker_Manager>(runtime)) {
    at.report.count("colour-button puzzles");
    checkColourGroup(at, m->object(), m->blue_btn, "blue_btn");
    checkColourGroup(at, m->object(), m->yellow_btn, "yellow_btn");
    checkColourGroup(at, m->object(), m->cur_btn, "cur_btn");
  }
  for (auto* c : all<Center_Puzzle>(runtime)) {
    at.report.count("centre switches");
    if (c->object().childCount() == 0 || !glows(c->object().child(0)))
      at.fault(c->object(), "", "the switch's first child is its lamp, with a renderer");
    checkLampGroup(at, *c, c->blue_btn, "blue_btn");
    checkLampGroup(at, *c, c->yellow_btn, "yellow_btn");
  }
}

bool hasTrigger(const hf::Object& o) {
  for (auto& c : o.components()) {
    if (auto* collider = dynamic_cast<const hf::Collider*>(c.get());
        collider && collider->isTrigger())
      return true;
  }
  return false;
}

void checkBoard(Place at, hf::Runtime& runtime) {
  auto managers = all<Puzzle_S29_Locker_Manager>(runtime);
  if (managers.empty()) return;
  at.report.count("neighbour boards", int(managers.size()));
  const Puzzle_S29_Locker_Manager& board = *managers[0];
  auto pieces = all<Puzzle_S29_Locker_Puzzle>(runtime);
  if (int(pieces.size()) != Puzzle_S29_Locker_Manager::kPieces)
    at.fault(board.object(), "",
             std::to_string(pieces.size()) + " pieces; the board is solved with " +
                 std::to_string(Puzzle_S29_Locker_Manager::kPieces) + " at home");
  std::set<const hf::Transform*> homes;
  for (auto* piece : pieces) {
    const hf::Object& o = piece->object();
    const hf::Transform* home = piece->transform_obj.get();
    if (home && (!board.position_obj || home->object().parent() != &board.position_obj->object()))
      at.fault(o, "transform_obj", "a piece's home is one of the board's slots");
    if (home && !homes.insert(home).second)
      at.fault(o, "transform_obj", "a second piece going home to " + home->object().name());
    if (!(piece->raySpread > 0) || !(piece->rayLength >= piece->raySpread))
      at.fault(o, "raySpread",
               "the scan needs a positive step no longer than its reach, or it offers nothing");
    if (!hasTrigger(o)) at.fault(o, "", "a piece with no trigger collider never tells its home");
  }
}

}  // namespace

void checkButtonPuzzles(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    Place at{report, file};
    checkPairs(at, runtime);
    checkDoors(at, runtime);
    checkColours(at, runtime);
    checkBoard(at, runtime);
  });
}
