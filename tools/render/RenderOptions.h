#pragma once
// The command line of chomper-render.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/CommandLine.h"

namespace chomper {

enum class RenderMode { Pictures, Sheets, Scene, Icons };

struct RenderOptions {
    RenderMode mode = RenderMode::Pictures;
    std::string sTarget;       // the folder, or the scene's file
    bool bAltGraphics = true;  // every real game runs with the alternate set
    bool bEvilGraphics = false;
    bool bLargeMaze = false;
    int16_t iLevel = 1;
    bool bShowHelp = false;  // --help or --version alone: nothing is written
    bool bShowVersion = false;
};

// What --help and --version print.
std::string RenderHelpText();
std::string RenderVersionText();

// Nothing, with error saying what is wrong, when the arguments (without the program's name) are
// not a valid command line.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                cli::CommandLineError& error);

}  // namespace chomper
