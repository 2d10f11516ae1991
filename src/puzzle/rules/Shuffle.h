// The chance in laying out and cutting. The source is passed in, so the rules need no engine and a test can fix it.
#pragma once

#include <functional>
#include <vector>

namespace peldram {

// Draws uniformly from 0 to count - 1.
using RandomIndex = std::function<int(int count)>;

template <class T>
std::vector<T> Randomize(std::vector<T> items, const RandomIndex& random) {
    std::vector<T> shuffled;
    while (!items.empty()) {
        const auto drawn = items.begin() + random(static_cast<int>(items.size()));
        shuffled.push_back(std::move(*drawn));
        items.erase(drawn);
    }
    return shuffled;
}

} // namespace peldram
