// Draws a smooth line through a few points with the line renderer on its object, and can flash it in a colour before
// it disappears. Its operations throw without a line renderer.
#pragma once

#include "platform/toolkit/images/LineRenderer.h"

#include <span>

namespace peldram {

struct LineSmoother {
    // The points, and between them more on a smooth curve, about `segmentSize` apart.
    static std::vector<Vector3> SmoothLine(std::span<const Vector3> points, float segmentSize);
};

class CurvedLine final : public Component {
public:
    PELDRAM_TYPE

    void SetPointsToLine(std::span<const Vector3> points, float z = 0);
    void ResetPointsToLine() { mDrawCtrl->positions.clear(); }

    // From white to the colour, out, and gone. Only one line flashes at a time: drawing or flashing any line finishes
    // the flash that is running.
    void CoColorChange(Color color);
    void NoneLine() { Flash(255, 232, 206); }
    void RightLine() { Flash(59, 173, 10); }
    void WrongLine() { Flash(232, 41, 41); }
    void MultiplyRight() { Flash(250, 152, 2); }
    void ExtraLine() { Flash(61, 193, 242); }

    float lineSegmentSize = 16;
    float lineWidth = 20;

private:
    void OnCreated() override;

    void Flash(float red, float green, float blue) { CoColorChange({red / 255, green / 255, blue / 255, 1}); }

    Handle<LineRenderer> mDrawCtrl;
};

} // namespace peldram
