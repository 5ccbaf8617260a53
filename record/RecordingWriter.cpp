#include "record/RecordingWriter.h"

#include <cerrno>

#include "record/RecordingCodec.h"

namespace chomper::record {

namespace {

uint8_t ResultCode(const std::string& result) { return result == "won" ? 0 : result == "lost" ? 1 : 2; }

}  // namespace

RecordingWriter::RecordingWriter(std::ostream& stream, const RecordedStart& start) : out(stream)
{
    std::string opening(kMagic);
    opening += static_cast<char>(kFormatVersion & 0xFF);
    opening += static_cast<char>(kFormatVersion >> 8);
    std::string payload;
    PutVarint(payload,
              (start.bSoundOn ? 1u : 0u) | (start.bLargeMaze ? 2u : 0u) | (start.bAltGraphics ? 4u : 0u)
                  | (start.bEvilGraphics ? 8u : 0u));
    PutVarint(payload, start.lStartTick);
    PutSigned(payload, start.lStartTime);
    Write(opening + Section(kStartSection, payload));
}

void RecordingWriter::Add(const Item& item)
{
    EncodeItem(pending, item, previousTick);
    const bool bFrames = item.kind == Entry::Frame && ++framesPending == kFramesPerChunk;
    if (bFrames || pending.size() >= kMaxFrameBytes / 2) {
        Flush();
    }
}

void RecordingWriter::Flush()
{
    if (pending.empty()) {
        return;
    }
    Write(ChunkSection(pending));
    pending.clear();
    previousTick = 0;
    framesPending = 0;
}

void RecordingWriter::Finish(const RecordedEnd& end)
{
    Flush();
    std::string payload(1, static_cast<char>(ResultCode(end.result)));
    PutSigned(payload, end.iLevel);
    PutSigned(payload, end.iLives);
    PutSigned(payload, end.lScore);
    PutVarint(payload, end.lFrames);
    PutVarint(payload, end.lMs);
    PutU32(payload, fileCrc);
    Write(Section(kEndSection, payload));
}

void RecordingWriter::Write(const std::string& bytes)
{
    if (failure != 0) {
        return;
    }
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        failure = errno != 0 ? errno : EIO;
        return;
    }
    fileCrc = Crc32(bytes, fileCrc);
}

}  // namespace chomper::record
