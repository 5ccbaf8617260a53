#include "KeyScript.h"

#include <array>
#include <charconv>
#include <sstream>

#include "rules/Host.h"

namespace chomper::replay {

namespace {

struct NamedKey {
    std::string_view name;
    int16_t vkCode;
};

constexpr std::array<NamedKey, 9> kKeys = {{{"Up", vk::Up},
                                            {"Down", vk::Down},
                                            {"Left", vk::Left},
                                            {"Right", vk::Right},
                                            {"Escape", vk::Escape},
                                            {"P", vk::P},
                                            {"Pause", vk::Pause},
                                            {"F1", vk::F1},
                                            {"F3", vk::F3}}};

std::optional<int16_t> KeyCode(std::string_view name)
{
    for (const NamedKey& key : kKeys) {
        if (key.name == name) {
            return key.vkCode;
        }
    }
    return std::nullopt;
}

std::optional<uint32_t> WholeNumber(std::string_view text)
{
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view KeyName(int16_t vkCode)
{
    for (const NamedKey& key : kKeys) {
        if (key.vkCode == vkCode) {
            return key.name;
        }
    }
    return {};
}

std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view text, std::string& error)
{
    std::vector<ScriptedKey> events;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    const auto fail = [&](const std::string& problem) {
        error = std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::string ms, name, state, extra;
        if (!(words >> ms) || ms.front() == '#') {
            continue;
        }
        if (!(words >> name >> state) || (words >> extra)) {
            return fail("expected \"MS KEY down\" or \"MS KEY up\", got \"" + line + "\"");
        }
        const auto lMs = WholeNumber(ms);
        if (!lMs) {
            return fail("time is not a whole number of milliseconds: " + ms);
        }
        if (!events.empty() && *lMs < events.back().lMs) {
            return fail("time " + ms + " is earlier than the line before");
        }
        const auto vkCode = KeyCode(name);
        if (!vkCode) {
            return fail("unknown key " + name + " (Up Down Left Right Escape P Pause F1 F3)");
        }
        if (state != "down" && state != "up") {
            return fail("expected down or up, got " + state);
        }
        events.push_back({*lMs, *vkCode, state == "down"});
    }
    return events;
}

}  // namespace chomper::replay
