// The fixture for screens: a ScriptTest whose catalogue holds the test's own files over the sample game's.
//
//     AddTemplate("shop", R"({"components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "shop"}}})");
//     Install();
//     OpenCanvas();
#pragma once

#include "support/ScriptTest.h"
#include "support/TestContent.h"

namespace peldram {

class ScreenTest : public ScriptTest {
protected:
    // A UI root on which a unit is a pixel, with its camera and a GlueScreen. (0, 0) is the middle of the screen.
    static constexpr std::string_view kCanvas = R"({
        "components": {"UIRoot": {"scaling": "Pixels"}, "UIPanel": {}, "GlueScreen": {}},
        "children": [{"name": "Camera", "components": {"Camera": {}, "UICamera": {}}}]})";

    // Both go by catalogue name, and take effect with Install.
    void AddTemplate(const std::string& name, std::string_view json);
    void AddAsset(const std::string& nameWithExtension, std::string_view bytes);
    // Packs the content and starts the game afresh on it, with the pools and the audio manager running.
    void Install();

    static Handle<GameObject> LoadTemplate(std::string_view name);
    // An instance of kCanvas, which opens no glue frame.
    static Handle<GameObject> OpenCanvas();

    TestContent content;
};

} // namespace peldram
