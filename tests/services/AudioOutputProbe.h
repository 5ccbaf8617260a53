#pragma once
// What the sound tests see of the audio device that the program itself never asks.

#include "services/AudioOutput.h"

namespace chomper {

struct AudioOutputProbe {
    // Whether the device has yet to take some of the sound.
    static bool Playing()
    {
        const AudioOutput& output = AudioOutput::Instance();
        return output.IsOpen() && output.Left() > 0;
    }

    // Whether the sound is still to be heard: a short one the device took whole is, for a buffer.
    static bool StillHeard()
    {
        const AudioOutput& output = AudioOutput::Instance();
        if (!output.IsOpen())
            return false;
        const TickClock::time_point heardOutAt = output.HeardOutAt();
        return heardOutAt > TickClock::now();
    }
};

}  // namespace chomper
