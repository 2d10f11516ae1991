// Animation clips and the component that collects them by name. A clip has a length and moves nothing.
#pragma once

#include "platform/engine/scene/Component.h"

#include <vector>

namespace peldram {

class AnimationClip final : public Asset {
public:
    PELDRAM_TYPE

    // In seconds.
    float length = 1;
};

// A clip under the name that it is played by.
struct AnimationState {
    std::string name;
    Strong<AnimationClip> clip;

    void VisitFields(auto visit) {
        visit("name", name);
        visit("clip", clip);
    }
};

class Animation final : public Component {
public:
    PELDRAM_TYPE

    // Replaces a clip that already goes by the name.
    void AddClip(Handle<AnimationClip> added, std::string name);
    Handle<AnimationClip> GetClip(std::string_view name) const;

    // The default clip.
    Strong<AnimationClip> clip;

private:
    std::vector<AnimationState> mStates;
};

} // namespace peldram
