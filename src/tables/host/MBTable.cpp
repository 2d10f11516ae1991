#include "tables/host/MBTable.h"

#include "core/Log.h"

#include <algorithm>

namespace peldram {

void MBTable::Reset(std::size_t count) {
    mById.clear();
    mData.clear();
    mRoom = 0;
    AddCount(count);
}

void MBTable::AddCount(std::size_t count) {
    mRoom = std::max(mRoom, mData.size() + count);
    mData.reserve(mRoom);
    mById.reserve(mRoom);
}

void MBTable::Add(std::unique_ptr<MBLine> item) {
    if (mData.size() == mRoom) {
        FWDebugUtil::LogError("表格[{0}] id:{1}\n error:{2}", mTypeName, item->id, "no room was made for the record");
        return;
    }
    const auto after = std::upper_bound(mById.begin(), mById.end(), item->id,
                                        [](int id, const MBLine* line) { return id < line->id; });
    mById.insert(after, item.get());
    mData.push_back(std::move(item));
}

// The halving search over load order decides which of equal ids is found, as the tables' authors know it; only an id
// that it misses, because the rows are out of order, is looked for among the records sorted by id.
MBLine* MBTable::Item(int id) const {
    for (std::size_t first = 0, length = mData.size(); length > 0;) {
        const MBLine& met = *mData[first + length / 2];
        if (met.id == id)
            return mData[first + length / 2].get();
        if (met.id < id) {
            first += length / 2 + 1;
            length -= length / 2 + 1;
        } else {
            length /= 2;
        }
    }
    const auto found = std::lower_bound(mById.begin(), mById.end(), id,
                                        [](const MBLine* line, int wanted) { return line->id < wanted; });
    return found != mById.end() && (*found)->id == id ? *found : nullptr;
}

} // namespace peldram
