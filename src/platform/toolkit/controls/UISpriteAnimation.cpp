/*
 * Lists the matching sprite names once per Restart and then moves a fractional position through
 * that list. Each frame adds the elapsed time in frames, and ShowFrame shows the name at the whole
 * part. A change of prefix or atlas is not noticed until the next Restart.
 */
#include "platform/toolkit/controls/UISpriteAnimation.h"

#include "core/Numbers.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/images/UISprite.h"

#include <algorithm>

namespace peldram {

const Type& UISpriteAnimation::StaticType() {
    static const Type type = Describe<UISpriteAnimation, Component>("UISpriteAnimation")
                                 .With("namePrefix", &UISpriteAnimation::namePrefix)
                                 .With("framesPerSecond", &UISpriteAnimation::framesPerSecond)
                                 .With("loop", &UISpriteAnimation::loop)
                                 .With("playing", &UISpriteAnimation::mPlaying)
                                 .Build();
    return type;
}

void UISpriteAnimation::OnStarted() {
    if (mPlaying)
        Restart();
}

void UISpriteAnimation::Restart() {
    ListFrames();
    mPlaying = true;
    mPosition = 0;
    ShowFrame();
}

void UISpriteAnimation::ListFrames() {
    mFrames.clear();
    const Handle<UISprite> sprite = gameObject().GetComponent<UISprite>();
    if (!sprite || !sprite->Atlas())
        return;
    for (const AtlasSprite& frame : sprite->Atlas()->Sprites()) {
        if (frame.name.starts_with(namePrefix))
            mFrames.push_back(frame.name);
    }
    // Shorter names sort first and equal lengths by text, which puts "coin9" before "coin10". This
    // relies on the names differing only in their number.
    std::ranges::sort(mFrames, {}, [](std::string_view name) { return std::pair(name.size(), name); });
}

void UISpriteAnimation::OnFrame() {
    if (!mPlaying || mFrames.empty() || !(framesPerSecond > 0))
        return;
    const auto count = static_cast<float>(mFrames.size());
    mPosition += Time::UnscaledDelta() * framesPerSecond;
    // Tested before the position is wrapped, since afterwards it would always be below the count.
    // With 4 frames and a position of 4.5, a loop goes on at 0.5, while a single run stops at 3,
    // the last index.
    mPlaying = loop || mPosition < count;
    mPosition = mPlaying ? std::fmod(mPosition, count) : count - 1;
    ShowFrame();
}

void UISpriteAnimation::ShowFrame() {
    const Handle<UISprite> sprite = gameObject().GetComponent<UISprite>();
    if (sprite && !mFrames.empty())
        sprite->SetSpriteName(mFrames[Truncate<std::size_t>(mPosition)]);
}

} // namespace peldram
