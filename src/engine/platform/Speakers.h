#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <span>

namespace vx {

// The sound card's output. It asks for each stretch of stereo samples on a thread of its own, which `fill` must fill
// without waiting on the game.
class Speakers {
public:
    using Fill = std::function<void(std::span<Vec2> samples)>;

    // None when there is no sound card.
    static std::unique_ptr<Speakers> Open(int sampleRate, Fill fill);
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

private:
    explicit Speakers(Fill fill) : m_fill(std::move(fill)) {}
    static void Callback(void* self, unsigned char* stream, int bytes);

    Fill m_fill;
    unsigned m_device = 0;
};

} // namespace vx
