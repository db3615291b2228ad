#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderable.h"

namespace vx {

enum class Material {
    Solid,    // lit; see-through where its colour is
    Additive, // pure light, fading towards its outline
    Shield,   // a bubble with a bright rim
    Ripple,   // one wave over the surface, from `sphereCenter`, that starts when the renderer is enabled
};

// Draws a model.
class MeshRenderer : public Renderable {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void SetModel(Ref<Model> model);
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    Material material = Material::Solid;
    bool castsShadow = true;

protected:
    void OnEnable() override;

private:
    Palette Overrides() const;

    Ref<Model> m_model;
    Palette m_palette;
    mutable std::vector<Coat> m_coats; // worked out when first drawn, by when the object has found its parent
    double m_enabledAt = 0;
};

} // namespace vx
