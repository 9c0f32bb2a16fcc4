// The engine room's carrier, as the room's template builds it. A search over the lever presses
// (a state is which part sits in each slot) shows that the room's start is five to seven
// presses from home and that every state the levers can reach still leads home, so no run of
// presses traps the player. The shortest way home is then pressed on the real levers, the parts
// checked against the search's model after every press, and it must solve the lock.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "puzzles/Stage_021/Puzzle_S21_Locker_CheckPos.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_MiddlePos.h"
#include "turning_fixture.h"

namespace hf::test {
namespace {

constexpr int kSlots = 7;
// The part in each slot, a part named by the slot it belongs in (0 the middle).
using State = std::array<int, kSlots>;

// A press of lever A carries the middle part to slot 3, 3 to 2, 2 to 1 and 1 to the middle;
// lever B does the same round slots 6, 5 and 4.
constexpr std::array<std::array<int, 4>, 2> kRounds = {{{0, 3, 2, 1}, {0, 6, 5, 4}}};
constexpr const char* kLevers[] = {"Back/Wheels/LeverA", "Back/Wheels/LeverB"};

State pull(const State& s, int lever) {
  State next = s;
  const auto& round = kRounds[lever];
  for (int k = 0; k < 4; ++k)
    next[round[(k + 1) % 4]] = s[round[k]];
  return next;
}

// Every state's distance from home, searched back from it (a press undone is three more).
std::map<State, int> distancesHome() {
  State home;
  for (int i = 0; i < kSlots; ++i)
    home[i] = i;
  std::map<State, int> dist{{home, 0}};
  std::deque<State> queue{home};
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    for (int lever = 0; lever < 2; ++lever) {
      State back = pull(pull(pull(s, lever), lever), lever);
      if (dist.emplace(back, dist[s] + 1).second) queue.push_back(back);
    }
  }
  return dist;
}

class EngineRoomCarrier : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadStage(21), nullptr);
    handOver();
    for (int i = 0; i < kSlots; ++i) {
      Object& slot = at(slotPath(i));
      if (auto* middle = slot.getComponent<Puzzle_S21_Locker_MiddlePos>())
        owners[i] = middle->Clear_Obj.get();
      else
        owners[i] = component<Puzzle_S21_Locker_CheckPos>(slotPath(i)).Clear_Obj.get();
      ASSERT_NE(owners[i], nullptr) << slotPath(i);
    }
  }

  static std::string slotPath(int i) { return "Back/Wheels/Slot" + std::to_string(i + 1); }

  // The parts as they stand: in each slot the part nearest its middle.
  State observe() {
    State s{};
    for (int i = 0; i < kSlots; ++i) {
      Vec3 p = at(slotPath(i)).transform().position();
      float nearest = 1e9f;
      for (int part = 0; part < kSlots; ++part) {
        float d = glm::distance(owners[part]->position(), p);
        if (d < nearest) nearest = d, s[i] = part;
      }
    }
    return s;
  }

  std::array<Transform*, kSlots> owners{};
};

TEST_F(EngineRoomCarrier, StartsFiveToSevenPressesFromHomeAndNoPressesTrapThePlayer) {
  const std::map<State, int> dist = distancesHome();
  const State start = observe();
  ASSERT_TRUE(dist.count(start)) << "the start cannot be undone by the levers";
  int presses = dist.at(start);
  EXPECT_GE(presses, 5);
  EXPECT_LE(presses, 7);

  // Every state reached from the start can still be brought home.
  std::map<State, bool> seen{{start, true}};
  std::deque<State> queue{start};
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    EXPECT_TRUE(dist.count(s)) << "a state the levers reach has no way home";
    for (int lever = 0; lever < 2; ++lever) {
      State next = pull(s, lever);
      if (seen.emplace(next, true).second) queue.push_back(next);
    }
  }

  // The shortest way home, on the real levers once the boiler's steam frees them (the flag the
  // fire door raises when it is fed).
  at("SteamUp").setActive(true);
  seconds(2.5);
  zoomInto("Back/Wheels");
  auto* lock = Puzzle_S21_Locker_Manager::instance.get();
  ASSERT_NE(lock, nullptr);
  State s = start;
  for (int left = presses; left > 0; --left) {
    int lever = dist.at(pull(s, 0)) == left - 1 ? 0 : 1;
    ASSERT_EQ(dist.at(pull(s, lever)), left - 1);
    EXPECT_FALSE(lock->solved());
    tap(kLevers[lever]);
    seconds(0.7);
    s = pull(s, lever);
    ASSERT_EQ(observe(), s) << "lever " << "AB"[lever] << " did not move the parts as modelled";
  }
  seconds(0.1);
  EXPECT_TRUE(lock->solved());
}

}  // namespace
}  // namespace hf::test
