#include "ScriptedHost.h"

#include <utility>

namespace chomper::test {

ScriptedHost::ScriptedHost(replay::HeadlessSetup hostSetup) : HeadlessHost(writer, std::move(hostSetup)) {}

std::vector<std::string> ScriptedHost::TraceLines()
{
    writer.Flush();
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ScriptedHost::Events(const std::string& ev)
{
    std::vector<std::string> found;
    const std::string prefix = "{\"ev\":\"" + ev + "\"";
    for (const std::string& line : TraceLines()) {
        if (line.compare(0, prefix.size(), prefix) == 0 &&
            (line[prefix.size()] == ',' || line[prefix.size()] == '}')) {
            found.push_back(line);
        }
    }
    return found;
}

void ScriptedHost::PumpEvents()
{
    ++pumps;
    HeadlessHost::PumpEvents();
}

bool ScriptedHost::IsMinimised()
{
    for (const MinimisedSpan& span : minimised) {
        if (ElapsedMs() >= span.lFromMs && ElapsedMs() < span.lToMs) {
            return true;
        }
    }
    return false;
}

float ScriptedHost::NextRandom()
{
    if (randomValues.empty()) {
        return HeadlessHost::NextRandom();
    }
    const float value = randomValues.front();
    randomValues.pop_front();
    return value;
}

void ScriptedHost::ShowStatus(const GameState& state)
{
    HeadlessHost::ShowStatus(state);
    statuses.push_back({ElapsedMs(), state});
}

std::vector<replay::ScriptedKey> Tap(int16_t vkCode, uint32_t ms)
{
    return {{ms, vkCode, true}, {ms + 71, vkCode, false}};
}

}  // namespace chomper::test
