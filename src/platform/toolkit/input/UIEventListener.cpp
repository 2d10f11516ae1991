/*
 * Describes the listener without fields, so its callbacks have to be set from code, and lets a
 * caller drop the pointer, scroll and key callbacks in one call.
 */
#include "platform/toolkit/input/UIEventListener.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& UIEventListener::StaticType() {
    static const Type type = Describe<UIEventListener, Component>("UIEventListener").Build();
    return type;
}

void UIEventListener::ClearPointerSlots() {
    onHover = onPress = onSelect = onTooltip = nullptr;
    onClick = onDoubleClick = onDragStart = onDragEnd = nullptr;
    onDragOver = onDragOut = onDrop = nullptr;
    onDrag = nullptr;
    onScroll = nullptr;
    onKey = nullptr;
}

} // namespace peldram
