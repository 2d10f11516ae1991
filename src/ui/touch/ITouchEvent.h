// A receiver of raw touches. Positions are screen pixels; the mouse buttons count as the fingers 0, 1 and 2.
#pragma once

#include "core/Math.h"

namespace peldram {

class ITouchEvent {
public:
    virtual ~ITouchEvent() = default;

    // True takes the finger: its moves and its end follow. Other handlers may take it too.
    virtual bool OnTouchBegin(int finger, Vector2 pos) = 0;
    // Every frame while the finger is down, also when it holds still.
    virtual void OnTouchMove(int finger, Vector2 pos) = 0;
    virtual void OnTouchEnd(int finger, Vector2 pos) = 0;
};

} // namespace peldram
