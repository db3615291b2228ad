/*
 * Moves property values from an entity's owner to its other peers. On the owner, Capture and plain
 * assignments set a property's bit in two masks, one for the wire and one for callbacks;
 * WriteUpdate then packs the chosen bits into an update of limited size. A receiving peer runs
 * ReadUpdate, which only puts values aside, then Accept, which takes them over. Glide moves
 * smoothed values along between updates. On either side Publish comes last: it feeds the animator,
 * then runs the callbacks that are due.
 */
#include "engine/replication/EntityState.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/replication/Network.h"

#include <bit>

namespace vx {
namespace {

// What one update may hold of one entity.
constexpr std::size_t MAX_UPDATE_BITS = 512;
constexpr int MAX_UPDATE_PROPERTIES = 16;
// The largest count, 16, needs five bits; four would end at 15.
constexpr int COUNT_WIDTH = 5;
// Any text fits into an update of its own.
constexpr std::size_t MAX_TEXT_BYTES = 60;
// Compared with a squared length: a move of 0.00002 gives 4e-10 and counts, one of 0.000005 gives
// 2.5e-11 and does not.
constexpr float MIN_SQUARED_MOVE = 1e-10f;
constexpr std::uint8_t MAX_FIRINGS = 32;

constexpr EntityState::Mask Bit(int index) { return EntityState::Mask{1} << index; }

// The mask must not be zero, or the index would be 32 and the shift in Bit undefined. From 0b0110
// it returns 1 and leaves 0b0100.
int TakeLowest(EntityState::Mask& mask) {
    const int index = std::countr_zero(mask);
    mask &= ~Bit(index);
    return index;
}

template <class T> void PackValue(Wire& wire, T& value) { wire.Pack(value); }
void PackValue(Wire& wire, std::string& text) { wire.Text(text, MAX_TEXT_BYTES); }

} // namespace

// The index is the length of the list before this property joins it, so the order of construction
// decides both the bit and the wire index. Peers must therefore build a state in the same order.
StateProperty::StateProperty(EntityState& state, std::string_view name, Capturing capturing)
    : m_state(state), m_name(name), m_index(Count(state.m_properties)) {
    if (m_index == EntityState::MAX_PROPERTIES) Fail("no room for the property {}", name);
    state.m_properties.push_back(this);
    if (capturing == Capturing::Always) state.m_captured |= Bit(m_index);
    if (capturing == Capturing::ForPeersOnly) state.m_capturedForPeers |= Bit(m_index);
}

void StateProperty::MarkChanged() {
    m_state.m_unsent |= Bit(m_index);
    m_state.m_unpublished |= Bit(m_index);
}

void EntityState::Reset() {
    for (StateProperty* property : m_properties) property->Reset();
    m_animator = nullptr;
    m_unsent = 0;
    Mute();
}

// Both sides derive the width from the size of the list, so it is never sent. Five properties take
// 3 bits; so do four, since bit_width(4) is 3.
int EntityState::IndexWidth() const { return std::max(1, static_cast<int>(std::bit_width(m_properties.size()))); }

EntityState::Mask EntityState::WriteUpdate(Wire& wire, Mask wanted) {
    // The count comes first, so a trial run finds out how many fit.
    const std::size_t start = wire.BitCount();
    const auto write = [&](int index) {
        wire.Write(index, IndexWidth());
        m_properties[index]->Write(wire);
    };
    Mask fitting = 0;
    // Low indices go first. The first property that does not fit ends the search, even if a
    // smaller one follows.
    while (wanted != 0 && std::popcount(fitting) < MAX_UPDATE_PROPERTIES) {
        const int index = TakeLowest(wanted);
        write(index);
        // The count is not written yet but has to be allowed for: 507 bits of properties just fit,
        // 508 make 513 and do not.
        if (wire.BitCount() - start + COUNT_WIDTH > MAX_UPDATE_BITS) break;
        fitting |= Bit(index);
    }
    // Drops the whole trial, including the property that went over the limit, so that the count
    // lands in front.
    wire.Rewind(start);

    wire.Write(std::popcount(fitting), COUNT_WIDTH);
    for (Mask left = fitting; left != 0;) write(TakeLowest(left));
    return fitting;
}

EntityState::Mask EntityState::ReadUpdate(Wire& wire) {
    const auto count = static_cast<int>(wire.Read(COUNT_WIDTH));
    // Five bits can carry up to 31, more than a writer ever puts in.
    wire.Require(count <= MAX_UPDATE_PROPERTIES, "too many properties");
    Mask read = 0;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<int>(wire.Read(IndexWidth()));
        // The index is wider than the list is long: with five properties, 3 bits can still say 7.
        wire.Require(HasIndex(m_properties, index), "unknown property");
        m_properties[index]->Read(wire);
        read |= Bit(index);
    }
    return read;
}

