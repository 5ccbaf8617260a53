#pragma once
// The headless host with what tests need on top: the trace kept in memory, a copy of the state
// at every ShowStatus, minimised spans and, where a test must pin a draw, scripted random values.

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "rules/Game.h"
#include "tools/replay/HeadlessHost.h"

namespace chomper::test {

struct StatusShot {
    uint32_t lMs;
    GameState state;
};

struct MinimisedSpan {
    uint32_t lFromMs;
    uint32_t lToMs;  // restored at this time
};

// Keeps the trace text; constructed before the host that writes into it.
struct TraceText {
    std::ostringstream text;
    replay::TraceWriter writer{text};
};

class ScriptedHost : private TraceText, public replay::HeadlessHost {
public:
    explicit ScriptedHost(replay::HeadlessSetup hostSetup = {});

    // Draws come from these values first, then from the seeded generator.
    std::deque<float> randomValues;
    std::vector<MinimisedSpan> minimised;
    std::vector<StatusShot> statuses;
    int pumps = 0;

    std::vector<std::string> TraceLines();
    // Trace lines whose "ev" is this event.
    std::vector<std::string> Events(const std::string& ev);

    void PumpEvents() override;
    bool IsMinimised() override;
    float NextRandom() override;
    void ShowStatus(const GameState& state) override;
};

// A game on a scripted host, attached and ready.
struct Rig {
    explicit Rig(replay::HeadlessSetup hostSetup = {}) : host(std::move(hostSetup)), game(host)
    {
        host.Attach(game.State());
    }
    GameState& State() { return game.State(); }

    ScriptedHost host;
    Game game;
};

// Keys that the pumps of a game at 14 fps deliver in time for frame n (n >= 2) of a GameLoop
// entered at simulated time 0 with no pauses in between.
constexpr uint32_t BeforeFrame(int n) { return 71u * static_cast<uint32_t>(n - 1); }

// Set-ups that differ from the default in one field.
replay::HeadlessSetup WithKeys(std::vector<replay::ScriptedKey> keys);
replay::HeadlessSetup WithSeed(uint32_t lSeed);
replay::HeadlessSetup WithStartTick(uint32_t lStartTick);

}  // namespace chomper::test
