#pragma once

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Geometry.h"

namespace vx {

// Compares the contacts of one step with those of the step before, and tells the listeners what began, lasted and
// ended, in the order in which the colliders were enabled.
class ContactTracker {
public:
    // Whether the two can be in contact at all, their layers apart.
    static bool MayTouch(const Proxy& a, const Proxy& b);

    bool WereTouching(const Proxy& a, const Proxy& b) const;
    // `gap` is how `a` lies to `b`.
    void Add(Proxy& a, Proxy& b, const Gap& gap = {}, float impulse = 0);
    void Report();

private:
    enum class Stage { Enter, Stay, Exit };
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

    struct Contact {
        Key key;
        Ref<Proxy> a, b;
        Gap gap;
        float impulse = 0;
    };

    static Key KeyOf(const Proxy& a, const Proxy& b);
    static bool Has(const std::vector<Contact>& contacts, const Key& key);
    static void Report(const Contact& contact, Stage stage);

    std::vector<Contact> m_previous;
    std::vector<Contact> m_current;
};

} // namespace vx
