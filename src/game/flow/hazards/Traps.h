#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace vx {
class Animator;
}

namespace vx::game {

namespace Messages {
struct FloorSwitchActivated;
}

// A trap that something else sets off.
class ITriggerable {
public:
    virtual ~ITriggerable() = default;
    virtual void Trigger() = 0;
};

// Sets off the trap on its object or above it for as long as an actor is in its volume.
class TrapTriggerController : public Component, public ITriggerListener {
private:
    void Awake() override { m_trigger = GetComponentInParent<ITriggerable>(); }
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    Ref<ITriggerable> m_trigger;
};

// Spikes, which its animator's "Active" raises. Once triggered they stay up until the delay has passed.
class SpikeTrapController : public Component, public ITriggerable {
public:
    static void Describe(TypeBuilder<SpikeTrapController>& type);

    bool IsRaised() const { return m_isActive; }
    void SwitchStatus() { SetRaised(!m_isActive); }
    void Trigger() override;
    void Deactivate() { SetRaised(false); }

private:
    void OnEnable() override { SetRaised(m_isActive); }
    void SetRaised(bool raised);

    Ref<Animator> m_animator;
    bool m_isActive = false;
    float m_deactivateDelay = 1;
    RoutineHandle m_lowering;
};

// Toggles the spike traps below it whenever the floor switch of its id is pressed.
class SpikePitController : public Component {
public:
    static void Describe(TypeBuilder<SpikePitController>& type);

    // Toggles every trap of the pit when the switch is the pit's own.
    void OnSwitchActivatedMessage(const Messages::FloorSwitchActivated& message);

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_switchID = 0;
};

// Tells the spike pits of its id that it has been pressed. A trigger's list calls Press.
class FloorSwitchController : public Component {
public:
    static void Describe(TypeBuilder<FloorSwitchController>& type);

    void Press();

private:
    int m_switchID = 0;
};

} // namespace vx::game
