#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class ActorController;

// The pedestal on which the player's character turns in the Equipment tab. A camera of its own films it.
class EquipRenderTargetController : public Component {
public:
    static void Describe(TypeBuilder<EquipRenderTargetController>& type);

    // Puts up the profile's character in its gear, in place of whoever stood there.
    ActorController& Initialise();
    void Terminate();
    // Turns it by hand, after which it rests for a moment. In canvas units to the right.
    void Drag(float distance);

private:
    void Update() override;

    Ref<GameObject> m_anchor;
    Ref<ActorController> m_actor;
    float m_dragCooldown = 0;
};

// A turning stand for one of the character templates.
class EquipItemRenderTargetController : public Component {
public:
    static void Describe(TypeBuilder<EquipItemRenderTargetController>& type);

    // Empty when no template has that name.
    Ref<GameObject> Initialise(std::string_view itemName);
    void Terminate();

private:
    void Update() override;
    void OnDisable() override { Terminate(); }

    Ref<GameObject> m_anchor;
    Ref<GameObject> m_instance;
};

} // namespace vx::game
