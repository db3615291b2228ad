#pragma once

#include "engine/base/Describe.h"
#include "engine/scene/Component.h"

namespace vx::game {

// Recycles objects that carry one T each. The free ones are its children, and stay active.
template <class T> class ComponentPoolController : public Component {
public:
    T& Allocate() {
        if (Object().ChildCount() == 0) {
            return GameObject::Create(TypeOf<T>().name + "(Pooled Component)").template AddComponent<T>();
        }
        GameObject& oldest = Object().Child(0);
        oldest.SetParent(nullptr, Keep::WorldPose);
        return *oldest.GetComponent<T>();
    }

    void Free(T& component) { component.Object().SetParent(&Object(), Keep::WorldPose); }

private:
    void Awake() override { Object().KeepAcrossScenes(); }
};

} // namespace vx::game
