#pragma once

#include "engine/base/Multicast.h"
#include "engine/replication/MotionTrack.h"
#include "engine/replication/Wire.h"

namespace vx {

class Animator;
class EntityState;
class GameObject;

// Ties a property to the animator parameter of the same name, once its state has been given an animator.
enum class AnimatorBinding {
    None,
    FromAnimator, // the owner's animator feeds the property, which feeds every other peer's animator
    ToAnimator,   // the owner writes the property, which feeds every peer's animator
};

enum class Smoothing { Off, Interpolated };

// What a property's Capture is for, which lets a state visit only the properties that capture anything.
enum class Capturing {
    Never,
    Always,       // it feeds the owner's own change callbacks too
    ForPeersOnly, // nothing on this peer hears of it: no use while there is nobody to send it to
};

// One entry of a state's property list.
class StateProperty {
public:
    StateProperty(EntityState& state, std::string_view name, Capturing capturing = Capturing::Never);
    StateProperty(const StateProperty&) = delete;
    virtual ~StateProperty() = default;

    std::string_view Name() const { return m_name; }

protected:
    void MarkChanged();
    EntityState& State() const { return m_state; }

private:
    friend class EntityState;

    // Back to the start value, without listeners.
    virtual void Reset() = 0;
    virtual void Write(Wire& wire) = 0;
    // Reads a value aside. It counts only if Accept follows, once the whole message has proved sound.
    virtual void Read(Wire& wire) = 0;
    // `sentAt` is the owner's network frame; there is none for the values that an entity starts or ends with.
    virtual void Accept(std::optional<NetworkFrame> sentAt) = 0;
    virtual void Capture() {} // on the owner, in every network step
    virtual void Drive(Animator&, bool /*isOwner*/) {}
    virtual void Glide(double /*ownerFrame*/) {} // on the other peers, in every frame
    virtual void Notify() {}

    EntityState& m_state;
    std::string_view m_name;
    int m_index;
};

// The replicated values of one entity, written by its owner and seen by every peer. A state type is a struct that
// derives from this and lists its properties as members, in wire order:
//
//     struct DoorState : EntityState {
//         ValueProperty<bool> open{*this, "Open"};
//     };
//
//     State().open = true;
//     State().open.Changed.Add(this, &Door::OnOpenChanged);
//
// Values, listeners and bindings are cleared whenever the entity attaches anew.
class EntityState {
public:
    using Mask = std::uint32_t; // one bit for each property
    static constexpr int MAX_PROPERTIES = 32;

    EntityState() = default;
    EntityState(const EntityState&) = delete;
    virtual ~EntityState() = default;

    void SetAnimator(Ref<Animator> animator) { m_animator = std::move(animator); }
    Ref<Animator> BoundAnimator() const { return m_animator; }
    std::span<StateProperty* const> Properties() const { return m_properties; }

    // The rest serves replication itself.
    Mask All() const { return static_cast<Mask>((std::uint64_t{1} << m_properties.size()) - 1); }
    void Reset();
    // The properties that changed since the last call.
    Mask TakeUnsent() { return std::exchange(m_unsent, 0); }
    // Writes as many of the wanted properties as one update may hold, and returns those.
    Mask WriteUpdate(Wire& wire, Mask wanted);
    Mask ReadUpdate(Wire& wire);
    void WriteAll(Wire& wire);
    void ReadAll(Wire& wire);
    // Takes over what was read of those properties.
    void Accept(Mask read, std::optional<NetworkFrame> sentAt = {});
    // On the owner. Without peers it leaves out what only they could need.
    void Capture(bool forPeers = true);
    void Glide(double ownerFrame);
    // Feeds the animator and runs the change callbacks.
    void Publish(bool isOwner);
    // Drops the callbacks that are still due, also in the middle of Publish.
    void Mute() { m_unpublished = m_publishing = 0; }

private:
    friend class StateProperty;

    int IndexWidth() const;

    std::vector<StateProperty*> m_properties;
    Ref<Animator> m_animator;
    Mask m_captured = 0;
    Mask m_capturedForPeers = 0;
    Mask m_unsent = 0;
    Mask m_unpublished = 0;
    Mask m_publishing = 0;
};

// A bool, int, float or text. It reads and is assigned like a plain variable; assigning an equal value does nothing.
template <class T> class ValueProperty final : public StateProperty {
public:
    ValueProperty(EntityState& state, std::string_view name, AnimatorBinding binding = AnimatorBinding::None)
        : StateProperty(state, name, binding == AnimatorBinding::FromAnimator ? Capturing::Always : Capturing::Never),
          m_binding(binding) {}

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }
    void Set(T value) {
        if (value != m_value) MarkChanged();
        m_value = std::move(value);
    }
    void operator=(T value) { Set(std::move(value)); }
    void operator=(const ValueProperty& other) { Set(other.m_value); }
    void operator+=(const T& amount) { Set(m_value + amount); }

