#pragma once
// The command line of chomper-replay.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/CommandLine.h"

namespace chomper::replay {

struct ReplayOptions {
    uint32_t lSeed = 1;
    bool bSoundOn = false;
    bool bLargeMaze = false;
    std::optional<std::string> sKeysFile;
    bool bAutopilot = false;
    uint32_t lStartTick = 0;
    uint32_t lUntilMs = 3600000;
    // A recording to play instead of a game of the options above.
    std::optional<std::string> sRecordingFile;
    bool bShowHelp = false;
    bool bShowVersion = false;
};

// args without the program name. On a bad command line: nothing, and error names the problem.
std::optional<ReplayOptions> ParseReplayOptions(const std::vector<std::string>& args,
                                                cli::CommandLineError& error);

// What --help and --version print.
std::string ReplayHelpText();
std::string ReplayVersionText();

}  // namespace chomper::replay
