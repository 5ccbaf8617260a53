#include "RenderOptions.h"

#include <cstddef>
#include <map>

namespace chomper {

std::string RenderHelpText() {
    return std::string(kRenderUsage) +
           "\n"
           "Writes the game's pictures as PNG files.\n"
           "\n"
           "  --pictures DIR              every picture as loaded into DIR and DIR/frmTutor\n"
           "  --sheets DIR                the sprite sheets and the five wall tiles into DIR\n"
           "  --scene FILE                the game window at the start of a level into FILE\n"
           "  --icons DIR                 the program's icon at each drawn size into DIR\n"
           "  --graphics normal|evil|alt  the sprite set of --sheets and --scene (default alt)\n"
           "  --maze small|large          the maze of --scene (default small)\n"
           "  --level 1-5                 the level of --scene (default 1)\n"
           "  --help                      show this help and exit\n"
           "  --version                   show the version and exit\n";
}

std::string RenderVersionText() { return "chomper-render " CHOMPER_VERSION "\n"; }

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "--version")) {
        RenderOptions options;
        options.bShowHelp = args[0] == "--help";
        options.bShowVersion = !options.bShowHelp;
        return options;
    }
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || args[i + 1].empty() || !given.emplace(args[i], args[i + 1]).second) {
            return std::nullopt;
        }
    }
    static const std::map<std::string, RenderMode> kModes{
        {"--pictures", RenderMode::Pictures}, {"--sheets", RenderMode::Sheets}, {"--scene", RenderMode::Scene},
        {"--icons", RenderMode::Icons}};
    RenderOptions options;
    int modes = 0;
    for (const auto& [flag, mode] : kModes) {
        if (auto it = given.find(flag); it != given.end()) {
            options.mode = mode;
            options.sTarget = it->second;
            given.erase(it);
            ++modes;
        }
    }
    if (modes != 1) {
        return std::nullopt;
    }
    if (auto it = given.find("--graphics"); it != given.end() && options.mode != RenderMode::Pictures &&
                                                       options.mode != RenderMode::Icons) {
        if (it->second != "normal" && it->second != "evil" && it->second != "alt") {
            return std::nullopt;
        }
        options.bAltGraphics = it->second == "alt";
        options.bEvilGraphics = it->second == "evil";
        given.erase(it);
    }
    if (auto it = given.find("--maze"); it != given.end() && options.mode == RenderMode::Scene) {
        if (it->second != "small" && it->second != "large") {
            return std::nullopt;
        }
        options.bLargeMaze = it->second == "large";
        given.erase(it);
    }
    if (auto it = given.find("--level"); it != given.end() && options.mode == RenderMode::Scene) {
        if (it->second.size() != 1 || it->second[0] < '1' || it->second[0] > '5') {
            return std::nullopt;
        }
        options.iLevel = static_cast<int16_t>(it->second[0] - '0');
        given.erase(it);
    }
    if (!given.empty()) {
        return std::nullopt;  // an unknown option, or one that does not go with the mode
    }
    return options;
}

}  // namespace chomper
