// The sound files that the build composes beside the program.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

double Dbfs(int sample) { return 20 * std::log10(std::max(1, std::abs(sample)) / 32768.0); }

TEST(SoundFiles, AreShortSoftWaveFilesOfTheirEvents) {
  const struct {
    const char* name;
    double minSeconds, maxSeconds;
  } files[] = {
      {"Data1.dat", 1.8, 2.3},  // start jingle
      {"Data2.dat", 0.08, 0.15},  // pellet
      {"Data3.dat", 1.5, 2.0},  // caught
      {"Data4.dat", 0.5, 0.7},  // ghost eaten
      {"Data5.dat", 0.9, 1.1},  // extra life
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string path = std::string(CHOMPER_SOUND_DIR) + "/" + f.name;
    SDL_AudioSpec wave;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &wave, &buffer, &length), nullptr) << SDL_GetError();
    std::vector<Sint16> pcm(length / 2);
    std::copy_n(reinterpret_cast<const Sint16*>(buffer), pcm.size(), pcm.data());
    SDL_FreeWAV(buffer);

    EXPECT_EQ(wave.format, AUDIO_S16LSB);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_TRUE(wave.freq == 22050 || wave.freq == 44100) << wave.freq;
    const double seconds = static_cast<double>(pcm.size()) / wave.freq;
    EXPECT_GE(seconds, f.minSeconds);
    EXPECT_LE(seconds, f.maxSeconds);

    int peak = 0;
    for (Sint16 s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(Dbfs(peak), -7.0);
    EXPECT_LT(Dbfs(peak), -5.0);
    // Fades in and out, so no click: the ends start from silence and stay quiet for a while.
    const size_t millisecond = static_cast<size_t>(wave.freq) / 1000;
    ASSERT_GT(pcm.size(), 2 * millisecond);
    EXPECT_LT(Dbfs(pcm.front()), -40.0);
    EXPECT_LT(Dbfs(pcm.back()), -40.0);
    for (size_t i = 0; i < millisecond; ++i) {
      SCOPED_TRACE(i);
      EXPECT_LT(Dbfs(pcm[i]), -20.0);
      EXPECT_LT(Dbfs(pcm[pcm.size() - 1 - i]), -20.0);
    }
  }
}

}  // namespace
