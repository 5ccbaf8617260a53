#include "tools/replay/ReplayOptions.h"

#include <charconv>

namespace chomper::replay {

namespace {

std::optional<uint32_t> Unsigned32(const std::string& text)
{
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<ReplayOptions> ParseReplayOptions(const std::vector<std::string>& args,
                                                cli::CommandLineError& error)
{
    static const std::vector<cli::KnownOption> kKnown{{"--seed", true},
                                                      {"--sound", true},
                                                      {"--maze", true},
                                                      {"--keys", true},
                                                      {"--autopilot", false},
                                                      {"--start-tick", true},
                                                      {"--until-ms", true},
                                                      {"--recording", true}};
    const auto line = cli::ReadCommandLine(args, kKnown, error);
    if (!line)
        return std::nullopt;
    ReplayOptions options;
    options.bShowHelp = line->bShowHelp;
    options.bShowVersion = line->bShowVersion;
    std::string otherOption;
    for (const cli::GivenOption& given : line->options) {
        const std::string& option = given.name;
        const std::string& value = given.value;
        if (option != "--recording")
            otherOption = option;
        const auto number = [&](uint32_t& field) {
            const auto parsed = Unsigned32(value);
            if (parsed)
                field = *parsed;
            else
                error = {option + " wants an unsigned 32-bit integer, not \"" + value + "\""};
            return parsed.has_value();
        };
        const auto choice = [&](bool& field, const char* yes, const char* no) {
            if (value == yes || value == no) {
                field = value == yes;
                return true;
            }
            error = {option + " wants " + yes + " or " + no + ", not \"" + value + "\""};
            return false;
        };
        bool ok = true;
        if (option == "--autopilot")
            options.bAutopilot = true;
        else if (option == "--seed")
            ok = number(options.lSeed);
        else if (option == "--start-tick")
            ok = number(options.lStartTick);
        else if (option == "--until-ms")
            ok = number(options.lUntilMs);
        else if (option == "--sound")
            ok = choice(options.bSoundOn, "on", "off");
        else if (option == "--maze")
            ok = choice(options.bLargeMaze, "large", "small");
        else if (option == "--recording")
            options.sRecordingFile = value;
        else
            options.sKeysFile = value;
        if (!ok)
            return std::nullopt;
    }
    if (options.sRecordingFile && !otherOption.empty()) {
        error = {"--recording plays a recorded game as it was: " + otherOption + " cannot go with it"};
        return std::nullopt;
    }
    return options;
}

std::string ReplayHelpText()
{
    return cli::UsageLine("chomper-replay")
           + "Plays one whole game of the rules headless and deterministic, and prints every step\n"
             "as one JSON object a line on standard output. A value follows its option or is joined\n"
             "to it by '=' (--seed 5, --seed=5).\n"
             "\n"
             "  --seed N            seed of the random source, an unsigned 32-bit integer (default 1)\n"
             "  --sound on|off      the game's sound setting (default off)\n"
             "  --maze small|large  the maze size (default small)\n"
             "  --keys FILE         press and release keys as the key script FILE says\n"
             "  --autopilot         let the host steer the hero; arrows of the key script are ignored\n"
             "  --start-tick T      the tick count when the game starts (default 0)\n"
             "  --until-ms M        press Escape at simulated time M ms (default 3600000)\n"
             "  --recording FILE    play the game recorded in FILE instead (no other option goes\n"
             "                      with it); exit 3 at the first frame that differs from it\n"
             "  -h, --help          show this help and exit\n"
             "  --version           show the version and exit\n";
}

std::string ReplayVersionText() { return "chomper-replay " CHOMPER_VERSION "\n"; }

}  // namespace chomper::replay
