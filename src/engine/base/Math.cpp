/*
 * Parses hex colours, moves values towards a target in limited steps, and measures and builds
 * rotations in degrees. Angles are taken with atan2, and rotations come from AngleAxis or from
 * three perpendicular axes. Directions of no length are caught first, giving zero or the identity.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <string>

namespace vx {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms are widened to eight digits: "#f80" becomes ff8800, then ff8800ff, which is red
    // 1, green 0.53, blue 0 and opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    unsigned bits = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float MoveTowards(float from, float to, float maxStep) {
    // Returning `to` itself ends the motion exactly on the target, without overshooting.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) == 0) return 0;
    // Both arguments grow with the two lengths, so neither vector needs normalising, and rounding
    // cannot push atan2 out of its domain as it could acos.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // at most 180.
    return glm::degrees(2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * FORWARD, right = rotation * RIGHT, up = rotation * UP;
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    const bool vertical = Length(Flat(forward)) < 1e-4f;
    // Positive pitch tips the view down, so looking straight down gives 90.
    const Vec3 radians{std::atan2(-forward.y, Length(Flat(forward))),
                       vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                       vertical ? 0 : std::atan2(right.y, up.y)};
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero becomes a tiny positive angle instead of nearly 360,
        // while -90 becomes 270.
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
    }
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view or zero, so another one is chosen. Looking straight up or down,
    // this makes x come out as RIGHT.
    if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? FORWARD * -z.y : UP, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, this goes a third of the way. An angle of zero has
    // already returned, so nothing is divided by it.
    return angle <= maxDegrees ? to : Lerp(from, to, maxDegrees / angle);
}

} // namespace vx
