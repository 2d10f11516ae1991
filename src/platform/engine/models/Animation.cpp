/*
 * Describes the fields of clips and of the component that collects them, and looks clips up in one
 * list by name.
 */
#include "platform/engine/models/Animation.h"

#include "platform/engine/objects/Fields.h"

#include <algorithm>

namespace peldram {

const Type& AnimationClip::StaticType() {
    static const Type type =
        Describe<AnimationClip, Asset>("CorvaneEngine.AnimationClip").With("length", &AnimationClip::length).Build();
    return type;
}

const Type& Animation::StaticType() {
    static const Type type = Describe<Animation, Component>("CorvaneEngine.Animation")
                                 .With("clip", &Animation::clip)
                                 .With("states", &Animation::mStates)
                                 .Build();
    return type;
}

void Animation::AddClip(Handle<AnimationClip> added, std::string name) {
    // Removes every state of that name, including duplicates that came in through the described
    // field. The new clip goes to the end, even when it replaces an earlier one.
    std::erase_if(mStates, [&name](const AnimationState& state) { return state.name == name; });
    mStates.push_back({std::move(name), added});
}

Handle<AnimationClip> Animation::GetClip(std::string_view name) const {
    // The first match wins, and an unknown name gives null.
    const auto found = std::ranges::find(mStates, name, &AnimationState::name);
    return found == mStates.end() ? nullptr : found->clip.Get();
}

} // namespace peldram
