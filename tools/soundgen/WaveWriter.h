// WaveWriter.h: the sound's file form: RIFF WAVE, PCM, 16-bit, mono.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, int sampleRate);
