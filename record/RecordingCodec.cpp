#include "record/RecordingCodec.h"

#include <bit>
#include <cmath>

#include <zlib.h>

namespace chomper::record {

namespace {

// A float that is a whole number of 2^-24 steps in [0, 1), as every random source of the game
// draws, is kept in three bytes; any other in four.
constexpr uint8_t kRandomWhole24 = 0x00;
constexpr uint8_t kRandomBits = 0x10;
constexpr uint8_t kFlag = 0x10;

bool Whole24(float value, uint32_t& steps)
{
    if (!(value >= 0.0f && value < 1.0f)) {
        return false;
    }
    const float scaled = value * 16777216.0f;
    if (scaled != std::floor(scaled)) {
        return false;
    }
    steps = static_cast<uint32_t>(scaled);
    return true;
}

}  // namespace

bool IsWindowEvent(Entry kind)
{
    return kind == Entry::KeyDown || kind == Entry::Close || kind == Entry::Repaint;
}

void PutVarint(std::string& out, uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

void PutSigned(std::string& out, int64_t value)
{
    PutVarint(out, (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void PutU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

bool ByteReader::Byte(uint8_t& value)
{
    if (pos >= data.size()) {
        return false;
    }
    value = static_cast<uint8_t>(data[pos++]);
    return true;
}

bool ByteReader::U32(uint32_t& value)
{
    if (Left() < 4) {
        return false;
    }
    value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(static_cast<uint8_t>(data[pos++])) << (8 * i);
    }
    return true;
}

bool ByteReader::Varint(uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t byte = 0;
        if (!Byte(byte)) {
            return false;
        }
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;  // longer than any 64-bit value
}

bool ByteReader::Signed(int64_t& value)
{
    uint64_t zigzag = 0;
    if (!Varint(zigzag)) {
        return false;
    }
    value = static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
    return true;
}

bool ByteReader::Bytes(std::size_t count, std::string_view& value)
{
    if (Left() < count) {
        return false;
    }
    value = data.substr(pos, count);
    pos += count;
    return true;
}

void EncodeItem(std::string& out, const Item& item, uint32_t& previousTick)
{
    const auto tag = static_cast<uint8_t>(item.kind);
    switch (item.kind) {
    case Entry::Tick:
        out += static_cast<char>(tag);
        PutSigned(out, static_cast<int32_t>(item.value - previousTick));
        previousTick = item.value;
        break;
    case Entry::KeyHeld:
        out += static_cast<char>(tag | ((item.value >> 16) & 1 ? kFlag : 0));
        PutVarint(out, item.value & 0xFFFF);
        break;
    case Entry::Minimised: out += static_cast<char>(tag | (item.value != 0 ? kFlag : 0)); break;
    case Entry::Random: {
        uint32_t steps = 0;
        if (Whole24(std::bit_cast<float>(item.value), steps)) {
            out += static_cast<char>(tag | kRandomWhole24);
            for (int i = 0; i < 3; ++i) {
                out += static_cast<char>((steps >> (8 * i)) & 0xFF);
            }
        } else {
            out += static_cast<char>(tag | kRandomBits);
            PutU32(out, item.value);
        }
        break;
    }
    case Entry::Frame:
        out += static_cast<char>(tag);
        out += static_cast<char>(item.value & 0xFF);
        out += static_cast<char>((item.value >> 8) & 0xFF);
        break;
    case Entry::KeyDown:
        out += static_cast<char>(tag);
        PutVarint(out, item.skip);
        PutVarint(out, item.value & 0xFFFF);
        break;
    case Entry::Close:
    case Entry::Repaint:
        out += static_cast<char>(tag);
        PutVarint(out, item.skip);
        break;
    }
}

bool DecodeItem(ByteReader& in, Item& item, uint32_t& previousTick)
{
    uint8_t tag = 0;
    if (!in.Byte(tag)) {
        return false;
    }
    const uint8_t kind = tag & 0x0F;
    const bool flag = (tag & kFlag) != 0;
    if ((tag & 0xE0) != 0 || kind < static_cast<uint8_t>(Entry::Tick)
        || kind > static_cast<uint8_t>(Entry::Repaint)) {
        return false;
    }
    item = Item{static_cast<Entry>(kind), 0, 0};
    uint64_t number = 0;
    switch (item.kind) {
    case Entry::Tick: {
        int64_t delta = 0;
        if (flag || !in.Signed(delta) || delta < INT32_MIN || delta > INT32_MAX) {
            return false;
        }
        item.value = previousTick + static_cast<uint32_t>(delta);
        previousTick = item.value;
        return true;
    }
    case Entry::KeyHeld:
        if (!in.Varint(number) || number > 0xFFFF) {
            return false;
        }
        item.value = static_cast<uint32_t>(number) | (flag ? 1u << 16 : 0u);
        return true;
    case Entry::Minimised: item.value = flag ? 1 : 0; return true;
    case Entry::Random: {
        if (flag) {
            return in.U32(item.value);
        }
        std::string_view bytes;
        if (!in.Bytes(3, bytes)) {
            return false;
        }
        uint32_t steps = 0;
        for (int i = 0; i < 3; ++i) {
            steps |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
        }
        item.value = std::bit_cast<uint32_t>(static_cast<float>(steps) * 0x1p-24f);
        return true;
    }
    case Entry::Frame: {
        std::string_view bytes;
        if (flag || !in.Bytes(2, bytes)) {
            return false;
        }
        item.value =
            static_cast<uint8_t>(bytes[0]) | (static_cast<uint32_t>(static_cast<uint8_t>(bytes[1])) << 8);
        return true;
    }
    case Entry::KeyDown:
    case Entry::Close:
    case Entry::Repaint:
        if (flag || !in.Varint(number) || number > UINT32_MAX) {
            return false;
        }
        item.skip = static_cast<uint32_t>(number);
        if (item.kind == Entry::KeyDown) {
            if (!in.Varint(number) || number > 0xFFFF) {
                return false;
            }
            item.value = static_cast<uint32_t>(number);
        }
        return true;
    }
    return false;
}

uint32_t Crc32(std::string_view bytes, uint32_t crc)
{
    // zlib takes lengths as uInt; recordings stay far below its range.
    return static_cast<uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string ChunkSection(std::string_view items)
{
    uLongf size = compressBound(static_cast<uLong>(items.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()),
              &size,
              reinterpret_cast<const Bytef*>(items.data()),
              static_cast<uLong>(items.size()),
              Z_BEST_COMPRESSION);
    packed.resize(size);
    std::string payload;
    PutVarint(payload, items.size());
    return Section(kChunkSection, payload + packed);
}

bool Unpack(const PackedChunk& chunk, std::string& raw)
{
    raw.resize(chunk.lSize);
    uLongf rawSize = chunk.lSize;
    return uncompress(reinterpret_cast<Bytef*>(raw.data()),
                      &rawSize,
                      reinterpret_cast<const Bytef*>(chunk.packed.data()),
                      static_cast<uLong>(chunk.packed.size()))
               == Z_OK
           && rawSize == chunk.lSize;
}

std::string Section(char tag, std::string_view payload)
{
    std::string head(1, tag);
    PutU32(head, static_cast<uint32_t>(payload.size()));
    std::string out = head;
    PutU32(out, Crc32(head));
    out += payload;
    PutU32(out, Crc32(payload));
    return out;
}

}  // namespace chomper::record
