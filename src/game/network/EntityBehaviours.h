#pragma once

#include "engine/scene/EventList.h"
#include "game/flow/scripting/ITrigger.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

// Makes the object follow its owner's on every other peer.
class TransformStateEntity final : public ReplicatedBehaviour<ITransformState> {
private:
    void Attached() override { State().transform.Bind(Object()); }
};

// Destroys its entity some seconds of game time after it has attached.
class NetworkDestroyController final : public ReplicatedBehaviour<ITransformState> {
public:
    static void Describe(TypeBuilder<NetworkDestroyController>& type);

private:
    void Attached() override;
    void Detached() override { StopAllRoutines(); }

    float m_lifeTime = 0;
};

class INetworkTrigger : public ITrigger {};

// A trigger that fires its event list on every peer, whichever of them sets it off.
class NetworkTriggerController : public ReplicatedEventListener<ITransformState>, public INetworkTrigger {
public:
    static void Describe(TypeBuilder<NetworkTriggerController>& type);

    EventList<>& TriggerEvent() override { return m_triggered; }
    void Trigger() override;
    void OnEvent(const ActorTriggerEvent&) override { m_triggered(); }

protected:
    void Terminate();

private:
    EventList<> m_triggered;
};

} // namespace vx::game
