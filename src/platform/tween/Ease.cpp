/*
 * Maps a time fraction to eased progress, and a script's text to a curve. Evaluate settles the two
 * ends, the linear and flash curves and the values that have no curve of their own; the rest it
 * splits by arithmetic on the enum into a family and a variant. EaseIn holds just the "in" shape
 * of each family, which Evaluate mirrors for the other variants. All this rests on the order of
 * Ease, which kNames and Family must both follow.
 */
#include "platform/tween/Ease.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <algorithm>
#include <numbers>

namespace peldram {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "Unset", "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
    "INTERNAL_Zero", "INTERNAL_Custom",
};
// clang-format on

constexpr float kPi = std::numbers::pi_v<float>;

// Each family has an in, an out and an in-out curve, in that order. The last two are the first one mirrored.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas of one steepness that meet at height 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75; the second is 0.5 / 2.75 from its middle at either edge, which gives
// 0.25 + 0.75 = 1.
float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // asin takes nothing above 1, so a smaller amplitude would turn the curve into NaN.
    amplitude = std::max(amplitude, 1.f);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - std::asin(1 / amplitude));
}

// As one half of an in-out curve, back and elastic are stretched so that they look like the whole curves.
float EaseIn(Family family, float t, float overshoot, bool isHalf = false) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return ElasticIn(t, overshoot, isHalf ? 0.45f : 0.3f);
    case Family::Back:
        overshoot *= isHalf ? 1.525f : 1;
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
        break;
    }
    return 1 - BounceOut(1 - t);
}

// Goes to the end and back, each stroke along `stroke`, and stays at the end the last time.
float Flash(Ease stroke, float t, float flashes) {
    // n flashes take n strokes out and n - 1 back. With 2, position runs from 0 to 3 and is at the
    // end at 1, at the start at 2 and at the end again at 3.
    const float position = t * (2 * std::max(Round(flashes), 1.f) - 1);
    return Evaluate(stroke, 1 - std::abs(std::fmod(position, 2.f) - 1));
}

} // namespace

std::optional<Ease> ParseEase(std::string_view text) {
    const std::optional<int> position = ParseNumber<int>(text);
    // A number outside the list equals no position, so it gives nullopt just as an unknown name
    // does.
    for (int i = 0; i < std::ssize(kNames); ++i) {
        if (position == i || EqualsIgnoreCase(text, kNames[i]))
            return Ease(i);
    }
    return std::nullopt;
}

float Evaluate(Ease ease, float t, float overshoot) {
    // Written as !(t > 0) so that NaN gives 0. The ends need this shortcut to be exact: the expo
    // curve alone would start at 2^-10.
    if (!(t > 0) || t >= 1)
        return t >= 1 ? 1 : 0;
    if (ease == Ease::Linear)
        return t;
    if (ease >= Ease::Flash && ease <= Ease::InOutFlash) {
        constexpr Ease kStrokes[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
        return Flash(kStrokes[static_cast<int>(ease) - static_cast<int>(Ease::Flash)], t, overshoot);
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        ease = kDefaultEase;

    // InOutCubic lies 8 places after InSine: 8 / 3 = 2 is Cubic, and 8 % 3 = 2 is the in-out
    // variant.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = Family(index / 3);
    if (index % 3 == 0)
        return EaseIn(family, t, overshoot);
    if (index % 3 == 1)
        return 1 - EaseIn(family, 1 - t, overshoot);
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot, true) / 2;
}

} // namespace peldram
