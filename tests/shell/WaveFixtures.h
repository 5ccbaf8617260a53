#pragma once
// Sound files for the tests: a plain tone of a given length and its broken variants.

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
inline std::vector<uint8_t> ToneWave(double seconds, int sampleRate) {
  std::vector<int16_t> pcm(static_cast<size_t>(seconds * sampleRate));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(4000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / sampleRate));
  return soundgen::WaveBytes(pcm, sampleRate);
}

class SoundFolder {
 public:
  std::string write(const char* name, const std::vector<uint8_t>& bytes) const {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return QFile::encodeName(file.fileName()).toStdString();
  }
  std::string path(const char* name) const { return QFile::encodeName(folder.filePath(name)).toStdString(); }

 private:
  QTemporaryDir folder;
};

}  // namespace chomper::testing
