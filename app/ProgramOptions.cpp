#include "app/ProgramOptions.h"

#include <set>

namespace chomper {

std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args,
                                                  cli::CommandLineError& error)
{
    static const std::vector<cli::KnownOption> kKnown{
        {"--record", true}, {"--watch", true}, {"--demo", false}, {"--frame-log", true}};
    const auto line = cli::ReadCommandLine(args, kKnown, error);
    if (!line)
        return std::nullopt;
    ProgramOptions options;
    options.bShowHelp = line->bShowHelp;
    options.bShowVersion = line->bShowVersion;
    std::set<std::string> seen;
    for (const cli::GivenOption& given : line->options) {
        // A second folder or file would silently replace the first.
        if (!seen.insert(given.name).second && given.name != "--demo") {
            error = {given.name + " is given twice"};
            return std::nullopt;
        }
        const QString value = QString::fromLocal8Bit(given.value.c_str());
        if (given.name == "--record")
            options.game.recordDir = value;
        else if (given.name == "--watch")
            options.game.watchFile = value;
        else if (given.name == "--frame-log")
            options.game.frameLogFile = value;
        else
            options.game.bDemo = true;
    }
    // A watched game is played back as it was recorded: nothing else may play or record it.
    for (const char* other : {"--record", "--demo"}) {
        if (seen.count("--watch") && seen.count(other)) {
            error = {std::string(other) + " and --watch do not go together"};
            return std::nullopt;
        }
    }
    return options;
}

QString ProgramHelpText()
{
    return QString::fromStdString(cli::UsageLine("chomper-valdoro"))
           + QStringLiteral(
               "Opens the launcher of the maze-chase game and its sprite-animation tutorial.\n"
               "A value follows its option or is joined to it by '=' (--record DIR, --record=DIR).\n"
               "\n"
               "  --record DIR      record every game of this run into DIR, one file per game\n"
               "  --watch FILE      play a recording back in a game window (alone: not with --record\n"
               "                    or --demo)\n"
               "  --demo            let the autopilot play in a game window until an arrow key hands\n"
               "                    the game over\n"
               "  --frame-log FILE  append one line per frame start to FILE (diagnostics)\n"
               "  -h, --help        show this help and exit\n"
               "  --version         show the version and exit\n");
}

QString ProgramVersionText() { return QStringLiteral("chomper-valdoro " CHOMPER_VERSION "\n"); }

}  // namespace chomper
