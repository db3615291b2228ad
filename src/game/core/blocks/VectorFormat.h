#pragma once

#include "engine/base/Math.h"

#include <fmt/format.h>

// For logs: "(1.0, 0.0, 2.5)".
template <> struct fmt::formatter<vx::Vec3> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(vx::Vec3 v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
    }
};
