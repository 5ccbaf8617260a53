// chomper-sound-probe: what the end-to-end tests hear, from a recording of the sound server.
//
//   record FILE           copies 16-bit mono samples from standard input into FILE, and writes to
//                         FILE.clock, for every piece read, the samples so far and the moment
//                         (steady clock, microseconds: the game's own clock)
//   find SOUND FILE MIN   one line per place where SOUND (a wave file) begins in the recording, a
//                         normalised cross-correlation of at least MIN: the moment and the score
//   stamp                 copies lines from standard input to standard output, each after the
//                         moment it arrived (as above)
//   peak FILE             the loudest sample of the recording, in dB below full scale
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTemplateSeconds = 0.25;  // enough of a sound to know it by

long long NowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Record(const std::string& path)
{
    std::ofstream samples(path, std::ios::binary);
    std::ofstream clock(path + ".clock");
    std::vector<char> piece(4096);
    long long bytes = 0;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, piece.data(), piece.size());
        if (got <= 0)
            break;
        const long long now = NowMicros();
        samples.write(piece.data(), got);
        bytes += got;
        clock << bytes / 2 << ' ' << now << '\n';
    }
    return samples.good() && clock.good() ? 0 : 1;
}

std::vector<float> ReadRecording(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<float> out;
    int16_t s;
    while (file.read(reinterpret_cast<char*>(&s), sizeof s))
        out.push_back(s / 32768.0f);
    return out;
}

// When each sample of a recording was played. A piece reaches the recorder some time after its last
// sample was played, never before, so the earliest arrival less its length bounds the moment best.
// The server's sample clock drifts from the steady clock (a few ms a minute), so each moment is
// taken from the pieces that arrived within a second or two of it.
class Timeline {
public:
    explicit Timeline(const std::string& recordingPath)
    {
        std::ifstream clock(recordingPath + ".clock");
        long long count, micros;
        while (clock >> count >> micros)
            pieces.push_back({count, static_cast<double>(micros) - count * 1e6 / kRate});
    }

    double Micros(size_t sample) const
    {
        const auto near = static_cast<long long>(sample);
        double best = std::numeric_limits<double>::max();
        for (const Piece& p : pieces)
            if (std::llabs(p.count - near) <= kNear)
                best = std::min(best, p.startMicros);
        return best + static_cast<double>(sample) * 1e6 / kRate;
    }

private:
    static constexpr long long kNear = 2 * kRate;
    struct Piece {
        long long count;     // samples recorded when it arrived
        double startMicros;  // its arrival less the recording's length so far
    };
    std::vector<Piece> pieces;
};

std::vector<float> ReadSound(const std::string& path)
{
    SDL_AudioSpec fileFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &fileFormat, &buffer, &length) == nullptr
        || fileFormat.format != AUDIO_S16LSB || fileFormat.channels != 1 || fileFormat.freq != kRate) {
        std::fprintf(
            stderr, "chomper-sound-probe: %s is not a 16-bit mono wave file at %d Hz\n", path.c_str(), kRate);
        if (buffer)
            SDL_FreeWAV(buffer);
        return {};
    }
    std::vector<float> out(length / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = reinterpret_cast<const Sint16*>(buffer)[i] / 32768.0f;
    SDL_FreeWAV(buffer);
    out.resize(std::min(out.size(), static_cast<size_t>(kTemplateSeconds * kRate)));
    return out;
}

int Find(const std::string& soundPath, const std::string& recordingPath, double minimum)
{
    const std::vector<float> sound = ReadSound(soundPath);
    const std::vector<float> recording = ReadRecording(recordingPath);
    if (sound.empty())
        return 1;
    if (recording.size() < sound.size())
        return 0;
    double soundEnergy = 0;
    for (float t : sound)
        soundEnergy += static_cast<double>(t) * t;
    // Energy of each window of the recording from running sums.
    std::vector<double> sums(recording.size() + 1, 0.0);
    for (size_t i = 0; i < recording.size(); ++i)
        sums[i + 1] = sums[i] + static_cast<double>(recording[i]) * recording[i];
    const Timeline timeline(recordingPath);
    const size_t n = sound.size(), last = recording.size() - n;
    std::vector<double> score(last + 1, 0.0);
    for (size_t lag = 0; lag <= last; ++lag) {
        const double energy = sums[lag + n] - sums[lag];
        if (energy < 1e-4 * soundEnergy)
            continue;  // silence: nothing to find, and most of a game
        float dot = 0;
        for (size_t i = 0; i < n; ++i)
            dot += recording[lag + i] * sound[i];
        score[lag] = dot / std::sqrt(energy * soundEnergy);
    }
    // The best place of each run above the minimum; two beginnings are at least 40 ms apart.
    const size_t apart = kRate / 25;
    for (size_t lag = 0; lag <= last; ++lag) {
        if (score[lag] < minimum)
            continue;
        size_t best = lag;
        for (size_t j = lag; j <= std::min(last, lag + apart); ++j)
            if (score[j] > score[best])
                best = j;
        if (best != lag)
            continue;
        std::printf("%.0f %.3f\n", timeline.Micros(lag), score[lag]);
        lag += apart;
    }
    return 0;
}

int Stamp()
{
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << NowMicros() << ' ' << line << std::endl;
    return 0;
}

int Peak(const std::string& path)
{
    float peak = 0;
    for (float s : ReadRecording(path))
        peak = std::max(peak, std::abs(s));
    std::printf("%.1f\n", 20 * std::log10(std::max(peak, 1e-6f)));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "record")
        return Record(args[1]);
    if (args.size() == 4 && args[0] == "find")
        return Find(args[1], args[2], std::stod(args[3]));
    if (args.size() == 1 && args[0] == "stamp")
        return Stamp();
    if (args.size() == 2 && args[0] == "peak")
        return Peak(args[1]);
    std::fprintf(stderr,
                 "usage: chomper-sound-probe record FILE | find SOUND FILE MIN | stamp | peak FILE\n");
    return 2;
}
