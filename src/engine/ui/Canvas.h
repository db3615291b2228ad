#pragma once

#include "engine/scene/Component.h"

namespace vx {

// The root of a tree of UI objects. Later children draw on top and are touched first.
//
// A screen canvas is at least 1080 x 1920 units, scaled to the window; world positions on it are those units from the
// bottom left. Give it a stretching UiRect. A canvas with "inWorld" stands in the scene, takes its size from its
// UiRect, is seen through the main camera (turned towards it with "facesCamera") and takes no touches. A canvas
// within another only shifts the "sortingOrder" of its part: higher is nearer.
class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    static Vec2 ScreenSize();
    static float PixelsPerUnit();

    bool IsRoot() const;
    // What the rectangle of a root canvas anchors in.
    Rect Surroundings() const { return {{}, m_inWorld ? Vec2(0) : ScreenSize()}; }
    bool IsInWorld() const { return m_inWorld; }
    bool FacesCamera() const { return m_facesCamera; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_sortingOrder = 0;
    bool m_inWorld = false;
    bool m_facesCamera = false;
};

// Fades everything on and below its object ("alpha"), greys out its controls ("interactable") or lets touches through
// ("catchesTouches").
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool CatchesTouches() const { return m_catchesTouches; }
    void SetCatchesTouches(bool catches) { m_catchesTouches = catches; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_catchesTouches = true;
};

// On a screen canvas, nothing below this object is drawn or touched outside its rectangle.
class Mask : public Component {};

} // namespace vx
