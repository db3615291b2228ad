#include "engine/render/OverlayPainter.h"

#include "engine/base/Background.h"
#include "engine/content/Scenes.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace vx {
namespace {

// One thread, so that the others stay with the game and its drawing: the new sizes of a frame take a few milliseconds.
BackgroundWork& Rasterizing() {
    static BackgroundWork work(1);
    return work;
}

// Helping the game's thread with the pictures that its frame waits for, while the driver's threads wait too.
const unsigned AT_ONCE_HELPERS = std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
constexpr std::size_t PICTURES_PER_HELPER = 24;

BackgroundWork& RasterizingAtOnce() {
    static BackgroundWork work(AT_ONCE_HELPERS);
    return work;
}

} // namespace

struct OverlayPainter::Finished {
    std::atomic<bool> forgotten = false;
    std::mutex mutex;
    std::vector<std::pair<Atlas::Key, std::optional<Atlas::Padded>>> pictures; // none for one that failed
};

// At its largest from the start: the interface of every dungeon filled the first size a few seconds in, as the curtain
// and the intro banner are large, and growing then drew every picture anew in one frame of 100 ms.
OverlayPainter::OverlayPainter()
    : m_atlas(Atlas::LARGEST_SIZE),
      m_finished(std::make_shared<Finished>()),
      m_shader(std::make_unique<gl::Shader>("overlay")),
      m_stream(new gl::Stream(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                                               {4, GL_FLOAT, offsetof(Vertex, color)}})) {
    // The pictures of the scene before are mostly not shown again, and would fill the atlas over a long game. A picture
    // is known by the address of what it was made from, and a scene's own assets go with it, so that a new one could
    // take an old address and show the old picture.
    Scenes::Loaded().Add(this, [this](const std::string&) {
        m_atlas.Forget();
        ForgetPictures();
    });
}

OverlayPainter::~OverlayPainter() { m_finished->forgotten = true; }

Atlas::Region OverlayPainter::Use(const Sprite& sprite, int pixels) {
    const float scale = static_cast<float>(pixels) / std::max(sprite.Size().x, sprite.Size().y);
    return UseSized(
        {&sprite, static_cast<std::uint64_t>(pixels)}, [&] { return Atlas::Picture{sprite.Rasterize(scale)}; },
        [&]() -> Later { return [rasterize = sprite.RasterizeLater(scale)] { return Atlas::Picture{rasterize()}; }; });
}

Atlas::Region OverlayPainter::UseSized(const Atlas::Key& key, const std::function<Atlas::Picture()>& make,
                                       const std::function<Later()>& makeLater) {
    std::optional<Atlas::Region> region = m_atlas.Find(key);
    if (!region && !m_makingAtOnce && !m_failed.contains(key)) {
        region = m_atlas.FindNearest(key);
        if (region) StartMaking(key, makeLater);
    }
    if (!region && m_noting && !m_failed.contains(key)) {
        if (std::ranges::none_of(m_wanted, [&](const Wanted& wanted) { return wanted.key == key; }))
            m_wanted.push_back({key, makeLater()});
        region.emplace(); // shown by no triangle that is drawn: the batch is painted again
    }
    if (!region) region = Add(key, Atlas::Pad(make()));
    UseTexture(m_atlas.Texture());
    return *region;
}

void OverlayPainter::Use(const RenderTexture& texture) { UseTexture(Renderer::Find()->TextureOf(texture)); }

void OverlayPainter::Paint(const std::function<void()>& paint) {
    Begin();
    m_noting = true;
    paint();
    m_noting = false;
    if (m_wanted.empty() && !m_startedOver) return;
    MakeWanted();
    Begin();
    paint();
}

void OverlayPainter::Begin() {
    m_vertices.clear();
    m_runs.clear();
    m_startedOver = false;
}

