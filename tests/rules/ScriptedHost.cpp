#include "tests/rules/ScriptedHost.h"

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
        if (line.compare(0, prefix.size(), prefix) == 0
            && (line[prefix.size()] == ',' || line[prefix.size()] == '}')) {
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

replay::HeadlessSetup WithKeys(std::vector<replay::ScriptedKey> keys)
{
    replay::HeadlessSetup setup;
    setup.keys = std::move(keys);
    return setup;
}

replay::HeadlessSetup WithSeed(uint32_t lSeed)
{
    replay::HeadlessSetup setup;
    setup.lSeed = lSeed;
    return setup;
}

replay::HeadlessSetup WithStartTick(uint32_t lStartTick)
{
    replay::HeadlessSetup setup;
    setup.lStartTick = lStartTick;
    return setup;
}

}  // namespace chomper::test
