#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <cstdint>

namespace vx {

// A small generator whose sequence is the same on every platform.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next();
    float Value(); // 0 to 1, both included
    float Range(float min, float max) { return min + (max - min) * Value(); }
    int Range(int min, int maxExcluded); // `min` when the range is empty
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_state;
};

// The current world's one seeded generator, from which every rule of the game draws.
class Random : public System {
public:
    static void Seed(std::uint64_t seed) { Sequence() = RandomSequence(seed); }
    static float Value() { return Sequence().Value(); }
    static float Range(float min, float max) { return Sequence().Range(min, max); }
    static int Range(int min, int maxExcluded) { return Sequence().Range(min, maxExcluded); }
    static Vec3 InsideUnitSphere() { return Sequence().InsideUnitSphere(); }

    // Throws for an empty list.
    template <class T> static const T& Pick(const std::vector<T>& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    static RandomSequence& Sequence() { return World::Get<Random>().m_sequence; }

    RandomSequence m_sequence;
};

} // namespace vx
