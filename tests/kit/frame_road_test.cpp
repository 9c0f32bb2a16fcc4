// The frame shop's nine turning frames, read from the room's template and searched through every
// one of their 4^9 turnings: the painted road from the little door to her mark joins along one
// way only, that way passes the press's symbols in the press's order, and the frames as they
// hang when the room opens show no frame turned right and no piece of the true road joined.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scene/template.h"

namespace hf::test {
namespace {

enum Side { kTop, kRight, kBottom, kLeft };
constexpr std::array<int, 4> kRowStep = {-1, 0, 1, 0};
constexpr std::array<int, 4> kColumnStep = {0, 1, 0, -1};

struct Frame {
  bool bend = false;  // a bend joins top and right at turn 0, a straight top and bottom
  int start = 0;      // quarter turns clockwise it hangs at
  std::string symbol;
};

// The two sides a frame's road reaches at `turn` quarter turns clockwise.
std::set<int> ends(const Frame& f, int turn) {
  return {turn % 4, (turn + (f.bend ? 1 : 2)) % 4};
}

struct Block {
  std::array<Frame, 9> frames;
  int doorColumn = 1;         // 0..2, the door over the top row
  int markRow = 0, markSide;  // the mark beside a row (right or left) of the block
  std::vector<std::string> answer;
};

const Json* findNamed(const Json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  if (node.is_object() || node.is_array()) {
    for (auto& child : node) {
      if (const Json* found = findNamed(child, name)) return found;
    }
  }
  return nullptr;
}

const Json* findComponent(const Json& node, const std::string& type) {
  if (node.is_object() && node.value("type", "") == type) return &node;
  if (node.is_object() || node.is_array()) {
    for (auto& child : node) {
      if (const Json* found = findComponent(child, type)) return found;
    }
  }
  return nullptr;
}

const Json& child(const Json& node, const std::string& name) {
  for (auto& c : node.at("children")) {
    if (c.value("name", "") == name) return c;
  }
  throw std::runtime_error(node.value("name", "?") + " has no child " + name);
}

double coordinate(const Json& node, int axis) {
  return node.contains("position") ? node["position"][axis].get<double>() : 0.0;
}

Block readBlock() {
  std::string resources = HALFTURN_SOURCE_RESOURCES;
  std::vector<TemplateError> errors;
  Json room = Templates::evaluate(resources + "/Prefabs/rooms/STAGE_12.lua", resources, errors);
  for (auto& e : errors)
    ADD_FAILURE() << e.text();
  const Json* block = findNamed(room, "Block");
  if (!block) throw std::runtime_error("the room has no block of frames");

  Block out;
  const Json& frames = child(*block, "Frames");
  double pitch = coordinate(child(frames, "F12"), 0) - coordinate(child(frames, "F11"), 0);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const Json& frame = child(frames, "F" + std::to_string(r + 1) + std::to_string(c + 1));
      const Json& tile = child(frame, "Tile");
      Frame& f = out.frames[r * 3 + c];
      f.start = int(std::lround(tile["rotation"][0].get<double>() / 90)) % 4;
      for (auto& part : child(tile, "Face").at("children")) {
        std::string name = part.value("name", "");
        if (name == "Bend") f.bend = true;
        if (name != "Stop") continue;
        for (auto& s : part.at("children")) {
          std::string n = s.value("name", "");
          if (n.rfind("Sym_", 0) == 0) f.symbol = n.substr(4);
        }
      }
    }
  }
  out.doorColumn = int(std::lround(coordinate(child(*block, "Door"), 0) / pitch)) + 1;
  const Json& mark = child(*block, "End");
  out.markSide = coordinate(mark, 0) > 0 ? kRight : kLeft;
  out.markRow = 1 - int(std::lround(coordinate(mark, 1) / pitch));

  const Json* lock = findComponent(room, "Puzzle_S12_Locker_Manager");
  if (!lock) throw std::runtime_error("the room has no press panel");
  for (auto& press : lock->at("ClearCheck")) {
    // A reference the room resolved to a path, or one still to its own child.
    std::string button = press.value("$ref", press.value("$own", std::string()));
    out.answer.push_back(button.substr(button.rfind('/') + 1).substr(1));  // "Bstar" -> "star"
  }
  return out;
}

// The cells the road passes from the door, and whether it reaches her mark.
struct Road {
  std::vector<int> cells;
  bool joined = false;
};

