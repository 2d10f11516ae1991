// A pool of objects that are used over and over. Items come back as they were put, so the taker resets them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace peldram {

template <class T>
class CacheList {
public:
    explicit CacheList(std::size_t capacity) { cacheItems.reserve(capacity); }

    // The item put last, or a new one.
    std::unique_ptr<T> Get() {
        if (cacheItems.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(cacheItems.back());
        cacheItems.pop_back();
        return item;
    }

    void Put(std::unique_ptr<T> item) { cacheItems.push_back(std::move(item)); }

    // Takes every item and leaves the list empty.
    void Put(std::vector<std::unique_ptr<T>>& list) {
        for (std::unique_ptr<T>& item : list)
            Put(std::move(item));
        list.clear();
    }

    void Clear() { cacheItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> cacheItems;
};

} // namespace peldram
