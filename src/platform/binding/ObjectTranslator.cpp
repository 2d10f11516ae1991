/*
 * Lets Lua hold host objects through userdata that only point into mEntries. A push makes the
 * userdata, gives it the type's metatable and then takes an entry, reusing indices from mFree.
 * Find, Share and Release come back through EntryAt, which matches the generation; Free raises
 * that, so userdata left over from an earlier use of the slot find nothing.
 */
#include "platform/binding/ObjectTranslator.h"

#include "platform/binding/Metatables.h"

#include <lua.hpp>

#include <utility>

namespace peldram {
namespace {

// From the address of a plain object to its userdata, which the table does not keep alive.
void PushUserdataCache(lua_State* L) {
    // luaL_newmetatable leaves the table on the stack either way, so the weak values are set up
    // only on the first call.
    if (!luaL_newmetatable(L, "peldram.userdata"))
        return;
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

} // namespace

// Inline, because every call of a host method passes here.
inline ObjectTranslator::Entry* ObjectTranslator::EntryAt(lua_State* L, int index) {
    // A light userdata has length 0.
    const auto* userdata = static_cast<const Userdata*>(lua_touserdata(L, index));
    // The length is compared before the tag is read, so a smaller foreign userdata is not read
    // past its end.
    if (!userdata || lua_objlen(L, index) != sizeof(Userdata) || userdata->tag != this)
        return nullptr;
    if (userdata->index >= mEntries.size() || mEntries[userdata->index].generation != userdata->generation)
        return nullptr;
    return &mEntries[userdata->index];
}

const Type& HostObject::GetType() const {
    return engine ? engine->GetType() : plain->GetType();
}

std::string HostObject::ToString() const {
    return engine ? engine->Name() + " (" + std::string(GetType().FullName()) + ")" : plain->ToString();
}

std::uint32_t HostObject::HashCode() const {
    if (engine)
        return engine->Id().generation;
    // Dividing drops the low bits that alignment keeps at zero: with an alignment of 8, addresses
    // 64 and 72 give 8 and 9.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(plain) / alignof(PlainObject));
}

void ObjectTranslator::Push(lua_State* L, Object& object) {
    PushUserdata(L, object.GetType()).engine = object;
}

void ObjectTranslator::Push(lua_State* L, const std::shared_ptr<PlainObject>& object) {
    PushUserdataCache(L);
    lua_pushlightuserdata(L, object.get());
    lua_rawget(L, -2);
    // The cached userdata may have lost its entry, so it counts only if it still leads to this
    // object. A null object finds nil, which matches null, and so pushes nil.
    if (Find(L, -1).plain != object.get()) {
        lua_pop(L, 1);
        PushUserdata(L, object->GetType()).plain = object;
        lua_pushlightuserdata(L, object.get());
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

void ObjectTranslator::Push(lua_State* L, const Type& type) {
    std::shared_ptr<PlainObject>& object = mTypeObjects[&type];
    if (!object)
        object = std::make_shared<TypeObject>(type);
    Push(L, object);
}

HostObject ObjectTranslator::Find(lua_State* L, int index) {
    Entry* entry = EntryAt(L, index);
    if (!entry)
        return {};
    const HostObject object{entry->engine.Get(), entry->plain.get()};
    if (!object)
        Free(*entry);
    return object;
}

std::shared_ptr<PlainObject> ObjectTranslator::Share(lua_State* L, int index) {
    const Entry* entry = EntryAt(L, index);
    return entry ? entry->plain : nullptr;
}

void ObjectTranslator::Release(lua_State* L, int index) {
    if (Entry* entry = EntryAt(L, index))
        Free(*entry);
}

// Userdata already made keep their metatable; later pushes choose again.
void ObjectTranslator::ForgetMetatables(lua_State* L) {
    for (const auto& [type, reference] : mMetatables)
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
    mMetatables.clear();
}

ObjectTranslator::Entry& ObjectTranslator::PushUserdata(lua_State* L, const Type& type) {
    // Allocating can run finalizers, which change the table, so the entry is taken last.
    auto* userdata = static_cast<Userdata*>(lua_newuserdata(L, sizeof(Userdata)));
    *userdata = {};
    PushMetatable(L, type);
    lua_setmetatable(L, -2);

    if (mFree.empty()) {
        // A new slot goes through the free list too: with 5 entries, index 5 is queued and the
        // sixth entry made, then taken below.
        mFree.push_back(static_cast<std::uint32_t>(mEntries.size()));
        mEntries.emplace_back();
    }
    const std::uint32_t index = mFree.back();
    mFree.pop_back();
    *userdata = {this, index, mEntries[index].generation};
    return mEntries[index];
}

void ObjectTranslator::PushMetatable(lua_State* L, const Type& type) {
    if (const auto known = mMetatables.find(&type); known != mMetatables.end()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
        return;
    }
    PushNearestMetatable(L, type);
    // luaL_ref pops the copy, leaving the original for the caller.
    lua_pushvalue(L, -1);
    mMetatables.emplace(&type, luaL_ref(L, LUA_REGISTRYINDEX));
}

void ObjectTranslator::Free(Entry& entry) {
    mFree.push_back(static_cast<std::uint32_t>(&entry - mEntries.data()));
    // The object ends only after the table is consistent again.
    [[maybe_unused]] const Entry freed = std::exchange(entry, Entry{.generation = entry.generation + 1});
}

} // namespace peldram
