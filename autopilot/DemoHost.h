#pragma once
// A host around any other whose arrow keys the autopilot holds: an attract mode for the game
// window. Its game ends without a box to click away and asks nobody for a name.

#include "autopilot/Autopilot.h"
#include "record/ForwardingHost.h"

namespace chomper::autopilot {

class DemoHost : public record::ForwardingHost {
public:
    using record::ForwardingHost::ForwardingHost;

    // The game whose maze and actors the autopilot reads.
    void Attach(const GameState& state) { game = &state; }

private:
    // The calls this host changes.
    bool ForwardIsKeyHeld(int16_t vkCode) override;
    void ForwardMessageBox(const std::string& text, const std::string& title) override;
    void ForwardCheckHighScore(int32_t lScore) override;

    const GameState* game = nullptr;
    Autopilot autopilot;
};

}  // namespace chomper::autopilot
