// The base of everything the engine owns: scene objects, components and assets. Everyone else refers to them through
// a Handle, which reads as null once the object is destroyed.
//
// A destroyed object's memory stays until the end of the frame, so code may destroy the object it is running in.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// Declares a class's run-time type. Define StaticType in its source file, with Describe from Fields.h.
#define PELDRAM_TYPE                                                                                                   \
    static const Type& StaticType();                                                                                   \
    const Type& GetType() const override {                                                                             \
        return StaticType();                                                                                           \
    }

namespace peldram {

class Object;
class Type;

// A generation is never used twice in a process, so an id stays dead even after the engine is started anew.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    Object* Resolve() const {
        return index < sSlotCount && sSlots[index].generation == generation ? sSlots[index].object : nullptr;
    }
    auto operator<=>(const ObjectId&) const = default;

private:
    friend class ObjectTable;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

    // A view of the object table, here so that following a handle is inlined.
    static constinit inline const Slot* sSlots = nullptr;
    static constinit inline std::uint32_t sSlotCount = 0;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static const Type& StaticType();
    virtual const Type& GetType() const { return StaticType(); }

    // A component goes by the name of its scene object.
    virtual const std::string& Name() const { return mName; }
    virtual void SetName(std::string name) { mName = std::move(name); }

    ObjectId Id() const { return mId; }
    bool IsAlive() const { return mId.Resolve() != nullptr; }
    // True from the start of its destruction, while handles still reach it.
    bool IsBeingDestroyed() const { return mBeingDestroyed; }
    // Whether some Strong refers to it.
    bool IsHeld() const { return mHolders > 0; }

    // Destroys it later in this frame: after the after-frame calls, before drawing.
    void Destroy();
    void DestroyImmediate();

protected:
    Object() = default;

    virtual bool CanBeDestroyed() const { return true; }
    // The last thing that happens while handles still reach the object.
    virtual void TearDown() {}

private:
    friend class ObjectTable;
    template <class T>
    friend class Strong;

    std::string mName;
    ObjectId mId;
    int mHolders = 0;
    bool mBeingDestroyed = false;
};

// A texture, material, sound, text and so on. It lives until it is destroyed or until a sweep of unused assets finds
// that no Strong holds it.
class Asset : public Object {
public:
    PELDRAM_TYPE
};

[[noreturn]] void ThrowNullHandle();

// A weak reference. Following a null one with -> or * throws, and so becomes a logged failure or a script error.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T& object) : mId(object.Id()) {}
    Handle(T* object) : mId(object ? object->Id() : ObjectId()) {}

    template <class U>
    requires(!std::same_as<T, U> && std::derived_from<U, T>) Handle(const Handle<U>& other) : mId(other.Id()) {}

    T* Get() const { return static_cast<T*>(mId.Resolve()); }
    explicit operator bool() const { return mId.Resolve() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowNullHandle();
        return *object;
    }

    // Null unless the object is a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(mId.Resolve());
    }

    ObjectId Id() const { return mId; }

    // Identity, which outlasts the object so that a handle can be a map key. Test for null with `!handle`.
    auto operator<=>(const Handle&) const = default;
    bool operator==(const Handle&) const = default;
    bool operator==(std::nullptr_t) const = delete;

private:
    ObjectId mId;
};

// A handle that also spares an asset, or the template that an object is part of, from the sweep of unused assets. It
// does not prevent an explicit destruction.
template <class T>
class Strong : public Handle<T> {
public:
    Strong() = default;
    Strong(std::nullptr_t) {}
    Strong(T& object) : Strong(Handle<T>(object)) {}
    Strong(T* object) : Strong(Handle<T>(object)) {}
    Strong(const Strong& other) : Handle<T>(other) { Count(+1); }
    Strong(Strong&& other) noexcept : Handle<T>(std::exchange<Handle<T>>(other, Handle<T>())) {}

    template <class U>
    requires std::convertible_to<U*, T*> Strong(const Handle<U>& handle) : Handle<T>(handle) { Count(+1); }

    Strong& operator=(Strong other) noexcept {
        std::swap<Handle<T>>(*this, other);
        return *this;
    }

    ~Strong() { Count(-1); }

private:
    void Count(int change) const {
        if (Object* object = this->Id().Resolve())
            object->mHolders += change;
    }
};

// Hands a new object to the engine.
Object& AdoptObject(std::unique_ptr<Object> object);

// Makes an asset. Scene objects and components are made through GameObject.
template <std::derived_from<Object> T, class... Args>
Handle<T> Create(Args&&... args) {
    return static_cast<T&>(AdoptObject(std::make_unique<T>(std::forward<Args>(args)...)));
}

} // namespace peldram

template <class T>
struct std::hash<peldram::Handle<T>> {
    std::size_t operator()(const peldram::Handle<T>& handle) const { return handle.Id().generation; }
};
