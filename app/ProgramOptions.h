#pragma once
// The command line of chomper-valdoro, read before the toolkit starts.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "gamewindow/GameOptions.h"
#include "tools/CommandLine.h"

namespace chomper {

struct ProgramOptions {
    GameOptions game;
    bool bShowHelp = false;
    bool bShowVersion = false;
};

// args without the program name. On a bad command line: nothing, and error names the problem;
// options that cannot go together, or one given twice, are refused before anything is made.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args,
                                                  cli::CommandLineError& error);

// What --help and --version print.
QString ProgramHelpText();
QString ProgramVersionText();

}  // namespace chomper
