// The sound files that the build composes beside the program.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

struct Wave {
    int freq = 0;
    std::vector<double> samples;  // full scale is 1
};

Wave LoadSoundFile(const char* name)
{
    const std::string path = std::string(CHOMPER_SOUND_DIR) + "/" + name;
    SDL_AudioSpec fileFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    Wave wave;
    if (SDL_LoadWAV(path.c_str(), &fileFormat, &buffer, &length) == nullptr) {
        ADD_FAILURE() << name << ": " << SDL_GetError();
        return wave;
    }
    EXPECT_EQ(fileFormat.format, AUDIO_S16LSB);
    EXPECT_EQ(fileFormat.channels, 1);
    std::vector<Sint16> pcm(length / 2);
    std::copy_n(reinterpret_cast<const Sint16*>(buffer), pcm.size(), pcm.data());
    SDL_FreeWAV(buffer);
    wave.freq = fileFormat.freq;
    for (Sint16 s : pcm)
        wave.samples.push_back(s / 32768.0);
    return wave;
}

double RmsDbfs(const std::vector<double>& samples, size_t from, size_t count)
{
    double energy = 0;
    for (size_t i = from; i < from + count; ++i)
        energy += samples[i] * samples[i];
    return Db(std::sqrt(energy / static_cast<double>(count)));
}

const char* const kPellet = "Data2.dat";
const char* const kExtraLife = "Data5.dat";

TEST(SoundFiles, AreCleanWaveFilesOfTheirEventsLengths)
{
    const struct {
        const char* name;
        double minSeconds, maxSeconds;
    } files[] = {
        {"Data1.dat", 1.9, 2.1},  // start jingle, heard where the silent game pauses 2 s
        {kPellet, 0.04, 0.07},    // pellet
        {"Data3.dat", 1.5, 2.0},  // caught
        {"Data4.dat", 0.5, 0.7},  // ghost eaten
        {kExtraLife, 0.9, 1.1},   // extra life
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const Wave wave = LoadSoundFile(f.name);
        EXPECT_TRUE(wave.freq == 22050 || wave.freq == 44100) << wave.freq;
        const std::vector<double>& s = wave.samples;
        const size_t millisecond = static_cast<size_t>(wave.freq) / 1000;
        ASSERT_GT(s.size(), 2 * millisecond);
        const double seconds = static_cast<double>(s.size()) / wave.freq;
        EXPECT_GE(seconds, f.minSeconds);
        EXPECT_LE(seconds, f.maxSeconds);

        double peak = 0;
        for (double x : s)
            peak = std::max(peak, std::abs(x));
        EXPECT_LT(Db(peak), -1.0) << "clips";
        EXPECT_GT(Db(peak), -30.0) << "too soft to hear";
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
        EXPECT_LT(std::abs(mean), 0.001) << "carries DC";
        // Fades in and out, so no click: the ends start from silence and stay quiet for a while.
        EXPECT_LT(Db(std::abs(s.front())), -40.0);
        EXPECT_LT(Db(std::abs(s.back())), -40.0);
        for (size_t i = 0; i < millisecond; ++i) {
            SCOPED_TRACE(i);
            EXPECT_LT(Db(std::abs(s[i])), -20.0);
            EXPECT_LT(Db(std::abs(s[s.size() - 1 - i])), -20.0);
        }
    }
}

// Levelled by loudness: the pellet, heard all game long, well below every other sound; the
// extra life, the rarest reward, not the quietest of the others.
TEST(SoundFiles, ArePlayedAtLevelsOfTheirWeight)
{
    std::map<std::string, double> rms;
    for (const char* name : {"Data1.dat", kPellet, "Data3.dat", "Data4.dat", kExtraLife}) {
        const Wave wave = LoadSoundFile(name);
        ASSERT_FALSE(wave.samples.empty());
        rms[name] = RmsDbfs(wave.samples, 0, wave.samples.size());
    }
    double quietestEvent = 0;
    for (const auto& [name, level] : rms) {
        SCOPED_TRACE(name);
        if (name == kPellet)
            continue;
        EXPECT_LE(rms[kPellet], level - 8.0);
        if (name != kExtraLife)
            quietestEvent = std::min(quietestEvent, level);
    }
    EXPECT_GT(rms[kExtraLife], quietestEvent);
}

TEST(SoundFiles, ThePelletBlipRisesInThreeToFiveMilliseconds)
{
    const Wave wave = LoadSoundFile(kPellet);
    ASSERT_FALSE(wave.samples.empty());
    const std::vector<double>& s = wave.samples;
    double peak = 0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    const auto first =
        std::find_if(s.begin(), s.end(), [peak](double x) { return std::abs(x) >= 0.9 * peak; });
    const double attackMs = 1000.0 * static_cast<double>(first - s.begin()) / wave.freq;
    EXPECT_GE(attackMs, 3.0);
    EXPECT_LE(attackMs, 5.5);
}

// A tone held at one level grates; the ghost-eaten sound never stays at a level for 150 ms.
TEST(SoundFiles, TheGhostEatenSoundHoldsNoFlatTone)
{
    const Wave wave = LoadSoundFile("Data4.dat");
    ASSERT_FALSE(wave.samples.empty());
    const size_t window = static_cast<size_t>(wave.freq) / 50;  // 20 ms
    std::vector<double> levels;
    for (size_t from = 0; from + window <= wave.samples.size(); from += window)
        levels.push_back(RmsDbfs(wave.samples, from, window));
    const size_t longest = 150 / 20;
    for (size_t start = 0; start + longest < levels.size(); ++start) {
        SCOPED_TRACE(start * 20);
        double low = levels[start], high = levels[start];
        for (size_t i = start; i <= start + longest; ++i) {
            low = std::min(low, levels[i]);
            high = std::max(high, levels[i]);
        }
        EXPECT_GT(high - low, 1.5) << "a flat stretch at " << levels[start] << " dB";
    }
}

}  // namespace
