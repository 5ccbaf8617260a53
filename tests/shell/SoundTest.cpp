#include "shell/Sound.h"

#include "WaveFixtures.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace chomper {
namespace {

using Clock = std::chrono::steady_clock;
using testing::SoundFolder;
using testing::ToneWave;

struct Timed {
  int32_t result;
  double seconds;
};

Timed TimedPlay(const std::string& path, bool bWait) {
  const auto start = Clock::now();
  const int32_t result = PlaySoundFile(path, bWait);
  return {result, std::chrono::duration<double>(Clock::now() - start).count()};
}

// The sounds are played through SDL's dummy driver (see the test main): real timing, no speaker.
// Bounds are loose: they tell a wait from none, not a fast machine from a slow one.

TEST(Sound, WaitingLastsAboutTheSoundAndBackgroundReturnsAtOnce) {
  SoundFolder folder;
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"22050 Hz, the device's rate", folder.write("a.wav", ToneWave(0.3, 22050))},
      {"44100 Hz, converted", folder.write("b.wav", ToneWave(0.3, 44100))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Timed waited = TimedPlay(c.path, true);
    EXPECT_EQ(waited.result, 1);
    EXPECT_GT(waited.seconds, 0.25);
    EXPECT_LT(waited.seconds, 1.0);
    EXPECT_FALSE(SoundPlaying());

    const Timed background = TimedPlay(c.path, false);
    EXPECT_EQ(background.result, 1);
    EXPECT_LT(background.seconds, 0.1);
    EXPECT_TRUE(SoundPlaying());
  }
}

TEST(Sound, ANewSoundStopsTheOnePlaying) {
  SoundFolder folder;
  const std::string longSound = folder.write("long.wav", ToneWave(3.0, 22050));
  const std::string shortSound = folder.write("short.wav", ToneWave(0.3, 22050));
  ASSERT_EQ(PlaySoundFile(longSound, false), 1);
  ASSERT_TRUE(SoundPlaying());
  const Timed waited = TimedPlay(shortSound, true);
  EXPECT_EQ(waited.result, 1);
  EXPECT_LT(waited.seconds, 1.0);
  EXPECT_FALSE(SoundPlaying());
}

TEST(Sound, FilesThatCannotBePlayedGiveSilenceOrTheDefaultBeep) {
  SoundFolder folder;
  const std::vector<uint8_t> good = ToneWave(0.5, 22050);
  std::vector<uint8_t> unknownFormat = good;
  unknownFormat[20] = 0x55;  // the format tag of MPEG audio, which SDL does not decode
  const std::vector<uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '\n'};
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"empty", folder.write("empty.dat", {})},
      {"truncated header", folder.write("header.dat", {good.begin(), good.begin() + 30})},
      {"truncated data", folder.write("data.dat", {good.begin(), good.begin() + 44 + 1000})},
      {"not a wave file", folder.write("text.dat", text)},
      {"a format SDL cannot decode", folder.write("mp3.dat", unknownFormat)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Timed waited = TimedPlay(c.path, true);
    EXPECT_EQ(waited.result, 0);
    EXPECT_LT(waited.seconds, 0.1);
    EXPECT_FALSE(SoundPlaying());

    const Timed background = TimedPlay(c.path, false);
    EXPECT_EQ(background.result, 1) << "the default beep";
    EXPECT_LT(background.seconds, 0.1);
    EXPECT_TRUE(SoundPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(SoundPlaying()) << "the beep is short";
  }
}

TEST(Sound, AMissingFileIsSilentAndLeavesThePlayingSoundAlone) {
  SoundFolder folder;
  ASSERT_EQ(PlaySoundFile(folder.write("long.wav", ToneWave(2.0, 22050)), false), 1);
  for (const bool bWait : {true, false}) {
    SCOPED_TRACE(bWait);
    const Timed missing = TimedPlay(folder.path("Data9.dat"), bWait);
    EXPECT_EQ(missing.result, 0);
    EXPECT_LT(missing.seconds, 0.1);
    EXPECT_TRUE(SoundPlaying());
  }
  EXPECT_EQ(PlaySoundFile(folder.path(""), true), 0) << "a folder is not a sound file";
  EXPECT_EQ(PlaySoundFile("", false), 0);
}

}  // namespace
}  // namespace chomper
