// Turns the rows of host tables into records. One context serves a whole run of tables, and within it short strings
// and arrays with equal cell texts are made once and shared.
#pragma once

#include "core/Text.h"
#include "tables/host/MBInfoMgr.h"
#include "tables/text/RawTable.h"

#include <cstdint>
#include <unordered_map>

namespace peldram {

class MBContext {
public:
    using String = SharedCell<std::string>;
    template <class T>
    using Array = SharedCell<std::vector<T>>;
    template <class T>
    using MultiArray = std::optional<std::vector<std::vector<T>>>;

    // A first load replaces a view's records. A reload updates them where they are and adds the new ids.
    enum class Mode { FirstLoad, Reload };

    explicit MBContext(Mode mode) : mMode(mode) {}

    // These bracket the run. Leaving reports a cache that outgrew the size it is tuned for.
    void LoadEnter();
    void LoadLeave();

    // Fills the host table `name` from `table`. False when the host has no table of that name.
    bool Load(std::string_view name, const Excel::RawTable& table);
    // The same from the table's description and files; the last component of `uri` is its name.
    bool Load(const std::string& uri);

    // For row loaders: the current row's cell in the column at position `m` of the table's mapping. A missing column
    // or cell reads as zero or empty.
    std::int32_t GetInt32(std::size_t m) const;
    std::uint32_t GetUInt32(std::size_t m) const;
    std::uint64_t GetUlong(std::size_t m) const;
    float GetSingle(std::size_t m) const;
    String GetString(std::size_t m);

    // The elements of one cell, or one element from each of several columns that share the name.
    Array<std::int32_t> GetArrayInt32(std::size_t m);
    Array<float> GetArraySingle(std::size_t m);
    Array<String> GetArrayString(std::size_t m);

    // One array from each of the columns that share the name. A name with a single column is an error and gives
    // nothing.
    MultiArray<std::int32_t> GetMultiArrayInt32(std::size_t m);
    MultiArray<float> GetMultiArraySingle(std::size_t m);
    MultiArray<String> GetMultiArrayString(std::size_t m);

private:
    template <class T>
    struct Cache {
        const char* typeName;
        std::size_t cacheSize;
        std::unordered_map<std::string, SharedCell<T>, TextHash, std::equal_to<>> values;
    };

    void LoadRows(const MBInfo& info, const Excel::RawTable& table);
    void Mapping(const std::vector<std::string>& names, const Excel::FieldSet& fields);
    std::span<const Excel::Field> Columns(std::size_t m) const;
    std::string_view GetData(std::size_t m) const;
    String CacheString(std::string_view text);

    template <class T>
    T Parse(std::string_view text);
    template <class T>
    std::vector<T> ParseArray(std::string_view text);
    template <class T>
    Array<T> GetArray(std::size_t m, Cache<std::vector<T>>& cache);
    template <class T>
    MultiArray<T> GetMultiArray(std::size_t m);

    Mode mMode;
    // For each name that the row loader asks for, the columns that carry it.
    std::vector<std::span<const Excel::Field>> mapping;
    Excel::RawLine mRawLine;

    Cache<std::string> mStringCache{"string", 15000};
    Cache<std::vector<std::int32_t>> mIntArrays{"int", 12000};
    Cache<std::vector<float>> mFloatArrays{"float", 200};
    Cache<std::vector<String>> mStringArrays{"string", 200};
};

} // namespace peldram
