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
// A chunk never holds more than this once inflated; a larger claim is damage, not a game.
inline constexpr uint64_t kMaxChunkBytes = 1u << 26;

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

// A whole section, framed and checked.
std::string Section(char tag, std::string_view payload);

uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace chomper::record
