#include "services/SoundPlayer.h"

#include "services/AudioOutput.h"
#include "tests/services/AudioOutputProbe.h"
#include "tests/services/WaveFixtures.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace chomper {
namespace {

using Clock = std::chrono::steady_clock;
using testing::PcmWave;
using testing::SoundFolder;
using testing::ToneWave;

struct Timed {
    int32_t result;
    double seconds;
};

Timed TimedPlay(const std::string& path, bool bWait)
{
    const auto start = Clock::now();
    const int32_t result = PlayOnAudioDevice(path, bWait);
    return {result, std::chrono::duration<double>(Clock::now() - start).count()};
}

// The sounds are played through SDL's dummy driver (see the test main): real timing, no speaker.
// Bounds are loose: they tell a wait from none, not a fast machine from a slow one.

TEST(Sound, WaitingLastsAboutTheSoundAndBackgroundReturnsAtOnce)
{
    SoundFolder folder;
    const struct {
        const char* what;
        std::string path;
        double seconds;
    } cases[] = {
        {"22050 Hz, the device's rate", folder.Write("a.wav", ToneWave(0.3, 22050)), 0.3},
        {"44100 Hz, converted", folder.Write("b.wav", ToneWave(0.3, 44100)), 0.3},
        {"shorter than the device's buffer", folder.Write("c.wav", ToneWave(0.06, 22050)), 0.06},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Timed waited = TimedPlay(c.path, true);
        EXPECT_EQ(waited.result, 1);
        EXPECT_GT(waited.seconds, c.seconds * 0.8);
        EXPECT_LT(waited.seconds, 1.0);
        EXPECT_FALSE(AudioOutputProbe::Playing());

        const Timed background = TimedPlay(c.path, false);
        EXPECT_EQ(background.result, 1);
        EXPECT_LT(background.seconds, 0.1);
        // Not Playing(): the audio thread may already have taken a short sound whole.
        EXPECT_TRUE(AudioOutputProbe::StillHeard());
    }
}

TEST(Sound, ANewSoundStopsTheOnePlaying)
{
    SoundFolder folder;
    const std::string longSound = folder.Write("long.wav", ToneWave(3.0, 22050));
    const std::string shortSound = folder.Write("short.wav", ToneWave(0.3, 22050));
    ASSERT_EQ(PlayOnAudioDevice(longSound, false), 1);
    ASSERT_TRUE(AudioOutputProbe::Playing());
    const Timed waited = TimedPlay(shortSound, true);
    EXPECT_EQ(waited.result, 1);
    EXPECT_LT(waited.seconds, 1.0);
    EXPECT_FALSE(AudioOutputProbe::Playing());
}

TEST(Sound, FilesThatCannotBePlayedGiveSilenceOrTheDefaultBeep)
{
    SoundFolder folder;
    const std::vector<uint8_t> good = ToneWave(0.5, 22050);
    std::vector<uint8_t> unknownFormat = good;
    unknownFormat[20] = 0x55;  // the format tag of MPEG audio, which SDL does not decode
    const std::vector<uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '\n'};
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"empty", folder.Write("empty.dat", {})},
        {"truncated header", folder.Write("header.dat", {good.begin(), good.begin() + 30})},
        {"truncated data", folder.Write("data.dat", {good.begin(), good.begin() + 44 + 1000})},
        {"not a wave file", folder.Write("text.dat", text)},
        {"a format SDL cannot decode", folder.Write("mp3.dat", unknownFormat)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Timed waited = TimedPlay(c.path, true);
        EXPECT_EQ(waited.result, 0);
        EXPECT_LT(waited.seconds, 0.1);
        EXPECT_FALSE(AudioOutputProbe::Playing());

        const Timed background = TimedPlay(c.path, false);
        EXPECT_EQ(background.result, 1) << "the default beep";
        EXPECT_LT(background.seconds, 0.1);
        EXPECT_TRUE(AudioOutputProbe::StillHeard());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(AudioOutputProbe::StillHeard()) << "taken whole, the beep is in the device's buffer";
        std::this_thread::sleep_for(std::chrono::milliseconds(380));
        EXPECT_FALSE(AudioOutputProbe::StillHeard()) << "the beep is short";
    }
}

