#include "app/ProgramOptions.h"

namespace chomper {

namespace {

// "--name VALUE" or "--name=VALUE"; false when args[i] is another option.
bool TakeValue(const QStringList& args, qsizetype& i, const QString& name, QString& value, QString& error)
{
    const QString& arg = args[i];
    if (arg.startsWith(name + QLatin1Char('='))) {
        value = arg.mid(name.size() + 1);
    } else if (arg == name) {
        if (i + 1 >= args.size()) {
            error = QStringLiteral("option '%1' needs a value").arg(name);
            return true;
        }
        value = args[++i];
    } else {
        return false;
    }
    if (value.isEmpty())
        error = QStringLiteral("option '%1' needs a value").arg(name);
    return true;
}

}  // namespace

std::optional<ProgramOptions> ParseProgramOptions(const QStringList& args, QString& error)
{
    ProgramOptions options;
    error.clear();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (TakeValue(args, i, QStringLiteral("--record"), options.game.recordDir, error)
            || TakeValue(args, i, QStringLiteral("--watch"), options.game.watchFile, error)
            || TakeValue(args, i, QStringLiteral("--frame-log"), options.game.frameLogFile, error)) {
            if (!error.isEmpty())
                return std::nullopt;
        } else if (arg == QLatin1String("--demo")) {
            options.game.bDemo = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.bShowHelp = true;
        } else if (arg == QLatin1String("--version")) {
            options.bShowVersion = true;
        } else {
            error = QStringLiteral("unknown argument '%1'").arg(arg);
            return std::nullopt;
        }
    }
    if (!options.game.watchFile.isEmpty() && options.game.bDemo) {
        error = QStringLiteral("--watch and --demo cannot be given together");
        return std::nullopt;
    }
    return options;
}

QString ProgramHelpText()
{
    return QStringLiteral(
        "Usage: chomper-valdoro [OPTION]...\n"
        "Opens the launcher of the maze-chase game and its sprite-animation tutorial.\n"
        "\n"
        "  --record DIR      record every game of this run into DIR, one file per game\n"
        "  --watch FILE      play a recording back in a game window\n"
        "  --demo            let the autopilot play in a game window until a key is pressed\n"
        "  --frame-log FILE  append one line per frame start to FILE (diagnostics)\n"
        "  -h, --help        show this help and exit\n"
        "  --version         show the version and exit\n");
}

QString ProgramVersionText() { return QStringLiteral("chomper-valdoro " CHOMPER_VERSION "\n"); }

}  // namespace chomper
