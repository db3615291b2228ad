#pragma once

#include "engine/render/Atlas.h"
#include "engine/scene/World.h"

namespace vx {

class RenderTexture;
namespace gl {
class Shader;
class Stream;
} // namespace gl

// Batches the flat, textured triangles that go over the scene. All pictures share one atlas, so a whole screen is one
// draw call unless it shows a render texture. Use it only when the Renderer asks for drawing, and end with Flush.
class OverlayPainter : public System {
public:
    struct Vertex {
        Vec4 position; // in clip space
        Vec2 uv;
        Vec4 color; // premultiplied
    };

    OverlayPainter();
    ~OverlayPainter() override;

    // The triangles that follow show this picture, which `make` supplies if the atlas does not hold it.
    template <class Make> Atlas::Region Use(const Atlas::Key& key, const Make& make) {
        std::optional<Atlas::Region> region = m_atlas.Find(key);
        if (!region) region = Add(key, make());
        UseTexture(m_atlas.Texture());
        return *region;
    }
    void Use(const RenderTexture& texture);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        m_vertices.insert(m_vertices.end(), {a, b, c});
    }
    void Flush();

private:
    Atlas::Region Add(const Atlas::Key& key, const Atlas::Picture& picture);
    void UseTexture(unsigned texture);

    Atlas m_atlas;
    std::unique_ptr<gl::Shader> m_shader;
    std::unique_ptr<gl::Stream> m_stream;
    unsigned m_texture = 0;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace vx
