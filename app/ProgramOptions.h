#pragma once
// The command line of chomper-valdoro: the one parser of its options.

#include <QString>
#include <QStringList>
#include <optional>

#include "gamewindow/GameOptions.h"

namespace chomper {

struct ProgramOptions {
    GameOptions game;
    bool bShowHelp = false;
    bool bShowVersion = false;
};

// args without the program name. On a bad command line: nothing, and error names the problem.
std::optional<ProgramOptions> ParseProgramOptions(const QStringList& args, QString& error);

// What --help and --version print.
QString ProgramHelpText();
QString ProgramVersionText();

}  // namespace chomper
