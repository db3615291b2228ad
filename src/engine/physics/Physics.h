#pragma once

#include "engine/content/Asset.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Layers.h"

#include <functional>
#include <map>

namespace vx {

class Collider;

// Gravity, and which layers touch which. Naming a pair once is enough. Without "contacts" everything touches.
//
//     { "type": "PhysicsSettings", "gravity": [0, -9.81, 0], "contacts": { "Player": ["Wall", "Enemy"] } }
class PhysicsSettings final : public Service {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type);

    Vec3 Gravity() const { return m_gravity; }
    LayerMask LayersTouching(int layer) const { return m_touching[layer]; }

private:
    void OnLoaded() override;

    Vec3 m_gravity{0, -9.81f, 0};
    std::map<std::string, LayerMask> m_contacts;
    std::array<LayerMask, Layers::COUNT> m_touching;
};

enum class Triggers { Skip, Include };

struct CastFilter {
    LayerMask layers;
    Triggers triggers = Triggers::Skip;
};

struct CastHit {
    Ref<Collider> collider; // its class tells the shape: collider.As<BoxCollider>()
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

// Questions about the enabled colliders of the current world, as they stand at the moment of asking.
//
// A cast moves a shape along a direction, for a distance that may be UNLIMITED. What it overlaps at the start is hit at
// distance 0; what it only grazes, as a standing capsule does the floor, is not hit.
namespace physics {

Vec3 Gravity();

// Says whether a collider stops a cast; the others let it through.
using Stops = std::function<bool(const Collider&)>;

// The nearest hit, on any collider or only on those that `stops` accepts. Nothing beyond it is swept.
std::optional<CastHit> Cast(const Solid& shape, Vec3 direction, float maxDistance, CastFilter filter = {},
                            const Stops& stops = {});
// Every hit, nearest first.
std::vector<CastHit> CastAll(const Solid& shape, Vec3 direction, float maxDistance, CastFilter filter = {});
inline std::optional<CastHit> CastRay(const Ray& ray, float maxDistance, CastFilter filter = {}) {
    return Cast(Solid::Sphere(ray.origin, 0), ray.direction, maxDistance, filter);
}
// In the order in which the colliders were enabled.
std::vector<Ref<Collider>> Overlap(const Solid& shape, CastFilter filter = {});

// Raised with the layer and the place of a solid collider that came, went or changed. Listeners only take note.
using ColliderChanges = Multicast<int, const Bounds&>;
ColliderChanges& SolidsChanged();
// Raises what is due now, instead of at the next step or question.
void CatchUp();

} // namespace physics
} // namespace vx
