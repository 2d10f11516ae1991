// A list that may be changed by the code it calls out to. A walk visits, once and in order, the items that were there
// when it began and are still there when their turn comes, and hands out a copy of each. Walking allocates nothing
// unless copying an item does.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace peldram {

template <class T>
class SafeList {
public:
    void Add(T item) {
        mItems.emplace_back(std::move(item));
        ++mCount;
    }

    template <class Predicate>
    std::size_t RemoveIf(Predicate matches) {
        const std::size_t before = mCount;
        const Walk walk(*this);
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i] && matches(*mItems[i]))
                RemoveAt(i);
        }
        return before - mCount;
    }

    bool Remove(const T& item) {
        return RemoveIf([&](const T& other) { return other == item; }) > 0;
    }

    void Clear() {
        RemoveIf([](const T&) { return true; });
    }

    // The pointer is good until the list changes.
    template <class Predicate>
    const T* FindIf(Predicate matches) const {
        for (const std::optional<T>& item : mItems) {
            if (item && matches(*item))
                return &*item;
        }
        return nullptr;
    }

    bool Contains(const T& item) const {
        return FindIf([&](const T& other) { return other == item; }) != nullptr;
    }

    std::size_t Count() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }

    template <class Visitor>
    void ForEach(Visitor visit) {
        Filter([&](T& item) {
            visit(item);
            return true;
        });
    }

    // A walk that also removes each item for which the visitor returns false.
    template <class Visitor>
    void Filter(Visitor visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, end = mItems.size(); i < end; ++i) {
            if (!mItems[i])
                continue;
            T copy = *mItems[i];
            if (!visit(copy) && mItems[i])
                RemoveAt(i);
        }
    }

private:
    // Removed items leave a gap until the outermost walk ends, so that indexes hold still.
    struct Walk {
        explicit Walk(SafeList& walked) : list(walked) { ++list.mWalks; }
        ~Walk() {
            if (--list.mWalks == 0 && list.mCount != list.mItems.size())
                std::erase_if(list.mItems, [](const std::optional<T>& item) { return !item; });
        }
        SafeList& list;
    };

    void RemoveAt(std::size_t i) {
        --mCount;
        // The item ends only after the list is consistent again, since its destructor may call back.
        [[maybe_unused]] const std::optional<T> removed = std::exchange(mItems[i], std::nullopt);
    }

    std::vector<std::optional<T>> mItems;
    std::size_t mCount = 0;
    int mWalks = 0;
};

} // namespace peldram
