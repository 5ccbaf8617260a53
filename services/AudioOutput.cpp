#include "services/AudioOutput.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

namespace chomper {

namespace {

using Samples = AudioOutput::Samples;

// The device's format; SDL adapts it to the hardware.
constexpr int kDeviceFreq = 22050;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;
// About 93 ms a buffer. While it has audio left to hand over, SDL's PulseAudio backend wakes its
// thread at each of the server's requests for more, a quarter of the buffer apart but at most
// 20 ms. A buffer that holds a whole pellet blip (60 ms) hands it over in one write, after which
// the thread sleeps until the next sound; a 23 ms one woke it some 14 times a blip, and 170 times
// a second through the longer sounds (50 now). A sound that starts on a quiet device is written at
// once, so its onset does not wait for the buffer.
constexpr Uint16 kDeviceSamples = 2048;

size_t FrameBytes(const SDL_AudioSpec& format)
{
    return static_cast<size_t>(format.channels) * (SDL_AUDIO_BITSIZE(format.format) / 8);
}

}  // namespace

AudioOutput& AudioOutput::Instance()
{
    static AudioOutput output;
    return output;
}

AudioOutput::Sound AudioOutput::DefaultBeep()
{
    if (!beep) {
        static_assert(kDeviceFormat == AUDIO_S16SYS && kDeviceChannels == 1);
        const int frames = kDeviceFreq * 80 / 1000;
        std::vector<Sint16> pcm(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kDeviceFreq;
            const double fade = std::sin(std::numbers::pi * i / frames);  // no click at either end
            pcm[static_cast<size_t>(i)] =
                static_cast<Sint16>(std::lround(6000 * fade * std::sin(2 * std::numbers::pi * 880 * t)));
        }
        const auto* bytes = reinterpret_cast<const Uint8*>(pcm.data());
        beep = std::make_shared<const Samples>(bytes, bytes + pcm.size() * sizeof(Sint16));
    }
    return beep;
}

void AudioOutput::Play(Sound sound)
{
    if (pulse) {
        PlayOnStream(std::move(sound));
        return;
    }
    {
        const std::lock_guard lock(mutex);
        playing = sound && !sound->empty() ? std::move(sound) : nullptr;
        position = 0;
    }
    soundArrived.notify_one();
}

TickClock::time_point AudioOutput::HeardOutAt() const
{
    const TickClock::time_point now = TickClock::now();
    const std::lock_guard lock(mutex);
    const size_t left = LeftLocked();
    return left > 0 ? now + Duration(left + BufferBytes()) : std::max(now, takenHeardOutAt);
}

size_t AudioOutput::Left() const
{
    const std::lock_guard lock(mutex);
    return LeftLocked();
}

void AudioOutput::PlayOnStream(Sound sound)
{
    const TickClock::time_point now = TickClock::now();
    const std::lock_guard lock(mutex);
    if (takenHeardOutAt > now)
        pulse->DropQueued();
    takenHeardOutAt = now;
    if (sound && !sound->empty() && pulse->Write(sound->data(), sound->size()))
        takenHeardOutAt = now + pulse->Latency() + Duration(sound->size());
}

AudioOutput::AudioOutput()
{
    deviceFormat.freq = kDeviceFreq;
    deviceFormat.format = kDeviceFormat;
    deviceFormat.channels = kDeviceChannels;
    deviceFormat.samples = kDeviceSamples;
    // SDL_AUDIODRIVER is the user's (or a test's) choice of one of SDL's drivers.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr)
        pulse = PulseStream::Open(kDeviceFreq, kDeviceChannels);
    if (!pulse && !OpenDevice())
        deviceFormat = {};
}

bool AudioOutput::OpenDevice()
{
    // The program ends on its termination signals itself (app/TerminationSignals.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want = deviceFormat;
    want.callback = &AudioOutput::Feed;
    want.userdata = this;
    // No changes allowed: the device plays exactly this format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceFormat, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

AudioOutput::~AudioOutput()
{
    if (device == 0)
        return;
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    soundArrived.notify_one();
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

void SDLCALL AudioOutput::Feed(void* userdata, Uint8* stream, int len)
{
    auto& self = *static_cast<AudioOutput*>(userdata);
    std::unique_lock lock(self.mutex);
    self.soundArrived.wait(lock, [&self] { return self.LeftLocked() > 0 || self.closing; });
    const size_t wanted = static_cast<size_t>(len);
    const size_t taken = std::min(wanted, self.LeftLocked());
    if (taken > 0)
        std::memcpy(stream, self.playing->data() + self.position, taken);
    std::memset(stream + taken, self.deviceFormat.silence, wanted - taken);
    self.position += taken;
    if (taken > 0)
        self.takenHeardOutAt = TickClock::now() + self.Duration(taken + self.BufferBytes());
}

size_t AudioOutput::BufferBytes() const
{
    return static_cast<size_t>(deviceFormat.samples) * FrameBytes(deviceFormat);
}

TickClock::duration AudioOutput::Duration(size_t bytes) const
{
    const double rate =
        static_cast<double>(deviceFormat.freq) * static_cast<double>(FrameBytes(deviceFormat));
    return std::chrono::duration_cast<TickClock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / rate));
}

}  // namespace chomper
