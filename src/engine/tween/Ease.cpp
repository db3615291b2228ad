#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace vx {
namespace {

float Bounce(float t) {
    // Four parabolas, each a quarter as high as the one before.
    constexpr float STEEPNESS = 7.5625f, SPAN = 2.75f;
    const float fall = (1 - t) * SPAN;
    const auto arc = [&](float middle, float height) {
        return height - STEEPNESS * (fall - middle) * (fall - middle) / (SPAN * SPAN);
    };
    if (fall < 1) return arc(0, 1);
    if (fall < 2) return arc(1.5f, 0.25f);
    return fall < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

// The "in" form of each family, in the order of Ease.
constexpr float (*FAMILIES[])(float){
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * PI / 0.3f); },
    Bounce,
};

} // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = FAMILIES[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace vx
