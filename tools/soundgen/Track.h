// Track.h: a sound being made, as samples in [-1, 1] at the program's rate, and its 16-bit form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Every sound of the game uses one rate, so the player mixes them without converting.
inline constexpr int kSampleRate = 44100;

class Track {
 public:
  Track() = default;
  explicit Track(double lengthMs);

  static std::size_t Samples(double ms);
  static double Ms(std::size_t sample) { return 1000.0 * static_cast<double>(sample) / kSampleRate; }

  std::size_t Size() const { return samples_.size(); }
  double& operator[](std::size_t i) { return samples_[i]; }
  double operator[](std::size_t i) const { return samples_[i]; }

  // Adds `other`, scaled by `gain`, starting `atMs` into this track; grows it to fit.
  void Add(const Track& other, double atMs, double gain = 1.0);
  // Multiplies every sample by `gain`.
  void Scale(double gain);
  double Peak() const;

  // The finished sound: it starts and ends at silence (short fades, so neither
  // end clicks), is scaled so that its loudest sample stands at `peakDb` below
  // full scale, and is rounded to 16 bits.
  std::vector<std::int16_t> Finish(double peakDb) const;

 private:
  std::vector<double> samples_;
};
