#pragma once
// The items of a recording in the order they were recorded, unpacked one chunk at a time as
// they are asked for: however long the game, only one chunk's items are held.

#include <cstddef>
#include <optional>
#include <string>

#include "record/Recording.h"
#include "record/RecordingCodec.h"

namespace chomper::record {

class RecordedItems {
public:
    // The recording must outlive this.
    explicit RecordedItems(const Recording& recording);

    // The next item; nothing once every item has been taken.
    const std::optional<Item>& Next() const { return next; }
    void Take();

private:
    const Recording& recording;
    std::size_t chunk = 0;
    std::string raw;
    ByteReader items{raw};
    uint32_t previousTick = 0;
    std::optional<Item> next;
};

}  // namespace chomper::record
