/*
 * Registers what scripts can call on scrolling: one plain table whose functions start from a
 * layout object, and three classes for the ring, its slots and the list. A script usually goes
 * from the layout through ContentOf to a ring or a list, and from a ring through GetTab to its
 * slots. Most entries are thin lambdas that forward to the C++ object; the free functions above
 * them hold the cases with checks or several steps. Each Register opens a scope first, and the
 * FunctionX and PropertyX calls after it name no table because they rely on that scope.
 * GetCellCount and GetCell are raw functions that no Register here adds.
 */
#include "ui/bindings/LuaToScroll.h"

#include "script/LuaRgsHelper.h"
#include "ui/scroll/R7SVSettings.h"
#include "ui/scroll/R7UIScrollEndless.h"
#include "ui/scroll/R7UIScrollObjects.h"
#include "ui/scroll/ScrollSurface.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;
using Ring = R7UIScrollEndless;
using List = R7UIScrollObjects;

// Null comes back at whichever step fails: no settings component, no tabGo, or no Content beside
// it. Asking a list's layout for a Ring therefore gives null, not an error, so callers must test
// the result.
template <class Content>
Handle<Content> ContentOf(GameObject& layout) {
    const auto settings = layout.GetComponent<R7SVSettings>();
    return settings && settings->tabGo ? settings->tabGo->gameObject().GetComponent<Content>() : nullptr;
}

// Writes the field and does not lay the ring out again. A layout without a ring is left as it is.
void SetCardSpacing(GameObject& layout, int spacing) {
    if (const auto ring = ContentOf<Ring>(layout))
        ring->spacing = spacing;
}

void SetScrollWheelFactor(GameObject& layout, float factor) {
    const auto settings = layout.GetComponent<R7SVSettings>();
    if (const auto view = settings ? settings->View() : nullptr)
        view->scrollWheelFactor = factor;
}

// Builds a new array on each call, so a script that keeps one does not see slots that the ring
// gains or loses later.
std::shared_ptr<ValueArray> GetTab(Ring& ring) {
    HostValues slots;
    for (const Handle<ScrollSurface>& slot : ring.GetTab())
        slots.emplace_back(Handle<Object>(slot));
    return std::make_shared<ValueArray>(std::move(slots));
}

// Unlike the list's callbacks, this one is not removed by nil.
int SetOnDragingPage(lua_State*) {
    Ring& ring = Require<Ring>(1, "invalid arguments to method: R7UIScrollEndless.OnDragingPage");
    // A property setter receives object, key and value, which is why the function is read at index
    // 3.
    if (const LuaFunction function = Get<LuaFunction>(3))
        ring.onDragingPage = MakeDelegateV<int>(function);
    return 0;
}

// Bounds are invalidated first so that the view is not restricted by a measurement from before the
// script's changes. An omitted `instant` counts as false.
void SetRestrictBounds(List& list, std::optional<bool> instant) {
    R7UIScrollView& view = list.RequireView();
    view.InvalidateBounds();
    view.RestrictWithinBounds(instant.value_or(false));
}

// One setter serves all the list's callbacks through a member pointer. The error text is built
// here and captured by value, since `name` may be gone when a script assigns the property. With no
// getter, the property can be set but not read.
void CallbackProperty(const std::string& name, std::function<void()> List::*callback) {
    PropertyX(name, nullptr, [callback, error = "invalid arguments to method: ScrollObjects." + name](lua_State*) {
        List& list = Require<List>(1, error);
        list.*callback = MakeDelegateV<>(Get<LuaFunction>(3));
        return 0;
    });
}

int GetSlotIndex(lua_State*) {
    return Put(Require<ScrollSurface>(1, "invalid arguments to method: ScrollSurface.gid").gid());
}

} // namespace

void LuaToScrollView::Register() {
    const auto scope = RgsM(TypeOfScrollView);
    FunctionX("SetCardSpacing", SetCardSpacing);
    FunctionX("SetScrollWheelFactor", SetScrollWheelFactor);
    FunctionX("GetScrollEndless", ContentOf<Ring>);
    FunctionX("GetScrollObjects", ContentOf<List>);
}

