#pragma once
// The bytes of a recording file:
//   magic (8 bytes), format version (2 bytes, little-endian), then sections;
//   section = tag (1 byte), payload length (4), CRC-32 of tag and length (4), payload, CRC-32 of
//   the payload (4); the start section 'S' comes first, chunks 'C' follow, the end 'E' is last.
//   A chunk is zlib-compressed items, complete in itself: a reader needs no chunk before it.
//   An item is a tag byte (kind in the low four bits) and a little payload; tick counts are kept
//   as varint differences from the tick before in the same chunk.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/Recording.h"

namespace chomper::record {

inline constexpr std::string_view kMagic{"\x89"
                                         "CVREC\r\n",
                                         8};
inline constexpr char kStartSection = 'S';
inline constexpr char kChunkSection = 'C';
inline constexpr char kEndSection = 'E';
inline constexpr std::size_t kSectionOverhead = 13;

// The bounds a real game sets; a file beyond them is damaged, whatever its checksums say.
// A chunk holds at most this many frames (the writer sends them out after as many).
inline constexpr uint32_t kFramesPerChunk = 64;
// The items of one frame: a frame that polls the clock once a millisecond through a two-second
// pause writes about 6 KB, a frame of play a few hundred bytes at most. The writer also sends a
// chunk out once it holds half this much, so a long stretch without frames (a pause, a box)
// stays within it too.
inline constexpr uint32_t kMaxFrameBytes = 1u << 16;
// A chunk unpacks to at most kMaxFrameBytes for each of its frames and one more.
inline constexpr uint32_t kMaxChunkBytes = (kFramesPerChunk + 1) * kMaxFrameBytes;
// The whole file unpacks to at most this multiple of its own size, which bounds the time a file
// takes to check: a real game's file unpacks to at most about twenty times its size (a host that
// reads the clock once a millisecond, the readings packing best), a window's to a few times.
inline constexpr uint32_t kMaxUnpackRatio = 64;

void PutVarint(std::string& out, uint64_t value);
void PutSigned(std::string& out, int64_t value);
void PutU32(std::string& out, uint32_t value);

// Reads from a string that may end anywhere; every getter says whether it could.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : data(bytes) {}
    bool AtEnd() const { return pos == data.size(); }
    std::size_t Left() const { return data.size() - pos; }
    std::size_t Position() const { return pos; }
    bool Byte(uint8_t& value);
    bool U32(uint32_t& value);
    bool Varint(uint64_t& value);
    bool Signed(int64_t& value);
    bool Bytes(std::size_t count, std::string_view& value);

private:
    std::string_view data;
    std::size_t pos = 0;
};

// previousTick starts at 0 in every chunk.
void EncodeItem(std::string& out, const Item& item, uint32_t& previousTick);
bool DecodeItem(ByteReader& in, Item& item, uint32_t& previousTick);

// A whole chunk section of these item bytes, packed.
std::string ChunkSection(std::string_view items);
// The chunk's items into raw, which takes their size; false when they do not unpack to it.
bool Unpack(const PackedChunk& chunk, std::string& raw);

// A whole section, framed and checked.
std::string Section(char tag, std::string_view payload);

uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace chomper::record
