#pragma once
// One scenario for every input device: a held direction scores, the pause control stops the game,
// nothing moves while it stands paused, and the pause control again resumes it.

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "gamewindow/frmChomper.h"

namespace chomper::testing {

// What the device does: hold (true) or let go (false) of a direction, and of its pause control.
struct PauseControls {
    std::function<void(bool bDown)> steer;
    std::function<void(bool bDown)> pause;
};

class PauseScenario {
public:
    PauseScenario(frmChomper* gameWindow, PauseControls deviceControls)
        : form(gameWindow), controls(std::move(deviceControls))
    {}

    // Script steps, from the moment the game runs (the direction is held through its start pause).
    std::vector<std::function<bool()>> Steps()
    {
        return {
            [this] {
                if (!bSteering && form->windowTitle().startsWith("Chomper-Valdoro ")) {
                    controls.steer(true);
                    bSteering = true;
                }
                return form->State().lScore > 0;
            },
            [this] {
                controls.steer(false);
                controls.pause(true);
                return true;
            },
            [this] { return form->State().bPaused; },
            [this] {
                controls.pause(false);
                bPaused = true;
                lScorePaused = form->State().lScore;
                clock.start();
                return true;
            },
            [this] { return clock.elapsed() > 400; },
            [this] {
                lScoreLater = form->State().lScore;
                controls.pause(true);
                return true;
            },
            [this] { return !form->State().bPaused; },
            [this] {
                controls.pause(false);
                bResumed = true;
                return true;
            },
        };
    }

    // After the steps have run.
    void ExpectPausedStillAndResumed() const
    {
        EXPECT_TRUE(bPaused);
        EXPECT_EQ(lScoreLater, lScorePaused) << "nothing moves while paused";
        EXPECT_TRUE(bResumed);
    }

private:
    frmChomper* form;
    PauseControls controls;
    QElapsedTimer clock;
    bool bSteering = false;
    bool bPaused = false;
    int32_t lScorePaused = -1;
    int32_t lScoreLater = -2;
    bool bResumed = false;
};

}  // namespace chomper::testing
