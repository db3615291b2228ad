#pragma once

#include "engine/base/Math.h"

namespace vx::bench {

// What a frame could cost to draw at the least on the game's own path: as many triangles in as many draw calls, lit by
// one lamp, with no effects, into a multisampled picture of the screen's size, which is resolved into the window and
// read back, as the game's captures are. It draws with the context that is current.
class RenderFloor {
public:
    RenderFloor(glm::ivec2 size, int samples);
    ~RenderFloor();
    RenderFloor(const RenderFloor&) = delete;
    RenderFloor& operator=(const RenderFloor&) = delete;

    void DrawFrame(int drawCalls, int triangles);

private:
    void MakeGrid(int triangles);
    void MakeTarget();

    int m_indexCount = 0;
    glm::ivec2 m_size;
    int m_samples;
    unsigned m_program = 0, m_vertexArray = 0, m_vertices = 0, m_indices = 0;
    unsigned m_framebuffer = 0, m_color = 0, m_depth = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace vx::bench
