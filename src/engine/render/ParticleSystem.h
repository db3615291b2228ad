#pragma once

#include "engine/base/Codec.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Random.h"

#include <span>

namespace vx {

class Model;

// A number drawn anew for each particle. In content: [min, max], or one number.
struct Spread {
    float min = 0, max = min;
};

template <> struct Codec<Spread> {
    static void Read(Spread& spread, const Node& node, Reader& reader);
};

struct Particle {
    Vec3 position; // in the world, unless its system is `local`
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Vec3 axis; // that a model tumbles about
};

// Sparks, smoke, debris and coins. It simulates without a screen and draws from a random sequence of its own. The
// first particles appear late in the frame in which it starts, so an effect can be placed after it is enabled.
// docs/content.md explains the fields.
class ParticleSystem : public Renderable {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    // These three also act on the systems below this one.
    void Play();
    void Stop(); // ends the emission; the particles live on
    void Clear();

    // Emitting, or still holding particles. This system alone.
    bool IsAlive() const { return m_emitting || !m_particles.empty(); }
    // The living particles, oldest first, to read and to move.
    std::span<Particle> Particles() { return m_particles; }

    void Draw(DrawList& list) const override;

    // When and how many
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    // Where and whereto
    Vec3 area;
    float radius = 0;
    Vec3 direction = UP;
    float cone = 180;
    bool level = false;
    bool local = false;
    Spread speed;
    float gravity = 0;
    float drag = 0;
    std::optional<float> bounce;

    // How they look; `color` tints them all
    Spread lifetime{0.5f};
    Spread size{0.5f};
    Spread angle{0, 360};
    Spread spin;
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife{{{0, Color{}}}};
    Shape shape = Shape::Dot;
    Facing facing = Facing::Camera;
    float stretch = 0;
    float additive = 0;
    Ref<Model> model;
    bool tumble = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;

    void Restart();
    void Advance(float seconds);
    void Move(Particle& particle, float seconds) const;
    int DueParticles(float seconds);
    Particle NewParticle();
    Vec3 NewHeading();
    float Pick(Spread spread) { return m_random.Range(spread.min, spread.max); }
    void DrawFlat(const Particle& particle, float width, Color tint, DrawList& list) const;

    std::vector<Particle> m_particles;
    RandomSequence m_random;
    float m_time = 0; // within the cycle; negative during the delay
    float m_owed = 0; // the part of a particle that the rate has built up
    bool m_emitting = false;
    bool m_burstDue = false;
    bool m_hidden = false;
};

} // namespace vx