Road trace(const Block& b, const std::array<int, 9>& turns) {
  Road road;
  int r = 0, c = b.doorColumn, from = kTop;
  std::set<int> seen;
  while (r >= 0 && r < 3 && c >= 0 && c < 3) {
    int cell = r * 3 + c;
    std::set<int> e = ends(b.frames[cell], turns[cell]);
    if (!e.count(from) || !seen.insert(cell).second) return road;
    road.cells.push_back(cell);
    e.erase(from);
    int out = *e.begin();
    if (r == b.markRow && out == b.markSide && c == (out == kRight ? 2 : 0)) {
      road.joined = true;
      return road;
    }
    r += kRowStep[out];
    c += kColumnStep[out];
    from = (out + 2) % 4;
  }
  return road;
}

std::array<int, 9> turning(int code) {
  std::array<int, 9> turns{};
  for (int i = 0; i < 9; ++i, code /= 4)
    turns[i] = code % 4;
  return turns;
}

// Neighbouring frames whose roads meet across their shared edge.
std::vector<std::pair<int, int>> joinedPairs(const Block& b, const std::array<int, 9>& turns) {
  std::vector<std::pair<int, int>> out;
  for (int cell = 0; cell < 9; ++cell) {
    for (int side : {kRight, kBottom}) {
      int r = cell / 3 + kRowStep[side], c = cell % 3 + kColumnStep[side];
      if (r > 2 || c > 2) continue;
      int other = r * 3 + c;
      if (ends(b.frames[cell], turns[cell]).count(side) &&
          ends(b.frames[other], turns[other]).count((side + 2) % 4))
        out.emplace_back(cell, other);
    }
  }
  return out;
}

// Why a turning will not do for the room's start, or "" when it will: no frame on the road
// turned right, the door's frame closed to the door and the last one to her mark, and at most
// one pair of neighbours meeting, never two frames next to each other on the road.
std::string startFault(const Block& b, const std::vector<int>& way,
                       const std::array<std::set<int>, 9>& right, const std::array<int, 9>& turns) {
  for (int cell : way) {
    if (right[cell].count(turns[cell]))
      return "frame " + std::to_string(cell / 3 + 1) + std::to_string(cell % 3 + 1) +
             " starts right";
  }
  if (!trace(b, turns).cells.empty()) return "the door's frame starts open to the door";
  int last = b.markRow * 3 + (b.markSide == kRight ? 2 : 0);
  if (ends(b.frames[last], turns[last]).count(b.markSide))
    return "the last frame starts open to her mark";
  auto pairs = joinedPairs(b, turns);
  if (pairs.size() > 1) return std::to_string(pairs.size()) + " pairs of frames start joined";
  for (auto [x, y] : pairs) {
    for (std::size_t k = 0; k + 1 < way.size(); ++k) {
      if ((way[k] == x && way[k + 1] == y) || (way[k] == y && way[k + 1] == x))
        return "two frames start showing a piece of the road";
    }
  }
  return "";
}

TEST(FrameRoad, JoinsOneWayOnlyThroughThePresssSymbolsAndNoFrameStartsRight) {
  Block b = readBlock();
  ASSERT_EQ(b.answer.size(), 6u);

  // Every turning the road joins in, and the ways it takes.
  std::set<std::vector<int>> ways;
  std::vector<std::array<int, 9>> joins;
  for (int code = 0; code < (1 << 18); ++code) {
    std::array<int, 9> turns = turning(code);
    Road road = trace(b, turns);
    if (!road.joined) continue;
    ways.insert(road.cells);
    joins.push_back(turns);
  }
  ASSERT_EQ(ways.size(), 1u) << "another road joins from the door to her mark";
  const std::vector<int>& way = *ways.begin();
  std::vector<std::string> passed;
  for (int cell : way) {
    if (!b.frames[cell].symbol.empty()) passed.push_back(b.frames[cell].symbol);
  }
  EXPECT_EQ(passed, b.answer) << "the road's symbols are not the press's order";

  // A frame is right at a turn some joined turning gives it (a frame the road never crosses is
  // right at any turn, so it is left out).
  std::array<std::set<int>, 9> right;
  for (auto& turns : joins) {
    for (int cell : way)
      right[cell].insert(turns[cell]);
  }
  std::array<int, 9> start{};
  for (int i = 0; i < 9; ++i)
    start[i] = b.frames[i].start;
  EXPECT_EQ(startFault(b, way, right, start), "");
  int taps = 0;
  for (int cell : way) {
    int fewest = 4;
    for (int t : right[cell])
      fewest = std::min(fewest, (t - start[cell] + 4) % 4);
    taps += fewest;
  }
  EXPECT_EQ(taps, 14) << "the taps that join the road from the start";

  // The start was picked from all the turnings that keep these rules.
  int starts = 0;
  for (int code = 0; code < (1 << 18); ++code)
    starts += startFault(b, way, right, turning(code)).empty();
  EXPECT_EQ(starts, 232);
}

}  // namespace
}  // namespace hf::test
