// The sound files that the build composes beside the program.
#include "tests/services/Loudness.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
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

// The power of each frequency of a stretch of samples, bin k at k * rate / count Hz, up to half
// the rate.
std::vector<double> PowerSpectrum(const std::vector<double>& samples, size_t from, size_t count)
{
    std::vector<double> power(count / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) {
        std::complex<double> sum;
        for (size_t i = 0; i < count; ++i) {
            // A Hann window, so that a strong tone does not smear over the whole spectrum.
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / count);
            sum += window * samples[from + i]
                   * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k * i) / count);
        }
        power[k] = std::norm(sum);
    }
    return power;
}

const char* const kJingle = "Data1.dat";
const char* const kPellet = "Data2.dat";
const char* const kCaught = "Data3.dat";
const char* const kGhostEaten = "Data4.dat";
const char* const kExtraLife = "Data5.dat";
const char* const kAllSounds[] = {kJingle, kPellet, kCaught, kGhostEaten, kExtraLife};

// The meter against the readings of a reference meter (ffmpeg's ebur128) for the same tones: the
// K-weighting hears the presence region louder, the lowest bass softer.
TEST(SoundFiles, TheLoudnessMeterReadsTonesAsTheReferenceMeterDoes)
{
    constexpr int kRate = 22050;
    const struct {
        double hz;
        double amplitude;
        double lufs;
    } tones[] = {
        {1000, 1.0, -3.0},
        {1000, 0.5, -9.0},
        {30, 0.5, -18.0},
        {100, 0.5, -10.8},
        {5000, 0.5, -5.6},
        {10000, 0.5, -5.6},
    };
    for (const auto& tone : tones) {
        SCOPED_TRACE(tone.hz);
        std::vector<double> samples(kRate);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                tone.amplitude * std::sin(2 * std::numbers::pi * tone.hz * static_cast<double>(i) / kRate);
        EXPECT_NEAR(chomper::testing::MaxMomentaryLoudness(samples, kRate), tone.lufs, 0.15);
    }
}

TEST(SoundFiles, AreCleanWaveFilesOfTheirEventsLengths)
{
    // The game waits for the jingle and the caught sound: their lengths are the game's pace.
    const struct {
        const char* name;
        double minSeconds, maxSeconds;
    } files[] = {
        {kJingle, 2.0, 2.0},  // heard where the silent game pauses 2 s
        {kPellet, 0.04, 0.07},
        {kCaught, 1.79, 1.79},
        {kGhostEaten, 0.5, 0.7},
        {kExtraLife, 0.9, 1.1},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const Wave wave = LoadSoundFile(f.name);
        EXPECT_TRUE(wave.freq == 22050 || wave.freq == 44100) << wave.freq;
        const std::vector<double>& s = wave.samples;
        const size_t millisecond = static_cast<size_t>(wave.freq) / 1000;
        ASSERT_GT(s.size(), 2 * millisecond);
        const double seconds = static_cast<double>(s.size()) / wave.freq;
        const double sample = 1.0 / wave.freq;
        EXPECT_GE(seconds, f.minSeconds - sample);
        EXPECT_LE(seconds, f.maxSeconds + sample);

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

// Levelled by loudness as the ear hears it (BS.1770, the loudest 400 ms): the pellet, heard all
// game long, well below every other sound; the extra life, the rarest reward, well above them all.
TEST(SoundFiles, ArePlayedAtLevelsOfTheirWeight)
{
    std::map<std::string, double> loudness;
    for (const char* name : kAllSounds) {
        const Wave wave = LoadSoundFile(name);
        ASSERT_FALSE(wave.samples.empty());
        loudness[name] = chomper::testing::MaxMomentaryLoudness(wave.samples, wave.freq);
    }
    for (const auto& [name, lufs] : loudness) {
        SCOPED_TRACE(name + " at " + std::to_string(lufs) + " LUFS");
        if (name != kPellet) {
            EXPECT_LE(loudness[kPellet], lufs - 8.0);
        }
        if (name != kExtraLife) {
            EXPECT_GE(loudness[kExtraLife], lufs + 3.0);
        }
    }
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

// A stretch's share of its energy above 4 kHz, where a crunch or a hiss lies and a plain tone of
// the game's register does not.
double BrightShare(const std::vector<double>& samples, size_t from, size_t count, int rate)
{
    const std::vector<double> power = PowerSpectrum(samples, from, count);
    const auto firstBright = static_cast<size_t>(4000.0 * static_cast<double>(count) / rate);
    const double all = std::accumulate(power.begin(), power.end(), 0.0);
    return std::accumulate(power.begin() + static_cast<std::ptrdiff_t>(firstBright), power.end(), 0.0) / all;
}

// Each sound says what happened in a voice of its own: the ghost is bitten with a crunch, the
// jingle's beat is brushed, the pellet stays a pure tone.
TEST(SoundFiles, SpeakInVoicesOfTheirOwn)
{
    const struct {
        const char* name;
        double fromSeconds, seconds;  // the stretch looked at
        double minBright, maxBright;  // its share of energy above 4 kHz
    } cases[] = {
        {kGhostEaten, 0, 0.04, 0.2, 1.0},
        {kPellet, 0, 0.06, 0, 0.001},
        {kJingle, 0, 0.02, 0.02, 1.0},  // the brush on the first beat
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Wave wave = LoadSoundFile(c.name);
        ASSERT_FALSE(wave.samples.empty());
        const auto count = static_cast<size_t>(c.seconds * wave.freq);
        const double start = c.fromSeconds < 0
                                 ? static_cast<double>(wave.samples.size()) / wave.freq + c.fromSeconds
                                 : c.fromSeconds;
        const auto from = static_cast<size_t>(start * wave.freq);
        ASSERT_LE(from + count, wave.samples.size());
        const double share = BrightShare(wave.samples, from, count, wave.freq);
        EXPECT_GE(share, c.minBright);
        EXPECT_LE(share, c.maxBright);
    }
}

// The extra life is no short start jingle: where the jingle opens on a line rising note by note,
// its pitch turns back and forth.
TEST(SoundFiles, TheExtraLifeTurnsWhereTheJingleRises)
{
    const auto turns = [](const char* name) {
        const Wave wave = LoadSoundFile(name);
        const size_t frame = 512;
        const auto step = static_cast<size_t>(wave.freq / 40);  // 25 ms
        const auto lowest = static_cast<size_t>(450 * frame / static_cast<size_t>(wave.freq));
        std::vector<size_t> notes;  // the strongest bin of each frame above 450 Hz (the bass), repeats merged
        for (size_t from = 0;
             from + frame <= wave.samples.size() && from < static_cast<size_t>(wave.freq * 4 / 10);
             from += step) {
            const std::vector<double> power = PowerSpectrum(wave.samples, from, frame);
            const auto strongest = static_cast<size_t>(
                std::max_element(power.begin() + static_cast<std::ptrdiff_t>(lowest), power.end())
                - power.begin());
            if (notes.empty() || std::abs(static_cast<int>(strongest) - static_cast<int>(notes.back())) > 1)
                notes.push_back(strongest);
        }
        int count = 0;
        for (size_t i = 2; i < notes.size(); ++i)
            count += (notes[i] > notes[i - 1]) != (notes[i - 1] > notes[i - 2]) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(turns(kJingle), 0);
    EXPECT_GE(turns(kExtraLife), 3);
}

}  // namespace
