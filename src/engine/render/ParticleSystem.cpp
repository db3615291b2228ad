/*
 * Emits, moves and draws particles. Once per effects phase the simulation advances each system on
 * the roster, which moves the living particles, removes the expired ones and then adds those that
 * are due. Drawing changes no state: it works out size and colour from the age of each particle
 * and hands over either a model instance or a flat quad. Local particles are kept in the object's
 * space and converted at each draw, the others are converted once at birth.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Roster.h"
#include "engine/scene/Time.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {
namespace {

constexpr float FLOOR_GRIP = 0.6f; // the share of its speed along the floor that a particle keeps in a bounce

} // namespace

// Advances every particle system, and hands out their seeds so that effects never disturb the game's generator.
class ParticleSimulation : public System {
public:
    ParticleSimulation() { World::On(Phase::Effects).Add(this, &ParticleSimulation::Advance); }

    std::uint64_t NextSeed() { return m_seeds.Next(); }

private:
    void Advance() {
        for (const Ref<ParticleSystem>& system : Roster<ParticleSystem>::All()) system->Advance(Time::Delta());
    }

    RandomSequence m_seeds;
};

void Codec<Spread>::Read(Spread& spread, const Node& node, Reader& reader) {
    const Vec2 limits = ReadValue<Vec2>(node, reader);
    spread = {limits.x, limits.y};
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderable>()
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("delay", &ParticleSystem::delay)
        .Field("duration", &ParticleSystem::duration)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("area", &ParticleSystem::area)
        .Field("radius", &ParticleSystem::radius)
        .Field("direction", &ParticleSystem::direction)
        .Field("cone", &ParticleSystem::cone)
        .Field("level", &ParticleSystem::level)
        .Field("local", &ParticleSystem::local)
        .Field("speed", &ParticleSystem::speed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("bounce", &ParticleSystem::bounce)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size)
        .Field("angle", &ParticleSystem::angle)
        .Field("spin", &ParticleSystem::spin)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("shape", &ParticleSystem::shape)
        .Field("facing", &ParticleSystem::facing)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("additive", &ParticleSystem::additive)
        .Field("model", &ParticleSystem::model)
        .Field("tumble", &ParticleSystem::tumble)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Awake() { m_random = RandomSequence(World::Get<ParticleSimulation>().NextSeed()); }

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    Roster<ParticleSystem>::Add(*this);
    // After a mere pause the emission and the living particles go on where they were, without a
    // restart. The exchange clears the mark, so it holds for one enabling only.
    if (!std::exchange(m_hidden, false) && playOnEnable) Restart();
}

// Disabled by itself, as a blinking pickup's is, it only pauses. With its object it ends.
void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    Roster<ParticleSystem>::Remove(*this);
    m_hidden = Object().IsActive();
    if (m_hidden) return;
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Restart() {
    // Living particles are kept, so a restarted effect overlaps what is left of its last run. The
    // time starts below zero by the delay, and nothing is born until it reaches zero.
    m_emitting = m_burstDue = true;
    m_time = -delay;
    m_owed = 0;
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // One that still emits is left alone, so calling this repeatedly does not repeat its
        // burst.
        if (!system->m_emitting) system->Restart();
    }
}

void ParticleSystem::Stop() {
    // Only births end here; particles already in the air live out their time.
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : m_particles) Move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Births come after the moving, so a new particle is first drawn at age zero. Those beyond the
    // maximum are dropped, not owed to a later frame.
    const int born = std::min(DueParticles(seconds), maxParticles - Count(m_particles));
    for (int i = 0; i < born; ++i) m_particles.push_back(NewParticle());
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= gravity * seconds;
    // Dividing, rather than subtracting a share, keeps a long frame from reversing the motion: a
    // drag of 2 over 0.5 seconds halves the velocity, and over 5 seconds leaves an eleventh.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;

    // The floor is height zero of the space that the particle is kept in: the object's own if
    // local, else the world's. Half the size at birth is used, whatever sizeOverLife makes of it.
    const float rest = particle.size / 2;
    if (bounce && particle.position.y < rest && particle.velocity.y < 0) {
        particle.position.y = rest;
        // With a bounce of 0.5, a fall at 4 becomes a rise at 2. The test for falling above keeps
        // a rising particle from being turned down again.
        particle.velocity *= Vec3(FLOOR_GRIP, -*bounce, FLOOR_GRIP);
    }
}

int ParticleSystem::DueParticles(float seconds) {
    if (!m_emitting) return 0;
    m_time += seconds;
    if (m_time < 0) return 0;

    // The fraction is carried over, so that the rate holds at any frame length: 25 a second over
    // frames of 0.1 gives 2, then 3, then 2.
    m_owed += rate * seconds;
    const int steady = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(steady);
    const int due = steady + (std::exchange(m_burstDue, false) ? burst : 0);

    if (!loop) {
        // Without a rate it stops after this one call, having given its burst.
        m_emitting = rate > 0 && m_time < duration;
    } else if (m_time >= duration) {
        // The excess is kept, so that rounds do not drift. The next burst comes with the following
        // call.
        m_time -= duration;
        m_burstDue = true;
    }
    return due;
}

Vec3 ParticleSystem::NewHeading() {
    const float around = m_random.Range(0.0f, 2 * PI);
    // Uniform over the cap of a sphere.
    const float ahead = level ? 0 : m_random.Range(std::cos(glm::radians(cone)), 1.0f);
    // Rounding may take the difference just below zero, whose root would not be a number.
    const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
    const Vec3 axis = Normalized(direction);
    // A cross product with a nearly parallel vector almost vanishes, so a steep axis is paired
    // with RIGHT instead of UP.
    const Vec3 first = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? UP : RIGHT));
    return axis * ahead + (first * std::cos(around) + glm::cross(axis, first) * std::sin(around)) * aside;
}

Particle ParticleSystem::NewParticle() {
    const Vec3 heading = NewHeading();
    const Vec3 withinArea = area * (Vec3{m_random.Value(), m_random.Value(), m_random.Value()} - 0.5f);
    // The initialisers draw from the generator in the order written, so reordering them changes
    // what a given seed produces.
    Particle particle{.position = withinArea + heading * radius,
                      .velocity = heading * Pick(speed),
                      .lifetime = Pick(lifetime),
                      .size = Pick(size),
                      .angle = Pick(angle),
                      .spin = Pick(spin),
                      .axis = tumble ? Normalized(m_random.InsideUnitSphere()) : UP};
    if (local) return particle;
    particle.position = Object().ToWorld(particle.position);
    particle.velocity = glm::mat3(Object().Matrix()) * particle.velocity;
    // Only the x scale counts, and its sign is dropped, so that a mirrored object does not give
    // negative sizes.
    particle.size *= std::abs(Object().Scale().x);
    return particle;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (m_particles.empty()) return;
    // Light goes on top of smoke.
    list.BeginEffect(Object().Position(), additive > 0 ? 1 : 0);
    MaterialParameters look = *this;
    // A copy, since the conversion to world space below must not reach the stored particle.
    for (Particle particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        float width = particle.size * sizeOverLife.Evaluate(life);
        look.color = color * colorOverLife.Evaluate(life);
        if (local) {
            particle.position = Object().ToWorld(particle.position);
            particle.velocity = glm::mat3(Object().Matrix()) * particle.velocity;
            width *= std::abs(Object().Scale().x);
        }
        if (model) {
            const Mat4 pose =
                glm::translate(Mat4(1), particle.position) * glm::mat4_cast(AngleAxis(particle.angle, particle.axis));
            list.Add(ModelInstance{*model, glm::scale(pose, Vec3(width)), model->OwnCoats(), look});
        } else {
            DrawFlat(particle, width, look.color, list);
        }
    }
}

void ParticleSystem::DrawFlat(const Particle& particle, float width, Color tint, DrawList& list) const {
    const float half = width / 2;
    const Quat plane = facing == Facing::Camera ? list.EyeRotation()
                       : facing == Facing::Flat ? Object().Rotation() * AngleAxis(90, RIGHT)
                                                : Object().Rotation();
    const Quat turned = plane * AngleAxis(particle.angle, FORWARD);
    EffectQuad quad{particle.position, turned * RIGHT * half, turned * UP * half, tint, additive, shape};

    const Vec3 toEye = Normalized(list.Eye() - particle.position);
    const Vec3 across = Normalized(glm::cross(particle.velocity, toEye));
    // A particle that stands still or flies straight along the line of sight has no sideways
    // direction, and keeps the turned quad from above.
    if (stretch > 0 && across != Vec3(0)) {
        quad.right = across * half;
        // Both terms point along the flight: at speed 10 across the view, a stretch of 0.1 adds
        // 0.5 to each half, so 1 to the whole length.
        quad.up = glm::cross(toEye, across) * half + particle.velocity * (stretch / 2);
    }
    // Nearer than it really is, so that the floor and walls do not cut a hard line through it.
    quad.center += facing == Facing::Camera ? toEye * half : UP * DECAL_LIFT;
    list.Add(quad);
}

} // namespace vx
