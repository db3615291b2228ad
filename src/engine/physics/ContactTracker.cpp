/*
 * Gathers a step's contacts through Add; Report then sorts and merges them, and compares them with
 * the sorted list of the step before to choose between enter, stay and exit. Exits go out ahead of
 * the rest. Until Report swaps the lists, WereTouching answers for the step before. Listeners are
 * reached through a Side, on the collider's object and on its body's.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/base/Log.h"
#include "engine/physics/Contacts.h"

namespace vx {
namespace {

// One end of a contact, held so that it survives whatever the listeners of the other end do.
struct Side {
    explicit Side(const Proxy& proxy) : collider(*proxy.collider), body(proxy.body) {}

    template <class Listener, class Argument>
    void Tell(void (Listener::*callback)(Argument&), Argument& argument) const {
        TellObject(collider.Object(), callback, argument);
        // A body on the collider's own object is passed over, or its listeners would hear of the
        // contact twice.
        if (body && &body->Object() != &collider.Object()) TellObject(body->Object(), callback, argument);
    }

    template <class Listener, class Argument>
    static void TellObject(GameObject& object, void (Listener::*callback)(Argument&), Argument& argument) {
        for (const Ref<Listener>& listener : object.GetComponents<Listener>()) {
            // Asked anew for each listener, as the one before may have deactivated the object.
            if (object.IsActive()) Guarded(object, [&] { (*listener.*callback)(argument); });
        }
    }

    Collider& collider; // destruction waits for the end of the frame
    Ref<RigidBody> body;
};

// In the order of Stage, whose value is the index.
constexpr std::array TRIGGER_CALLBACKS{&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                       &ITriggerListener::OnTriggerExit};
constexpr std::array COLLISION_CALLBACKS{&ICollisionListener::OnCollisionEnter, &ICollisionListener::OnCollisionStay,
                                         &ICollisionListener::OnCollisionExit};

} // namespace

bool ContactTracker::MayTouch(const Proxy& a, const Proxy& b) {
    // Two colliders without bodies hold equal, empty references; testing a.body first keeps them
    // from counting as one thing.
    const bool oneThing = &a.collider->Object() == &b.collider->Object() || (a.body && a.body == b.body);
    return !oneThing && a.IsDetectable() && b.IsDetectable() && !a.collider->IgnoresContacts(*b.collider);
}

ContactTracker::Key ContactTracker::KeyOf(const Proxy& a, const Proxy& b) {
    // Serials 7 and 3 give 3, 7 from either end, so both findings of a pair share one key.
    return {std::min(a.serial, b.serial), std::max(a.serial, b.serial), a.trigger || b.trigger};
}

bool ContactTracker::Has(const std::vector<Contact>& contacts, const Key& key) {
    return std::ranges::binary_search(contacts, key, {}, &Contact::key);
}

bool ContactTracker::WereTouching(const Proxy& a, const Proxy& b) const { return Has(m_previous, KeyOf(a, b)); }

void ContactTracker::Add(Proxy& a, Proxy& b, const Gap& gap, float impulse) {
    m_current.push_back({KeyOf(a, b), a, b, gap, impulse});
}

void ContactTracker::Report() {
    // A pair may have been found from both of its ends; the harder finding stands.
    std::ranges::stable_sort(m_current, [](const Contact& x, const Contact& y) {
        // Impulses are compared crosswise, so they fall within a key: of 2 and 5, the 5 comes
        // first and is the one that unique keeps.
        return std::tie(x.key, y.impulse) < std::tie(y.key, x.impulse);
    });
    m_current.erase(std::ranges::unique(m_current, {}, &Contact::key).begin(), m_current.end());

    for (const Contact& contact : m_previous) {
        if (!Has(m_current, contact.key)) Report(contact, Stage::Exit);
    }
    for (const Contact& contact : m_current) Report(contact, Has(m_previous, contact.key) ? Stage::Stay : Stage::Enter);

    // Only after both loops, which need the two lists as they were. The new m_previous is already
    // sorted, as the binary search in Has requires.
    m_previous.swap(m_current);
    m_current.clear();
}

void ContactTracker::Report(const Contact& contact, Stage stage) {
    // An earlier listener may have disabled or separated the two.
    if (!contact.a || !contact.b || !MayTouch(*contact.a, *contact.b)) return;

    // Taken before the first call, so that b can still be told if a listener of a disables it.
    const Side a(*contact.a), b(*contact.b);
    const auto index = static_cast<std::size_t>(stage);
    if (std::get<bool>(contact.key)) {
        a.Tell(TRIGGER_CALLBACKS[index], b.collider);
        b.Tell(TRIGGER_CALLBACKS[index], a.collider);
        return;
    }
    const Gap& gap = contact.gap;
    const Collision forA{b.collider, gap.point, gap.normal, gap.normal * contact.impulse};
    // With a normal of (0, 1, 0) and an impulse of 3, a is told (0, 3, 0) and b (0, -3, 0).
    const Collision forB{a.collider, gap.point, -forA.normal, -forA.impulse};
    a.Tell(COLLISION_CALLBACKS[index], forA);
    b.Tell(COLLISION_CALLBACKS[index], forB);
}

} // namespace vx
