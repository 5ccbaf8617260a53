#include <bit>
#include <cerrno>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <istream>
#include <sys/stat.h>
#include <unistd.h>

#include "record/Recording.h"
#include "record/RecordingCodec.h"
#include "rules/FrameTiming.h"

namespace chomper::record {

namespace {

struct Section {
    char tag = 0;
    std::string_view payload;
};

class Reader {
public:
    explicit Reader(const std::string& bytes) : file(bytes), in(bytes) {}
    Recording Read();

private:
    // False when the section is cut short or fails its checks; the problem is then set.
    bool NextSection(Section& section);
    bool ReadStart(std::string_view payload);
    bool ReadChunk(std::string_view payload);
    bool ReadEnd(std::string_view payload, uint32_t crcBefore);
    // The chunk's items within what its frames can hold, its clock never going back, its random
    // draws as a random source makes them.
    bool CheckItems(const std::string& raw, const std::string& where);
    void Fail(ReadProblem problem, std::string message);
    void Cut();

    const std::string& file;
    ByteReader in;
    Recording recording;
    int sections = 0;
    uint64_t lUnpacked = 0;
    std::string raw;  // the chunk being checked
    uint32_t lLastTick = 0;
};

void Reader::Fail(ReadProblem problem, std::string message)
{
    recording.problem = problem;
    recording.message = std::move(message);
}

void Reader::Cut()
{
    if (!recording.start) {
        Fail(ReadProblem::Truncated, "truncated: the recording ends inside its header");
    } else {
        Fail(ReadProblem::Truncated,
             "truncated: the recording ends after frame " + std::to_string(recording.lFrames)
                 + ", without its footer");
    }
}

bool Reader::NextSection(Section& section)
{
    const std::string where = "section " + std::to_string(sections + 1);
    std::string_view head;
    uint32_t headCrc = 0;
    if (!in.Bytes(5, head) || !in.U32(headCrc)) {
        Cut();
        return false;
    }
    if (Crc32(head) != headCrc) {
        Fail(ReadProblem::Checksum, "checksum failure in " + where);
        return false;
    }
    ByteReader headReader(head.substr(1));
    uint32_t length = 0;
    headReader.U32(length);
    uint32_t payloadCrc = 0;
    if (!in.Bytes(length, section.payload) || !in.U32(payloadCrc)) {
        Cut();
        return false;
    }
    if (Crc32(section.payload) != payloadCrc) {
        Fail(ReadProblem::Checksum, "checksum failure in " + where);
        return false;
    }
    section.tag = head[0];
    ++sections;
    return true;
}

bool Reader::ReadStart(std::string_view payload)
{
    ByteReader fields(payload);
    uint64_t flags = 0;
    uint64_t startTick = 0;
    int64_t startTime = 0;
    if (!fields.Varint(flags) || !fields.Varint(startTick) || !fields.Signed(startTime) || flags > 15
        || startTick > UINT32_MAX || !fields.AtEnd()) {
        Fail(ReadProblem::Damaged, "damaged: the header's fields cannot be read");
        return false;
    }
    RecordedStart start;
    start.bSoundOn = flags & 1;
    start.bLargeMaze = flags & 2;
    start.bAltGraphics = flags & 4;
    start.bEvilGraphics = flags & 8;
    start.lStartTick = static_cast<uint32_t>(startTick);
    start.lStartTime = startTime;
    recording.start = start;
    lLastTick = start.lStartTick;
    return true;
}

bool Reader::ReadChunk(std::string_view payload)
{
    const std::string where = "section " + std::to_string(sections);
    ByteReader fields(payload);
    uint64_t size = 0;
    if (!fields.Varint(size) || size == 0) {
        Fail(ReadProblem::Damaged, "damaged: " + where + " gives no usable size");
        return false;
    }
    if (size > kMaxChunkBytes) {
        Fail(ReadProblem::Damaged, "damaged: " + where + " declares more than a chunk holds");
        return false;
    }
    // Checked before anything is unpacked, so that a file of many full chunks costs no time.
    lUnpacked += size;
    if (lUnpacked > uint64_t{kMaxUnpackRatio} * file.size()) {
        Fail(ReadProblem::Damaged, "damaged: " + where + " unpacks to more than a game writes");
        return false;
    }
    std::string_view packed;
    fields.Bytes(fields.Left(), packed);
    PackedChunk chunk{static_cast<uint32_t>(size), std::string(packed)};
    if (!Unpack(chunk, raw)) {
        Fail(ReadProblem::Damaged, "damaged: " + where + " does not decompress");
        return false;
    }
    if (!CheckItems(raw, where)) {
        return false;
    }
    recording.chunks.push_back(std::move(chunk));
    return true;
}

bool Reader::CheckItems(const std::string& bytes, const std::string& where)
{
    // All or nothing: a chunk that cannot be read to its end adds none of its frames.
    ByteReader items(bytes);
    uint32_t previousTick = 0;
    uint32_t frames = 0;
    uint32_t lastTick = lLastTick;
    while (!items.AtEnd()) {
        Item item;
        if (!DecodeItem(items, item, previousTick)) {
            Fail(ReadProblem::Damaged, "damaged: " + where + " holds an unreadable item");
            return false;
        }
        if (item.kind == Entry::Frame && ++frames > kFramesPerChunk) {
            Fail(ReadProblem::Damaged, "damaged: " + where + " holds more frames than a chunk does");
            return false;
        }
        if (items.Position() > (uint64_t{frames} + 1) * kMaxFrameBytes) {
            Fail(ReadProblem::Damaged, "damaged: " + where + " holds more than its frames can");
            return false;
        }
        if (item.kind == Entry::Random
            && !(std::bit_cast<float>(item.value) >= 0.0f && std::bit_cast<float>(item.value) < 1.0f)) {
            Fail(ReadProblem::Damaged, "damaged: " + where + " holds a random draw outside [0, 1)");
            return false;
        }
        if (item.kind == Entry::Tick) {
            if (TickBefore(item.value, lastTick)) {
                Fail(ReadProblem::Damaged, "damaged: " + where + " holds a clock reading that goes back");
                return false;
            }
            lastTick = item.value;
        }
    }
    lLastTick = lastTick;
    recording.lFrames += frames;
    return true;
}

bool Reader::ReadEnd(std::string_view payload, uint32_t crcBefore)
{
    ByteReader fields(payload);
    uint8_t result = 0;
    int64_t level = 0;
    int64_t lives = 0;
    int64_t score = 0;
    uint64_t frames = 0;
    uint64_t ms = 0;
    uint32_t crc = 0;
    if (!fields.Byte(result) || !fields.Signed(level) || !fields.Signed(lives) || !fields.Signed(score)
        || !fields.Varint(frames) || !fields.Varint(ms) || !fields.U32(crc) || !fields.AtEnd() || result > 2
        || level < INT16_MIN || level > INT16_MAX || lives < INT16_MIN || lives > INT16_MAX
        || score < INT32_MIN || score > INT32_MAX || frames > UINT32_MAX || ms > UINT32_MAX) {
        Fail(ReadProblem::Damaged, "damaged: the footer's fields cannot be read");
        return false;
    }
    if (crc != crcBefore) {
        Fail(ReadProblem::Checksum, "checksum failure: the footer does not match the file");
        return false;
    }
    if (frames != recording.lFrames) {
        Fail(ReadProblem::Damaged,
             "damaged: the footer counts " + std::to_string(frames) + " frames, the file holds "
                 + std::to_string(recording.lFrames));
        return false;
    }
    const uint32_t lastMs = lLastTick - recording.start->lStartTick;
    if (ms != lastMs) {
        Fail(ReadProblem::Damaged,
             "damaged: the footer's clock ends at " + std::to_string(ms) + " ms, the file's at "
                 + std::to_string(lastMs) + " ms");
        return false;
    }
    const char* const results[] = {"won", "lost", "quit"};
    recording.end = RecordedEnd{results[result],
                                static_cast<int16_t>(level),
                                static_cast<int16_t>(lives),
                                static_cast<int32_t>(score),
                                static_cast<uint32_t>(frames),
                                static_cast<uint32_t>(ms)};
    return true;
}

Recording Reader::Read()
{
    if (file.empty()) {
        Fail(ReadProblem::NotARecording, "not a recording: the file is empty");
        return recording;
    }
    std::string_view magic;
    if (!in.Bytes(kMagic.size(), magic) || magic != kMagic) {
        Fail(ReadProblem::NotARecording, "not a recording");
        return recording;
    }
    uint8_t low = 0;
    uint8_t high = 0;
    if (!in.Byte(low) || !in.Byte(high)) {
        Cut();
        return recording;
    }
    const int version = low | (high << 8);
    if (version != kFormatVersion) {
        Fail(ReadProblem::UnknownVersion,
             "unknown recording version " + std::to_string(version) + " (this program reads version "
                 + std::to_string(kFormatVersion) + ")");
        return recording;
    }
    Section section;
    uint32_t crcBefore = 0;
    std::size_t crcUpTo = 0;
    while (!in.AtEnd()) {
        crcBefore = Crc32(std::string_view(file).substr(crcUpTo, in.Position() - crcUpTo), crcBefore);
        crcUpTo = in.Position();
        if (!NextSection(section)) {
            return recording;
        }
        const bool first = sections == 1;
        if (first != (section.tag == kStartSection) || recording.end) {
            Fail(ReadProblem::Damaged, "damaged: section " + std::to_string(sections) + " is out of place");
            return recording;
        }
        bool ok = true;
        switch (section.tag) {
        case kStartSection: ok = ReadStart(section.payload); break;
        case kChunkSection: ok = ReadChunk(section.payload); break;
        case kEndSection: ok = ReadEnd(section.payload, crcBefore); break;
        default:
            Fail(ReadProblem::Damaged,
                 "damaged: section " + std::to_string(sections) + " is of an unknown kind");
            ok = false;
        }
        if (!ok) {
            return recording;
        }
    }
    if (!recording.end) {
        Cut();
    }
    return recording;
}

}  // namespace

Recording ReadRecording(const std::string& bytes) { return Reader(bytes).Read(); }

Recording ReadRecordingFile(const std::string& path)
{
    // Far more than hours of play; a larger file is not read into memory.
    constexpr std::size_t kMaxFileBytes = std::size_t{1} << 28;
    Recording unreadable;
    unreadable.problem = ReadProblem::Unreadable;
    // A pipe without a writer must not hold the program up: opened without waiting, then looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        unreadable.message = "cannot be read";
    } else if (!S_ISREG(info.st_mode)) {
        unreadable.message = "cannot be read: not a regular file";
    } else if (static_cast<uint64_t>(info.st_size) > kMaxFileBytes) {
        unreadable.message = "cannot be read: larger than any recording";
    }
    if (!unreadable.message.empty()) {
        if (fd >= 0) {
            ::close(fd);
        }
        return unreadable;
    }
    // The descriptor checked is the one read: the path may name something else by now.
    __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::in | std::ios::binary);
    std::istream in(&buffer);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        unreadable.message = "cannot be read";
        return unreadable;
    }
    return ReadRecording(bytes);
}

}  // namespace chomper::record
