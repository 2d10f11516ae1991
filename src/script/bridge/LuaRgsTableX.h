// A handle on a script table through which the host reads and writes it, without metamethods. Every access throws for
// a handle that holds no table, and leaves the stack as it was.
#pragma once

#include "script/bridge/Converters.h"

#include <map>
#include <utility>
#include <vector>

namespace peldram {

class LuaRgsTableX : public LuaRef {
public:
    // A new, empty table.
    LuaRgsTableX();
    explicit LuaRgsTableX(LuaRef reference) : LuaRef(std::move(reference)) {}

    // A new table with the items at 1, 2, ...
    template <class Range>
    static LuaRgsTableX Create(const Range& items) {
        LuaRgsTableX table;
        int index = 0;
        for (const auto& item : items)
            table.Add(++index, item);
        return table;
    }

    void Push() const { LuaRef::Push(LuaRgsHelper::State()); }

    // Of array and hash entries alike.
    int Count() const;

    template <class T = HostValue, class K>
    auto GetValue(const K& key) const {
        return Guard([&] {
            PushValue(key);
            return LuaRgsHelper::Get<T>(-1);
        });
    }

    template <class K>
    std::optional<HostValue> TryGetValue(const K& key) const {
        return ContainsKey(key) ? std::optional(GetValue(key)) : std::nullopt;
    }

    template <class K>
    bool ContainsKey(const K& key) const {
        return Guard([&] {
            PushValue(key);
            return !LuaRgsHelper::IsNil(-1);
        });
    }

    // A nil value removes the key. Throws for a nil or NaN key.
    template <class K, class V>
    void Add(const K& key, const V& value) const {
        Guard([&] {
            LuaRgsHelper::Put(key, value);
            StorePair();
        });
    }

    // A snapshot, in the table's own order.
    template <class K = HostValue, class V = HostValue>
    std::vector<std::pair<K, V>> ToList() const {
        std::vector<std::pair<K, V>> pairs;
        lua_State* L = LuaRgsHelper::State();
        Guard([&] {
            for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 2)) {
                // Reading a number as text changes it in place, which would derail the walk.
                lua_pushvalue(L, -2);
                pairs.emplace_back(LuaRgsHelper::Get<K>(-1), LuaRgsHelper::Get<V>(-2));
            }
        });
        return pairs;
    }

    template <class K, class V>
    std::map<K, V> ToDictionary() const {
        std::map<K, V> dictionary;
        for (auto& [key, value] : ToList<K, V>())
            dictionary.insert_or_assign(std::move(key), std::move(value));
        return dictionary;
    }

    // Every pair, or nothing for a disposed handle.
    std::optional<std::vector<std::pair<HostValue, HostValue>>> View() const;

private:
    // Runs `body` with the table on top of the stack.
    template <class Body>
    std::invoke_result_t<Body> Guard(Body body) const {
        return KeepingStack(LuaRgsHelper::State(), MakeGuard(), body);
    }

    // Pushes the table and returns the height before it.
    int MakeGuard() const;

    template <class K>
    static void PushValue(const K& key) {
        LuaRgsHelper::Put(key);
        lua_rawget(LuaRgsHelper::State(), -2);
    }

    static void StorePair();
};

namespace LuaRgsHelper {

// Does not look at the value's type.
inline LuaRgsTableX GetTable(lua_State* L, int index) {
    return LuaRgsTableX(LuaRef(L, index));
}

template <>
struct Converter<LuaRgsTableX> {
    static bool Check(int index) { return IsTable(index); }
    static LuaRgsTableX Get(int index) { return Check(index) ? GetTable(State(), index) : LuaRgsTableX(LuaRef()); }
    static void Put(const LuaRgsTableX& table) { table.Push(); }
};

} // namespace LuaRgsHelper
} // namespace peldram
