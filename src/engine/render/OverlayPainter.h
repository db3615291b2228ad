#pragma once

#include "engine/render/Atlas.h"
#include "engine/scene/World.h"

#include <set>

namespace vx {

class RenderTexture;
namespace gl {
class Shader;
class Stream;
} // namespace gl

// Batches the flat, textured triangles that go over the scene. All pictures share one atlas, so a whole screen is one
// draw call unless it shows a render texture. A batch is painted by Paint and drawn by Flush, both of which the
// Renderer calls.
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
        if (!region) region = Add(key, Atlas::Pad(make()));
        UseTexture(m_atlas.Texture());
        return *region;
    }
    // The same for a sprite, `pixels` across on its longer side. A size that the atlas does not hold yet is rasterised
    // beside the game, while the nearest size that it holds stands in, a little soft or coarse, for a frame or a few;
    // a sprite that it holds at no size is rasterised at once, so that a new screen looks right from the start.
    Atlas::Region Use(const Sprite& sprite, int pixels);
    // What makes a picture on another thread, holding copies of all that it reads.
    using Later = std::function<Atlas::Picture()>;
    // The same for any picture that comes in sizes, as the number of `key` says (Atlas::SIZE_BITS): `make` makes it
    // at once, and `makeLater` gives what makes it beside the game.
    Atlas::Region UseSized(const Atlas::Key& key, const std::function<Atlas::Picture()>& make,
                           const std::function<Later()>& makeLater);
    void Use(const RenderTexture& texture);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        m_vertices.insert(m_vertices.end(), {a, b, c});
    }
    // Paints a new batch with `paint`, which is called a second time if the first showed pictures that were not in the
    // atlas yet: the first call notes those that are to be made at once, which are then made side by side, and the
    // second shows them. The second also follows an atlas that filled and started over, dropping pictures that the
    // first had shown.
    void Paint(const std::function<void()>& paint);
    // Draws the batch into the framebuffer that is bound, and empties it.
    void Flush();

    // While on, every picture is made at once, for a frame that must show each at its own size, as a screenshot.
    void SetMakingAtOnce(bool atOnce) { m_makingAtOnce = atOnce; }
    // Returns once the pictures that are being made are done; the next frame shows them.
    static void WaitForPictures();
    // Puts the pictures made beside the game since the last call into the atlas, as the Renderer does before it draws
    // anything of a frame.
    void TakeFinished();

private:
    struct Finished;
    // The triangles from the first vertex on, up to the next run's, show this texture.
    struct Run {
        unsigned texture;
        std::size_t firstVertex;
    };
    struct Wanted {
        Atlas::Key key;
        Later make;
    };

    void Begin();
    void MakeWanted();
    Atlas::Region Add(const Atlas::Key& key, const Atlas::Padded& picture);
    void StartMaking(const Atlas::Key& key, const std::function<Later()>& makeLater);
    void ForgetPictures();
    void UseTexture(unsigned texture);

    Atlas m_atlas;
    // Shared with the jobs that make pictures, each of which holds the one of its atlas: the atlas gets a new one
    // whenever it forgets its pictures, so that a picture made from what has gone is never added.
    std::shared_ptr<Finished> m_finished;
    std::set<Atlas::Key> m_making;
    std::set<Atlas::Key> m_failed; // made at once from then on, so that the failure is reported where it is drawn
    bool m_makingAtOnce = false;
    std::unique_ptr<gl::Shader> m_shader;
    std::unique_ptr<gl::Stream> m_stream;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_indices;
    bool m_startedOver = false;
    bool m_noting = false; // of the pictures to be made at once, rather than making them
    std::vector<Wanted> m_wanted;
};

} // namespace vx
