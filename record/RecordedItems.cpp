#include "record/RecordedItems.h"

namespace chomper::record {

RecordedItems::RecordedItems(const Recording& played) : recording(played) { Take(); }

void RecordedItems::Take()
{
    // The reader checked every chunk whole, so each unpacks and reads to its end.
    while (items.AtEnd() && chunk < recording.chunks.size()) {
        if (!Unpack(recording.chunks[chunk++], raw)) {
            raw.clear();
        }
        items = ByteReader(raw);
        previousTick = 0;
    }
    Item item;
    if (items.AtEnd() || !DecodeItem(items, item, previousTick)) {
        next.reset();
        return;
    }
    next = item;
}

}  // namespace chomper::record
