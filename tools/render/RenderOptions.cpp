#include "RenderOptions.h"

#include <cstddef>
#include <map>

namespace chomper {

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args) {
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
