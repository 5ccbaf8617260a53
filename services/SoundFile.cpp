#include "services/SoundFile.h"

#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace chomper {

namespace {

// What real sound files use; a header outside these ranges is not trusted.
constexpr int kMinFileFreq = 4000;
constexpr int kMaxFileFreq = 192000;
constexpr int kMaxFileChannels = 8;
constexpr double kMaxSeconds = 60;
// How much audio is converted at a time, counted in frames of the device: SDL's stream drops
// part of a piece that converts to much more than a few thousand bytes.
constexpr double kPieceDeviceFrames = 1024;

size_t FrameBytes(const SDL_AudioSpec& format)
{
    return static_cast<size_t>(format.channels) * (SDL_AUDIO_BITSIZE(format.format) / 8);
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

// Takes whatever the stream has converted so far onto the end of out.
bool Drain(SDL_AudioStream* stream, Samples& out)
{
    const int available = SDL_AudioStreamAvailable(stream);
    if (available <= 0)
        return true;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(available));
    const int got = SDL_AudioStreamGet(stream, out.data() + at, available);
    if (got < 0)
        return false;
    out.resize(at + static_cast<size_t>(got));
    return true;
}

Samples Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length, const SDL_AudioSpec& to)
{
    if (from.format == to.format && from.channels == to.channels && from.freq == to.freq)
        return Samples(data, data + length);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq),
        &SDL_FreeAudioStream);
    if (!stream)
        return {};
    const double frames = static_cast<double>(length) / static_cast<double>(FrameBytes(from));
    Samples out;
    out.reserve(static_cast<size_t>(frames * to.freq / from.freq + 1) * FrameBytes(to));
    const size_t piece =
        FrameBytes(from) * std::max<size_t>(1, static_cast<size_t>(kPieceDeviceFrames * from.freq / to.freq));
    for (size_t offset = 0; offset < length; offset += piece) {
        const size_t bytes = std::min(piece, static_cast<size_t>(length) - offset);
        if (SDL_AudioStreamPut(stream.get(), data + offset, static_cast<int>(bytes)) != 0
            || !Drain(stream.get(), out))
            return {};
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0 || !Drain(stream.get(), out))
        return {};
    return out;
}

}  // namespace

Samples DecodeSoundFile(const std::string& path, const SDL_AudioSpec& device, double ratio)
{
    if (QFileInfo(QFile::decodeName(path.c_str())).size() > kMaxSoundFileBytes)
        return {};
    // A file cut short is refused whole rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec fileSpec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &fileSpec, &buffer, &length) == nullptr)
        return {};
    Samples converted;
    if (IsSaneFormat(fileSpec, length)) {
        // Taken as recorded at a higher rate than it was, the sound plays faster and higher.
        fileSpec.freq = static_cast<int>(std::lround(fileSpec.freq * ratio));
        converted = Convert(fileSpec, buffer, length, device);
    }
    SDL_FreeWAV(buffer);
    return converted;
}

}  // namespace chomper
