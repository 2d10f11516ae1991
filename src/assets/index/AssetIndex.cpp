/*
 * Stores catalogue entries under case-folded names and lists them by prefix. Lookups go through
 * the map, while listing works on a sorted copy taken by SortForListing, so names registered later
 * are not listed until it runs again.
 */
#include "assets/index/AssetIndex.h"

#include "core/Text.h"

#include <algorithm>

namespace peldram {

std::string_view AssetIndex::KeyOf(std::string_view name) const {
    FoldCase(name, mKey);
    return mKey;
}

Vbz3AssetInfo* AssetIndex::Find(std::string_view name) const {
    const auto found = mByKey.find(KeyOf(name));
    return found == mByKey.end() ? nullptr : found->second;
}

Vbz3AssetInfo* AssetIndex::Register(std::string_view name) {
    // Find leaves the folded name in mKey. The next lines copy it to the heap, because the map's
    // key must outlive the next use of mKey.
    if (Find(name))
        return nullptr;
    char* key = static_cast<char*>(mKeyHeap.Allocate(mKey.size()));
    std::copy(mKey.begin(), mKey.end(), key);
    Vbz3AssetInfo& entry = mEntries.emplace_back(name);
    mByKey.emplace(std::string_view(key, mKey.size()), &entry);
    return &entry;
}

void AssetIndex::SortForListing() {
    mResAssetInfos.assign(mByKey.begin(), mByKey.end());
    std::sort(mResAssetInfos.begin(), mResAssetInfos.end(),
              [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
}

std::vector<std::string> AssetIndex::NamesStartingWith(std::string_view prefix) const {
    const std::string_view key = KeyOf(prefix);
    // Names with a common prefix lie together in sorted order, so a binary search finds the first:
    // among A/X, B/X and B/Y, the prefix b/ leads to B/X. The key points into mKey, so no other
    // lookup may run before the loop ends.
    auto at = std::partition_point(mResAssetInfos.begin(), mResAssetInfos.end(),
                                   [&](const Keyed& item) { return item.first < key; });
    std::vector<std::string> names;
    for (; at != mResAssetInfos.end() && at->first.starts_with(key); ++at)
        names.push_back(at->second->name);
    return names;
}

} // namespace peldram
