#pragma once
// A host around any other whose arrow keys the autopilot holds: an attract mode for the game
// window, until the player takes the game over. Its game ends without a box to click away and
// asks nobody for a name: the autopilot's points are in its score.

#include "autopilot/Autopilot.h"
#include "record/ForwardingHost.h"

namespace chomper::autopilot {

class DemoHost : public record::ForwardingHost {
public:
    using record::ForwardingHost::ForwardingHost;

    // The game whose maze and actors the autopilot reads.
    void Attach(const GameState& state) { game = &state; }
    // From now on the player's own arrow keys steer.
    void HandOver() { bHandedOver = true; }

private:
    // The calls this host changes.
    bool ForwardIsKeyHeld(int16_t vkCode) override;
    void ForwardMessageBox(const std::string& text, const std::string& title) override;
    void ForwardCheckHighScore(int32_t lScore) override;

    const GameState* game = nullptr;
    Autopilot autopilot;
    bool bHandedOver = false;
};

}  // namespace chomper::autopilot