    // After the network step in which the value changed, once, on every peer and on the owner too.
    Multicast<T> Changed;

private:
    void Reset() override;
    void Write(Wire& wire) override;
    void Read(Wire& wire) override;
    void Accept(std::optional<NetworkFrame>) override { Set(m_received); }
    void Capture() override;
    void Drive(Animator& animator, bool isOwner) override;
    void Notify() override { Changed(m_value); }

    T m_value{};
    T m_received{};
    AnimatorBinding m_binding;
    int m_triggerSteps = 0;
};

// A fixed number of elements, each a property of its own.
template <class T, std::size_t SIZE> class PropertyArray {
public:
    PropertyArray(EntityState& state, std::string_view name)
        : PropertyArray(state, name, std::make_index_sequence<SIZE>()) {}

    ValueProperty<T>& operator[](std::size_t index) { return m_elements.at(index); }
    static constexpr std::size_t size() { return SIZE; }

private:
    template <std::size_t... I>
    PropertyArray(EntityState& state, std::string_view name, std::index_sequence<I...>)
        : m_elements{(void(I), ValueProperty<T>(state, name))...} {}

    std::array<ValueProperty<T>, SIZE> m_elements;
};

// A reference to another entity. It is empty while that entity is not attached on this peer.
class EntityProperty final : public StateProperty {
public:
    using StateProperty::StateProperty;

    Ref<NetworkEntity> Get() const;
    void Set(const NetworkEntity* entity);
    void operator=(const NetworkEntity* entity) { Set(entity); }

    Multicast<Ref<NetworkEntity>> Changed;

private:
    void Reset() override;
    void Write(Wire& wire) override { wire.Pack(m_id); }
    void Read(Wire& wire) override { wire.Pack(m_received); }
    void Accept(std::optional<NetworkFrame>) override { SetId(m_received); }
    void Notify() override { Changed(Get()); }
    void SetId(std::uint64_t id);

    std::uint64_t m_id = 0;
    std::uint64_t m_received = 0;
};

class VectorProperty final : public StateProperty {
public:
    VectorProperty(EntityState& state, std::string_view name, Smoothing smoothing = Smoothing::Off)
        : StateProperty(state, name), m_smoothing(smoothing) {}

    const Vec3& Get() const { return m_value; }
    operator const Vec3&() const { return m_value; }
    void Set(Vec3 value);
    void operator=(Vec3 value) { Set(value); }

    Multicast<Vec3> Changed;

private:
    void Reset() override;
    void Write(Wire& wire) override { wire.Pack(m_newest); }
    void Read(Wire& wire) override { wire.Pack(m_received); }
    void Accept(std::optional<NetworkFrame> sentAt) override;
    void Glide(double ownerFrame) override;
    void Notify() override { Changed(m_value); }
    void Show(Vec3 value);

    Vec3 m_value; // as shown on this peer
    Vec3 m_newest;
    Vec3 m_received;
    MotionTrack m_track;
    Smoothing m_smoothing;
};

// The local position and rotation of the object that is bound to it: read from the owner's, applied to all others.
class TransformProperty final : public StateProperty {
public:
    TransformProperty(EntityState& state, std::string_view name, RotationForm form,
                      Smoothing smoothing = Smoothing::Off)
        : StateProperty(state, name, Capturing::ForPeersOnly), m_form(form), m_smoothing(smoothing) {}

    void Bind(Ref<GameObject> object) { m_object = std::move(object); }

private:
    void Reset() override;
    void Write(Wire& wire) override { Pack(wire, m_pose); }
    void Read(Wire& wire) override { Pack(wire, m_received); }
    void Accept(std::optional<NetworkFrame> sentAt) override;
    void Capture() override;
    void Glide(double ownerFrame) override;
    void Pack(Wire& wire, NetworkPose& pose) const;
    void Show(const NetworkPose& pose) const;

    Ref<GameObject> m_object;
    NetworkPose m_pose; // the newest known
    NetworkPose m_received;
    MotionTrack m_track;
    RotationForm m_form;
    Smoothing m_smoothing;
};

// A signal without a value. Firing it twice in one network step is one firing.
class TriggerProperty final : public StateProperty {
public:
    TriggerProperty(EntityState& state, std::string_view name, AnimatorBinding binding = AnimatorBinding::None)
        : StateProperty(state, name, Capturing::Always), m_binding(binding) {}

    void Fire() { m_firing = true; }

    // Once for each firing, on every peer.
    Multicast<> Fired;

private:
    void Reset() override;
    void Write(Wire& wire) override { wire.Pack(m_count); }
    void Read(Wire& wire) override { wire.Pack(m_received); }
    void Accept(std::optional<NetworkFrame> sentAt) override;
    void Capture() override;
    void Drive(Animator& animator, bool isOwner) override;
    void Notify() override;

    // Firings travel as a wrapping count, so that a lost update loses none of them.
    std::uint8_t m_count = 0;
    std::uint8_t m_received = 0;
    std::uint8_t m_published = 0;
    bool m_firing = false;
    bool m_heardOf = false;
    AnimatorBinding m_binding;
};

} // namespace vx
