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

// A mellow tone: the fundamental with two soft overtones.
double Timbre(double phase)
{
    return std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
}

}  // namespace

void AddNote(Track& track, const Note& note)
{
    const auto first = static_cast<size_t>(std::lround(note.start * kSampleRate));
    const auto count = static_cast<size_t>(std::lround(note.duration * kSampleRate));
    if (track.size() < first + count)
        track.resize(first + count, 0.0f);
    const double ratio = note.freqTo / note.freqFrom;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = note.duration > 0 ? t / note.duration : 0;
        double freq = note.freqFrom * std::pow(ratio, along);
        freq *= 1.0 + note.vibratoDepth * std::sin(2 * std::numbers::pi * note.vibratoHz * t);
        const double envelope =
            Fade(t, note.attack) * Fade(note.duration - t, note.release) * std::exp(-note.decay * t);
        track[first + i] += static_cast<float>(note.level * envelope * Timbre(phase));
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