// Neither count nor indices are written, so ReadAll relies on an identical list of properties on
// the other side.
void EntityState::WriteAll(Wire& wire) {
    for (StateProperty* property : m_properties) property->Write(wire);
}

void EntityState::ReadAll(Wire& wire) {
    for (StateProperty* property : m_properties) property->Read(wire);
}

void EntityState::Accept(Mask read, std::optional<NetworkFrame> sentAt) {
    while (read != 0) m_properties[TakeLowest(read)]->Accept(sentAt);
}

void EntityState::Capture(bool forPeers) {
    for (Mask left = forPeers ? m_captured | m_capturedForPeers : m_captured; left != 0;) {
        m_properties[TakeLowest(left)]->Capture();
    }
}

void EntityState::Glide(double ownerFrame) {
    for (StateProperty* property : m_properties) property->Glide(ownerFrame);
}

void EntityState::Publish(bool isOwner) {
    if (m_animator) {
        // Must run before the callbacks: a trigger's Drive compares its count with the published
        // one, which Notify makes equal.
        for (StateProperty* property : m_properties) property->Drive(*m_animator, isOwner);
    }
    // A change made inside a callback lands in the emptied m_unpublished and waits for the next
    // Publish. The bits in progress sit in a member rather than a local, so that Mute can end the
    // loop below.
    m_publishing = std::exchange(m_unpublished, 0);
    while (m_publishing != 0) {
        StateProperty& property = *m_properties[TakeLowest(m_publishing)];
        Guarded(property.Name(), [&] { property.Notify(); });
    }
}

template <class T> void ValueProperty<T>::Reset() {
    m_value = {};
    Changed.Clear();
}

template <class T> void ValueProperty<T>::Write(Wire& wire) { PackValue(wire, m_value); }
template <class T> void ValueProperty<T>::Read(Wire& wire) { PackValue(wire, m_received); }

template <class T> void ValueProperty<T>::Capture() {
    if (m_binding != AnimatorBinding::FromAnimator) return;
    const Ref<Animator> animator = State().BoundAnimator();
    if (!animator) return;
    if constexpr (std::is_same_v<T, bool>) {
        // The parameter may be a trigger, which is used up within a frame. It reads as true until it has surely been
        // sent.
        constexpr int STEPS_A_TRIGGER_LASTS = 8;
        // A latched trigger holds the value true for eight captures, counting down from 8 to 1; on
        // the ninth the parameter itself is asked again.
        m_triggerSteps = animator->TakeLatchedTrigger(Name()) ? STEPS_A_TRIGGER_LASTS : std::max(m_triggerSteps - 1, 0);
        Set(m_triggerSteps > 0 || animator->GetBool(Name()));
    }
    if constexpr (std::is_same_v<T, float>) Set(animator->GetFloat(Name()));
}

template <class T> void ValueProperty<T>::Drive([[maybe_unused]] Animator& animator, bool isOwner) {
    // With FromAnimator the owner's value came out of this very animator, so it is not written
    // back there.
    if (m_binding == AnimatorBinding::None || (m_binding == AnimatorBinding::FromAnimator && isOwner)) return;
    if constexpr (std::is_same_v<T, bool>) animator.SetBool(Name(), m_value);
    if constexpr (std::is_same_v<T, float>) animator.SetFloat(Name(), m_value);
}

template class ValueProperty<bool>;
template class ValueProperty<int>;
template class ValueProperty<float>;
template class ValueProperty<std::string>;

// Looked up by id on every call, so the result can change while the id stays the same.
Ref<NetworkEntity> EntityProperty::Get() const { return Network::FindEntity(m_id); }
void EntityProperty::Set(const NetworkEntity* entity) { SetId(entity ? entity->Id() : 0); }

