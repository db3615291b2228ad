#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <utility>

namespace vx {

namespace gl {
class Texture;
}

// One texture that small pictures are packed into as they are needed, with premultiplied alpha.
class Atlas {
public:
    // Whatever a picture was made from, and which form of it this is: the number holds the picture's size in its low
    // SIZE_BITS bits, and whatever else tells the forms apart above them.
    using Key = std::pair<const void*, std::uint64_t>;
    static constexpr int SIZE_BITS = 16;

    struct Picture {
        Bitmap bitmap;
        Vec2 origin; // of its bottom left corner, in pixels
    };
    // A picture as the texture takes it, with premultiplied alpha and a border. Making it is most of the work of adding
    // a picture, and can be done on any thread.
    struct Padded {
        glm::ivec2 size; // without the border
        Vec2 origin;
        std::vector<std::uint8_t> pixels;
    };
    struct Region {
        Rect uv; // min belongs to the bottom left
        Rect box;
    };

    static constexpr int MAX_PICTURE_SIZE = 1280;
    static constexpr int FIRST_SIZE = 2048, LARGEST_SIZE = 4096; // on a side

    explicit Atlas(int firstSize = FIRST_SIZE);
    ~Atlas();

    unsigned Texture() const;
    std::optional<Region> Find(const Key& key) const;
    // The picture of the same thing and form at the nearest other size, with its box scaled to the size of `key`.
    std::optional<Region> FindNearest(const Key& key) const;
    static Padded Pad(const Picture& picture);
    // Nothing when it is full.
    std::optional<Region> Add(const Key& key, const Picture& picture) { return Add(key, Pad(picture)); }
    std::optional<Region> Add(const Key& key, const Padded& picture);
    // Forgets every picture, and grows if it still may.
    void StartOver();
    // Forgets every picture, at the same size.
    void Forget();

private:
    struct Shelf {
        int y, height, used;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    std::unique_ptr<gl::Texture> m_texture;
    int m_firstSize;
    int m_size = 0;
    std::vector<Shelf> m_shelves;
    std::map<Key, Region> m_regions;
};

} // namespace vx
