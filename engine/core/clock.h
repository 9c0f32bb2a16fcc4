#pragma once
// Time, the date and randomness reach the engine only through the Seam, so a run without a window
// on a stepped clock is deterministic: the same input gives the same game.
#include <cstdint>
#include <memory>
#include <string>

namespace hf {

// The frame's time, written by the frame loop before anything runs in the frame.
struct FrameTime {
  double delta = 0;          // scaled and clamped seconds of this frame
  double unscaledDelta = 0;  // clamped seconds of this frame
  double time = 0;           // scaled seconds since start
  double unscaledTime = 0;
  double scale = 1;  // time scale (0 pauses scaled time)
  double maxDelta = 1.0 / 3.0;
  std::uint64_t frame = 0;
};
FrameTime& frameTime();

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // "YYYY-MM-DD"
  std::string dateText() const;
  bool sameDate(const LocalDateTime& o) const {
    return year == o.year && month == o.month && day == o.day;
  }
};

class Seam {
 public:
  virtual ~Seam() = default;
  // Seconds on a monotonic clock; the frame loop takes frame times from it.
  virtual double monotonicSeconds() = 0;
  // The local calendar date and time of the device.
  virtual LocalDateTime localNow() = 0;
  // Seed of the game's random numbers.
  virtual std::uint64_t randomSeed() = 0;
};

// The system's clocks and a seed from the system.
std::unique_ptr<Seam> makeSystemSeam();
// A clock that moves only when stepped, starting on the given local date at noon, seed fixed.
class SteppedSeam : public Seam {
 public:
  explicit SteppedSeam(LocalDateTime start, std::uint64_t seed = 1) : start_(start), seed_(seed) {}
  void advance(double seconds) { now_ += seconds; }
  double monotonicSeconds() override { return now_; }
  LocalDateTime localNow() override;
  std::uint64_t randomSeed() override { return seed_; }

 private:
  LocalDateTime start_;
  std::uint64_t seed_;
  double now_ = 0;
};

void setSeam(std::unique_ptr<Seam> seam);
Seam& seam();

// The game's random numbers (xoshiro256**), seeded from the seam.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  // Integer in [min, max), as a game's range expects; min when max <= min.
  int range(int min, int max);
  // Float in [min, max].
  float range(float min, float max);

 private:
  std::uint64_t s_[4];
};
Random& random();

}  // namespace hf
