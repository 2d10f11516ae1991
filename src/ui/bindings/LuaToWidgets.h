// The script classes of texts and images: "FontString", "TextureGraphic", "VexaLazyTexture" and "VexaHttpTexture".
#pragma once

struct lua_State;

namespace peldram {

struct LuaToFontString {
    static void Register();
};

struct LuaToTexture {
    static void Register();
};

struct LuaToHttpTexture {
    static void Register();
};

struct LuaToVexaLazyTexture {
    static void Register();

    // (object, gray): for every active lazy texture on the object and below it.
    static int SetVexaGrayscale(lua_State* L);
};

} // namespace peldram
