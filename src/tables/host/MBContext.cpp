/*
 * Parses the rows of raw tables into typed records and stores them in the table's view. Load finds
 * the table's MBInfo; LoadRows resolves the wanted names to columns, then makes each row current
 * and calls the row loader, which calls back into the Get methods by mapping position. The column
 * mapping and the current row hold only while LoadRows runs, whereas the caches last from table to
 * table until LoadLeave.
 */
#include "tables/host/MBContext.h"

#include "core/Log.h"
#include "core/UTF8.h"
#include "tables/text/CellValues.h"

namespace peldram {
namespace {

// Longer strings rarely repeat, so they are not worth a place in the cache.
constexpr std::size_t cSmallSize = 16;

// Finds the shared value for a cell text, and calls `make` only on a miss. The result is a copy of
// the shared pointer, so records keep their values after the cache is cleared.
template <class Cache, class Make>
auto Cached(Cache& cache, std::string_view text, Make make) {
    auto found = cache.values.find(text);
    if (found == cache.values.end())
        found = cache.values.emplace(text, std::make_shared<decltype(make())>(make())).first;
    return found->second;
}

template <class Cache>
void Release(Cache& cache, std::string_view outgrownReport) {
    // The size is a reservation and not a limit: a cache of 200 may grow to 201 and still works,
    // but is then reported. Exactly 200 is not.
    if (cache.values.size() > cache.cacheSize)
        EngineLog::LogError(outgrownReport, cache.typeName, cache.values.size(), cache.cacheSize);
    cache.values.clear();
}

} // namespace

void MBContext::LoadEnter() {
    const auto reserve = [](auto&... caches) { (caches.values.reserve(caches.cacheSize), ...); };
    reserve(mIntArrays, mFloatArrays, mStringArrays, mStringCache);
}

void MBContext::LoadLeave() {
    constexpr std::string_view arraysOutgrown = "MB数组缓存不够用了，修改：{0}, {1} > {2}";
    Release(mIntArrays, arraysOutgrown);
    Release(mFloatArrays, arraysOutgrown);
    Release(mStringArrays, arraysOutgrown);
    Release(mStringCache, "MB的string缓存不够用了，修改：{0}, {1} > {2}");
}

bool MBContext::Load(std::string_view name, const Excel::RawTable& table) {
    const MBInfo* info = MBInfoMgr::Find(name);
    if (!info) {
        FWDebugUtil::LogError("MB : bad class name {0}", name);
        return false;
    }
    LoadRows(*info, table);
    return true;
}

bool MBContext::Load(const std::string& uri) {
    // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole uri is
    // the name. "a/define" gives "define".
    const std::string name = uri.substr(uri.find_last_of("/\\") + 1);
    const MBInfo* info = MBInfoMgr::Find(name);
    if (!info) {
        FWDebugUtil::LogError("MB : bad class name, {0}", name);
        return false;
    }
    Excel::RawTable table;
    if (!table.LoadJson(kTableConfigDir + uri, kTableTextDir)) {
        FWDebugUtil::LogError("MB : failed load table, {0}", uri);
        return false;
    }
    LoadRows(*info, table);
    return true;
}

// An exception ends this table only. It is logged, the rows stored before it stay in the view, and
// both Load overloads still return true.
void MBContext::LoadRows(const MBInfo& info, const Excel::RawTable& table) {
    const Excel::RawRows& rows = table.Rows();
    MBTable& view = *info.mTable;
    try {
        Mapping(info.mapping, table.Fields);
        // Room must be made before the first Add, because the view drops a record it has no room
        // for. A reload reserves as if each row were new: 100 held records and 20 rows make room
        // for 120.
        if (mMode == Mode::Reload)
            view.AddCount(rows.Count());
        else
            view.Reset(rows.Count());
        for (std::size_t row = 0; row < rows.Count(); ++row) {
            mRawLine = rows[row];
            std::unique_ptr<MBLine> record = info.fnLoad(*this);
            // Copying into the held record keeps its address, so pointers to it stay valid over a
            // reload. When a reload brings a new id twice, the second row overwrites the first; a
            // first load keeps both records.
            if (MBLine* held = mMode == Mode::Reload ? view.Item(record->id) : nullptr)
                view.CopyObject(*record, *held);
            else
                view.Add(std::move(record));
        }
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("MB err : {0}", e.what());
    }
    // This runs after a failure too. The spans point into the table's field set and must not
    // outlive it, and Mapping appends, so leftovers would shift the positions for the next table.
    mapping.clear();
    mRawLine = {};
}

void MBContext::Mapping(const std::vector<std::string>& names, const Excel::FieldSet& fields) {
    for (const std::string& name : names) {
        // The entry is added before the lookup, so a name without a column leaves an empty span
        // and the later positions still match the row loader's.
        auto& columns = mapping.emplace_back();
        if (const auto found = fields.NameFields.find(name); found != fields.NameFields.end())
            columns = found->second;
    }
}

std::span<const Excel::Field> MBContext::Columns(std::size_t m) const {
    return m < mapping.size() ? mapping[m] : std::span<const Excel::Field>();
}

std::string_view MBContext::GetData(std::size_t m) const {
    const auto columns = Columns(m);
    // A name carried by several columns has no single cell, so it reads as empty here, just like a
    // missing one.
    return columns.size() == 1 ? mRawLine.GetText(columns[0].Index) : "";
}

MBContext::String MBContext::CacheString(std::string_view text) {
    // The length counts UTF-16 units and not bytes: a text of 16 is still cached, one of 17 gets
    // its own copy.
    if (Utf16Length(text) > cSmallSize)
        return std::make_shared<std::string>(text);
    return Cached(mStringCache, text, [&] { return std::string(text); });
}

template <class T>
T MBContext::Parse(std::string_view text) {
    if constexpr (std::same_as<T, String>)
        return CacheString(text);
    else if constexpr (std::same_as<T, float>)
        return Excel::ParseFloatFull(text);
    else
        return Excel::ParseInt(text);
}

template <class T>
std::vector<T> MBContext::ParseArray(std::string_view text) {
    std::vector<T> array;
    // An empty cell gives an array without elements, not one element parsed from empty text.
    if (text.empty())
        return array;
    for (const std::string_view element : Split(text, Excel::kArraySeparator))
        array.push_back(Parse<T>(element));
    return array;
}

template <class T>
MBContext::Array<T> MBContext::GetArray(std::size_t m, Cache<std::vector<T>>& cache) {
    // A missing column takes this path with an empty text, so the result is a shared empty array
    // and not null.
    if (Columns(m).size() <= 1) {
        const std::string_view text = GetData(m);
        return Cached(cache, text, [&] { return ParseArray<T>(text); });
    }
    // Several cells have no single text to serve as a cache key, so this array is made anew for
    // each row. Each column gives one element, also where its cell is empty, so an element's
    // position is that of its column.
    auto members = std::make_shared<std::vector<T>>();
    for (const Excel::Field& column : Columns(m))
        members->push_back(Parse<T>(mRawLine.GetText(column.Index)));
    return members;
}

template <class T>
MBContext::MultiArray<T> MBContext::GetMultiArray(std::size_t m) {
    // No column at all is not an error: the result is then an empty outer vector, not nullopt.
    if (Columns(m).size() == 1) {
        FWDebugUtil::LogError("bad field config of multi array");
        return std::nullopt;
    }
    std::vector<std::vector<T>> members;
    for (const Excel::Field& column : Columns(m))
        members.push_back(ParseArray<T>(mRawLine.GetText(column.Index)));
    return members;
}

std::int32_t MBContext::GetInt32(std::size_t m) const {
    return Excel::ParseInt(GetData(m));
}

std::uint32_t MBContext::GetUInt32(std::size_t m) const {
    return Excel::ParseUInt(GetData(m));
}

std::uint64_t MBContext::GetUlong(std::size_t m) const {
    return Excel::ParseUlong(GetData(m));
}

float MBContext::GetSingle(std::size_t m) const {
    return Excel::ParseFloatFull(GetData(m));
}

MBContext::String MBContext::GetString(std::size_t m) {
    // The conversion comes first, so both the length test and the cache key use the converted
    // text.
    return CacheString(Excel::Parser::MakeNewline(GetData(m)));
}

// Each element type has a cache of its own, because the same cell text gives a different array for
// each type.
MBContext::Array<std::int32_t> MBContext::GetArrayInt32(std::size_t m) {
    return GetArray(m, mIntArrays);
}

MBContext::Array<float> MBContext::GetArraySingle(std::size_t m) {
    return GetArray(m, mFloatArrays);
}

MBContext::Array<MBContext::String> MBContext::GetArrayString(std::size_t m) {
    return GetArray(m, mStringArrays);
}

// Multi arrays pass by the array caches, so each row owns its vectors. In the string variant short
// elements are still shared through CacheString.
MBContext::MultiArray<std::int32_t> MBContext::GetMultiArrayInt32(std::size_t m) {
    return GetMultiArray<std::int32_t>(m);
}

MBContext::MultiArray<float> MBContext::GetMultiArraySingle(std::size_t m) {
    return GetMultiArray<float>(m);
}

MBContext::MultiArray<MBContext::String> MBContext::GetMultiArrayString(std::size_t m) {
    return GetMultiArray<String>(m);
}

} // namespace peldram
