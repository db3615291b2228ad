#pragma once

#include "engine/replication/Session.h"
#include "engine/scene/Component.h"

namespace vx {

class NetworkEntity;

// Hears what happens to networking as a whole, for as long as it is enabled.
class NetworkListener : public Component {
public:
    using ShutdownActions = std::vector<std::function<void()>>;

    // The moment to call Network::Install.
    virtual void OnNetworkStartBegin() {}
    virtual void OnNetworkStartDone() {}
    // A shutdown follows by itself.
    virtual void OnNetworkStartFailed() {}
    // The entities still live. What is added to `whenDone` runs once they have all detached and networking is off.
    virtual void OnNetworkShutdownBegin(ShutdownActions& /*whenDone*/, DisconnectReason) {}

    virtual void SessionCreated(const Session&) {}
    virtual void SessionListUpdated(const SessionList&) {}
    // The session's scene has loaded on this peer, and its entities are about to attach.
    virtual void SessionSceneLoaded() {}

    // On the host. A request that is not answered with Network::Accept during the call is refused.
    virtual void ConnectRequest(const Endpoint&, const Token& /*connectToken*/) {}
    virtual void Connected(const Connection&) {}
    virtual void ConnectFailed(const Endpoint&) {}
    virtual void ConnectRefused(const Endpoint&) {}
    // On a client, which has lost its host, a shutdown follows by itself.
    virtual void Disconnected(const Connection&) {}

    // After the entity's own behaviours have been told.
    virtual void EntityAttached(NetworkEntity&) {}
    virtual void EntityDetached(NetworkEntity&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Where the objects of entities come from and go back to.
class IPrefabPool {
public:
    virtual ~IPrefabPool() = default;

    // Empty for an id without a template.
    virtual Ref<GameObject> LoadPrefab(int templateId) = 0;
    virtual GameObject& Instantiate(int templateId, Vec3 position, Quat rotation) = 0;
    virtual void Destroy(GameObject& object) = 0;
};

} // namespace vx
