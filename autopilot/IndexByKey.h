#pragma once
// Where each item of a list being built lies, by the item's key: a table sized by the items, not
// by every key there could be, so that it stays in the cache, and forgotten all at once.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace chomper::autopilot {

class IndexByKey {
public:
    // Forgets every key.
    void Clear();
    // The index kept for key, or nullptr.
    uint32_t* Find(uint32_t key)
    {
        for (std::size_t slot = Home(key);; slot = (slot + 1) & mask) {
            Entry& entry = entries[slot];
            if (entry.stamp != stamp) {
                return nullptr;
            }
            if (entry.key == key) {
                return &entry.index;
            }
        }
    }
    // Keeps index for a key not kept yet.
    void Add(uint32_t key, uint32_t index)
    {
        if (2 * (count + 1) > entries.size()) {
            Grow();
        }
        std::size_t slot = Home(key);
        while (entries[slot].stamp == stamp) {
            slot = (slot + 1) & mask;
        }
        entries[slot] = {stamp, key, index};
        ++count;
    }

private:
    struct Entry {
        uint32_t stamp = 0;
        uint32_t key = 0;
        uint32_t index = 0;
    };

    // The top bits of a multiplicative hash, as many as the table needs.
    std::size_t Home(uint32_t key) const { return (key * 2654435769u) >> shift; }
    void Grow();

    // Kept at most half full; an entry holds a key only while it bears the present stamp.
    std::vector<Entry> entries = std::vector<Entry>(1024);
    std::size_t mask = 1023;
    uint32_t shift = 22;
    std::size_t count = 0;
    uint32_t stamp = 1;
};

}  // namespace chomper::autopilot
