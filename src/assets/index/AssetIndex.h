// The table from asset name to catalogue entry. Names compare without regard to letter case, the first registration of
// a name wins, and an entry stays at its address for as long as the table lives.
#pragma once

#include "assets/index/Vbz3AssetInfo.h"
#include "core/memory/TinyNativeHeap.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace peldram {

class AssetIndex {
public:
    explicit AssetIndex(std::size_t room) { mByKey.reserve(room); }

    Vbz3AssetInfo* Find(std::string_view name) const;
    // A new built-in-resources entry for the caller to fill in; null when the name is taken.
    Vbz3AssetInfo* Register(std::string_view name);

    std::deque<Vbz3AssetInfo>& Entries() { return mEntries; }
    std::size_t Count() const { return mEntries.size(); }

    // Fixes what folders list: the entries registered so far.
    void SortForListing();
    bool CanList() const { return !mResAssetInfos.empty(); }
    // In sorted order.
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

private:
    using Keyed = std::pair<std::string_view, const Vbz3AssetInfo*>;

    // Valid until the next call.
    std::string_view KeyOf(std::string_view name) const;

    std::deque<Vbz3AssetInfo> mEntries;
    // Keys are the names in upper case, folded once so that hashing and sorting work on plain bytes.
    TinyNativeHeap mKeyHeap;
    std::unordered_map<std::string_view, Vbz3AssetInfo*> mByKey;
    std::vector<Keyed> mResAssetInfos;
    mutable std::string mKey;
};

} // namespace peldram