// Headers that no real file has are refused before anything is sized by them; a sound that is
// played lasts its own length, whatever its header's rate.
TEST(Sound, OnlyFilesOfASaneFormatArePlayed)
{
    SoundFolder folder;
    const auto bytes = [](double seconds, int channels, int rate, int bits) {
        return static_cast<uint32_t>(seconds * rate) * static_cast<uint32_t>(channels * bits / 8);
    };
    const struct {
        const char* what;
        int channels, rate, bits;
        uint32_t dataBytes, presentBytes;
        bool played;
        double seconds;  // how long a waiting play lasts when played
    } cases[] = {
        {"1 Hz, 25 KB of data", 1, 1, 16, 25000, 25000, false, 0},
        {"3 Hz", 1, 3, 16, 25000, 25000, false, 0},
        {"5 Hz, a header that claims 40 minutes", 1, 5, 8, 12000, 12000, false, 0},
        {"100 Hz", 1, 100, 16, 4000, 4000, false, 0},
        {"below the lowest real rate", 1, 3999, 16, 4000, 4000, false, 0},
        {"above the highest real rate",
         1,
         384000,
         16,
         bytes(0.2, 1, 384000, 16),
         bytes(0.2, 1, 384000, 16),
         false,
         0},
        {"no channels", 0, 22050, 16, 4000, 4000, false, 0},
        {"nine channels", 9, 22050, 16, bytes(0.2, 9, 22050, 16), bytes(0.2, 9, 22050, 16), false, 0},
        {"12-bit samples", 1, 22050, 12, 4000, 4000, false, 0},
        {"longer than a minute", 1, 8000, 8, bytes(61, 1, 8000, 8), bytes(61, 1, 8000, 8), false, 0},
        {"a data length past the end of the file", 1, 22050, 16, 0xFFFFFFF0u, 4000, false, 0},
        {"4000 Hz", 1, 4000, 8, bytes(0.3, 1, 4000, 8), bytes(0.3, 1, 4000, 8), true, 0.3},
        {"192000 Hz stereo 24-bit",
         2,
         192000,
         24,
         bytes(0.3, 2, 192000, 24),
         bytes(0.3, 2, 192000, 24),
         true,
         0.3},
        {"eight channels of 32 bits",
         8,
         48000,
         32,
         bytes(0.3, 8, 48000, 32),
         bytes(0.3, 8, 48000, 32),
         true,
         0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path =
            folder.Write("case.wav", PcmWave(c.channels, c.rate, c.bits, c.dataBytes, c.presentBytes));
        const Timed waited = TimedPlay(path, true);
        EXPECT_EQ(waited.result, c.played ? 1 : 0);
        EXPECT_LT(waited.seconds, c.seconds + 0.2);
        EXPECT_GT(waited.seconds, c.seconds * 0.8);
        EXPECT_FALSE(AudioOutputProbe::Playing());
        const Timed background = TimedPlay(path, false);
        EXPECT_EQ(background.result, 1) << "the file or the default beep";
        EXPECT_LT(background.seconds, 0.1);
    }
}

TEST(Sound, AMissingFileIsSilentAndLeavesThePlayingSoundAlone)
{
    SoundFolder folder;
    ASSERT_EQ(PlayOnAudioDevice(folder.Write("long.wav", ToneWave(2.0, 22050)), false), 1);
    for (const bool bWait : {true, false}) {
        SCOPED_TRACE(bWait);
        const Timed missing = TimedPlay(folder.Path("Data9.dat"), bWait);
        EXPECT_EQ(missing.result, 0);
        EXPECT_LT(missing.seconds, 0.1);
        EXPECT_TRUE(AudioOutputProbe::Playing());
    }
    EXPECT_EQ(PlayOnAudioDevice(folder.Path(""), true), 0) << "a folder is not a sound file";
    EXPECT_EQ(PlayOnAudioDevice("", false), 0);
}

}  // namespace
}  // namespace chomper
