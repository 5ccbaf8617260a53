#pragma once
// The game's five sound effects, composed from notes.

#include "tools/soundgen/Synth.h"

#include <string>
#include <vector>

namespace soundgen {

// Levelled by loudness (RMS over the whole sound, dB below full scale), not by peak: the events
// heard alike, the extra life well above them, the pellet far below, as it is heard all game long.
// The ear hears the presence region louder than RMS counts it: the bright ghost-eaten sound sits
// lower to sound as loud as the others.
inline constexpr double kEventRmsDbfs = -16.0;
inline constexpr double kBrightEventRmsDbfs = -17.5;
inline constexpr double kExtraLifeRmsDbfs = -14.5;
inline constexpr double kPelletRmsDbfs = -25.0;

struct GameSound {
    std::string sFileName;  // "Data1.dat" to "Data5.dat"
    Track (*compose)();     // levelled to its loudness
};

Track StartJingle();       // Data1: the level is about to begin, 2 s
Track PelletBlip();        // Data2: a pellet eaten, 60 ms, heard very often
Track CaughtSound();       // Data3: the hero is caught, a falling line of ~1.8 s
Track GhostEatenSound();   // Data4: a scared ghost eaten, ~0.6 s
Track ExtraLifeFanfare();  // Data5: an extra life, ~1 s

const std::vector<GameSound>& GameSounds();

}  // namespace soundgen
