#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace vx {

class RigidBody;
struct Proxy;

// The shape by which an object touches others and is found by casts. It follows the object's pose and scale, and
// belongs to the nearest RigidBody on the object or above it; without one it never moves by itself.
//
//     "BoxCollider": { "size": [4, 2, 0.5], "center": [0, 1, 0], "trigger": true }
//     "SphereCollider": { "radius": 0.2 }
//     "CapsuleCollider": { "radius": 0.45, "height": 1.8, "center": [0, 0.9, 0] }
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    // A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger) { Change(m_trigger, trigger); }
    Vec3 Center() const { return m_center; }
    Ref<RigidBody> Body() const;

    // These answer for a disabled collider too.
    virtual Solid WorldSolid() const = 0;
    Bounds WorldBounds() const { return WorldSolid().Enclosure(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldSolid().ClosestPoint(point); }

    // Switches every contact between the two off or on again. Disabling either collider switches them on.
    void IgnoreContacts(Collider& other, bool ignore = true);
    bool IgnoresContacts(const Collider& other) const { return Contains(m_ignored, &other); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDisplaced() override;

    template <class V> void Change(V& field, V value) {
        field = value;
        OnDisplaced();
    }

private:
    Vec3 m_center;
    bool m_trigger = false;
    std::vector<Ref<Collider>> m_ignored;
    Ref<Proxy> m_proxy;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size) { Change(m_size, size); }
    Solid WorldSolid() const override;

private:
    Vec3 m_size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Change(m_radius, radius); }
    Solid WorldSolid() const override;

private:
    float m_radius = 0.5f;
};

// Stands along the object's Y axis. Its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Change(m_radius, radius); }
    float Height() const { return m_height; }
    Solid WorldSolid() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2;
};

} // namespace vx
