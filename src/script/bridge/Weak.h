// Host objects on the current state's stack. Engine objects are held weakly: a script never keeps one alive, and reads
// nothing back once it is destroyed. Plain objects are held until their userdata is collected.
#pragma once

#include "core/Service.h"
#include "platform/binding/LuaRef.h"
#include "platform/binding/ObjectTranslator.h"

namespace peldram {

class Weak : public Service<Weak> {
public:
    // Null and destroyed objects give nil.
    static void Push(Object* object);
    static void Push(const std::shared_ptr<PlainObject>& object);

    static HostObject GetObject(int index);

    // Pushes the userdata that `reference` holds, making it on first use.
    static void RefObject_Push(Object* object, LuaRef& reference);
    // Releases that userdata, so that scripts which still have it read nothing.
    static void RefObject_Unref(LuaRef& reference);
    // Gives `type` a script class with the members that the class of `source` has now.
    static void CopyMetatable(const Type& type, const Type& source);

    // Engine objects pushed since the collector last finished a paced cycle.
    int weakPush = 0;
};

} // namespace peldram