void LuaToScrollEndless::Register() {
    const auto scope = RgsClass<Ring, Component>(TypeOfScrollEndless);
    // ForceAwake must precede Init, as a script may call this on a ring that has not woken by
    // itself yet.
    FunctionX("Init", [](Ring& ring) {
        ring.ForceAwake();
        ring.Init();
    });
    FunctionX("ResetPosition", [](Ring& ring) { ring.ResetPosition(); });
    FunctionX("GetTab", GetTab);
    FunctionX("SetCapacity", [](Ring& ring, int count) { ring.SetCapacity(count); });
    FunctionX("SetDragScroll", [](Ring& ring, float delta) { ring.SetDragScroll(delta); });
    FunctionX("SetDragMomentum", [](Ring& ring, float amount) { ring.SetDragMomentum(amount); });
    FunctionX("SetCenterOnIndex", [](Ring& ring, int index) { ring.SetCenterOnIndex(index); });
    FunctionX("SetCenterOnChild", [](Ring& ring, bool isPaged) { ring.SetCenterOnChild(isPaged); });
    FunctionX("SetGapOnSurface", [](Ring& ring, int gap) { ring.SetGapOnSurf(gap); });
    FunctionX("RestrainScroll", [](Ring& ring, int index) { ring.RestrainScroll(index); });
    PropertyX(
        "GO_capa", [](Ring& ring) { return ring.Capa(); }, nullptr);
    PropertyX("OnDragingPage", nullptr, SetOnDragingPage);
}

void LuaToScrollSurface::Register() {
    const auto scope = RgsClass<ScrollSurface, Component>(TypeOfScrollSurface);
    FunctionX("ResetItem", {.badSelf = "invalid arguments to method: ScrollSurface.ResetItem"},
              [](ScrollSurface& slot) { slot.ResetItem(); });
    // Takes a pointer where its neighbours take a reference, so a null slot answers false instead
    // of failing.
    FunctionX("GetIsNearest", [](ScrollSurface* slot) { return slot && slot->GetIsNearest(); });
    PropertyX("GO_index", GetSlotIndex, nullptr);
}

void LuaToScrollObjects::Register() {
    const auto scope = RgsClass<List, Component>(TypeOfScrollObjects);
    FunctionX("Init", [](List& list) { list.Init(); });
    FunctionX("ResetPosition", [](List& list) { list.ResetPosition(false); });
    FunctionX("RepositionNow", [](List& list) { list.RepositionNow(); });
    FunctionX("ConstrainOffset", {.badSelf = "invalid arguments to method: ScrollObjects.ConstraitOffset"},
              [](List& list) { return list.RequireView().ConstrainOffset(); });
    FunctionX("SetRestrictBounds", SetRestrictBounds);
    FunctionX("RestrainScroll", [](List& list, int index) { list.RestrainScroll(index); });
    CallbackProperty("OnDragWithinBounds", &List::onDragWithinBounds);
    CallbackProperty("OnDragWhenFinished", &List::onDragWhenFinished);
    CallbackProperty("OnDragWhenStarted", &List::onDragWhenStarted);
    CallbackProperty("OnDragAfterRecycle", &List::onDragAfterRecycle);
}

int LuaToScrollObjects::GetCellCount(lua_State*) {
    // Counts entries that hold no cell too, so GetCell may give nil for an index below this count.
    return Put(static_cast<int>(Require<List>(1).children().size()));
}

int LuaToScrollObjects::GetCell(lua_State*) {
    const auto cells = Require<List>(1).children();
    const int index = Get<int>(2);
    // The range is tested before the entry is read. With 3 cells, 0 to 2 are looked up, while -1
    // and 3 give nil.
    return index >= 0 && index < std::ssize(cells) && cells[index] ? Put(cells[index]->gameObject()) : PutNil();
}

} // namespace peldram
