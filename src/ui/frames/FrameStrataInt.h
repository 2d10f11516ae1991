// A frame's draw order. Each of its panels gets the depth: stratum + the depth it was authored with + level.
#pragma once

#include "platform/engine/objects/Type.h"

#include <vector>

namespace peldram {

class GameObject;
class UIPanel;

enum class VexaFrameStrata { BACKGROUND = 1, LOW = 200, MEDIUM = 300, HIGH = 400, DIALOG = 500, FULLSCREEN = 600 };

template <>
struct EnumNames<VexaFrameStrata> {
    using enum VexaFrameStrata;
    static constexpr std::pair<std::string_view, VexaFrameStrata> kNames[] = {
        {"BACKGROUND", BACKGROUND}, {"LOW", LOW}, {"MEDIUM", MEDIUM}, {"HIGH", HIGH}, {"DIALOG", DIALOG},
        {"FULLSCREEN", FULLSCREEN},
    };
};

class FrameStrataInt {
public:
    // Takes note of the panels that are under the object now, inactive ones included, and of their depths.
    void Init(const GameObject& object);

    // Both are 0 at first, which leaves the authored depths in force.
    int frameStrata() const { return mFrameStrata; }
    int frameLevel() const { return mFrameLevel; }
    void SetFrameStrata(int strata);
    void SetFrameLevel(int level);

private:
    struct AuthoredPanel {
        Handle<UIPanel> panel;
        int depth = 0;
    };

    void Transition() const;

    int mFrameStrata = 0;
    int mFrameLevel = 0;
    std::vector<AuthoredPanel> mPanels;
};

} // namespace peldram
