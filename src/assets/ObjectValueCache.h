// A small record per engine object, for values that are costly to work out again every frame. Records that go unused
// for a long time are forgotten.
#pragma once

#include "platform/engine/objects/Object.h"

#include <any>
#include <list>
#include <unordered_map>

namespace peldram {

class ObjectValueCache {
public:
    struct Record {
        Handle<Object> asset;
        // The object's name when the record was made.
        std::string name;
        // The caller's value; empty in a new record.
        std::any data;
        // When it was last used.
        std::int64_t frame = 0;
    };

    // Good until the end of the caller's turn in this frame.
    Record& GetValueCache(Object& obj);
    // Ages the records. Called every frame, it does its work only now and then.
    void UpdateValueCache();
    void ClearCacheValue();

private:
    using Records = std::list<Record>;

    void FreeValueCache(Records::iterator record);

    std::unordered_map<Handle<Object>, Records::iterator> objectValueCache;
    // From the least to the most recently used.
    Records mUsed;
    Records objectValueCacheFree;
    std::int64_t objectValueCacheFrame = 0;
};

} // namespace peldram
