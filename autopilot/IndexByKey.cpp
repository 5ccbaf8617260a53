#include "autopilot/IndexByKey.h"

#include <utility>

namespace chomper::autopilot {

void IndexByKey::Clear()
{
    count = 0;
    if (++stamp == 0) {
        entries.assign(entries.size(), Entry{});
        stamp = 1;
    }
}

void IndexByKey::Grow()
{
    std::vector<Entry> kept = std::move(entries);
    entries.assign(kept.size() * 2, Entry{});
    mask = entries.size() - 1;
    --shift;
    count = 0;
    const uint32_t present = stamp;
    stamp = 1;
    for (const Entry& entry : kept) {
        if (entry.stamp == present) {
            Add(entry.key, entry.index);
        }
    }
}

}  // namespace chomper::autopilot
