// Laid-out lengths are made even, so that something centred in them has its edges on whole units.
#pragma once

#include "core/Numbers.h"

namespace peldram {

constexpr int RoundUpToEven(int length) {
    return WrappingAdd(length, length & 1);
}

} // namespace peldram
