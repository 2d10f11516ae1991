/*
 * Drives scripted widgets from both ends: Lua code sets handlers and properties, simulated
 * fingers, keys and a mouse act on the screen, and the outcome is read from recorded calls, Lua
 * values, pixels and places. The fixture opens one form for each test and publishes its widgets as
 * Lua globals. Handlers made by hear add to a list that take empties, so Heard answers what has
 * happened since the last look. Handlers run inside the gestures, where they may fail, replace
 * themselves or destroy the widget they belong to.
 */
#include "core/Format.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/input/UIEventListener.h"
#include "platform/toolkit/text/UILabel.h"
#include "support/Picture.h"
#include "support/ScreenTest.h"
#include "support/UIStage.h"
#include "ui/R2UITools.h"
#include "ui/bindings/LuaToScriptObject.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/images/VexaLazyTexture.h"
#include "ui/input/DragDropItem.h"
#include "ui/input/VexaScriptListener.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each entry of m_vars ties a Lua field to a child and to the kind of script object it gets. Tests
// count on details here: Glow comes before Caption, so the caption is child 1; the picture's width
// is odd; the tray's clip region bounds where a free drag may end; and the scale of 2 on DragRoot
// would show in a place that was not converted between parents.
constexpr std::string_view kForm = R"({
  "components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "form", "m_vars": [
    {"m_name": "u_button", "script": "Button", "m_object": "Button"},
    {"m_name": "u_check", "script": "CheckButton", "m_object": "Check"},
    {"m_name": "u_field", "script": "InputField", "m_object": "Field"},
    {"m_name": "u_slider", "script": "Slider", "m_object": "Slider"},
    {"m_name": "u_picture", "script": "VexaTexture", "m_object": "Picture"},
    {"m_name": "u_title", "script": "FontString", "m_object": "Title"}]}},
  "children": [
    {"name": "Title", "position": [0, 560], "components": {"UILabel": {"fontSize": 40}}},
    {"name": "Button", "position": [0, 450],
     "components": {"UISprite": {"atlas": "@icons", "sprite": "red"}, "BoxCollider": {}, "UIButton": {}},
     "children": [{"name": "Glow"}, {"name": "Caption", "components": {"UILabel": {"text": "Go", "depth": 1}}}]},
    {"name": "Check", "position": [200, 450],
     "components": {"UIColorBox": {}, "BoxCollider": {}, "UIToggle": {"checkMark": "Mark"}},
     "children": [{"name": "Mark", "components": {"UISprite": {"atlas": "@icons", "sprite": "blue", "depth": 1}}}]},
    {"name": "Picture", "position": [-200, 450], "components": {"VexaLazyTexture": {"size": [101, 50]}}},
    {"name": "Field", "position": [0, 320],
     "components": {"UIColorBox": {"size": [400, 60], "color": "#444444"}, "BoxCollider": {}, "UIInputField": {}},
     "children": [{"name": "Text", "components": {"UILabel": {"depth": 1}}}]},
    {"name": "Slider", "position": [0, 220],
     "components": {"UIColorBox": {"size": [400, 30]}, "BoxCollider": {}, "UISlider": {"foreground": "."}}},
    {"name": "Tray", "components": {"UIPanel": {"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 400, 200],
                                                "clipSoftness": [0, 0]}},
     "children": [{"name": "Item", "position": [-100, 0],
                   "components": {"UIColorBox": {"color": "#ffff00"}, "BoxCollider": {}, "DragDropItem": {}}}]},
    {"name": "Slot", "position": [0, -400], "components": {"UIColorBox": {"size": [200, 200]}, "BoxCollider": {}}},
    {"name": "DragRoot", "scale": [2, 2, 1], "components": {"UIPanel": {"depth": 9}, "DragDropRoot": {}}}]})";

// Covers the form's button and field.
constexpr std::string_view kDialog = R"({
  "components": {"UIPanel": {}, "LuaCSFrame": {"m_addon": "form", "m_vars": [
    {"m_name": "u_close", "script": "Button", "m_object": "Close"}]}},
  "children": [{"name": "Close", "position": [0, 400],
                "components": {"UIColorBox": {"size": [260, 260], "color": "#00ff00"}, "BoxCollider": {}, "UIButton": {}}}]})";

