#include "Sound.h"

#include "RuntimeServices.h"

#include <QFile>
#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

namespace chomper {

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<Uint8>;  // audio in the device's format

// Queued audio has reached the device's buffer; a little more passes before it is heard out.
constexpr auto kWaitMargin = std::chrono::milliseconds(150);

// The device's format; SDL adapts it to the hardware.
constexpr int kDeviceFreq = 22050;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;

// The one audio device of the program, opened at the first sound.
class AudioOutput {
 public:
  static AudioOutput& Instance() {
    static AudioOutput output;
    return output;
  }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool IsOpen() const { return device != 0; }

  // The file's audio converted to the device's format; empty when it cannot be played.
  Samples Load(const std::string& path) const {
    SDL_AudioSpec fileSpec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &fileSpec, &buffer, &length) == nullptr) return {};
    Samples converted = Convert(fileSpec, buffer, length);
    SDL_FreeWAV(buffer);
    return converted;
  }

  // An 80 ms soft beep, for a file that exists but cannot be played.
  const Samples& DefaultBeep() {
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
      beep.resize(pcm.size() * sizeof(Sint16));
      std::memcpy(beep.data(), pcm.data(), beep.size());
    }
    return beep;
  }

  // Starting a sound drops whatever is still queued of the one before.
  bool Play(const Samples& samples) {
    SDL_ClearQueuedAudio(device);
    if (samples.empty()) return false;
    return SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size())) == 0;
  }

  void Stop() { SDL_ClearQueuedAudio(device); }

  // Returns once the queue has been played out, at the latest after the sound's own length and
  // a margin, so that a stalled device cannot hold the game.
  void WaitUntilPlayed(const Samples& samples) const {
    const auto deadline = Clock::now() + Duration(samples.size()) + kWaitMargin;
    while (SDL_GetQueuedAudioSize(device) > 0 && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto lastBuffer = std::min<Clock::duration>(Duration(BufferBytes()), deadline - Clock::now());
    if (lastBuffer > Clock::duration::zero()) std::this_thread::sleep_for(lastBuffer);
  }

  bool Playing() const { return device != 0 && SDL_GetQueuedAudioSize(device) > 0; }

 private:
  AudioOutput() {
    // A file cut short is refused whole rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kDeviceFreq;
    want.format = kDeviceFormat;
    want.channels = kDeviceChannels;
    want.samples = 512;
    // No changes allowed: the device plays exactly this format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceFormat, 0);
    if (device == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    SDL_PauseAudioDevice(device, 0);
  }

  ~AudioOutput() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  Samples Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length) const {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, deviceFormat.format, deviceFormat.channels, deviceFormat.freq);
    if (built < 0) return {};
    if (built == 0) return Samples(data, data + length);
    Samples work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    work.resize(static_cast<size_t>(cvt.len_cvt));
    return work;
  }

  size_t BytesPerSecond() const {
    return static_cast<size_t>(deviceFormat.freq) * deviceFormat.channels * (SDL_AUDIO_BITSIZE(deviceFormat.format) / 8);
  }
  size_t BufferBytes() const { return static_cast<size_t>(deviceFormat.samples) * deviceFormat.channels * (SDL_AUDIO_BITSIZE(deviceFormat.format) / 8); }
  Clock::duration Duration(size_t bytes) const {
    const size_t rate = BytesPerSecond();
    return rate == 0 ? Clock::duration::zero()
                     : std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                           static_cast<double>(bytes) / static_cast<double>(rate)));
  }

  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec deviceFormat{};
  Samples beep;
};

}  // namespace

int32_t PlaySoundFile(const std::string& sFile, bool bWait) {
  if (!FileExists(QFile::decodeName(sFile.c_str()))) return 0;
  AudioOutput& output = AudioOutput::Instance();
  if (!output.IsOpen()) return 0;
  Samples sound = output.Load(sFile);
  if (sound.empty()) {
    if (bWait) {
      output.Stop();
      return 0;
    }
    sound = output.DefaultBeep();
  }
  if (!output.Play(sound)) return 0;
  if (bWait) output.WaitUntilPlayed(sound);
  return 1;
}

bool SoundPlaying() { return AudioOutput::Instance().Playing(); }

}  // namespace chomper
