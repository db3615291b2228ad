#pragma once

#include "game/network/NetworkEvents.h"
#include "game/ui/actorhud/FloatingTextQueue.h"

namespace vx {
class GameObject;
}

namespace vx::game {

class LocalPrefabPool;
class UserInterfaceService;

// Puts together one text that flies up from an actor on every peer. Left alone it is white, lives a second and rises
// straight up. Angles are in degrees, counter-clockwise from up.
class FloatingTextBuilder {
public:
    static inline const Vec3 DEFAULT_GRAVITY{0, -980, 0};
    static float DefaultSpeed();

    explicit FloatingTextBuilder(NetworkEntity& entity);

    FloatingTextBuilder& Text(std::string text) { return Set(m_event.text, std::move(text)); }
    FloatingTextBuilder& Color(vx::Color colour) { return Set(m_event.colour, colour); }
    FloatingTextBuilder& Queue(FloatingTextQueue queue) { return Set(m_queue, queue); }
    FloatingTextBuilder& Scale(Vec3 scale) { return Set(m_event.scale, scale); }
    FloatingTextBuilder& Duration(float seconds) { return Set(m_event.duration, seconds); }
    FloatingTextBuilder& NormalizedFadeTime(float share) { return Set(m_event.normalizedFadeTime, share); }
    FloatingTextBuilder& BaseAngle(float degrees) { return Set(m_event.baseAngle, degrees); }
    FloatingTextBuilder& AngleRange(float degrees) { return Set(m_event.angleRange, degrees); }
    FloatingTextBuilder& Gravity(Vec3 gravity) { return Set(m_event.gravity, gravity); }
    FloatingTextBuilder& Speed(float speed) { return Set(m_event.speed, speed); }
    FloatingTextBuilder& StartRadius(float radius) { return Set(m_event.startRadius, radius); }
    FloatingTextBuilder& RotateZ(bool rotates) { return Set(m_event.rotateZ, rotates); }

    // Lets time pass for a text that is next in line, and says whether it is due.
    bool Wait(float seconds);
    // Sends it.
    void Build() const;

private:
    template <class V> FloatingTextBuilder& Set(V& field, V value) {
        field = std::move(value);
        return *this;
    }

    Ref<NetworkEntity> m_entity;
    ActorFloatingTextEvent m_event;
    FloatingTextQueue m_queue = FloatingTextQueue::Immediate;
    float m_delay = 0.25f;
};

// The component, somewhere in the floating-text template, that shows such an event and then returns to the pool.
class IFloatingText {
public:
    virtual ~IFloatingText() = default;
    virtual void SetInformation(UserInterfaceService& userInterface, LocalPrefabPool& pool, const GameObject& tracked,
                                const ActorFloatingTextEvent& event) = 0;
};

} // namespace vx::game
