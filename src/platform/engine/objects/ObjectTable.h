// Owns every engine object and gives each its id.
#pragma once

#include "core/Service.h"
#include "platform/engine/objects/Object.h"

#include <vector>

namespace peldram {

class ObjectTable : public Service<ObjectTable> {
public:
    ObjectTable() = default;
    ~ObjectTable();

    Object& Adopt(std::unique_ptr<Object> object);
    void DestroyLater(Object& object);
    void DestroyNow(Object& object);

    // Carries out the deferred destructions, those that they ask for included.
    void DestroyPending();
    // Frees destroyed objects. No code of theirs may be running.
    void FreeDestroyed();

    std::size_t LiveCount() const { return mSlots.size() - mFreeIndexes.size(); }

    // Every live object of a class. This walks the whole table.
    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> found;
        for (const ObjectId::Slot& slot : mSlots) {
            if (T* object = dynamic_cast<T*>(slot.object))
                found.emplace_back(object);
        }
        return found;
    }

private:
    void Retire(Object& object);

    std::vector<ObjectId::Slot> mSlots;
    std::vector<std::uint32_t> mFreeIndexes;
    std::vector<Handle<Object>> mPending;
    std::vector<std::unique_ptr<Object>> mDestroyed;
};

} // namespace peldram
