#pragma once
// Wave files decoded into the audio device's format.
//
// Files are RIFF WAVE in any format SDL decodes whose rate, channels, sample size and length (at
// most a minute) a real sound file could have. What a file costs on the way is bounded by its
// size, which is capped, and by what the device needs for its length: the file's audio is
// converted a piece at a time, never as a whole.

#include <SDL_audio.h>
#include <string>
#include <vector>

namespace chomper {

using Samples = std::vector<Uint8>;  // audio in the device's format

// Larger files are not read at all. Nearly a minute of CD-quality stereo fits; SDL holds the whole
// file and, for the 4-bit formats, four times its size decoded: a file's peak stays under 64 MiB.
inline constexpr long long kMaxSoundFileBytes = 10LL << 20;

// The file's audio in the device's format, its pitch raised by ratio (and its length shortened as
// much); empty when it cannot be played.
Samples DecodeSoundFile(const std::string& path, const SDL_AudioSpec& device, double ratio = 1.0);

}  // namespace chomper
