#pragma once
// A small additive synthesiser: soft-edged notes and glides, each in one of a few voices, summed
// into a mono track.

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 22050;

using Track = std::vector<float>;  // mono samples, any scale until normalised

enum class Voice {
    Mellow,  // the fundamental with two soft overtones: a round pluck
    Pure,    // the fundamental alone: soft, and never tiring
    Reed,    // odd harmonics falling slowly: hollow and nasal
    Brass,   // every harmonic to the top of the band: a bright buzz
    Chime,   // the partials of a struck bar (1, 2.76, 5.40), the upper ones dying first
    Noise,   // white noise through a low-pass at the note's frequency: a hiss, a crunch, a puff
};

struct Note {
    double start = 0;     // seconds from the track's start
    double duration = 0;  // seconds, release included
    double freqFrom = 0;  // Hz at the start
    double freqTo = 0;    // Hz at the end; a glide when it differs from freqFrom
    double level = 1.0;
    double attack = 0.008;  // seconds of fade-in, so no note starts with a click
    double release = 0.04;  // seconds of fade-out before the note's end
    double decay = 1.5;     // per second: how quickly the level sinks while the note sounds
    double vibratoHz = 0;
    double vibratoDepth = 0;  // a fraction of the frequency
    Voice voice = Voice::Mellow;
};

// Adds the note to the track, growing it as needed.
void AddNote(Track& track, const Note& note);
// Scales the track so that its RMS over its whole length is rmsDbfs (e.g. -16 dB below full scale).
void LevelByLoudness(Track& track, double rmsDbfs);
std::vector<int16_t> ToPcm16(const Track& track);
double MidiToHz(int noteNumber);  // 69 is A4, 440 Hz

}  // namespace soundgen
