// Easing curves. Scripts may name one by its position here, so the order is fixed.
#pragma once

#include <optional>
#include <string_view>

namespace peldram {

// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    INTERNAL_Zero, INTERNAL_Custom,
};
// clang-format on

// Also stands in for Unset and the two internal names.
constexpr Ease kDefaultEase = Ease::OutQuad;
// Makes the back curves overshoot by a tenth.
constexpr float kDefaultOvershoot = 1.70158f;

// A curve's name in any letter case, or its position as a number.
std::optional<Ease> ParseEase(std::string_view text);

// Exactly 0 at t = 0 and 1 at t = 1. `overshoot` is the back curves' overshoot, the elastic curves' amplitude and the
// number of times that the flash curves reach the end.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace peldram
