#pragma once
// The one audio device of the program, opened at the first sound. SDL's audio thread takes the
// sound from here. Once it has taken the last of it, the thread waits in the callback until the
// next sound: a paused SDL 2 device keeps its thread feeding silence to the server, some 200 times
// a second on PulseAudio, while a waiting thread is quiet and starts the next sound at once.

#include <SDL.h>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace chomper {

class AudioOutput {
public:
    using Samples = std::vector<Uint8>;  // audio in the device's format

    static AudioOutput& Instance();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return device != 0; }

    // The file's audio converted to the device's format, its pitch raised by ratio (and its
    // length shortened as much); empty when it cannot be played.
    Samples Load(const std::string& path, double ratio) const;

    // An 80 ms soft beep, for a file that exists but cannot be played.
    const Samples& DefaultBeep();

    // Starting a sound drops whatever is left of the one before; nothing to play is silence.
    void Play(Samples samples);

    // Sleeps once for what is left of the sound and the device's buffer, so it has been heard out.
    // The wait never exceeds the sound's own length and one buffer, even when the device stalls.
    void WaitUntilPlayed() const;

    // Whether the device has yet to take some of the sound.
    bool Playing() const;

private:
    AudioOutput();
    ~AudioOutput();

    // On SDL's audio thread, which holds the device's own lock meanwhile: the main thread never
    // takes that lock (nor pauses the device, which takes it too).
    static void SDLCALL Feed(void* userdata, Uint8* stream, int len);

    Samples Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length) const;

    std::size_t BufferBytes() const;
    std::chrono::steady_clock::duration Duration(std::size_t bytes) const;

    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec deviceFormat{};
    Samples beep;
    // The sound being played and how much of it the device has taken.
    mutable std::mutex mutex;
    std::condition_variable soundArrived;
    Samples playing;
    std::size_t position = 0;
    bool closing = false;
};

}  // namespace chomper
