/*
 * Shows one child of an object by index, with Sync as the single place where the index is wrapped,
 * applied to the children and announced.
 */
#include "game/flow/scripting/SwitchController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Random.h"

namespace vx::game {

void SwitchController::Describe(TypeBuilder<SwitchController>& type) {
    type.Field("m_index", &SwitchController::m_index)
        .Method("SetIndex", &SwitchController::SetIndex)
        .Method("SetName", &SwitchController::SetName)
        .Method("RandomizeIndex", &SwitchController::RandomizeIndex)
        .Method("Sync", &SwitchController::Sync);
}

void SwitchController::SetIndex(int index) {
    if (index == m_index) return;
    m_index = index;
    Sync();
}

void SwitchController::SetName(const std::string& name) {
    for (int i = 0; i < ChildCount(); ++i) {
        // Where several children share a name, the first one wins.
        if (Object().Child(i).Name() == name) return SetIndex(i);
    }
}

int SwitchController::RandomizeIndex() {
    // The draw can repeat the current index, and then SetIndex returns early and OnSwitch does not
    // fire.
    SetIndex(Random::Range(0, ChildCount()));
    return m_index;
}

void SwitchController::Sync() {
    const auto children = Children();
    if (children.empty()) return;
    // This is a jump to the end, not a modulo: with 4 children, -1 and -5 both become 3, while 4
    // and 9 both become 0.
    if (m_index < 0) m_index = Count(children) - 1;
    if (m_index >= Count(children)) m_index = 0;
    for (int i = 0; i < Count(children); ++i) children[i]->SetActive(i == m_index);
    // Comes last, so listeners find the children already switched.
    OnSwitch(m_index, *children[m_index]);
}

void EnvironmentLightController::Describe(TypeBuilder<EnvironmentLightController>& type) {
    type.Field("m_lightSwitch", &EnvironmentLightController::m_lightSwitch)
        .Method("Randomize", &EnvironmentLightController::Randomize)
        .Method("Next", &EnvironmentLightController::Next)
        .Method("SetLight", &EnvironmentLightController::SetLight);
}

} // namespace vx::game
