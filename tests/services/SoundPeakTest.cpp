// What one sound costs in memory on its way to the device, each file played in a process of its
// own (a child forked from this one, which has played nothing), where the peak resident size
// before and after the play tells its cost above the program's usual size with sound.
#include "services/SoundPlayer.h"

#include "tests/services/WaveFixtures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace chomper {
namespace {

struct Played {
    int32_t result = -1;
    long peakGrowthKiB = 0;
};

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Plays the file in the background in a forked child, once the device plays a short tone; a
// child's peak starts at its size at fork.
Played PlayInAChild(const std::string& path, const std::string& tone)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Played played;
        PlayOnAudioDevice(tone, false);
        const long before = PeakResidentKiB();
        played.result = PlayOnAudioDevice(path, false);
        played.peakGrowthKiB = PeakResidentKiB() - before;
        [[maybe_unused]] const ssize_t written = write(channel[1], &played, sizeof played);
        _exit(0);
    }
    close(channel[1]);
    Played played;
    if (child < 0 || read(channel[0], &played, sizeof played) != static_cast<ssize_t>(sizeof played))
        played = {};
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return played;
}

TEST(SoundPeak, AFileCostsAtMostSixtyFourMegabytesOnItsWay)
{
    testing::SoundFolder folder;
    constexpr uint32_t MiB = 1 << 20;
    // Whole frames, or whole blocks, of silence up to about bytes in all.
    const auto pcm = [&folder](const char* name, uint32_t bytes) {
        const uint32_t data = (bytes - 44) / 8 * 8;  // 192 kHz stereo 32-bit: 64 MiB hold 43.7 s
        return folder.WriteSized(name, testing::PcmWave(2, 192000, 32, data, 0), 44 + data);
    };
    const auto adpcm = [&folder](const char* name, uint32_t bytes) {
        const uint32_t data = (bytes - 48) / 8192 * 8192;  // 8 channels: 13.6 s of 192 kHz in 10 MiB
        return folder.WriteSized(name, testing::ImaAdpcmHeader(8, 192000, data), 48 + data);
    };
    const std::string tone = folder.Write("tone.wav", testing::ToneWave(0.1, 22050));
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"64 MiB of 192 kHz stereo", pcm("big.wav", 64 * MiB)},
        {"10 MiB of 192 kHz stereo", pcm("cap.wav", 10 * MiB)},
        {"10 MiB of 4-bit ADPCM", adpcm("adpcm.wav", 10 * MiB)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Played played = PlayInAChild(c.path, tone);
        EXPECT_EQ(played.result, 1) << "the sound or the default beep";
        EXPECT_LE(played.peakGrowthKiB, 64 * 1024) << "KiB above the size before the play";
        std::printf("%s: the peak grew %ld KiB\n", c.what, played.peakGrowthKiB);
    }
}

}  // namespace
}  // namespace chomper

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return RUN_ALL_TESTS();
}
