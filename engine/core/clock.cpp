/*
 * Supplies time and random numbers through one replaceable Seam. seam() creates the system's
 * version on first use, and setSeam() swaps in another and reseeds the shared generator from it.
 */
#include "core/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <random>

namespace hf {
namespace {

class SystemSeam : public Seam {
 public:
  double monotonicSeconds() override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  LocalDateTime localNow() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  std::uint64_t randomSeed() override { return std::random_device{}(); }
};

std::unique_ptr<Seam>& seamSlot() {
  static std::unique_ptr<Seam> s = makeSystemSeam();
  return s;
}

// k must lie between 1 and 63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

FrameTime& frameTime() {
  static FrameTime t;
  return t;
}

std::string LocalDateTime::dateText() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::unique_ptr<Seam> makeSystemSeam() {
  return std::make_unique<SystemSeam>();
}

LocalDateTime SteppedSeam::localNow() {
  std::tm tm{};
  tm.tm_year = start_.year - 1900;
  tm.tm_mon = start_.month - 1;
  tm.tm_mday = start_.day;
  tm.tm_hour = start_.hour;
  tm.tm_min = start_.minute;
  tm.tm_sec = start_.second + int(now_);
  tm.tm_isdst = 0;
  // Start and result are both treated as UTC, so the machine's time zone cannot shift them. From
  // 12:00:00, an advance of 3725.9 seconds gives 13:02:05, with the fraction dropped.
  std::time_t t = timegm(&tm);  // normalises the overflowing seconds
  std::tm out{};
  gmtime_r(&t, &out);
  return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

void setSeam(std::unique_ptr<Seam> s) {
  // This destroys the previous seam, so a reference kept from seam() must not be used afterwards.
  seamSlot() = std::move(s);
  random().reseed(seamSlot()->randomSeed());
}

Seam& seam() {
  return *seamSlot();
}

void Random::reseed(std::uint64_t seed) {
  // splitmix64 spreads one seed over the four words of state.
  for (auto& w : s_) {
    // The four words come out different from one another, so the state is never all zero, where
    // the generator would stick.
    seed += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    w = z ^ (z >> 31);
  }
}

std::uint64_t Random::next() {
  std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  // Taken before s_[1] changes below; the order of these updates defines the sequence.
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int min, int max) {
  // Returns without drawing a number, and keeps the remainder below from dividing by zero. For
  // range(3, 7) the remainder is 0 to 3, giving 3 to 6.
  if (max <= min) return min;
  return min + int(next() % std::uint64_t(max - min));
}

float Random::range(float min, float max) {
  // The top 53 bits fill a double exactly, so u is at least 0 and below 1. Rounding to float can
  // still reach max.
  double u = double(next() >> 11) / double(1ull << 53);
  return float(min + (max - min) * u);
}

Random& random() {
  static Random r(1);
  return r;
}

}  // namespace hf
