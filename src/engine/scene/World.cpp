/*
 * Drives the frames of a world and ends the lives of its objects and systems. Step advances the
 * clocks, adds the elapsed time to what is due for fixed steps, then runs phases, component ticks
 * and routines in a set order, and removes destroyed objects and ended routines last. Components
 * enter through Enlist, are started before the next tick and are then called from one list per
 * tick.
 */
#include "engine/scene/World.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

World* currentWorld = nullptr;

// After a stall the game slows down, rather than racing to catch up.
constexpr double LONGEST_FRAME = 0.25;

// Takes one fixed step out of the time that is due, if there is one. A frame of exactly one step always holds one.
bool TakeStep(double& due) {
    // The slack lets a time a hair short of 1/60 s count as a step; `due` then goes slightly below
    // zero, so the shortage is made up later.
    if (due < Time::FIXED_STEP - 1e-7) return false;
    due -= Time::FIXED_STEP;
    return true;
}

} // namespace

World::World() { MakeCurrent(); }

World::~World() {
    // Callbacks reach their world through Current(), so this one must be current while it is torn
    // down.
    World* const previous = std::exchange(currentWorld, this);
    Guarded("closing", [this] { Closing(); });
    // Repeats because callbacks that run meanwhile may create further roots.
    while (!m_roots.IsEmpty()) {
        for (GameObject& root : m_roots) root.Destroy();
        RemoveDestroyed();
    }
    // Destroys the coroutines' locals while the systems they may use still exist.
    Get<RoutineScheduler>().Clear();
    while (!m_systems.empty()) {
        // A system whose constructor fetches another is adopted after it, so going from the newest
        // back destroys the user before what it uses. The slot is cleared only after the
        // destructor, which can thus still find its own system.
        std::unique_ptr<System> newest = std::move(m_systems.back());
        m_systems.pop_back();
        System* const gone = newest.get();
        newest.reset();
        std::ranges::replace(m_slots, gone, nullptr);
    }
    currentWorld = previous == this ? nullptr : previous;
}

World& World::Current() {
    if (!currentWorld) Fail("there is no current world");
    return *currentWorld;
}

void World::MakeCurrent() { currentWorld = this; }

std::size_t World::NextSlot() {
    // Shared by all worlds, so a type has the same slot number in each.
    static std::size_t count = 0;
    return count++;
}

void World::Adopt(std::size_t slot, std::unique_ptr<System> system) {
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    m_slots[slot] = m_systems.emplace_back(std::move(system)).get();
}

std::vector<Ref<GameObject>> World::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (GameObject& root : m_roots) roots.emplace_back(root);
    return roots;
}

void World::Step(double realSeconds) {
    MakeCurrent();
    // A stall of 2 s counts as 0.25 s, which at a scale of 1 adds 15 fixed steps instead of 120.
    realSeconds = std::min(realSeconds, LONGEST_FRAME);
    const double gameSeconds = realSeconds * Time::Scale();
    Get<Time>().Advance(realSeconds, gameSeconds);
    m_realTimeDue += realSeconds;
    m_gameTimeDue += gameSeconds;
    RoutineScheduler& routines = Get<RoutineScheduler>();

    Run(Phase::Input);
    Run(Phase::NetworkReceive);
    RunFixedSteps();
    RunTick(UPDATE);
    routines.ResumeTimed();
    for (const Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Animators}) Run(phase);
    RunTick(LATE_UPDATE);
    for (const Phase phase : {Phase::Effects, Phase::Cameras, Phase::Layout, Phase::Audio, Phase::Draw}) Run(phase);
    routines.ResumeAtEndOfFrame();
    Run(Phase::FrameEnd);
    RemoveDestroyed();
    routines.FreeEnded();
}

void World::Run(Phase phase) {
    Guarded(EnumName(phase), [phase] { On(phase)(); });
}

// Takes steps from both clocks in turn until neither holds one. At a scale of 2, a frame of 1/60 s
// brings two game steps and one network step; at a scale of 0 it brings only the network step.
void World::RunFixedSteps() {
    Time& time = Get<Time>();
    time.m_inFixedStep = true;
    for (bool stepped = true; stepped;) {
        stepped = TakeStep(m_gameTimeDue);
        if (stepped) {
            RunTick(FIXED_UPDATE);
            Run(Phase::OwnerSimulation);
            Run(Phase::Physics);
        }
        if (TakeStep(m_realTimeDue)) {
            stepped = true;
            Run(Phase::NetworkStep);
        }
    }
    time.m_inFixedStep = false;
}

// Calls the listed components and drops those that no longer tick in the same pass, so that each is touched once. A
// callback may enlist others, which join the end of the list and wait for the next tick.
void World::RunTick(Tick tick) {
    constexpr std::array CALLBACKS{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    StartNewComponents();
    std::vector<Ref<Component>>& list = m_ticking[tick];
    // Clears `listed` for a component that leaves, so that a later Enlist can add it again.
    const auto stillListed = [tick](Component& component) {
        Component::TickState& state = component.m_ticks[tick];
        state.listed = state.wanted && component.m_live;
        return state.listed;
    };
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, as a callback that enlists others may reallocate the list.
        Component* const component = list[i];
        if (!component) continue;
        if (component->m_live && component->m_started) Guarded(*component, [&] { (component->*CALLBACKS[tick])(); });
        if (!stillListed(*component)) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    // Moves the newcomers down into the gap. With 5 listed, 3 kept and 2 joined, those at 5 and 6
    // go to 3 and 4, and the list ends with 5 entries.
    list.erase(std::move(list.begin() + count, list.end(), list.begin() + kept), list.end());
}

void World::Enlist(Component& component) {
    if (!component.m_started) m_unstarted.emplace_back(component);
    for (int tick = 0; tick < TICK_COUNT; ++tick) {
        Component::TickState& state = component.m_ticks[tick];
        // The exchange keeps a component from being listed, and so called, twice in one tick.
        if (state.wanted && !std::exchange(state.listed, true)) m_ticking[tick].emplace_back(component);
    }
}

void World::StartNewComponents() {
    while (!m_unstarted.empty()) {
        // Start may enlist more components; they go into the emptied list and are started in the
        // next round, before the tick begins.
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            // One that is not live is dropped without being started, and needs another Enlist to
            // come back.
            if (!component || !component->m_live || std::exchange(component->m_started, true)) continue;
            Guarded(*component, [&] { component->Start(); });
        }
    }
}

void World::RemoveDestroyed() {
    while (!m_destroyedObjects.empty()) {
        // All are told before any is freed, so that their last callbacks still find one another.
        std::vector<Ref<GameObject>> objects = std::exchange(m_destroyedObjects, {});
        EraseEmpty(objects);
        for (const Ref<GameObject>& object : objects) object->SetActive(false);
        for (const Ref<GameObject>& object : objects) {
            for (const auto& part : object->GetComponentsInChildren<Component>(Search::IncludeInactive)) part->Retire();
        }
        for (const Ref<GameObject>& object : objects) {
            if (object) object->Unlink();
        }
    }
}

} // namespace vx
