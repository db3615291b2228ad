/*
 * Swaps the bars at the screen's edges: BarsService owns what each slot shows, and BarsController
 * supplies the parent object to put it under.
 */
#include "game/ui/frontend/Bars.h"

#include "engine/base/Describe.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/ui/InterfaceParts.h"

namespace vx::game {

void BarsController::Describe(TypeBuilder<BarsController>& type) {
    type.Field("m_topBarParent", &BarsController::m_topBarParent)
        .Field("m_bottomBarParent", &BarsController::m_bottomBarParent)
        .Field("m_leftBarParent", &BarsController::m_leftBarParent)
        .Field("m_rightBarParent", &BarsController::m_rightBarParent);
}

Ref<GameObject> BarsController::BarParent(BarSlot slot) const {
    switch (slot) {
    case BarSlot::Top: return m_topBarParent;
    case BarSlot::Bottom: return m_bottomBarParent;
    case BarSlot::Left: return m_leftBarParent;
    case BarSlot::Right: return m_rightBarParent;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

Ref<BarController> BarsService::SetBar(BarSlot slot, const BarController* prefab) {
    auto& ui = GetService<UserInterfaceService>();
    // The enumerators' order is the array's index, so a fifth slot would need a larger array.
    Ref<BarController>& bar = m_bars.at(static_cast<std::size_t>(slot));
    // The slot is emptied before the old bar goes back to the pool, so it never refers to a
    // destroyed bar.
    if (bar) ui.PrefabPool().Destroy(std::exchange(bar, {})->Object());
    if (prefab) {
        bar = ui.PrefabPool()
                  .Instantiate(prefab->Object(), InterfaceBars()->BarParent(slot))
                  .GetComponent<BarController>();
    }
    // Empty when no template was given. Initialise is not called here, so filling the bar is left
    // to the caller.
    return bar;
}

} // namespace vx::game
