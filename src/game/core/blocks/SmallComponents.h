#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/core/blocks/GameObjectExtensions.h"

namespace vx {
class ParticleSystem;
}

namespace vx::game {

// Makes its object stand for another one.
class GameObjectProxyController : public Component, public IGameObjectProxy {
public:
    static void Describe(TypeBuilder<GameObjectProxyController>& type);

    Ref<GameObject> ProxiedObject() const override { return m_gameObject; }

private:
    Ref<GameObject> m_gameObject;
};

// Holds its object's rotation in the world, however its parents turn.
class SetWorldRotationController : public Component {
public:
    static void Describe(TypeBuilder<SetWorldRotationController>& type);

private:
    void LateUpdate() override { Object().SetRotation(m_rotation); }

    Quat m_rotation;
};

// Lets an event list switch an object on or off.
class ActivateGameObjectController : public Component {
public:
    static void Describe(TypeBuilder<ActivateGameObjectController>& type);

    void OnTrigger() { m_gameObject->SetActive(m_active); }

private:
    Ref<GameObject> m_gameObject;
    bool m_active = false;
};

// Two event lists for a pooled object's own use.
class PoolableObjectController : public Component {
public:
    static void Describe(TypeBuilder<PoolableObjectController>& type);

    void InVokeAllocate() { m_allocate(); }
    void InvokeFree() { m_free(); }

private:
    EventList<> m_allocate;
    EventList<> m_free;
};

class DisableGameObjectWhenPartilcleSystenmsFinishController : public Component {
    void OnEnable() override;
    void Update() override;

    std::vector<Ref<ParticleSystem>> m_particleSystems;
};

} // namespace vx::game
