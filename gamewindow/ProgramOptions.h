#pragma once
// The command line of chomper-valdoro: the one parser of its options.

#include <QString>
#include <QStringList>
#include <optional>

namespace chomper {

struct ProgramOptions {
    // Every game of this run is recorded into this folder.
    QString recordDir;
    // A recording to play back in a game window instead of the launcher.
    QString watchFile;
    // The autopilot plays in a game window until a key is pressed or the game ends.
    bool bDemo = false;
    // One line per frame start into this file, for the frame-timing benchmark.
    QString frameLogFile;
    bool bShowHelp = false;
    bool bShowVersion = false;
};

// args without the program name. On a bad command line: nothing, and error names the problem.
std::optional<ProgramOptions> ParseProgramOptions(const QStringList& args, QString& error);

// What --help and --version print.
QString ProgramHelpText();
QString ProgramVersionText();

}  // namespace chomper
