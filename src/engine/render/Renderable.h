#pragma once

#include "engine/scene/Component.h"

namespace vx {

class DrawList;

// What one renderer changes about its look. Each is a declared field too, so clips can animate it.
struct MaterialParameters {
    Color color;            // "color" or "_BaseColor": multiplies everything; its alpha fades
    Color emissive;         // "emissive" or "_ColorEmissive": multiplies the glowing parts of a model
    float hit = 0;          // "_Hit": seconds since a hit, which flashes for a moment; 0 for none
    float death = 0;        // "_Death": from 0 (whole) to 1 (dissolved)
    Vec3 sphereCenter;      // "_SphereCenter": where a ripple starts, in the world
    float sphereRadius = 1; // "_ShereRadius": how far it runs
};

// The outlines that particles and decals can take without any art.
enum class Shape { Square, Dot, Disc, Ring, Puff, Star, Splat, Zone, Beam };

// How a flat picture is turned: to the camera, lying in the object's XZ plane, or standing in its XY plane.
enum class Facing { Camera, Flat, Upright };

// What lies flat is drawn this far above its place, to stay clear of the floor and its markings.
inline constexpr float DECAL_LIFT = 0.05f;

// The base of every component that is drawn. SetEnabled shows and hides it.
class Renderable : public Component, public MaterialParameters {
public:
    static void Describe(TypeBuilder<Renderable>& type);

    // The box around what it draws, in the world. For particles and ribbons it is only the place of their object.
    virtual Bounds WorldBounds() const;
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
