#pragma once
// Sound effects from wave files, on SDL2's audio.
//
// The audio device is opened at the first sound and closed when the program exits. Files are
// RIFF WAVE in any format SDL decodes whose rate, channels, sample size and length (at most a
// minute) a real sound file could have; they are converted to the device's format when played.

#include <cstdint>
#include <string>

namespace chomper {

// Plays sFile to its end before returning (bWait) or in the background; a new sound stops the one
// playing. Non-zero when a sound was played. Every failure gives silence, never an error:
// a missing file, no audio device, or a file that cannot be played while waiting. A file that
// exists but cannot be played in the background gives a short default beep instead.
// Waiting pumps no window events and lasts at most the sound's length and a small margin.
// A sound played in the background again, with no other sound in between, alternates between the
// file's own pitch and a tone higher (and that much shorter): one blip heard hundreds of times a
// level tires the ear. A waited sound keeps its pitch and length, as the game's pace hangs on it.
int32_t PlaySoundFile(const std::string& sFile, bool bWait);

}  // namespace chomper
