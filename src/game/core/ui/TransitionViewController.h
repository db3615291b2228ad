#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Animator;
}

namespace vx::game {

// Covers and uncovers the screen. Its animator has the parameter "Closed", and rests in the states "Opened" and
// "Closed". Only the last request calls back: in the first update that finds the view resting where it asked for.
class TransitionViewController : public Component {
public:
    void Open(std::function<void()> opened = {}) { Request(false, std::move(opened)); }
    void Close(std::function<void()> closed = {}) { Request(true, std::move(closed)); }
    // From the request to close until it has fully opened again.
    bool IsCovering() const;

private:
    void Awake() override;
    void Update() override;
    void Request(bool closed, std::function<void()> callback);
    bool HasArrived() const;

    Ref<Animator> m_animator;
    std::function<void()> m_callback;
    bool m_closed = false;
};

} // namespace vx::game
