// The hall of planets' orrery maze, as the room's template builds it, searched over the orbits'
// turns with the engine's own ball. A state is the channel the ball rests in (0 inside the first
// orbit, 1 and 2 between orbits, 3 out on the floor) and the angles, in sixths of a turn, of the
// orbits that bound it or lie beyond it; an orbit inside the ball's channel cannot reach it, so
// its angle is no part of the state. A move turns one orbit a sixth either way at the buttons'
// rate, or the sun's ring at a quick drag's, and the ball is left to settle. Every state reached
// must still lead out to the switch, the ball must always come to rest at the bottom of its
// channel (no pocket where it can hang), and it must never leave the case or sink into a wall.
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "physics/box_compound_collider.h"
#include "physics/rigidbody.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Puzzle_Re.h"
#include "scene/template.h"
#include "turning_fixture.h"

namespace hf::test {
namespace {

constexpr int kOrbits = 3;
constexpr int kSteps = 6;  // positions of an orbit
constexpr float kStep = 360.0f / kSteps;

struct Orbit {
  float radius = 0;
  float opening = 0;  // the middle of the opening at rest, degrees clockwise from twelve
  float half = 0;     // half the opening's width, degrees
};

// The ball's channel and the positions of the orbits that matter to it (others are 0).
struct State {
  int channel = 0;
  int at[kOrbits] = {0, 0, 0};
  bool operator<(const State& o) const {
    if (channel != o.channel) return channel < o.channel;
    for (int i = 0; i < kOrbits; ++i)
      if (at[i] != o.at[i]) return at[i] < o.at[i];
    return false;
  }
  std::string text() const {
    std::string s = "channel " + std::to_string(channel) + ", orbits at";
    for (int i = 0; i < kOrbits; ++i)
      s += " " + std::to_string(at[i] * int(kStep));
    return s;
  }
};

class PlanetsMazeSearch : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    std::string file = resourcesRoot() + "/Prefabs/rooms/STAGE_17.lua";
    std::vector<TemplateError> errors;
    Json tree = Templates::evaluate(file, resourcesRoot(), errors);
    for (auto& e : errors)
      ADD_FAILURE() << e.text();
    ASSERT_TRUE(errors.empty());
    room = instantiate(runtime, tree, runtime.find("Room"), file, &errors);
    ASSERT_NE(room, nullptr);
    frames(2);
    handOver();
    zoomInto("Back/Orrery");
    for (int i = 0; i < kOrbits; ++i)
      orbits[i] = readOrbit(i + 1);
    centre = Vec2(at(circle(1)).transform().localPosition());
    power = component<Puzzle_S17_Locker_Puzzle_Re>("Back/Orrery/TurnLeft").power;
    body = &component<Rigidbody>("Back/Orrery/Ball");
  }

  static std::string circle(int i) { return "Back/Orrery/Circles/Circle" + std::to_string(i); }

  // An orbit's radius and opening, from its wall's boxes: the widest space between them.
  Orbit readOrbit(int i) {
    auto& walls = component<BoxCompoundCollider>(circle(i) + "/Marker/Walls");
    std::vector<float> angles;
    float radius = 0;
    for (const BoxPart& b : walls.boxes()) {
      angles.push_back(std::fmod(glm::degrees(std::atan2(b.center.x, b.center.y)) + 360, 360.0f));
      radius += glm::length(Vec2(b.center));
    }
    std::sort(angles.begin(), angles.end());
    Orbit o;
    o.radius = radius / float(angles.size());
    float widest = 0;
    for (std::size_t k = 0; k < angles.size(); ++k) {
      float from = angles[k], to = k + 1 < angles.size() ? angles[k + 1] : angles[0] + 360;
      if (to - from > widest) {
        widest = to - from;
        o.opening = std::fmod((from + to) / 2, 360.0f);
      }
    }
    // The space between box centres less one box's own width each side.
    float box = glm::degrees(0.2f / o.radius);
    o.half = (widest - box) / 2;
    return o;
  }

