#pragma once

#include "engine/render/Renderable.h"

namespace vx {

class Sprite;

// An unlit rectangle in the world that shows a sprite, or else a plain shape. Lying flat, it is a ground decal.
class SpriteRenderer : public Renderable {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    Ref<Sprite> sprite;
    Shape shape = Shape::Square;
    Facing facing = Facing::Flat;
    Vec2 size{1, 1};
    float additive = 0; // from 0 (covers what is behind) to 1 (adds light to it)
    int order = 0;      // higher ones draw on top
};

} // namespace vx
