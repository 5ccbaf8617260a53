#pragma once
// Sound effects from wave files (services/SoundFile.h), played by the SDL module
// (services/SdlModule.h): without it the program is silent.

#include <cstdint>
#include <functional>
#include <string>

#include "services/TickClock.h"

namespace chomper {

// How a waited sound is waited for: given the moment the sound will have been heard out, returns
// true once that moment has come, or false to give the wait up, which stops the sound.
using SoundWait = std::function<bool(TickClock::time_point heardOut)>;
// The plain wait: the thread sleeps until the moment.
bool SleepUntil(TickClock::time_point moment);

// Plays sFile to its end before returning (bWait) or in the background; a new sound stops the one
// playing. Non-zero when a sound was played. Every failure gives silence, never an error:
// a missing file, no audio device, or a file that cannot be played while waiting. A file that
// exists but cannot be played in the background gives a short default beep instead.
// Waiting lasts at most the sound's length and a small margin.
// A sound played in the background again, with no other sound in between, alternates between the
// file's own pitch and a tone higher (and that much shorter): one blip heard hundreds of times a
// level tires the ear. A waited sound keeps its pitch and length, as the game's pace hangs on it.
int32_t PlaySoundFile(const std::string& sFile, bool bWait, const SoundWait& wait = SleepUntil);

}  // namespace chomper
