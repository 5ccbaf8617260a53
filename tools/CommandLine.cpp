#include "tools/CommandLine.h"

#include <algorithm>

namespace chomper::cli {

namespace {

std::optional<CommandLine> Misspelt(CommandLineError& error, std::string problem)
{
    error = {std::move(problem), true};
    return std::nullopt;
}

}  // namespace

std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& args,
                                           const std::vector<KnownOption>& known, CommandLineError& error)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            line.bShowHelp = true;
            return line;
        }
        if (arg == "--version") {
            line.bShowVersion = true;
            return line;
        }
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (!arg.empty() && arg[0] == '-' && arg != "-")
                return Misspelt(error, "unknown option '" + arg + "'");
            return Misspelt(error, "unexpected argument '" + arg + "'");
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto option =
            std::find_if(known.begin(), known.end(), [&](const KnownOption& o) { return o.name == name; });
        if (option == known.end())
            return Misspelt(error, "unknown option '" + name + "'");
        GivenOption given{name, {}};
        if (!option->bTakesValue) {
            if (equals != std::string::npos)
                return Misspelt(error, "option '" + name + "' takes no value");
        } else {
            if (equals != std::string::npos)
                given.value = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                given.value = args[++i];
            if (given.value.empty())
                return Misspelt(error, "option '" + name + "' needs a value");
        }
        line.options.push_back(std::move(given));
    }
    return line;
}

std::string ErrorText(const std::string& program, const CommandLineError& error)
{
    std::string text = program + ": " + error.problem + "\n";
    if (error.bMisspelt)
        text += "Try '" + program + " --help'.\n";
    return text;
}

std::string UsageLine(const std::string& program) { return "Usage: " + program + " [OPTION]...\n"; }

}  // namespace chomper::cli