  float& turn(int i) { return turns[i]; }
  void setTurn(int i, float z) {
    turns[i] = z;
    at(circle(i + 1)).transform().setLocalEulerAngles({0, 0, z});
  }
  Vec2 ball() { return Vec2(at("Back/Orrery/Ball").transform().localPosition()) - centre; }
  int channelOf(Vec2 b) {
    float d = glm::length(b);
    int k = 0;
    while (k < kOrbits && d > orbits[k].radius)
      ++k;
    return k;
  }
  // Where orbit i's opening stands now, degrees clockwise from twelve.
  float openingNow(int i) { return std::fmod(orbits[i].opening - turns[i] + 720, 360.0f); }

  // Faults of the ball's place at any moment: out of the case, or inside an orbit's wall.
  void checkPlace(const std::string& when) {
    Vec2 b = ball() + centre;
    Vec3 p = at("Back/Orrery/Ball").transform().localPosition();
    if (std::abs(b.x) > 2.3f - 0.16f || b.y < -2.1f || b.y > 2.65f || std::abs(p.z + 0.5f) > 1e-3f)
      faults.push_back(when + ": the ball left the case");
    Vec2 off = ball();
    float d = glm::length(off);
    float clockwise = std::fmod(glm::degrees(std::atan2(off.x, off.y)) + 360, 360.0f);
    for (int i = 0; i < kOrbits; ++i) {
      float from = std::abs(std::fmod(clockwise - openingNow(i) + 540, 360.0f) - 180);
      if (from < orbits[i].half + 4) continue;
      if (std::abs(d - orbits[i].radius) < 0.05f + 0.17f - 0.05f)
        faults.push_back(when + ": the ball sank into orbit " + std::to_string(i + 1));
    }
  }

  // Runs until the ball has kept within a hair of one place for half a second (the top of a
  // swing is still for a moment, and a ball at rest trembles on its wall's facets), or six
  // seconds have passed.
  void settle(const std::string& when) {
    std::deque<Vec2> window;
    for (int f = 0; f < 360; ++f) {
      frames(1);
      if (f % 10 == 0) checkPlace(when);
      // Out on the floor over the switch the ball is home, whatever it does there.
      if (channelOf(ball()) == kOrbits && std::abs(ball().x) < 0.275f) return;
      window.push_back(ball());
      if (window.size() > 30) window.pop_front();
      if (window.size() < 30) continue;
      float spread = 0;
      for (const Vec2& p : window)
        spread = std::max(spread, glm::distance(p, window.back()));
      if (spread < 0.02f) return;
    }
    faults.push_back(when + ": the ball never came to rest, at " + std::to_string(ball().x) + ", " +
                     std::to_string(ball().y));
  }

  // Puts the orbits where the state has them and the ball at rest at its channel's bottom; the
  // state is then as the ball settles (it may fall on at once, through an opening under it).
  State realise(const State& s) {
    for (int i = 0; i < kOrbits; ++i)
      setTurn(i, float(s.at[i]) * kStep);
    float r = orbits[s.channel].radius - 0.05f - 0.17f - 0.01f;
    at("Back/Orrery/Ball").transform().setLocalPosition({centre.x, centre.y - r, -0.5f});
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
    settle("settling " + s.text());
    return observe(s, "settling " + s.text());
  }

  // The state the ball is in now, the orbits as turned from `from`; a rest away from the
  // bottom is a pocket.
  State observe(const State& from, const std::string& when) {
    State s;
    Vec2 b = ball();
    s.channel = channelOf(b);
    for (int i = s.channel; i < kOrbits; ++i)
      s.at[i] = int(std::lround(turns[i] / kStep) % kSteps + kSteps) % kSteps;
    if (s.channel < from.channel) faults.push_back(when + ": the ball went back inward");
    if (std::abs(b.x) > 0.3f)
      faults.push_back(when + ": the ball rests off the bottom, at " + std::to_string(b.x) + ", " +
                       std::to_string(b.y));
    return s;
  }

