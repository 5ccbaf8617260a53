#pragma once
// Writes a recording as the game goes: the items are sent out in chunks, each complete in
// itself, so a program killed mid-game leaves every chunk written before.

#include <cstdint>
#include <ostream>
#include <string>

#include "record/Recording.h"

namespace chomper::record {

class RecordingWriter {
public:
    // Writes the magic, the version and the start section at once.
    RecordingWriter(std::ostream& out, const RecordedStart& start);

    // A chunk goes out after kFramesPerChunk frames (about five seconds of play), or sooner
    // when its items come near kMaxFrameBytes.
    void Add(const Item& item);
    // The items so far go out as a chunk of their own (none when there are none).
    void Flush();
    // Flushes, then writes the end section with its checksum of the whole file.
    void Finish(const RecordedEnd& end);

    // Set by the first write the stream refused (a full disk, the size limit, an I/O error): the
    // error number it left, or EIO. Nothing more is written after it.
    int Failure() const { return failure; }

private:
    void Write(const std::string& bytes);

    std::ostream& out;
    std::string pending;
    uint32_t previousTick = 0;
    uint32_t framesPending = 0;
    uint32_t fileCrc = 0;
    int failure = 0;
};

}  // namespace chomper::record
