// The script class of scene objects. Its functions take a scene object or any of its components as self.
#pragma once

namespace peldram {

struct LuaToGameObject {
    static void Register();

private:
    // These two run while the class is open.
    static void AddAnimatorFunctions();
    static void AddTweenFunctions();
};

// Makes the components of this folder known to scripts.
void RegisterApiTypes();

} // namespace peldram
