// With no audio device to open, every sound is silent and nothing waits.
#include "services/SoundPlayer.h"

#include "services/AudioOutput.h"
#include "tests/services/AudioOutputProbe.h"
#include "tests/services/WaveFixtures.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace chomper {
namespace {

TEST(SoundWithoutDevice, IsSilentAndReturnsAtOnce)
{
    testing::SoundFolder folder;
    const std::string good = folder.Write("a.wav", testing::ToneWave(0.5, 22050));
    const std::string broken = folder.Write("b.dat", {'x'});
    for (const auto& path : {good, broken}) {
        for (const bool bWait : {true, false}) {
            SCOPED_TRACE(path + (bWait ? " waiting" : " in the background"));
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(PlayOnAudioDevice(path, bWait), 0);
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.2);
            EXPECT_FALSE(AudioOutputProbe::Playing());
        }
    }
}

}  // namespace
}  // namespace chomper

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    return RUN_ALL_TESTS();
}
