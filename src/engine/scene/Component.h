#pragma once

#include "engine/base/Collections.h"
#include "engine/base/Multicast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vx {

// Behaviour attached to a scene object. Every component has the field "enabled" and the method "SetEnabled" in content.
//
// Awake and Start run once in an instance's life, OnEnable and OnDisable at every change. When a hierarchy becomes
// active, all of its components wake and then all are enabled, parents before children, inside the call that caused it.
// Start runs before the first update. An exception that leaves a callback is logged and the frame goes on.
class Component : public Described {
public:
    GameObject& Object() const { return *m_object; }
    std::string Path() const;

    bool IsEnabled() const { return m_enabled; }
    bool IsActiveAndEnabled() const { return m_live; }
    void SetEnabled(bool enabled);

    template <class T> Ref<T> GetComponent() const { return m_object->GetComponent<T>(); }
    template <class T> std::vector<Ref<T>> GetComponents() const { return m_object->GetComponents<T>(); }
    template <class T> Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return m_object->GetComponentInChildren<T>(search);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return m_object->GetComponentsInChildren<T>(search);
    }
    template <class T> Ref<T> GetComponentInParent() const { return m_object->GetComponentInParent<T>(); }

    // Runs the routine up to its first wait. It dies when the object is deactivated, not when this component is only
    // disabled; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }
    // Routines that call `action` after some seconds of game time, once or again and again.
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle Every(float firstDelay, float interval, std::function<void()> action);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}   // only if it has woken
    virtual void OnDisplaced() {} // once it watches its object's placement

private:
    friend class GameObject;
    friend class World;
    friend struct RunningRoutine;

    // A component that does not override one of these leaves that list after the first call.
    virtual void FixedUpdate() { m_ticks[World::FIXED_UPDATE].wanted = false; }
    virtual void Update() { m_ticks[World::UPDATE].wanted = false; }
    virtual void LateUpdate() { m_ticks[World::LATE_UPDATE].wanted = false; }

    void Wake();
    void RefreshLive();
    void Retire();

    struct TickState {
        bool wanted = true;
        bool listed = false;
    };

    GameObject* m_object = nullptr;
    unsigned m_routineEpoch = 0;
    std::array<TickState, World::TICK_COUNT> m_ticks;
    bool m_enabled = true;
    bool m_live = false;
    bool m_awake = false;
    bool m_started = false;
};

} // namespace vx