  // Puts the orbits back where the state has them and the ball back where it came to rest in
  // it (a settled state's every move starts from the same rest, so it is settled only once).
  void restore(const State& s, Vec3 rest) {
    for (int i = 0; i < kOrbits; ++i)
      setTurn(i, float(s.at[i]) * kStep);
    at("Back/Orrery/Ball").transform().setLocalPosition(rest);
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
  }

  // Turns orbit i a sixth from the settled state s with the ball at `rest`, `rate` degrees a
  // frame, the way `sign` gives (as its button does).
  State move(const State& s, Vec3 rest, int i, int sign, float rate) {
    restore(s, rest);
    std::string when = "turning orbit " + std::to_string(i + 1) + " from " + s.text();
    int n = int(std::lround(kStep / rate));
    for (int f = 0; f < n; ++f) {
      setTurn(i, turns[i] + float(sign) * kStep / float(n));
      frames(1);
      checkPlace(when);
    }
    settle(when);
    return observe(s, when);
  }

  Orbit orbits[kOrbits];
  float turns[kOrbits] = {0, 0, 0};
  Vec2 centre{0};
  float power = 0;
  Rigidbody* body = nullptr;
  std::vector<std::string> faults;
};

TEST_F(PlanetsMazeSearch, EveryStateLeadsOutAndTheBallNeverHangs) {
  ASSERT_GT(power, 0.5f);
  for (int i = 0; i < kOrbits; ++i)
    ASSERT_GT(orbits[i].half, 5) << "orbit " << i + 1 << " has no opening";

  std::map<State, std::vector<State>> edges;
  std::map<State, int> distance;
  std::deque<State> queue;
  State start = realise(State{});
  distance[start] = 0;
  queue.push_back(start);
  while (!queue.empty()) {
    State s = queue.front();
    queue.pop_front();
    auto& out = edges[s];
    if (s.channel == kOrbits) continue;  // out on the floor, on the switch
    State settled = realise(s);
    Vec3 rest = at("Back/Orrery/Ball").transform().localPosition();
    if (settled.channel != s.channel) {
      out.push_back(settled);
    } else {
      for (int i = s.channel == 0 ? 0 : s.channel; i < kOrbits; ++i) {
        for (int sign : {-1, 1}) {
          out.push_back(move(s, rest, i, sign, power));
          // The sun's ring turns by a drag too, as quick as a hand likes.
          if (i == 0) out.push_back(move(s, rest, i, sign, 10));
        }
      }
    }
    for (const State& n : out) {
      if (distance.emplace(n, distance[s] + 1).second) queue.push_back(n);
    }
    if (faults.size() > 20) break;
  }
  for (const std::string& f : faults)
    ADD_FAILURE() << f;

  // Backward from the floor: every state reached must lead there.
  std::map<State, std::vector<State>> into;
  std::deque<State> back;
  std::map<State, bool> leads;
  for (auto& [s, outs] : edges) {
    for (const State& n : outs)
      into[n].push_back(s);
    if (s.channel == kOrbits) {
      leads[s] = true;
      back.push_back(s);
    }
  }
  ASSERT_FALSE(back.empty()) << "the ball never reaches the floor";
  while (!back.empty()) {
    State s = back.front();
    back.pop_front();
    for (const State& p : into[s])
      if (leads.emplace(p, true).second) back.push_back(p);
  }
  for (auto& [s, d] : distance)
    EXPECT_TRUE(leads.count(s)) << "no way out from " << s.text();
  int shortest = -1;
  for (auto& [s, d] : distance)
    if (s.channel == kOrbits && (shortest < 0 || d < shortest)) shortest = d;
  std::cout << "the orrery maze: " << distance.size() << " states, the floor in " << shortest
            << " moves at the least\n";
  EXPECT_GE(shortest, 3) << "each orbit's opening must be turned to the bottom";
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
