#include "tests/record/HostileRecordings.h"

#include "record/RecordingCodec.h"

namespace chomper::record {

std::string FileOfChunks(const std::vector<std::string>& raws, std::size_t times)
{
    std::string file(kMagic);
    file += static_cast<char>(kFormatVersion & 0xFF);
    file += static_cast<char>(kFormatVersion >> 8);
    std::string start;
    PutVarint(start, 4);
    PutVarint(start, 0);
    PutSigned(start, 1766389200);
    file += Section(kStartSection, start);
    std::string chunks;
    for (const std::string& raw : raws) {
        chunks += ChunkSection(raw);
    }
    for (std::size_t i = 0; i < times; ++i) {
        file += chunks;
    }
    return file;
}

std::string FullChunk()
{
    std::string raw;
    uint32_t previousTick = 0;
    for (uint32_t frame = 0; frame < kFramesPerChunk; ++frame) {
        while (raw.size() + 8 < (frame + 1) * kMaxFrameBytes) {
            EncodeItem(raw, {Entry::Tick, 0, 0}, previousTick);
        }
        EncodeItem(raw, {Entry::Frame, frame, 0}, previousTick);
    }
    return raw;
}

}  // namespace chomper::record
