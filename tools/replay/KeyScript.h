#pragma once
// Key scripts: one event per line, "MS KEY down" or "MS KEY up"; blank lines and lines
// starting with # (after any blanks) are skipped, whatever their length. A key line longer than
// kMaxKeyScriptLine characters is an error.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chomper::replay {

struct ScriptedKey {
    uint32_t lMs = 0;  // simulated milliseconds since the start
    int16_t vkCode = 0;
    bool bDown = false;
};

// The key's name in scripts and traces ("Up", "Escape", "F1", ...); empty for a code without one.
std::string_view KeyName(int16_t vkCode);

inline constexpr std::size_t kMaxKeyScriptLine = 200;

// The events in file order, or nothing with error set to "LINE: problem" for the first bad line.
// Reads line by line, never more than one bounded line at a time.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::istream& in, std::string& error);
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::string_view text, std::string& error);

}  // namespace chomper::replay
