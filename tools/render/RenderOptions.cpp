#include "tools/render/RenderOptions.h"

#include <cstddef>
#include <map>
#include <utility>

namespace chomper {

namespace {

const char* ModeFlag(RenderMode mode)
{
    switch (mode) {
    case RenderMode::Pictures: return "--pictures";
    case RenderMode::Sheets: return "--sheets";
    case RenderMode::Scene: return "--scene";
    case RenderMode::Icons: return "--icons";
    }
    return "";
}

}  // namespace

std::string RenderHelpText()
{
    return cli::UsageLine("chomper-render")
           + "Writes the game's pictures as PNG files: one of --pictures, --sheets, --scene or --icons,\n"
             "and the options that go with it. A value follows its option or is joined to it by '='\n"
             "(--level 2, --level=2).\n"
             "\n"
             "  --pictures DIR              every picture as loaded into DIR and DIR/frmTutor\n"
             "  --sheets DIR                the sprite sheets and the five wall tiles into DIR\n"
             "  --scene FILE                the game window at the start of a level into FILE\n"
             "  --icons DIR                 the program's icon at each drawn size into DIR\n"
             "  --graphics normal|evil|alt  the sprite set of --sheets and --scene (default alt)\n"
             "  --maze small|large          the maze of --scene (default small)\n"
             "  --level 1-5                 the level of --scene (default 1)\n"
             "  -h, --help                  show this help and exit\n"
             "  --version                   show the version and exit\n";
}

std::string RenderVersionText() { return "chomper-render " CHOMPER_VERSION "\n"; }

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                cli::CommandLineError& error)
{
    const auto fail = [&](std::string problem) {
        error = {std::move(problem)};
        return std::nullopt;
    };
    static const std::vector<cli::KnownOption> kKnown{{"--pictures", true},
                                                      {"--sheets", true},
                                                      {"--scene", true},
                                                      {"--icons", true},
                                                      {"--graphics", true},
                                                      {"--maze", true},
                                                      {"--level", true}};
    const auto line = cli::ReadCommandLine(args, kKnown, error);
    if (!line)
        return std::nullopt;
    if (line->bShowHelp || line->bShowVersion) {
        RenderOptions options;
        options.bShowHelp = line->bShowHelp;
        options.bShowVersion = line->bShowVersion;
        return options;
    }
    std::map<std::string, std::string> given;
    for (const cli::GivenOption& option : line->options) {
        if (!given.emplace(option.name, option.value).second)
            return fail(option.name + " is given twice");
    }
    static const std::map<std::string, RenderMode> kModes{{"--pictures", RenderMode::Pictures},
                                                          {"--sheets", RenderMode::Sheets},
                                                          {"--scene", RenderMode::Scene},
                                                          {"--icons", RenderMode::Icons}};
    RenderOptions options;
    int modes = 0;
    for (const auto& [flag, mode] : kModes) {
        if (auto it = given.find(flag); it != given.end()) {
            if (modes > 0) {
                return fail(std::string(ModeFlag(options.mode)) + " and " + flag + " do not go together");
            }
            options.mode = mode;
            options.sTarget = it->second;
            given.erase(it);
            ++modes;
        }
    }
    const auto optionFor = [&](const char* flag, bool bFits) -> std::optional<std::string> {
        auto it = given.find(flag);
        if (it == given.end() || !bFits) {
            return std::nullopt;
        }
        std::string value = it->second;
        given.erase(it);
        return value;
    };
    if (modes == 0) {
        return fail("nothing to do: --pictures, --sheets, --scene or --icons is needed");
    }
    const bool bDrawsSprites = options.mode == RenderMode::Sheets || options.mode == RenderMode::Scene;
    if (const auto graphics = optionFor("--graphics", bDrawsSprites)) {
        if (*graphics != "normal" && *graphics != "evil" && *graphics != "alt") {
            return fail("--graphics must be normal, evil or alt, not " + *graphics);
        }
        options.bAltGraphics = *graphics == "alt";
        options.bEvilGraphics = *graphics == "evil";
    }
    if (const auto maze = optionFor("--maze", options.mode == RenderMode::Scene)) {
        if (*maze != "small" && *maze != "large") {
            return fail("--maze must be small or large, not " + *maze);
        }
        options.bLargeMaze = *maze == "large";
    }
    if (const auto level = optionFor("--level", options.mode == RenderMode::Scene)) {
        if (level->size() != 1 || (*level)[0] < '1' || (*level)[0] > '5') {
            return fail("--level must be 1 to 5, not " + *level);
        }
        options.iLevel = static_cast<int16_t>((*level)[0] - '0');
    }
    if (!given.empty()) {
        return fail(given.begin()->first + " does not go with " + ModeFlag(options.mode));
    }
    return options;
}

}  // namespace chomper
