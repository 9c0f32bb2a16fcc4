/*
 * Builds stereo 16-bit PCM sound in memory and writes it as a minimal WAV file with a 44-byte
 * header, creating the folder first.
 */
#pragma once
// Small sound and video files made by the tests themselves.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace hf::test {

constexpr int kAudioRate = 44100;

// Stereo 16-bit samples, interleaved.
using Samples = std::vector<std::int16_t>;

inline Samples constantSamples(int frames, std::int16_t value) {
  return Samples(std::size_t(frames) * 2, value);
}

inline void writeWav(const std::filesystem::path& file, const Samples& samples) {
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
  std::filesystem::create_directories(file.parent_path());
  std::ofstream o(file, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  o.write("RIFF", 4);
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
  // chunk's head, then the samples.
  u32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 2);
  u32(o, kAudioRate);
  // Bytes a second: two channels of two bytes for each frame.
  u32(o, kAudioRate * 4);
  u16(o, 4);
  u16(o, 16);
  o.write("data", 4);
  u32(o, bytes);
  o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace hf::test
