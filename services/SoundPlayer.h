#pragma once
// What PlaySoundFile (services/Sound.h) does, on SDL2's audio: the SDL module's side of it.
//
// The audio device is opened at the first sound and closed when the program exits. A file is
// decoded into the device's format at its first play and kept for the plays that follow.

#include <cstdint>
#include <string>

#include "services/Sound.h"

namespace chomper {

int32_t PlayOnAudioDevice(const std::string& sFile, bool bWait, const SoundWait& wait = SleepUntil);

}  // namespace chomper
