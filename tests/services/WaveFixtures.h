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

// Little-endian fields and chunk tags of a wave file, in the order they are put.
class WaveWriter {
public:
    void Put(uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void Tag(const char* name) { out.insert(out.end(), name, name + 4); }
    std::vector<uint8_t> out;
};

// A PCM wave file of silence with a header of the given format, its fields consistent with each
// other; dataBytes may claim more than is there (present bytes follow).
inline std::vector<uint8_t> PcmWave(int channels, int sampleRate, int bits, uint32_t dataBytes,
                                    uint32_t presentBytes)
{
    WaveWriter w;
    const auto blockAlign = static_cast<uint32_t>(channels * bits / 8);
    w.Tag("RIFF");
    w.Put(36 + dataBytes, 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Put(16, 4);
    w.Put(1, 2);  // PCM
    w.Put(static_cast<uint32_t>(channels), 2);
    w.Put(static_cast<uint32_t>(sampleRate), 4);
    w.Put(static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    w.Put(blockAlign, 2);
    w.Put(static_cast<uint32_t>(bits), 2);
    w.Tag("data");
    w.Put(dataBytes, 4);
    w.out.resize(w.out.size() + presentBytes, bits == 8 ? 0x80 : 0);
    return w.out;
}

// The header of a 4-bit IMA ADPCM wave file of dataBytes (whole blocks of 1024 bytes a channel),
// the data to follow it: zeros, which decode to silence.
inline std::vector<uint8_t> ImaAdpcmHeader(int channels, int sampleRate, uint32_t dataBytes)
{
    WaveWriter w;
    const auto blockAlign = static_cast<uint32_t>(1024 * channels);
    const uint32_t samplesPerBlock = (blockAlign - 4 * static_cast<uint32_t>(channels)) * 2 / channels + 1;
    w.Tag("RIFF");
    w.Put(40 + dataBytes, 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Put(20, 4);
    w.Put(0x11, 2);  // IMA ADPCM
    w.Put(static_cast<uint32_t>(channels), 2);
    w.Put(static_cast<uint32_t>(sampleRate), 4);
    w.Put(static_cast<uint32_t>(sampleRate) * blockAlign / samplesPerBlock, 4);
    w.Put(blockAlign, 2);
    w.Put(4, 2);
    w.Put(2, 2);
    w.Put(samplesPerBlock, 2);
    w.Tag("data");
    w.Put(dataBytes, 4);
    return w.out;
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
    // A file of the header and silence up to size bytes, without holding them in memory.
    std::string WriteSized(const char* name, const std::vector<uint8_t>& header, qint64 size) const
    {
        const std::string written = Write(name, header);
        QFile(folder.filePath(name)).resize(size);
        return written;
    }
    std::string Path(const char* name) const
    {
        return QFile::encodeName(folder.filePath(name)).toStdString();
    }

private:
    QTemporaryDir folder;
};

}  // namespace chomper::testing
