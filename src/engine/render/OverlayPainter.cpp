#include "engine/render/OverlayPainter.h"

#include "engine/content/Scenes.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

#include <numeric>

namespace vx {

// At its largest from the start: the interface of every dungeon filled the first size a few seconds in, as the curtain
// and the intro banner are large, and growing then drew every picture anew in one frame of 100 ms.
OverlayPainter::OverlayPainter()
    : m_atlas(Atlas::LARGEST_SIZE),
      m_shader(std::make_unique<gl::Shader>("overlay")),
      m_stream(new gl::Stream(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                                               {4, GL_FLOAT, offsetof(Vertex, color)}})) {
    // The pictures of the scene before are mostly not shown again, and would fill the atlas over a long game. A picture
    // is known by the address of what it was made from, and a scene's own assets go with it, so that a new one could
    // take an old address and show the old picture.
    Scenes::Loaded().Add(this, [this](const std::string&) { m_atlas.Forget(); });
}

OverlayPainter::~OverlayPainter() = default;

void OverlayPainter::Use(const RenderTexture& texture) { UseTexture(Renderer::Find()->TextureOf(texture)); }

void OverlayPainter::Flush() {
    if (m_vertices.empty()) return;
    m_indices.resize(m_vertices.size());
    std::iota(m_indices.begin(), m_indices.end(), 0);

    m_shader->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    m_stream->Send(m_vertices, m_indices);
    m_stream->Draw(0, m_indices.size());
    m_vertices.clear();
}

Atlas::Region OverlayPainter::Add(const Atlas::Key& key, const Atlas::Picture& picture) {
    if (const auto region = m_atlas.Add(key, picture)) return *region;
    Flush(); // what is waiting still needs the old pictures
    m_atlas.StartOver();
    return m_atlas.Add(key, picture).value();
}

void OverlayPainter::UseTexture(unsigned texture) {
    if (texture != m_texture) Flush();
    m_texture = texture;
}

} // namespace vx
