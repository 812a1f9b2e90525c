// WaveCodec.h: TWaveSound and the reader of the one sound file form the game plays: RIFF WAVE, PCM, 16-bit, mono.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct TWaveSound {
  int SampleRate = 0;
  std::vector<std::int16_t> Samples;
};

// Reads a WAV file. It is fed bytes it did not make, so every size is checked
// against the bytes there are before it is used: a file that is not 16-bit mono
// PCM, or whose chunks do not add up, raises EInvalidSound saying what was wrong.
// Chunks other than the format and the samples are skipped.
TWaveSound DecodeWave(std::span<const std::uint8_t> bytes);
