#pragma once
// RIFF WAVE files of 16-bit PCM mono samples.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

std::vector<uint8_t> WaveBytes(const std::vector<int16_t>& samples, int sampleRate);
// False when the file could not be written whole.
bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace soundgen
