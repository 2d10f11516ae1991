// The script classes of texts and images: "FontString", "TextureGraphic", "VexaLazyTexture" and "VexaHttpTexture".
#pragma once

struct lua_State;

namespace peldram {

struct LuaToFontString {
    static constexpr const char* TypeOfFontString = "FontString";

    static void Register();
};

struct LuaToTexture {
    static constexpr const char* TypeOfTextureGraphic = "TextureGraphic";

    static void Register();
};

struct LuaToHttpTexture {
    static constexpr const char* TypeOfHttpTexture = "VexaHttpTexture";

    static void Register();
};

struct LuaToVexaLazyTexture {
    static constexpr const char* TypeOfLazyTexture = "VexaLazyTexture";

    static void Register();

    // (object, gray): for every active lazy texture on the object and below it.
    static int SetVexaGrayscale(lua_State* L);
};

} // namespace peldram
