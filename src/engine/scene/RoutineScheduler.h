#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace vx {

struct RunningRoutine : Tracked {
    RunningRoutine(Routine started, Component* startedBy);
    bool IsAlive() const;

    Routine routine;
    Routine::Handle innermost; // the one that waits, when routines await each other
    Ref<Component> owner;
    bool hasOwner;
    unsigned ownerEpoch;
    bool ended = false;
    Wait::Kind waitsFor = Wait::Kind::RealTime;
    double dueAt = 0;
    std::int64_t waitingSinceFrame = 0;
};

// Keeps the started routines and resumes them in the order in which they were started.
class RoutineScheduler : public System {
public:
    RoutineHandle Start(Routine routine, Component* owner);
    void ResumeTimed();
    void ResumeAtEndOfFrame();
    // A routine that has ended is only freed here, as it may have been stopped from within itself.
    void FreeEnded();
    void Clear() { m_routines.clear(); }

private:
    template <class IsDue> void ResumeWhere(IsDue isDue);
    static void Resume(RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
};

} // namespace vx