// The game's thread makes them too, so that one or two are not kept waiting for the helpers to start. They are added
// in the order in which they were wanted, so that the atlas is laid out alike in every run. One whose making failed is
// made at once where it is drawn, which reports it.
void OverlayPainter::MakeWanted() {
    std::vector<std::optional<Atlas::Padded>> made(m_wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto makeSome = [&] {
        for (std::size_t i; (i = next++) < m_wanted.size();) {
            try {
                made[i] = Atlas::Pad(m_wanted[i].make());
            } catch (const std::exception&) {
            }
        }
    };
    // A helper starts a thread and opens fonts of its own: one for fewer pictures than this cost some frames more than
    // it saved them.
    const std::size_t helpers = std::min<std::size_t>(m_wanted.size() / PICTURES_PER_HELPER, AT_ONCE_HELPERS);
    for (std::size_t i = 0; i < helpers; ++i) {
        RasterizingAtOnce().Give(makeSome);
    }
    makeSome();
    RasterizingAtOnce().WaitUntilIdle();
    for (std::size_t i = 0; i < m_wanted.size(); ++i) {
        if (!made[i]) {
            m_failed.insert(m_wanted[i].key);
        } else if (!m_atlas.Find(m_wanted[i].key)) {
            Add(m_wanted[i].key, *made[i]);
        }
    }
    m_wanted.clear();
}

void OverlayPainter::Flush() {
    if (!m_vertices.empty()) {
        m_indices.resize(m_vertices.size());
        std::iota(m_indices.begin(), m_indices.end(), 0);
        m_shader->Use();
        glActiveTexture(GL_TEXTURE0);
        m_stream->Send(m_vertices, m_indices);
        for (std::size_t i = 0; i < m_runs.size(); ++i) {
            const std::size_t end = i + 1 < m_runs.size() ? m_runs[i + 1].firstVertex : m_vertices.size();
            glBindTexture(GL_TEXTURE_2D, m_runs[i].texture);
            m_stream->Draw(m_runs[i].firstVertex, end - m_runs[i].firstVertex);
        }
    }
    Begin();
}

Atlas::Region OverlayPainter::Add(const Atlas::Key& key, const Atlas::Padded& picture) {
    if (const auto region = m_atlas.Add(key, picture)) return *region;
    m_atlas.StartOver();
    ForgetPictures();
    m_startedOver = true;
    return m_atlas.Add(key, picture).value();
}

void OverlayPainter::WaitForPictures() { Rasterizing().WaitUntilIdle(); }

void OverlayPainter::StartMaking(const Atlas::Key& key, const std::function<Later()>& makeLater) {
    if (!m_making.insert(key).second) return;
    Rasterizing().Give([finished = m_finished, key, make = makeLater()] {
        if (finished->forgotten) return;
        std::optional<Atlas::Padded> picture;
        try {
            picture = Atlas::Pad(make());
        } catch (const std::exception&) { // made again at once, which reports it
        }
        const std::lock_guard lock(finished->mutex);
        finished->pictures.emplace_back(key, std::move(picture));
    });
}

void OverlayPainter::TakeFinished() {
    if (m_making.empty()) return;
    const std::shared_ptr<Finished> finished = m_finished;
    std::vector<std::pair<Atlas::Key, std::optional<Atlas::Padded>>> pictures;
    {
        const std::lock_guard lock(finished->mutex);
        pictures.swap(finished->pictures);
    }
    for (const auto& [key, picture] : pictures) {
        if (m_finished != finished) return; // the atlas started over while it took one
        m_making.erase(key);
        if (!picture) {
            m_failed.insert(key);
        } else if (!m_atlas.Find(key)) {
            Add(key, *picture);
        }
    }
}

void OverlayPainter::ForgetPictures() {
    m_finished->forgotten = true;
    m_finished = std::make_shared<Finished>();
    m_making.clear();
    m_failed.clear();
}

void OverlayPainter::UseTexture(unsigned texture) {
    if (!m_runs.empty() && m_runs.back().firstVertex == m_vertices.size()) m_runs.pop_back(); // which showed nothing
    if (m_runs.empty() || m_runs.back().texture != texture) m_runs.push_back({texture, m_vertices.size()});
}

} // namespace vx
