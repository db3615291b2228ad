/*
 * Enters the rendering types in the registry, models and sprites with a folder each.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Ribbons.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace vx {

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddFolder<Model>("models");
    types.AddFolder<Sprite>("art", ".svg");
    types.Add<Camera, RenderTexture, Light, Sun, PostProcessProfile, PostProcessVolume>();
    // RibbonRenderer and Renderable are absent because they are abstract; the types listed here
    // take in their fields through Base in Describe.
    types.Add<MeshRenderer, Paint, SpriteRenderer, LineRenderer, TrailRenderer, ParticleSystem>();
}

} // namespace vx
