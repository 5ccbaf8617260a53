#include "tools/replay/KeyScript.h"

#include <array>
#include <cctype>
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

enum class LineRead { Line, Skipped, TooLong, End };

// The next line without its newline. Only a key line is held, and only up to the bound: a blank
// or comment line of any length is read through without being kept, and a file without newlines
// is never held whole.
LineRead ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    bool bAny = false;
    bool bBlank = true;
    bool bComment = false;
    char c = 0;
    while (in.get(c) && c != '\n') {
        bAny = true;
        if (bComment) {
            continue;
        }
        if (bBlank && !std::isspace(static_cast<unsigned char>(c))) {
            bBlank = false;
            bComment = c == '#';
        }
        if (line.size() == kMaxKeyScriptLine) {
            if (bBlank || bComment) {
                continue;
            }
            return LineRead::TooLong;
        }
        line.push_back(c);
    }
    if (!bAny && c != '\n') {
        return LineRead::End;
    }
    return bBlank || bComment ? LineRead::Skipped : LineRead::Line;
}

// Script text as a message may show it: bytes outside printable ASCII as \xNN.
std::string Printable(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown.push_back(c);
        } else {
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    return shown;
}

// A line in quotes, cut to a short prefix when it is long.
std::string Quoted(std::string_view line)
{
    constexpr std::size_t kShown = 40;
    if (line.size() <= kShown) {
        return "\"" + Printable(line) + "\"";
    }
    return "\"" + Printable(line.substr(0, kShown)) + "\"...";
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

std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::istream& in, std::string& error)
{
    std::vector<ScriptedKey> events;
    std::string line;
    int lineNumber = 0;
    const auto fail = [&](const std::string& problem) {
        error = std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
    };
    for (LineRead read = ReadLine(in, line); read != LineRead::End; read = ReadLine(in, line)) {
        ++lineNumber;
        if (read == LineRead::Skipped) {
            continue;
        }
        if (read == LineRead::TooLong) {
            return fail("line longer than " + std::to_string(kMaxKeyScriptLine)
                        + " characters: " + Quoted(line));
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::string ms, name, state, extra;
        words >> ms;
        if (!(words >> name >> state) || (words >> extra)) {
            return fail("expected \"MS KEY down\" or \"MS KEY up\", got " + Quoted(line));
        }
        const auto lMs = WholeNumber(ms);
        if (!lMs) {
            return fail("time is not a whole number of milliseconds: " + Printable(ms));
        }
        if (!events.empty() && *lMs < events.back().lMs) {
            return fail("time " + ms + " is earlier than the line before");
        }
        const auto vkCode = KeyCode(name);
        if (!vkCode) {
            return fail("unknown key " + Printable(name) + " (Up Down Left Right Escape P Pause F1 F3)");
        }
        if (state != "down" && state != "up") {
            return fail("expected down or up, got " + Printable(state));
        }
        events.push_back({*lMs, *vkCode, state == "down"});
    }
    if (in.bad()) {
        return fail("the file could not be read further");
    }
    return events;
}

std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view text, std::string& error)
{
    std::istringstream in{std::string(text)};
    return ParseKeyScript(in, error);
}

}  // namespace chomper::replay
