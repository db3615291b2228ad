#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

// Keeps exactly one of its object's children active. The index wraps: below 0 is the last child, past the end the
// first.
class SwitchController : public Component {
public:
    static void Describe(TypeBuilder<SwitchController>& type);

    int Index() const { return m_index; }
    void SetIndex(int index);
    // An unknown name changes nothing.
    void SetName(const std::string& name);
    int RandomizeIndex();
    void Sync();

    GameObject& SelectedChild() const { return Object().Child(m_index); }
    std::vector<Ref<GameObject>> Children() const { return Object().Children(); }
    int ChildCount() const { return Object().ChildCount(); }

    Multicast<int /*index*/, GameObject& /*child*/> OnSwitch;

private:
    void OnEnable() override { Sync(); }

    int m_index = 0;
};

// Picks one of a room's light presets.
class EnvironmentLightController : public Component {
public:
    static void Describe(TypeBuilder<EnvironmentLightController>& type);

    void Randomize() { m_lightSwitch->RandomizeIndex(); }
    void Next() { SetLight(m_lightSwitch->Index() + 1); }
    void SetLight(int lightID) { m_lightSwitch->SetIndex(lightID); }

private:
    Ref<SwitchController> m_lightSwitch;
};

} // namespace vx::game
