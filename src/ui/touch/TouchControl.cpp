/*
 * Follows one finger at a time: a touch is refused while another is followed or when it begins
 * outside the board.
 */
#include "ui/touch/TouchControl.h"

namespace peldram {

bool TouchControl::OnTouchBegin(int finger, Vector2 pos) {
    if (mTouchIndex != kNoFinger || !mTouchBoard.Contains(pos))
        return false;
    mTouchIndex = finger;
    mLastPos = pos;
    return true;
}

void TouchControl::OnTouchEnd(int finger, Vector2) {
    if (finger == mTouchIndex) {
        // The second finger, if there is one, takes over from its own last position, so the change
        // causes no jump. Without one this stores kNoFinger, and the next touch can be taken.
        mTouchIndex = mTouchIndex2;
        if (mTouchIndex2 != kNoFinger)
            mLastPos = mLastPos2;
    }
    mTouchIndex2 = kNoFinger;
}

} // namespace peldram
