#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Raised cosine from 0 to 1 over the fade: no step and no kink at either end.
double Fade(double t, double length)
{
    if (length <= 0 || t >= length)
        return 1.0;
    if (t <= 0)
        return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// Partials at or above this fraction of the rate would fold back as tones that are not there.
constexpr double kHighestPartial = 0.45 * kSampleRate;

// How much of a partial at freq sounds: all of it well below the top of the band, fading to none at
// the top, so that a partial gliding across the top comes and goes without a click.
double BandEdge(double freq)
{
    return std::clamp((kHighestPartial - freq) / (0.15 * kHighestPartial), 0.0, 1.0);
}

// Sums partials of the given amplitude at whole multiples of the phase, up to the top of the band.
template <typename Amplitude> double Harmonics(double phase, double freq, int step, Amplitude amplitude)
{
    double sum = 0;
    for (int k = 1; k * freq < kHighestPartial; k += step)
        sum += BandEdge(k * freq) * amplitude(k) * std::sin(k * phase);
    return sum;
}

// One sample of a pitched voice; t is the time into the note, for partials that die at their own pace.
double Timbre(Voice voice, double phase, double freq, double t)
{
    switch (voice) {
    case Voice::Pure: return std::sin(phase);
    case Voice::Reed: return Harmonics(phase, freq, 2, [](int k) { return 1.0 / (k * std::sqrt(k)); });
    case Voice::Brass: return Harmonics(phase, freq, 1, [](int k) { return 0.8 / k; });
    case Voice::Chime: {
        double sum = std::sin(phase);
        sum += BandEdge(2.756 * freq) * 0.5 * std::exp(-6 * t) * std::sin(2.756 * phase);
        sum += BandEdge(5.404 * freq) * 0.3 * std::exp(-14 * t) * std::sin(5.404 * phase);
        return sum;
    }
    case Voice::Mellow: return std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    case Voice::Noise: break;  // not pitched: see AddNote
    }
    return 0;
}

// White noise, the same every run: the files are made anew with every build.
class NoiseSource {
public:
    double Next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    uint64_t state = 0x2545F4914F6CDD1DULL;
};

}  // namespace

void AddNote(Track& track, const Note& note)
{
    const auto first = static_cast<size_t>(std::lround(note.start * kSampleRate));
    const auto count = static_cast<size_t>(std::lround(note.duration * kSampleRate));
    if (track.size() < first + count)
        track.resize(first + count, 0.0f);
    const double ratio = note.freqTo / note.freqFrom;
    double phase = 0;
    NoiseSource noise;
    double lowPassed[2] = {0, 0};  // two one-pole stages: 12 dB an octave above the cutoff
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = note.duration > 0 ? t / note.duration : 0;
        double freq = note.freqFrom * std::pow(ratio, along);
        freq *= 1.0 + note.vibratoDepth * std::sin(2 * std::numbers::pi * note.vibratoHz * t);
        const double envelope =
            Fade(t, note.attack) * Fade(note.duration - t, note.release) * std::exp(-note.decay * t);
        double sample;
        if (note.voice == Voice::Noise) {
            const double share = 1.0 - std::exp(-2 * std::numbers::pi * freq / kSampleRate);
            lowPassed[0] += share * (noise.Next() - lowPassed[0]);
            lowPassed[1] += share * (lowPassed[0] - lowPassed[1]);
            sample = lowPassed[1];
        } else {
            sample = Timbre(note.voice, phase, freq, t);
        }
        track[first + i] += static_cast<float>(note.level * envelope * sample);
        phase += 2 * std::numbers::pi * freq / kSampleRate;
    }
}

void LevelByLoudness(Track& track, double rmsDbfs)
{
    double energy = 0;
    for (float s : track)
        energy += static_cast<double>(s) * s;
    if (energy <= 0)
        return;
    const double rms = std::sqrt(energy / static_cast<double>(track.size()));
    const auto gain = static_cast<float>(std::pow(10.0, rmsDbfs / 20.0) / rms);
    for (float& s : track)
        s *= gain;
}

std::vector<int16_t> ToPcm16(const Track& track)
{
    std::vector<int16_t> pcm;
    pcm.reserve(track.size());
    for (float s : track)
        pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

double MidiToHz(int noteNumber) { return 440.0 * std::pow(2.0, (noteNumber - 69) / 12.0); }

}  // namespace soundgen
