#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <array>

namespace vx::game {

enum class BarSlot { Top, Bottom, Left, Right };

// A bar along one edge of the screen.
class BarController : public Component {
public:
    // Fills the bar from the profile.
    virtual void Initialise() {}
};

// The part of the UI root that holds the bars.
class BarsController : public Component {
public:
    static void Describe(TypeBuilder<BarsController>& type);

    Ref<GameObject> BarParent(BarSlot slot) const;

private:
    Ref<GameObject> m_topBarParent, m_bottomBarParent, m_leftBarParent, m_rightBarParent;
};

// Keeps at most one bar in each slot.
class BarsService : public Service {
public:
    // Without a template this only empties the slot.
    Ref<BarController> SetBar(BarSlot slot, const BarController* prefab);

    // Locked bars ignore touches.
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }

private:
    std::array<Ref<BarController>, 4> m_bars;
    bool m_locked = false;
};

} // namespace vx::game
