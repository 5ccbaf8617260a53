#include "services/Sound.h"

#include "services/SoundFile.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace chomper {

namespace {

using Clock = std::chrono::steady_clock;
using Sound = std::shared_ptr<const Samples>;

// The device's format; SDL adapts it to the hardware.
constexpr int kDeviceFreq = 22050;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;
constexpr Uint16 kDeviceSamples = 512;  // about 23 ms a buffer

// A file as last seen: a file written anew since is decoded anew.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    bool operator!=(const FileIdentity& other) const
    {
        return device != other.device || inode != other.inode || size != other.size
               || modified.tv_sec != other.modified.tv_sec || modified.tv_nsec != other.modified.tv_nsec;
    }
};

// The identity of a regular file at path; none for anything else or nothing.
std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

size_t FrameBytes(const SDL_AudioSpec& format)
{
    return static_cast<size_t>(format.channels) * (SDL_AUDIO_BITSIZE(format.format) / 8);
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

    // The file's audio in the device's format, decoded at its first play and kept while the file
    // stays the same; empty when it cannot be played.
    Sound Load(const std::string& path, const FileIdentity& identity)
    {
        Decoded& known = decoded[path];
        if (!known.sound || known.identity != identity)
            known = {identity, std::make_shared<const Samples>(DecodeSoundFile(path, deviceFormat))};
        return known.sound;
    }

    // An 80 ms soft beep, for a file that exists but cannot be played.
    Sound DefaultBeep()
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

    // Starting a sound drops whatever is left of the one before; nothing to play is silence.
    void Play(Sound sound)
    {
        {
            const std::lock_guard lock(mutex);
            playing = sound && !sound->empty() ? std::move(sound) : nullptr;
            position = 0;
        }
        soundArrived.notify_one();
    }

    // When what is left of the sound and the device's buffer has been heard out. Never later than
    // the sound's own length and one buffer from now, even when the device stalls.
    Clock::time_point HeardOutAt() const
    {
        const Clock::time_point now = Clock::now();
        const size_t left = Left();
        return left > 0 ? now + Duration(left + BufferBytes()) : now;
    }

    bool Playing() const { return device != 0 && Left() > 0; }

private:
    AudioOutput()
    {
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
        self.soundArrived.wait(lock, [&self] { return self.LeftLocked() > 0 || self.closing; });
        const size_t wanted = static_cast<size_t>(len);
        const size_t taken = std::min(wanted, self.LeftLocked());
        if (taken > 0)
            std::memcpy(stream, self.playing->data() + self.position, taken);
        std::memset(stream + taken, self.deviceFormat.silence, wanted - taken);
        self.position += taken;
    }

    size_t LeftLocked() const { return playing ? playing->size() - position : 0; }
    size_t Left() const
    {
        const std::lock_guard lock(mutex);
        return LeftLocked();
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
    Sound beep;
    // Every file played so far, by its path, as the device plays it (the game has five).
    struct Decoded {
        FileIdentity identity;
        Sound sound;
    };
    std::map<std::string, Decoded> decoded;
    // The sound being played and how much of it the device has taken.
    mutable std::mutex mutex;
    std::condition_variable soundArrived;
    Sound playing;
    size_t position = 0;
    bool closing = false;
};

}  // namespace

bool SleepUntil(TickClock::time_point moment)
{
    std::this_thread::sleep_until(moment);
    return true;
}

int32_t PlaySoundFile(const std::string& sFile, bool bWait, const SoundWait& wait)
{
    const std::optional<FileIdentity> identity = IdentityOf(sFile);
    if (!identity)
        return 0;
    AudioOutput& output = AudioOutput::Instance();
    if (!output.IsOpen())
        return 0;
    Sound sound = output.Load(sFile, *identity);
    if (sound->empty()) {
        if (bWait) {
            output.Play(nullptr);
            return 0;
        }
        sound = output.DefaultBeep();
    }
    output.Play(std::move(sound));
    if (bWait && !wait(output.HeardOutAt()))
        output.Play(nullptr);
    return 1;
}

bool SoundPlaying() { return AudioOutput::Instance().Playing(); }

}  // namespace chomper
