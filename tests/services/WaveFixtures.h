#pragma once
// Sound files for the tests: a plain tone of a given length, and headers of any format.

#include "tools/soundgen/WaveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace chomper::testing {

// A soft 440 Hz tone, 16-bit mono.
inline std::vector<uint8_t> ToneWave(double seconds, int sampleRate)
{
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(
            4000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / sampleRate));
    return soundgen::WaveBytes(pcm, sampleRate);
}

// A PCM wave file of silence with a header of the given format, its fields consistent with each
// other; dataBytes may claim more than is there (present bytes follow).
inline std::vector<uint8_t> PcmWave(int channels, int sampleRate, int bits, uint32_t dataBytes,
                                    uint32_t presentBytes)
{
    std::vector<uint8_t> out;
    const auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&out](const char* name) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(name[i]));
    };
    const auto blockAlign = static_cast<uint32_t>(channels * bits / 8);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(sampleRate), 4);
    put(static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    put(blockAlign, 2);
    put(static_cast<uint32_t>(bits), 2);
    tag("data");
    put(dataBytes, 4);
    out.resize(out.size() + presentBytes, bits == 8 ? 0x80 : 0);
    return out;
}

class SoundFolder {
public:
    std::string Write(const char* name, const std::vector<uint8_t>& bytes) const
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return QFile::encodeName(file.fileName()).toStdString();
    }
    std::string Path(const char* name) const
    {
        return QFile::encodeName(folder.filePath(name)).toStdString();
    }

private:
    QTemporaryDir folder;
};

}  // namespace chomper::testing
