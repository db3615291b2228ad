/*
 * Turns a sprite component into a single quad for the draw list, with bounds that follow the
 * object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace vx {
namespace {

// Decals lie under the particles and trails that fly over them.
constexpr int DECAL_ORDER = -1000;

} // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("shape", &SpriteRenderer::shape)
        .Field("facing", &SpriteRenderer::facing)
        .Field("size", &SpriteRenderer::size)
        .Field("additive", &SpriteRenderer::additive)
        .Field("order", &SpriteRenderer::order);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Vec3 half = (facing == Facing::Flat ? Vec3(size.x, 0, size.y) : Vec3(size, 0)) / 2.0f;
    return Transformed({-half, half}, Object().Matrix());
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Mat4& matrix = Object().Matrix();
    const bool flat = facing == Facing::Flat;
    // The matrix columns are the object's own axes in the world, scale included; lying flat, the
    // quad spans x and z instead of x and y.
    EffectQuad quad{Object().Position(), matrix[0], matrix[flat ? 2 : 1], color, additive, shape};
    if (flat) quad.center.y += DECAL_LIFT;
    if (facing == Facing::Camera) {
        // Just the length of each axis is kept, so the object's scale still counts while its
        // rotation does not.
        quad.right = list.EyeRotation() * RIGHT * Length(quad.right);
        quad.up = list.EyeRotation() * UP * Length(quad.up);
    }
    quad.right *= size.x / 2;
    quad.up *= size.y / 2;
    // A decal of order 5 sorts at -995, below an upright sprite of order 0.
    list.BeginEffect(quad.center, flat ? DECAL_ORDER + order : order);
    list.Add(quad, sprite);
}

} // namespace vx