// hear(tag) is a handler that records its tag and arguments, with objects by name; take() hands over the records.
constexpr std::string_view kListening = R"(
    local heard = {}
    function hear(tag)
        return function(...)
            local words = {tag}
            for _, value in ipairs{...} do
                words[#words + 1] = type(value) == "userdata" and Any.GetName(value) or tostring(value)
            end
            heard[#heard + 1] = table.concat(words, " ")
        end
    end
    function take()
        local all = table.concat(heard, ", ")
        heard = {}
        return all
    end
)";

class WidgetScriptTest : public ScreenTest, public Gestures {
protected:
    // Bases are built in the order they are listed, so the host part already exists when Gestures
    // is given a reference to it.
    WidgetScriptTest() : Gestures(static_cast<TestHost&>(*this)) {
        // Each picture exists under its bare name, for textures that scripts set, and in the atlas
        // folder, for the sprites that name @icons. Red measures an odd 33 x 17, which later shows
        // how a native size is rounded.
        for (const char* folder : {"", "icons.atlas/"}) {
            AddAsset(Format("{0}red.svg", folder),
                     R"(<svg width="33" height="17"><rect width="33" height="17" fill="#f00"/></svg>)");
            AddAsset(Format("{0}blue.svg", folder),
                     R"(<svg width="64" height="32"><rect width="64" height="32" fill="#00f"/></svg>)");
        }
        // The templates and the module that m_addon names have to be in place before CreateFrame
        // runs below, and the template globals before the script that reads them.
        AddTemplate("form", kForm);
        AddTemplate("dialog", kDialog);
        Install();
        OpenCanvas();
        AddModule("form", "function OnLoad() end");
        {
            // What is registered while scope lives goes into the Lua table Any, and the braces end
            // it before anything else is set up.
            const auto scope = LuaRgsHelper::RgsM("Any");
            LuaRgsHelper::FunctionX("GetName", LuaToScriptObject::GetName);
            LuaRgsHelper::FunctionX("RemoveScript", LuaToScriptObject::RemoveScript);
        }
        SetGlobal("formTemplate", LoadTemplate("form"));
        SetGlobal("dialogTemplate", LoadTemplate("dialog"));
        Run(kListening);
        Run(R"(form = Pebla.CreateFrame("form", formTemplate)
               form.Component:Show()
               button, check, field, slider = form.u_button, form.u_check, form.u_field, form.u_slider
               picture, title = form.u_picture, form.u_title)");
        // The item is not in m_vars, so Lua gets its component as a global of its own. The C++
        // member of the same name holds the object instead.
        SetGlobal("item", At("Tray/Item").GetComponent<DragDropItem>());
        item = At("Tray/Item");
        RunFrames();
    }

    // Paths start at the form's children. The frame is looked up on each call, so this works only
    // while the form is open.
    static GameObject& At(std::string_view path) {
        return *R2UIPrefs::GO_FindCall_X(R2UI2DParent::GetLuaCSFrame("form")->gameObject(), path);
    }

    // Turns units from the middle, as used for the positions in kForm, into pixels of a 720 x 1280
    // screen: the button at (0, 450) is touched at (360, 1090).
    static Vector2 Point(float x, float y) { return {360 + x, 640 + y}; }

    // A frame runs first, so that what a script has just changed is drawn before the picture is
    // taken.
    Color32 ColorAt(int x, int y) {
        RunFrames();
        return TakePicture().At(360 + x, 640 + y);
    }

    // Eval gives a text in quotes, so the first and the last character are cut off. With no
    // records that leaves an empty text.
    static std::string Heard() {
        const std::string quoted = Eval("take()");
        return quoted.substr(1, quoted.size() - 2);
    }

    // The item's parent, and its place on the screen from the middle.
    std::string Whereabouts() const {
        const Vector2 place = ScreenPointOf(*item) - Point(0, 0);
        return Format("{0} {1} {2}", item->transform().Parent()->Name(), RoundToInt(place.x), RoundToInt(place.y));
    }

    // Presses the item and moves just enough to start a drag, which leaves the item in place. Answers the finger.
    Vector2 Lift() {
        const Vector2 finger = ScreenPointOf(*item);
        TouchDown(finger - Vector2(10, 0));
        TouchMove(finger);
        return finger;
    }

    // Lift leaves the finger on the item's middle, so the item follows without an offset and is
    // let go with its middle at (x, y).
    void Carry(float x, float y) {
        Lift();
        TouchMove(Point(x, y));
        TouchUp(Point(x, y));
    }

    // A handle, because a script may destroy the item during a test; it then reads as false.
    Handle<GameObject> item;
};

TEST_F(WidgetScriptTest, APlayerClicksTypesAndDragsThroughFramesThatCoverEachOther) {
    Run(R"(button:SetScript("OnClick", function()
               local dialog = Pebla.CreateFrame("dialog", dialogTemplate)
               dialog.Component:SetFrameStrata("DIALOG")
               dialog.Component:Show()
               dialog.u_close:SetScript("OnClick", function(object)
                   hear("closed")(object)
                   Pebla.DestroyFrame("dialog")
               end)
           end)
           field:SetScript("OnSelect", hear("select"))
           check:SetScript("OnClick", function()
               title.text = "Hello, " .. field.text
               picture:SetTexture(check:GetChecked() and "blue" or "red")
           end)
           slider.OnValueChanged = function() picture:SetDrawAlpha(slider.value) end
           item:SetScript("OnDragDropRelease", function(object, surface)
               hear("dropped")(object, surface)
               item.StayWhenRelease = true
           end))");

    Tap(Point(0, 450));
    // Colours are read 40 units beside the middle, since the button's caption is drawn there.
    EXPECT_THAT(ColorAt(40, 450), IsColor(0x00ff00));
    TakePicture("widgets-covered");
    // The dialog's button is 260 x 260 round (0, 400) and spans heights 270 to 530, so it covers
    // the form's button at 450 and its field at 320. This tap must close the dialog, and the lack
    // of a select record shows that the field beneath heard nothing.
    Tap(Point(0, 320));
    EXPECT_EQ(Heard(), "closed Close");
    EXPECT_THAT(ColorAt(40, 450), IsColor(0xff0000));

    Tap(Point(0, 320));
    TypeText("Adx");
    PressKey(Key::Backspace);
    TypeText("a");
    // This tap also takes the focus from the field, hence the second select record. It checks the
    // box as well, which picks the blue picture.
    Tap(Point(200, 450));
    EXPECT_EQ(Heard(), "select Field true, select Field false");
    EXPECT_EQ(Eval("title.text"), "'Hello, Ada'");

    // Ending in the middle of the slider gives the value 0.5, so the blue picture is drawn at half
    // strength over black, which leaves 0x80 of blue.
    Drag(Point(150, 220), Point(0, 220));
    // The handler sets StayWhenRelease during the release itself, and the flag still counts: the
    // item stays over the slot, well outside the tray's clip region.
    Carry(0, -400);
    EXPECT_EQ(Heard(), "dropped Item Slot");
    EXPECT_THAT(ColorAt(-200, 450), IsColor(0x000080));
    EXPECT_THAT(ColorAt(0, -400), IsColor(0xffff00));
    TakePicture("widgets-used");
}

TEST_F(WidgetScriptTest, HandlersHearTheirEventsUntilRemoved) {
    Run(R"(names = {"OnClick", "OnPointerDown", "OnPointerUp", "OnDragStart", "OnDrag", "OnDragStop"}
           for _, name in ipairs(names) do button:SetScript(name, hear(name)) end
           button:SetScript("12", hear("tip")))");
    // The single step of 20 right and 10 down gives one OnDrag record with that distance. Letting
    // go is heard as OnPointerDown with false, and it still makes a click, as the finger has not
    // left the button.
    Drag(Point(0, 450), Point(20, 440), 1);
    EXPECT_EQ(Heard(), "OnPointerDown Button true, OnDragStart Button, OnDrag Button 20 -10, OnDragStop Button, "
                       "OnPointerDown Button false, OnClick Button");

    Run("for _, name in ipairs(names) do Any.RemoveScript(button, name) Any.RemoveScript(title, name) end");
    Drag(Point(0, 450), Point(20, 440), 1);
    // Resting the mouse on the button brings up the handler set under the number 12, which is not
    // among the names removed.
    MouseMove(Point(0, 450));
    RunSeconds(1.5f);
    EXPECT_EQ(Heard(), "OnDragStart Button, tip Button true");
    // The title never had a handler, and removing one must not create a listener on the way.
    EXPECT_FALSE(At("Title").GetComponent<UIEventListener>());
}

// A handler is a member's name as it is written or the text of its number, a number passing as its text.
TEST_F(WidgetScriptTest, AHandlerIsAMemberOrItsNumber) {
    // Here 00 reads as 0 and means the click, and 8 means the drag. The numbers 13 and 255 are
    // accepted, though nothing in this test calls them.
    Run(R"(button:SetScript("00", hear("zero")) button:SetScript(8, hear("drag"))
           button:SetScript("13", hear("none")) button:SetScript("255", hear("none")))");
    const std::string failure = "[SafeCall] : exception \n...";
    // Each of these must fail for setting and for removing alike: a list of names, spaces round a
    // name, a sign, a number above 255, a fraction, an empty text and a table.
    for (const std::string name :
         {"'OnClick,OnDrag'", "' OnClick'", "'OnClick '", "'-1'", "'+0'", "'256'", "1.5", "''", "{}"})
        ExpectErrors({{"button:SetScript(" + name + ", hear('bad'))", failure},
                      {"Any.RemoveScript(button, " + name + ")", failure}});
    // The drag shows that the failed calls left the two working handlers alone.
    Drag(Point(0, 450), Point(20, 440), 1);
    EXPECT_EQ(Heard(), "drag Button 20 -10, zero Button");
}

TEST_F(WidgetScriptTest, AHandlerMayFailOrReplaceItselfAndIsReleasedWithItsObject) {
    // The weak keys of bound do not keep a handler alive, so an entry lasts just as long as
    // something else refers to the function.
    Run(R"(bound = setmetatable({}, {__mode = "k"})
           function bind(handler) bound[handler] = true button:SetScript("OnClick", handler) end
           bind(function()
               bind(function() hear("second")() error("oops") end)
               collectgarbage()
               hear("first")()
           end))");
    // The first tap replaces the handler while it runs and collects garbage at once, yet the
    // running one must still reach its last line and record first. The new one fails on each later
    // tap and stays in place, hence second twice.
    for (int i = 0; i < 3; ++i)
        Tap(Point(0, 450));
    EXPECT_EQ(Heard(), "first, second, second");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[PCall error]"), HasSubstr("oops")));

    At("Button").DestroyImmediate();
    // With the button gone nothing may hold the handler any more. An entry still found here would
    // mean a reference that was not released.
    EXPECT_EQ(Run("collectgarbage() return next(bound)"), "nil");
}

TEST_F(WidgetScriptTest, AHandlerMayRemoveItselfOrDeleteItsListener) {
    Run(R"(button:SetScript("OnClick", function(object)
               hear("removed")(object)
               object:GO_RemoveScript("OnClick")
               collectgarbage()
           end)
           check:SetScript("OnClick", function(object)
               hear("deleted")(object)
               object:GO_DeleteComponent("VexaScriptListener", true)
               collectgarbage()
           end))");
    // The second round adds no record, as both handlers are gone after their first run. Each
    // collects garbage right after dropping itself, so the function has to stay alive until its
    // call returns, even when its listener is deleted.
    for (int i = 0; i < 2; ++i) {
        Tap(Point(0, 450));
        Tap(Point(200, 450));
    }
    EXPECT_EQ(Heard(), "removed Button, deleted Check");
    EXPECT_FALSE(At("Check").GetComponent<VexaScriptListener>());
}

TEST_F(WidgetScriptTest, DisabledControlsIgnoreThePlayer) {
    // The second assignment to OnValueChanged replaces the first, so old must not turn up in the
    // records.
    Run(R"(button:SetScript("OnClick", hear("click"))
           slider.OnValueChanged = hear("old")
           slider.OnValueChanged = hear("slid"))");
    const auto operate = [&](const std::string& method) {
        Run("for _, control in ipairs{button, check, field, slider} do control:" + method + "() end");
        // The field is tapped last, so that it has the focus when the text is typed. The tap at
        // -100 on the slider, which is 400 wide, gives (200 - 100) / 400 = 0.25, read below as 25.
        for (const Vector2 point : {Point(0, 450), Point(200, 450), Point(-100, 220), Point(0, 320)})
            Tap(point);
        TypeText("x");
        return Eval("take(), check:GetChecked(), field.text, math.floor(slider.value * 100 + 0.5)");
    };
    EXPECT_EQ(operate("Disable"), "'', false, '', 100");
    EXPECT_EQ(operate("Enable"), "'click Button, slid', true, 'x', 25");
    // Without a callback the value still changes, and 2 is brought down to the upper limit of 1.
    EXPECT_EQ(Run("slider.OnValueChanged = nil slider.value = 2 return take(), slider.value"), "'', 1");
}

TEST_F(WidgetScriptTest, ScriptsFindAndShapeWidgets) {
    // The second SetPosition leaves out z, which keeps the 3 that the first one gave as a text.
    Run("button.GO_index, button.GO_depth, field.text = 7, -3, 'set' title:SetPosition(1, 2, '3') title:SetPosition(4, "
        "5)");
    // A number picks a child by its place, counted from 0, and a text by its name, so '1' finds
    // nothing. No match answers nil, and a name cannot climb out of the widget, as '../Picture'
    // shows.
    ExpectValues({{"button:GetFontString(1).text, button:GetFontString('Caption').text", "'Go', 'Go'"},
                  {"button:GetFontString(), button:GetFontString(2), button:GetFontString('1')", "nil, nil, nil"},
                  {"Any.GetName(check:GetCheckedTexture()), button:GetLazyTexture('../Picture')", "'Mark', nil"},
                  {"button.GetLazyTexture(form.gameObject, 'Picture'):GetLeftPad()", "50"},
                  {"field:GetTextField().text", "'set'"},
                  {"button:GetTexture().GO_index, check.GO_index, button.GO_depth", "7, 0, -3"},
                  {"title:GetPosition()", "4, 5, 3"}});

    VexaLazyTexture& picture = *At("Picture").GetComponent<VexaLazyTexture>();
    // Each step starts from the size the one before left: 101 x 50 at width 202 becomes 100 high,
    // the native 33 x 17 goes up to the even 34 x 18, and a height of 36 then gives a width of 68.
    const std::pair<const char*, glm::ivec2> sizes[] = {{"picture:SetBaseOnWidth(202)", {202, 100}},
                                                        {"picture:SetTexture('red', true)", {34, 18}},
                                                        {"picture:SetBaseOnHeight(36)", {68, 36}}};
    for (const auto& [lua, size] : sizes) {
        Run(lua);
        EXPECT_EQ(picture.Dimensions(), size) << lua;
    }

    Run("picture:SetDrawFlip(7) picture.SetDrawDepth(form.gameObject, 4, 'Title') title:SetTextHeight(17.9) "
        "picture:SetGrayscale(true)");
    // A flip of 7 counts as both directions, and below, a text height of 17.9 loses its fraction.
    EXPECT_EQ(picture.GetFlip(), Flip::Both);
    EXPECT_EQ(At("Title").GetComponent<UILabel>()->Depth(), 4);
    EXPECT_EQ(At("Title").GetComponent<UILabel>()->FontSize(), 17);
    const Color32 gray = ColorAt(-200, 450);
    // The picture is pure red by now, so without the gray its blue would be 0 and differ from its
    // red.
    EXPECT_TRUE(gray.r > 0 && gray.r == gray.b);
    Run("picture:SetGrayscale(false) picture:SetTextureColor{r = 0.5} button:SetNormalTexture('blue')");
    // The picture is still the red one from the loop above, and half of 255 gives 0x80.
    EXPECT_THAT(ColorAt(-200, 450), IsColor(0x800000));
    EXPECT_THAT(ColorAt(40, 450), IsColor(0x0000ff));
    Run("button:SetVisible(false)");
    EXPECT_THAT(ColorAt(40, 450), IsColor(0x000000));
}

TEST_F(WidgetScriptTest, BadCallsAreScriptErrors) {
    const std::string failure = "[SafeCall] : exception \n...";
    // An index below 0 is an error, while one past the last child answers nil in the test above.
    // Calls with a dot pass the object themselves, which lets a wrong type stand in the widget's
    // place. The spelling of the messages is part of what is checked.
    ExpectErrors({{"button:SetScript('OnClick')", "Usage: SetScript(\"type\", function)"},
                  {"button:SetScript('OnClick', nil)", "Lua callback type must be LuaFunction!"},
                  {"button:SetScript('onclick', print)", failure},
                  {"button:SetScript(nil, print)", failure},
                  {"button:SetVisible(1)", "invalid arguments to method: Component:SetVisible"},
                  {"button.Enable(title)", "invalid arguments to method: Button:Enable"},
                  {"button:GetFontString(-1)", failure},
                  {"button.GetFontString(5)", "Cann't find text arguments: Component:GetFontString"},
                  {"button.GetTexture(nil, {})", "Cann't find texture arguments: GameObject:GetTexture"},
                  {"button.GetFontString(5, 0)", failure},
                  {"button.GetTexture(nil, 'Caption')", failure},
                  {"picture.SetDrawAlpha(form.gameObject, 1)", "invalid arguments to method: Component:SetDrawAlpha"},
                  {"picture:SetDrawDepth(1, 'nobody')", failure},
                  {"picture:SetDrawDepth(1, 7)", failure},
                  {"picture:SetDrawDepth(1, '../Title')", failure},
                  {"slider.OnValueChanged = 5", "...bad function..."}});
    // A child that is no non-empty text is noted, and the widget itself is meant. A number reads as a text.
    for (const char* child : {"nil", "''", "{}", "true"}) {
        // The depth goes back to 1 first, so that a 9 cannot be left over from the case before.
        Run(Format("picture:SetDrawDepth(1) picture:SetDrawDepth(9, {0})", child));
        EXPECT_EQ(At("Picture").GetComponent<VexaLazyTexture>()->Depth(), 9) << child;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad arg 3, need child name."))) << child;
    }
}

TEST_F(WidgetScriptTest, ADraggedItemGoesWhereItsFlagsSay) {
    Run("item:SetScript('OnDragDropStart', hear('start')) item:SetScript('OnClick', hear('click'))");
    Lift();
    // The item changes its parent when the drag starts but must not move on the screen, although
    // the new parent has twice the scale.
    EXPECT_EQ(Whereabouts(), "DragRoot -100 0");
    TouchMove(Point(250, -150));
    EXPECT_EQ(Whereabouts(), "DragRoot 250 -150");
    EXPECT_EQ(Eval("item.Staying, item.interactable"), "true, false");
    // With neither flag set the item returns to where it was lifted. The drag does not count as a
    // click either, so start is the one record.
    TouchUp(Point(250, -150));
    EXPECT_EQ(Whereabouts(), "Tray -100 0");
    EXPECT_EQ(Heard(), "start Item");

    Run("item.StayDragFree = true");
    // A free drag ends where the finger lets go, but within the tray. The clip region reaches 200
    // and 100 from the middle and the item 50 from its own, so 250 becomes 200 - 50 = 150 and -150
    // becomes -(100 - 50) = -50.
    Carry(250, -150);
    EXPECT_EQ(Whereabouts(), "Tray 150 -50");

    Run("item.StayDragFree, item.StayWhenRelease = false, true");
    Carry(250, -150);
    // The item has stayed under DragRoot, so this second drag picks it up there and not in the
    // tray.
    Carry(-250, -150);
    EXPECT_EQ(Whereabouts(), "DragRoot -250 -150");
    // Home is the last resting place in the tray, here the one from the free drag, not the -100
    // that the form began with.
    Run("item:RecycleStation()");
    EXPECT_EQ(Whereabouts(), "Tray 150 -50");

    // The point is in screen pixels, 10 and 20 from the middle at (360, 640). A snap made inside
    // the release handler decides where the item ends up.
    Run("item:SetScript('OnDragDropRelease', function() item:SnapToStation(Pebla.ScreenToWorldPoint{x = 370, y = 660}) "
        "end)");
    Carry(0, -400);
    EXPECT_EQ(Whereabouts(), "Tray 10 20");
}

TEST_F(WidgetScriptTest, NothingStrandsADraggedItem) {
    // Sending the item home while it is not being dragged leaves it where it is.
    Run("item:RecycleStation()");
    EXPECT_EQ(Whereabouts(), "Tray -100 0");

    const std::function<void()> interruptions[] = {
        [] { Engine::Current().SetFocus(false), Engine::Current().SetFocus(true); },
        [&] { item->SetActive(false), item->SetActive(true); },
    };
    for (const auto& interrupt : interruptions) {
        Lift();
        TouchMove(Point(250, -150));
        // The drag ends right here, while the finger is still down. Its release afterwards must
        // find nothing left to drop.
        interrupt();
        EXPECT_EQ(Whereabouts(), "Tray -100 0");
        TouchUp(Point(250, -150));
    }

    // A second finger neither moves it nor drops it, and it needs no drag root.
    At("DragRoot").SetActive(false);
    // Finger 1 presses the item before finger 0 lifts it, so its move and release arrive in the
    // middle of a drag that is not its own. As the root is inactive, the item keeps Tray as its
    // parent throughout.
    TouchDown(Point(-120, 0), 1);
    Lift();
    TouchMove(Point(0, 300), 1);
    TouchUp(Point(0, 300), 1);
    TouchMove(Point(50, 20));
    EXPECT_EQ(Whereabouts(), "Tray 50 20");
    TouchUp(Point(50, 20));
    EXPECT_EQ(Whereabouts(), "Tray -100 0");

    // The handler destroys the form, and the item with it, while the item's own release is still
    // running. What follows the handler has to cope with the object being gone.
    Run("item:SetScript('OnDragDropRelease', function() Pebla.DestroyFrame('form') end)");
    Carry(0, -400);
    EXPECT_FALSE(item);
}

} // namespace
} // namespace peldram
