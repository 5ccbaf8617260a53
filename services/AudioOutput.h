#pragma once
// The one audio device of the program, opened at the first sound: a stream of its own on the
// user's sound server (services/PulseStream.h), or else, and whenever SDL_AUDIODRIVER names one
// of SDL's drivers, SDL's device. SDL's audio thread takes the sound from here. Once it has taken
// the last of it, the thread waits in the callback until the next sound: a paused SDL 2 device
// keeps its thread feeding silence to the server, tens of times a second on PulseAudio, while a
// waiting thread is quiet and starts the next sound at once.

#include <SDL.h>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "services/PulseStream.h"
#include "services/TickClock.h"

namespace chomper {

class AudioOutput {
public:
    using Samples = std::vector<Uint8>;  // audio in the device's format
    using Sound = std::shared_ptr<const Samples>;

    static AudioOutput& Instance();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return pulse || device != 0; }

    // The format the device plays.
    const SDL_AudioSpec& Format() const { return deviceFormat; }

    // An 80 ms soft beep, for a file that exists but cannot be played.
    Sound DefaultBeep();

    // Starting a sound drops whatever is left of the one before; nothing (or an empty sound) to
    // play is silence. On the stream, a sound heard out (a waited one is, when its wait ends) is
    // never dropped: what the server may still hold of it is played before the next.
    void Play(Sound sound);

    // When what is left of the sound and the device's buffer has been heard out. Never later than
    // the sound's own length and one buffer from now, even when the device stalls. A sound the
    // device took whole in one buffer is heard out one buffer after it was taken, not at once. On
    // the stream: the sound's length and the server's lead after it was written.
    TickClock::time_point HeardOutAt() const;

private:
    // The tests look at what is left of the sound; the program never needs to.
    friend struct AudioOutputProbe;

    AudioOutput();
    ~AudioOutput();

    bool OpenDevice();
    void PlayOnStream(Sound sound);

    // On SDL's audio thread, which holds the device's own lock meanwhile: the main thread never
    // takes that lock (nor pauses the device, which takes it too).
    static void SDLCALL Feed(void* userdata, Uint8* stream, int len);

    std::size_t LeftLocked() const { return playing ? playing->size() - position : 0; }
    std::size_t Left() const;
    std::size_t BufferBytes() const;
    TickClock::duration Duration(std::size_t bytes) const;

    std::unique_ptr<PulseStream> pulse;  // played by the calling thread, without SDL
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec deviceFormat{};
    Sound beep;
    // The sound being played and how much of it the device has taken.
    mutable std::mutex mutex;
    std::condition_variable soundArrived;
    Sound playing;
    std::size_t position = 0;
    // When the audio the device (or the stream) took last has been played through its buffer.
    TickClock::time_point takenHeardOutAt;
    bool closing = false;
};

}  // namespace chomper
