#pragma once

#include "engine/base/Multicast.h"
#include "engine/scene/ChildList.h"

#include <array>
#include <memory>
#include <vector>

namespace vx {

class Component;
class GameObject;

// The steps of a frame, in order.
enum class Phase {
    Input,
    NetworkReceive,
    // Once per fixed step of game time, after the components' FixedUpdate.
    OwnerSimulation,
    Physics,
    // Once per fixed step of real time, so also while the game is paused.
    NetworkStep,
    // The components' Update and the routines run here.
    Navigation,
    Tweens,
    Animators,
    // The components' LateUpdate runs here.
    Effects,
    Cameras,
    Layout,
    Audio,
    Draw,
    // End-of-frame routines resume, and destroyed objects go.
    FrameEnd,
};

// The base of a world's singletons, such as physics or the renderer. A system is made on first use (World::Get) and
// subscribes to its phases in its constructor. It outlives every object of the world.
class System : public Tracked {};

// One running game: its objects, its systems and its frame. All of a game's state hangs off its world, so tests can
// run several side by side; code reaches the current one through the static functions.
class World {
public:
    World(); // becomes the current one
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    void MakeCurrent();

    template <class T> static T& Get() {
        static const std::size_t SLOT = NextSlot();
        World& world = Current();
        if (SLOT >= world.m_slots.size() || !world.m_slots[SLOT]) world.Adopt(SLOT, std::make_unique<T>());
        return static_cast<T&>(*world.m_slots[SLOT]);
    }

    static Multicast<>& On(Phase phase) { return Current().m_phases[static_cast<std::size_t>(phase)]; }

    // Makes this the current world and runs one frame that took `realSeconds`.
    void Step(double realSeconds);

    // The objects without a parent, oldest first.
    std::vector<Ref<GameObject>> Roots() const;

    // Carries out the pending destructions. Never call it from inside an object's callback.
    void RemoveDestroyed();

    // Raised once as the world goes, before any object is destroyed.
    Multicast<> Closing;

private:
    friend class Component;
    friend class GameObject;
    enum Tick { FIXED_UPDATE, UPDATE, LATE_UPDATE, TICK_COUNT };

    static std::size_t NextSlot();
    void Adopt(std::size_t slot, std::unique_ptr<System> system);
    void Run(Phase phase);
    void RunFixedSteps();
    void RunTick(Tick tick);
    void Enlist(Component& component);
    void StartNewComponents();

    std::array<Multicast<>, static_cast<std::size_t>(Phase::FrameEnd) + 1> m_phases;
    std::vector<System*> m_slots;
    std::vector<std::unique_ptr<System>> m_systems;
    ChildList m_roots;
    std::array<std::vector<Ref<Component>>, TICK_COUNT> m_ticking;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<GameObject>> m_destroyedObjects;
    double m_gameTimeDue = 0;
    double m_realTimeDue = 0;
};

} // namespace vx
