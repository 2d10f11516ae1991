// How far a pool's entry is with loading its asset.
#pragma once

namespace peldram {

enum class CacheState { None, Fail, Done, Async };

} // namespace peldram
