#include "tools/soundgen/GameSounds.h"

#include <algorithm>

namespace soundgen {

namespace {

Track Finished(Track track, double rmsDbfs)
{
    LevelByLoudness(track, rmsDbfs);
    return track;
}

// A plucked note on the given MIDI number.
Note Pluck(double start, double duration, int noteNumber, double level)
{
    Note note;
    note.start = start;
    note.duration = duration;
    note.freqFrom = note.freqTo = MidiToHz(noteNumber);
    note.level = level;
    note.attack = 0.006;
    note.release = 0.035;
    note.decay = 2.0;
    return note;
}

Note Glide(double start, double duration, double freqFrom, double freqTo)
{
    Note note;
    note.start = start;
    note.duration = duration;
    note.freqFrom = freqFrom;
    note.freqTo = freqTo;
    return note;
}

// The note with another fade-out and another sinking of its level.
Note Shaped(Note note, double release, double decay)
{
    note.release = release;
    note.decay = decay;
    return note;
}

Note Voiced(Note note, Voice voice)
{
    note.voice = voice;
    return note;
}

// A short burst of noise under a low-pass at cutoffHz: a brush, a crunch.
Note NoiseBurst(double start, double duration, double cutoffHz, double level)
{
    Note burst = Voiced(Glide(start, duration, cutoffHz, cutoffHz), Voice::Noise);
    burst.level = level;
    burst.attack = 0.005;
    burst.release = duration * 0.6;
    burst.decay = 20.0;
    return burst;
}

}  // namespace

// The tune in a plucked voice over a bass, a soft brush of noise on every beat keeping time.
Track StartJingle()
{
    constexpr double kStep = 0.12;
    // C major rising, A minor, F major, then G leading home to a held C.
    const int melody[] = {72, 76, 79, 84, 81, 76, 72, 76, 77, 81, 84, 81, 79, 83};
    Track track;
    for (int i = 0; i < 14; ++i)
        AddNote(track, Pluck(i * kStep, kStep * 0.95, melody[i], 1.0));
    AddNote(track, Shaped(Pluck(14 * kStep, 0.32, 84, 1.0), 0.15, 3.0));
    const struct {
        int step, steps, note;
    } bass[] = {{0, 4, 48}, {4, 4, 45}, {8, 4, 53}, {12, 2, 55}, {14, 3, 48}};
    for (const auto& b : bass)
        AddNote(track,
                Shaped(Pluck(b.step * kStep, std::min(b.steps * kStep, 2.0 - b.step * kStep), b.note, 0.45),
                       0.08,
                       1.0));
    for (int beat = 0; beat < 14; beat += 2)
        AddNote(track, NoiseBurst(beat * kStep, 0.05, 9000, beat % 4 == 0 ? 0.5 : 0.3));
    return Finished(track, kEventRmsDbfs);
}

// Heard three to five times a second for a whole game: short, round and low in the mix, a soft
// upward "bip" in a pure tone that ends before the next one could start.
Track PelletBlip()
{
    Note blip = Voiced(Shaped(Glide(0, 0.06, 523, 784), 0.03, 25.0), Voice::Pure);
    blip.attack = 0.004;
    Track track;
    AddNote(track, blip);
    return Finished(track, kPelletRmsDbfs);
}

// Three sagging steps and a long fall in a hollow reed voice, and the breath going out of it.
Track CaughtSound()
{
    const struct {
        double start, duration, from, to;
    } steps[] = {{0.0, 0.3, 620, 560}, {0.33, 0.3, 540, 480}, {0.66, 0.3, 460, 400}};
    Track track;
    for (const auto& s : steps)
        AddNote(track, Voiced(Shaped(Glide(s.start, s.duration, s.from, s.to), 0.06, 1.2), Voice::Reed));
    Note fall = Voiced(Shaped(Glide(0.99, 0.8, 390, 130), 0.3, 1.0), Voice::Reed);
    fall.vibratoHz = 5.5;
    fall.vibratoDepth = 0.02;
    AddNote(track, fall);
    Note puff = Voiced(Shaped(Glide(1.39, 0.4, 3000, 400), 0.3, 3.0), Voice::Noise);
    puff.level = 1.0;
    puff.attack = 0.05;
    AddNote(track, puff);
    return Finished(track, kEventRmsDbfs);
}

// A crunch as the ghost is bitten, a quick bright warbling rise that fades as it climbs, then two
// bright notes ringing out.
Track GhostEatenSound()
{
    Track track;
    AddNote(track, NoiseBurst(0, 0.05, 7000, 1.6));
    Note sweep = Voiced(Shaped(Glide(0.02, 0.26, 330, 1320), 0.06, 4.0), Voice::Brass);
    sweep.attack = 0.008;
    sweep.vibratoHz = 14;
    sweep.vibratoDepth = 0.03;
    AddNote(track, sweep);
    AddNote(track, Voiced(Shaped(Pluck(0.26, 0.16, 88, 0.6), 0.05, 6.0), Voice::Brass));
    AddNote(track, Voiced(Shaped(Pluck(0.36, 0.24, 93, 0.7), 0.14, 6.0), Voice::Brass));
    return Finished(track, kBrightEventRmsDbfs);
}

// The rarest reward, louder than every other sound: a chime trilling fast between two high notes,
// then ringing out on the upper one with its fifth above.
Track ExtraLifeFanfare()
{
    constexpr double kTrillStep = 0.05;
    Track track;
    for (int i = 0; i < 8; ++i) {
        Note strike =
            Voiced(Shaped(Pluck(i * kTrillStep, kTrillStep * 1.6, i % 2 == 0 ? 91 : 96, 1.0), 0.03, 4.0),
                   Voice::Chime);
        strike.attack = 0.005;
        AddNote(track, strike);
    }
    Note top = Voiced(Shaped(Pluck(0.4, 0.55, 96, 1.2), 0.25, 2.0), Voice::Chime);
    top.attack = 0.002;
    top.vibratoHz = 7.0;
    top.vibratoDepth = 0.004;
    AddNote(track, top);
    AddNote(track, Voiced(Shaped(Pluck(0.4, 0.55, 103, 0.35), 0.25, 3.0), Voice::Chime));
    AddNote(track, Voiced(Shaped(Pluck(0.4, 0.55, 84, 0.4), 0.25, 2.0), Voice::Chime));
    return Finished(track, kExtraLifeRmsDbfs);
}

const std::vector<GameSound>& GameSounds()
{
    static const std::vector<GameSound> sounds{
        {"Data1.dat", StartJingle},
        {"Data2.dat", PelletBlip},
        {"Data3.dat", CaughtSound},
        {"Data4.dat", GhostEatenSound},
        {"Data5.dat", ExtraLifeFanfare},
    };
    return sounds;
}

}  // namespace soundgen
