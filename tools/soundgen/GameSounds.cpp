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

}  // namespace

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
    return Finished(track, kEventRmsDbfs);
}

// Heard three to five times a second for a whole game: short, round and low in the mix, a soft
// upward "bip" that ends before the next one could start.
Track PelletBlip()
{
    Note blip = Shaped(Glide(0, 0.06, 523, 784), 0.03, 25.0);
    blip.attack = 0.004;
    Track track;
    AddNote(track, blip);
    return Finished(track, kPelletRmsDbfs);
}

Track CaughtSound()
{
    const struct {
        double start, duration, from, to;
    } steps[] = {{0.0, 0.3, 620, 560}, {0.33, 0.3, 540, 480}, {0.66, 0.3, 460, 400}};
    Track track;
    for (const auto& s : steps)
        AddNote(track, Shaped(Glide(s.start, s.duration, s.from, s.to), 0.06, 1.2));
    Note fall = Shaped(Glide(0.99, 0.8, 390, 130), 0.3, 1.0);
    fall.vibratoHz = 5.5;
    fall.vibratoDepth = 0.02;
    AddNote(track, fall);
    return Finished(track, kEventRmsDbfs);
}

// A quick warbling rise that fades as it climbs, then two bright notes ringing out.
Track GhostEatenSound()
{
    Note sweep = Shaped(Glide(0, 0.28, 330, 1320), 0.06, 4.0);
    sweep.attack = 0.008;
    sweep.vibratoHz = 14;
    sweep.vibratoDepth = 0.03;
    Track track;
    AddNote(track, sweep);
    AddNote(track, Shaped(Pluck(0.26, 0.16, 88, 0.7), 0.05, 6.0));
    AddNote(track, Shaped(Pluck(0.36, 0.24, 93, 0.8), 0.14, 6.0));
    return Finished(track, kEventRmsDbfs);
}

// The rarest reward: a rising arpeggio to a held chord, a little louder than the other events.
Track ExtraLifeFanfare()
{
    Track track;
    const int rise[] = {79, 84, 88};
    for (int i = 0; i < 3; ++i)
        AddNote(track, Pluck(i * 0.1, 0.1, rise[i], 1.0));
    Note top = Shaped(Pluck(0.3, 0.65, 91, 1.0), 0.2, 1.5);
    top.vibratoHz = 6.0;
    top.vibratoDepth = 0.006;
    AddNote(track, top);
    for (int harmony : {72, 76})
        AddNote(track, Shaped(Pluck(0.3, 0.65, harmony, 0.5), 0.2, 1.5));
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
