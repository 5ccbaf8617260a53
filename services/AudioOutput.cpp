#include "services/AudioOutput.h"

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
using Samples = AudioOutput::Samples;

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

}  // namespace

AudioOutput& AudioOutput::Instance()
{
    static AudioOutput output;
    return output;
}

AudioOutput::Samples AudioOutput::Load(const std::string& path, double ratio) const
{
    if (QFileInfo(QFile::decodeName(path.c_str())).size() > kMaxFileBytes)
        return {};
    SDL_AudioSpec fileSpec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &fileSpec, &buffer, &length) == nullptr)
        return {};
    Samples converted;
    if (IsSaneFormat(fileSpec, length)) {
        // Taken as recorded at a higher rate than it was, the sound plays faster and higher.
        fileSpec.freq = static_cast<int>(std::lround(fileSpec.freq * ratio));
        converted = Convert(fileSpec, buffer, length);
    }
    SDL_FreeWAV(buffer);
    return converted;
}

const AudioOutput::Samples& AudioOutput::DefaultBeep()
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

void AudioOutput::Play(Samples samples)
{
    {
        const std::lock_guard lock(mutex);
        playing = std::move(samples);
        position = 0;
    }
    soundArrived.notify_one();
}

void AudioOutput::WaitUntilPlayed() const
{
    size_t left;
    {
        const std::lock_guard lock(mutex);
        left = playing.size() - position;
    }
    if (left > 0)
        std::this_thread::sleep_for(Duration(left + BufferBytes()));
}

bool AudioOutput::Playing() const
{
    if (device == 0)
        return false;
    const std::lock_guard lock(mutex);
    return position < playing.size();
}

AudioOutput::AudioOutput()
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
    self.soundArrived.wait(lock, [&self] { return self.position < self.playing.size() || self.closing; });
    const size_t wanted = static_cast<size_t>(len);
    const size_t taken = std::min(wanted, self.playing.size() - self.position);
    if (taken > 0)
        std::memcpy(stream, self.playing.data() + self.position, taken);
    std::memset(stream + taken, self.deviceFormat.silence, wanted - taken);
    self.position += taken;
}

AudioOutput::Samples AudioOutput::Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length) const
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

size_t AudioOutput::BufferBytes() const
{
    return static_cast<size_t>(deviceFormat.samples) * FrameBytes(deviceFormat);
}

Clock::duration AudioOutput::Duration(size_t bytes) const
{
    const double rate =
        static_cast<double>(deviceFormat.freq) * static_cast<double>(FrameBytes(deviceFormat));
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / rate));
}

}  // namespace chomper
