// A base for touch handlers that follow one finger, which has to come down inside a rectangle.
#pragma once

#include "ui/touch/ITouchEvent.h"

namespace peldram {

class TouchControl : public ITouchEvent {
public:
    static constexpr int kNoFinger = -1;

    explicit TouchControl(Rect board = {}) : mTouchBoard(board) {}

    bool OnTouchBegin(int finger, Vector2 pos) override;
    void OnTouchMove(int, Vector2) override {}
    void OnTouchEnd(int finger, Vector2 pos) override;

protected:
    Rect mTouchBoard;
    int mTouchIndex = kNoFinger;
    Vector2 mLastPos{};
    // A subclass may take a second finger, which is followed once the first has ended.
    int mTouchIndex2 = kNoFinger;
    Vector2 mLastPos2{};
};

} // namespace peldram
