#include "services/Sound.h"

#include "services/FileExists.h"

#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace chomper {

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<Uint8>;  // audio in the device's format

// The device's format; SDL adapts it to the hardware.
constexpr int kDeviceFreq = 22050;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;
constexpr Uint16 kDeviceSamples = 512;  // about 23 ms a buffer

// What real sound files use; a header outside these ranges is not trusted.
constexpr int kMinFileFreq = 4000;
constexpr int kMaxFileFreq = 192000;
constexpr int kMaxFileChannels = 8;
constexpr double kMaxSeconds = 60;
// Far above a minute of any sane format, so that SDL is never handed a file it would read at length.
constexpr qint64 kMaxFileBytes = 64LL << 20;

size_t FrameBytes(const SDL_AudioSpec& fileFormat)
{
    return static_cast<size_t>(fileFormat.channels) * (SDL_AUDIO_BITSIZE(fileFormat.format) / 8);
}

// A decoded file whose format and length a real sound file could have.
bool IsSaneFormat(const SDL_AudioSpec& fileFormat, Uint32 length)
{
    const int bits = SDL_AUDIO_BITSIZE(fileFormat.format);
    if (fileFormat.freq < kMinFileFreq || fileFormat.freq > kMaxFileFreq)
        return false;
    if (fileFormat.channels < 1 || fileFormat.channels > kMaxFileChannels)
        return false;
    if (bits != 8 && bits != 16 && bits != 32)
        return false;
    const double seconds =
        static_cast<double>(length) / (static_cast<double>(FrameBytes(fileFormat)) * fileFormat.freq);
    return length % FrameBytes(fileFormat) == 0 && seconds <= kMaxSeconds;
}

// The one audio device of the program, opened at the first sound. SDL's audio thread takes the
// sound from here. Once it has taken the last of it, the thread waits in the callback until the
// next sound: a paused SDL 2 device keeps its thread feeding silence to the server, some 200 times
// a second on PulseAudio, while a waiting thread is quiet and starts the next sound at once.
class AudioOutput {
public:
    static AudioOutput& Instance()
    {
        static AudioOutput output;
        return output;
    }
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return device != 0; }

    // The file's audio converted to the device's format; empty when it cannot be played.
    Samples Load(const std::string& path) const
    {
        if (QFileInfo(QFile::decodeName(path.c_str())).size() > kMaxFileBytes)
            return {};
        SDL_AudioSpec fileSpec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &fileSpec, &buffer, &length) == nullptr)
            return {};
        Samples converted = IsSaneFormat(fileSpec, length) ? Convert(fileSpec, buffer, length) : Samples{};
        SDL_FreeWAV(buffer);
        return converted;
    }

    // An 80 ms soft beep, for a file that exists but cannot be played.
    const Samples& DefaultBeep()
    {
        if (beep.empty()) {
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
            beep.assign(bytes, bytes + pcm.size() * sizeof(Sint16));
        }
        return beep;
    }

    // Starting a sound drops whatever is left of the one before; nothing to play is silence.
    void Play(Samples samples)
    {
        {
            const std::lock_guard lock(mutex);
            playing = std::move(samples);
            position = 0;
        }
        soundArrived.notify_one();
    }

    // Sleeps once for what is left of the sound and the device's buffer, so it has been heard out.
    // The wait never exceeds the sound's own length and one buffer, even when the device stalls.
    void WaitUntilPlayed() const
    {
        size_t left;
        {
            const std::lock_guard lock(mutex);
            left = playing.size() - position;
        }
        if (left > 0)
            std::this_thread::sleep_for(Duration(left + BufferBytes()));
    }

    bool Playing() const
    {
        if (device == 0)
            return false;
        const std::lock_guard lock(mutex);
        return position < playing.size();
    }

private:
    AudioOutput()
    {
        // A file cut short is refused whole rather than played in part.
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        SDL_AudioSpec want{};
        want.freq = kDeviceFreq;
        want.format = kDeviceFormat;
        want.channels = kDeviceChannels;
        want.samples = kDeviceSamples;
        want.callback = &AudioOutput::Feed;
        want.userdata = this;
        // No changes allowed: the device plays exactly this format.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceFormat, 0);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        SDL_PauseAudioDevice(device, 0);
    }

    ~AudioOutput()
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

    // On SDL's audio thread, which holds the device's own lock meanwhile: the main thread never
    // takes that lock (nor pauses the device, which takes it too).
    static void SDLCALL Feed(void* userdata, Uint8* stream, int len)
    {
        auto& self = *static_cast<AudioOutput*>(userdata);
        std::unique_lock lock(self.mutex);
        self.soundArrived.wait(lock, [&self] { return self.position < self.playing.size() || self.closing; });
        const size_t wanted = static_cast<size_t>(len);
        const size_t taken = std::min(wanted, self.playing.size() - self.position);
        if (taken > 0)
            std::memcpy(stream, self.playing.data() + self.position, taken);
        std::memset(stream + taken, self.deviceFormat.silence, wanted - taken);
        self.position += taken;
    }

    Samples Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length) const
    {
        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt,
                                            from.format,
                                            from.channels,
                                            from.freq,
                                            deviceFormat.format,
                                            deviceFormat.channels,
                                            deviceFormat.freq);
        if (built < 0)
            return {};
        if (built == 0)
            return Samples(data, data + length);
        // The sane formats keep this far below the int that SDL counts in.
        const uint64_t workBytes = uint64_t{length} * static_cast<uint64_t>(cvt.len_mult);
        if (cvt.len_mult <= 0 || workBytes > static_cast<uint64_t>(INT32_MAX))
            return {};
        Samples work(static_cast<size_t>(workBytes));
        std::memcpy(work.data(), data, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            return {};
        work.resize(static_cast<size_t>(cvt.len_cvt));
        return work;
    }

    size_t BufferBytes() const
    {
        return static_cast<size_t>(deviceFormat.samples) * FrameBytes(deviceFormat);
    }
    Clock::duration Duration(size_t bytes) const
    {
        const double rate =
            static_cast<double>(deviceFormat.freq) * static_cast<double>(FrameBytes(deviceFormat));
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(bytes) / rate));
    }

    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec deviceFormat{};
    Samples beep;
    // The sound being played and how much of it the device has taken.
    mutable std::mutex mutex;
    std::condition_variable soundArrived;
    Samples playing;
    size_t position = 0;
    bool closing = false;
};

}  // namespace

int32_t PlaySoundFile(const std::string& sFile, bool bWait)
{
    if (!FileExists(QFile::decodeName(sFile.c_str())))
        return 0;
    AudioOutput& output = AudioOutput::Instance();
    if (!output.IsOpen())
        return 0;
    Samples sound = output.Load(sFile);
    if (sound.empty()) {
        if (bWait) {
            output.Play({});
            return 0;
        }
        sound = output.DefaultBeep();
    }
    output.Play(std::move(sound));
    if (bWait)
        output.WaitUntilPlayed();
    return 1;
}

bool SoundPlaying() { return AudioOutput::Instance().Playing(); }

}  // namespace chomper
