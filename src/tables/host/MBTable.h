// The host's typed records. Each record type has one view, which holds its records in load order and finds them by id.
#pragma once

#include "core/Service.h"

#include <memory>
#include <string>
#include <vector>

namespace peldram {

// Records with equal cells share one value, so it is read-only.
template <class T>
using SharedCell = std::shared_ptr<const T>;

struct MBLine {
    virtual ~MBLine() = default;

    int id = 0;
};

class MBTable {
public:
    // Drops every record and makes room for `count`.
    void Reset(std::size_t count);
    // Makes room for `count` more.
    void AddCount(std::size_t count);
    // Without room the record is reported and dropped.
    void Add(std::unique_ptr<MBLine> item);

    int Count() const { return static_cast<int>(mData.size()); }
    // By id, and by position in load order; null when there is none. A record stays where it is until Reset.
    MBLine* Item(int id) const;
    MBLine* At(int idx) const { return idx >= 0 && idx < Count() ? mData[idx].get() : nullptr; }

    // Gives `held` every field of `source`. Both are of this view's type.
    virtual void CopyObject(const MBLine& source, MBLine& held) const = 0;

protected:
    explicit MBTable(std::string typeName) : mTypeName(std::move(typeName)) {}
    ~MBTable() = default;

private:
    std::string mTypeName;
    std::vector<std::unique_ptr<MBLine>> mData;
    // The same records in order of id, since a reload may bring a smaller id than the last.
    std::vector<MBLine*> mById;
    std::size_t mRoom = 0;
};

template <class T>
class MBViewInt final : public MBTable, public Service<MBViewInt<T>> {
public:
    explicit MBViewInt(std::string typeName) : MBTable(std::move(typeName)) {}

    const T* Find(int id) const { return static_cast<const T*>(Item(id)); }

    void CopyObject(const MBLine& source, MBLine& held) const override {
        static_cast<T&>(held) = static_cast<const T&>(source);
    }
};

// The base of the record type T.
template <class T>
struct MBDefineInt : MBLine {
    static MBViewInt<T>& GetView() { return MBViewInt<T>::Current(); }
    static const T* Find(int id) { return GetView().Find(id); }
    static const T* Get(int idx) { return static_cast<const T*>(GetView().At(idx)); }
    static int Count() { return GetView().Count(); }
};

} // namespace peldram
