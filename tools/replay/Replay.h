#pragma once
// One whole game of the real rules, headless, its trace written to out.

#include <ostream>
#include <string>
#include <vector>

#include "rules/GameState.h"
#include "tools/replay/KeyScript.h"
#include "tools/replay/ReplayOptions.h"
#include "tools/replay/TraceWriter.h"

namespace chomper::replay {

// The keys a game receives: the script's events up to lUntilMs (arrows left out under the
// autopilot), then Escape at lUntilMs.
std::vector<ScriptedKey> KeysToDeliver(const ReplayOptions& options, const std::vector<ScriptedKey>& script);

// The trace's last line: the game's end at simulated time lMs.
void TraceEnd(TraceWriter& trace, uint32_t lMs, const GameState& state);

// Plays the game and ends the trace with its "end" line.
void RunReplay(const ReplayOptions& options, const std::vector<ScriptedKey>& script,
               const std::string& sApplicationFolder, std::ostream& out);

}  // namespace chomper::replay
