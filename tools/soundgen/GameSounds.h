#pragma once
// The game's five sound effects, composed from notes.

#include "Synth.h"

#include <string>
#include <vector>

namespace soundgen {

inline constexpr double kPeakDbfs = -6.0;  // loud enough to hear, far from clipping

struct GameSound {
  std::string sFileName;  // "Data1.dat" to "Data5.dat"
  Track (*compose)();     // normalised to kPeakDbfs
};

Track StartJingle();       // Data1: the level is about to begin, ~2 s
Track PelletBlip();        // Data2: a pellet eaten, ~0.1 s, heard very often
Track CaughtSound();       // Data3: the hero is caught, a falling line of ~1.8 s
Track GhostEatenSound();   // Data4: a scared ghost eaten, ~0.6 s
Track ExtraLifeFanfare();  // Data5: an extra life, ~1 s

const std::vector<GameSound>& GameSounds();

}  // namespace soundgen
