#include "engine/render/MeshRenderer.h"

#include "engine/base/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace vx {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderable>()
        .Field("model", &MeshRenderer::m_model)
        .Field("palette", &MeshRenderer::m_palette)
        .Field("material", &MeshRenderer::material)
        .Field("castsShadow", &MeshRenderer::castsShadow);
}

void MeshRenderer::OnEnable() {
    Renderable::OnEnable();
    m_coats.clear();
    m_enabledAt = Time::Now();
}

void MeshRenderer::SetModel(Ref<Model> model) {
    m_model = std::move(model);
    m_coats.clear();
}

Bounds MeshRenderer::WorldBounds() const {
    return m_model ? Transformed(m_model->Extent(), Object().Matrix()) : Renderable::WorldBounds();
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!m_model) return;
    if (m_coats.empty()) m_coats = m_model->CoatsWith(Overrides());
    const auto age = static_cast<float>(Time::Now() - m_enabledAt);
    list.Add(ModelInstance{*m_model, Object().Matrix(), m_coats, *this, material, castsShadow, age});
}

Palette MeshRenderer::Overrides() const {
    Palette overrides = m_palette;
    for (Ref<GameObject> object = Object(); object; object = object->Parent()) {
        if (const Ref<Paint> paint = object->GetComponent<Paint>()) {
            overrides.colors.insert(paint->palette.colors.begin(), paint->palette.colors.end());
        }
    }
    return overrides;
}

} // namespace vx
