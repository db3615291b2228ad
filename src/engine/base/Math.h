#pragma once

// Y is up, +Z is north and forward, +X is east and right; positive yaw turns clockwise seen from above. Angles are in
// degrees. Vectors start as zero and rotations as the identity.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Bounds {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Bounds Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Halves round away from zero.
inline int RoundToInt(float value) { return static_cast<int>(std::lround(value)); }
// Wraps into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

// Every Lerp clamps t to [0, 1]; glm::mix does not.
inline float Lerp(float a, float b, float t) { return glm::mix(a, b, Clamp01(t)); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return glm::mix(a, b, Clamp01(t)); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return glm::mix(a, b, Clamp01(t)); }
inline Quat Lerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Color Lerp(Color a, Color b, float t);
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
inline float SmoothStep(float a, float b, float t) { return glm::mix(a, b, glm::smoothstep(0.0f, 1.0f, t)); }
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

template <int N> float Length(glm::vec<N, float> v) { return glm::length(v); }
template <int N> float SqrLength(glm::vec<N, float> v) { return glm::dot(v, v); }
template <int N> float Distance(glm::vec<N, float> a, glm::vec<N, float> b) { return Length(a - b); }
// Normalising zero gives zero.
template <int N> glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <int N> glm::vec<N, float> ClampLength(glm::vec<N, float> v, float max) {
    return Length(v) > max ? Normalized(v) * max : v;
}
// The vector's shadow on the floor.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
bool IsFinite(Vec3 v);

// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Quat AngleAxis(float degrees, Vec3 axis);
// Roll about Z first, then pitch about X, then yaw about Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Values at rising times, joined by straight lines and held beyond both ends. In content: [[0, 1], [0.5, 2]], or one
// value for a constant.
template <class V> struct Keyframes {
    struct Key {
        float time;
        V value;
    };
    std::vector<Key> keys;

    V Evaluate(float time) const {
        if (keys.empty()) return V{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }
};
using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

} // namespace vx
