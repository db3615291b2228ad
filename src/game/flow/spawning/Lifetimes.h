#pragma once

// Objects that end themselves. Each starts afresh whenever it is enabled, as it is when it comes out of a pool.

#include "engine/content/Asset.h"
#include "engine/replication/NetworkEntity.h"

namespace vx::game {

class GameService;

// Destroys its object, local or networked, after some seconds.
class LifetimeController : public Component {
public:
    static void Describe(TypeBuilder<LifetimeController>& type);

    void Destroy();
    void InvokeDestroyed() { Destroyed(Object()); }

    // Raised when the time is up and again when the object leaves, so listeners remove themselves on the first call.
    Multicast<GameObject&> Destroyed;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    ServiceRef<GameService> m_gameService;
    float m_seconds = 1;
};

// Gives a local effect back to the pool after some seconds.
class LocalDestroyController : public Component {
public:
    static void Describe(TypeBuilder<LocalDestroyController>& type);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    ServiceRef<GameService> m_gameService;
    float m_lifeTime = 1;
};

// Gives a local effect back to the pool when its last particle is gone.
class LocalParticleLifetimeController : public Component {
public:
    Multicast<LocalParticleLifetimeController&> Destroyed;

protected:
    void OnEnable() override { StartRoutine(FreeWhenDone()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine FreeWhenDone();

    ServiceRef<GameService> m_gameService;
};

class AutoFreeParticleSystemOnFinishController : public LocalParticleLifetimeController {};

// A networked effect, which its owner destroys when its last particle is gone.
class ParticleLifetimeController : public EntityBehaviour {
public:
    static void Describe(TypeBuilder<ParticleLifetimeController>& type);

    void Play();
    void Stop();
    void Clear();

private:
    void Attached() override;
    void Detached() override { StopAllRoutines(); }
    Routine DestroyWhenDone();
};

} // namespace vx::game
