// The table of the host objects that a state's scripts hold. A userdata carries a tag, an index and a generation, so
// neither a foreign userdata nor one whose entry has been freed ever reaches an object.
#pragma once

#include "platform/binding/PlainObject.h"
#include "platform/engine/objects/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace peldram {

// What a script value stands for: one of the two, or neither.
struct HostObject {
    Object* engine = nullptr;
    PlainObject* plain = nullptr;

    explicit operator bool() const { return engine || plain; }
    // These need an object.
    const Type& GetType() const;
    std::string ToString() const;
    std::uint32_t HashCode() const;
};

class ObjectTranslator {
public:
    // Held weakly, by a new userdata each time.
    void Push(lua_State* L, Object& object);
    // Held strongly, by one userdata for as long as scripts keep that.
    void Push(lua_State* L, const std::shared_ptr<PlainObject>& object);
    void Push(lua_State* L, const Type& type);

    // Finding an engine object destroyed frees its entry.
    HostObject Find(lua_State* L, int index);
    std::shared_ptr<PlainObject> Share(lua_State* L, int index);
    // Frees the entry of the value at that position, if it has one.
    void Release(lua_State* L, int index);

    // Entries in use.
    int Count() const { return static_cast<int>(mEntries.size() - mFree.size()); }

    // A type has got a script class, so the metatables chosen so far may no longer be the nearest.
    void ForgetMetatables(lua_State* L);

private:
    struct Entry {
        Handle<Object> engine;
        std::shared_ptr<PlainObject> plain;
        std::uint32_t generation = 0;
    };

    struct Userdata {
        const ObjectTranslator* tag;
        std::uint32_t index;
        std::uint32_t generation;
    };

    Entry& PushUserdata(lua_State* L, const Type& type);
    void PushMetatable(lua_State* L, const Type& type);
    Entry* EntryAt(lua_State* L, int index);
    void Free(Entry& entry);

    std::vector<Entry> mEntries;
    std::vector<std::uint32_t> mFree;
    std::unordered_map<const Type*, int> mMetatables;
    std::unordered_map<const Type*, std::shared_ptr<PlainObject>> mTypeObjects;
};

} // namespace peldram