void EntityProperty::SetId(std::uint64_t id) {
    if (std::exchange(m_id, id) != id) MarkChanged();
}

void EntityProperty::Reset() {
    m_id = 0;
    Changed.Clear();
}

// Restarting the track drops samples still waiting, which Glide would otherwise play over the new
// value.
void VectorProperty::Set(Vec3 value) {
    m_newest = value;
    m_track.Restart({value});
    Show(value);
}

void VectorProperty::Show(Vec3 value) {
    if (SqrLength(value - m_value) >= MIN_SQUARED_MOVE) MarkChanged();
    m_value = value;
}

void VectorProperty::Reset() {
    m_value = m_newest = {};
    m_track.Restart({});
    Changed.Clear();
}

void VectorProperty::Accept(std::optional<NetworkFrame> sentAt) {
    if (!sentAt || m_smoothing == Smoothing::Off) return Set(m_received);
    // The value on show stays as it is until Glide moves it, while Write already passes on the
    // newest one.
    m_newest = m_received;
    m_track.Add({m_received}, *sentAt);
}

void VectorProperty::Glide(double ownerFrame) {
    if (const auto pose = m_track.Play(ownerFrame)) Show(pose->position);
}

void TransformProperty::Reset() {
    m_object = nullptr;
    m_pose = {};
    m_track.Restart({});
}

void TransformProperty::Pack(Wire& wire, NetworkPose& pose) const {
    wire.Pack(pose.position);
    wire.Pack(pose.rotation, m_form);
}

void TransformProperty::Accept(std::optional<NetworkFrame> sentAt) {
    m_pose = m_received;
    // Only the pose that is shown gets a normalized rotation; m_pose keeps it as received.
    const NetworkPose pose{m_pose.position, glm::normalize(m_pose.rotation)};
    if (sentAt && m_smoothing == Smoothing::Interpolated) return m_track.Add(pose, *sentAt);
    m_track.Restart(pose);
    Show(pose);
}

void TransformProperty::Capture() {
    if (!m_object) return;
    const NetworkPose pose{m_object->LocalPosition(), m_object->LocalRotation()};
    // The comparison has no tolerance, so the smallest difference marks the property.
    if (std::exchange(m_pose, pose) != pose) MarkChanged();
}

void TransformProperty::Glide(double ownerFrame) {
    if (const auto pose = m_track.Play(ownerFrame)) Show(*pose);
}

void TransformProperty::Show(const NetworkPose& pose) const {
    if (!m_object) return;
    m_object->SetLocalPosition(pose.position);
    m_object->SetLocalRotation(pose.rotation);
}

void TriggerProperty::Reset() {
    m_count = m_published = 0;
    m_firing = m_heardOf = false;
    Fired.Clear();
}

void TriggerProperty::Accept(std::optional<NetworkFrame>) {
    // What fired before this peer knew the entity is history.
    if (!std::exchange(m_heardOf, true)) m_count = m_published = m_received;
    // If the first count heard is 7, all counts become 7 and nothing is marked. A later 9 marks
    // the property, and Notify fires twice.
    if (std::exchange(m_count, m_received) != m_received) MarkChanged();
}

void TriggerProperty::Capture() {
    if (m_binding == AnimatorBinding::FromAnimator) {
        const Ref<Animator> animator = State().BoundAnimator();
        if (animator && animator->TakeLatchedTrigger(Name())) m_firing = true;
    }
    if (!std::exchange(m_firing, false)) return;
    ++m_count;
    MarkChanged();
}

void TriggerProperty::Drive(Animator& animator, bool isOwner) {
    if (m_binding == AnimatorBinding::None || (m_binding == AnimatorBinding::FromAnimator && isOwner)) return;
    // Several firings that arrive together set the animator's trigger once.
    if (m_count != m_published) animator.SetTrigger(std::string(Name()));
}

void TriggerProperty::Notify() {
    // The cast undoes the wrap: from 254 to 2 the difference is -252, which becomes 4. Firings
    // beyond MAX_FIRINGS are dropped, as m_published has caught up by then.
    const auto firings = static_cast<std::uint8_t>(m_count - std::exchange(m_published, m_count));
    for (int i = 0; i < std::min(firings, MAX_FIRINGS); ++i) Fired();
}

} // namespace vx
