#pragma once
// Sound effects from wave files, on SDL2's audio.

#include <cstdint>
#include <string>

namespace chomper {

// Plays sFile to its end before returning (bWait) or in the background; a new sound stops the one
// playing. Non-zero when a sound was played. Every failure gives silence, never an error.
int32_t PlaySoundFile(const std::string& sFile, bool bWait);

}  // namespace chomper
