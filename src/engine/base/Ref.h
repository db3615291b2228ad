#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vx {

class Tracked;

namespace detail {

// The small block that outlives a tracked object for as long as references to it exist. The blocks come from one pool,
// side by side, so that the many Refs that a frame checks touch few cache lines.
struct Life {
    Tracked* object = nullptr;
    int holders = 0;
    std::uint32_t nextFree = 0; // of the pool's, while this one is free

    static Life* Make(Tracked* object);
    static void Free(Life* life);
};

class LifeHandle {
public:
    LifeHandle() = default;
    explicit LifeHandle(Life* life) : m_life(life) {
        if (m_life) ++m_life->holders;
    }
    LifeHandle(const LifeHandle& other) : LifeHandle(other.m_life) {}
    LifeHandle(LifeHandle&& other) noexcept : m_life(std::exchange(other.m_life, nullptr)) {}
    LifeHandle& operator=(LifeHandle other) noexcept {
        std::swap(m_life, other.m_life);
        return *this;
    }
    ~LifeHandle() {
        if (m_life && --m_life->holders == 0) Life::Free(m_life);
    }

    Tracked* Object() const { return m_life ? m_life->object : nullptr; }
    void Expire() { m_life->object = nullptr; }

private:
    Life* m_life = nullptr;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

} // namespace detail

// The base of everything that a Ref can point at or that listens to a Multicast. A copy has an identity of its own.
class Tracked {
public:
    Tracked() : m_life(detail::Life::Make(this)) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { m_life.Expire(); }

private:
    template <class> friend class Ref;
    detail::LifeHandle m_life;
};

// The one way to keep an object, a component or an asset. It does not own its target: it is empty once the target is
// destroyed, and using an empty one throws. T may be an interface, or only declared where the Ref is just stored.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_target(target) {
        if (target) m_life = TrackedOf(*target).m_life;
    }
    Ref(T* target, const Tracked& whole) : m_target(target), m_life(whole.m_life) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_life(other.m_life) {}

    T* Get() const { return m_life.Object() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_life.Object()) detail::ThrowEmptyRef(typeid(T*));
        return m_target;
    }

    // The same target as another class or interface; empty when it is none.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Whole()); }
    Tracked* Whole() const { return m_life.Object(); }

private:
    template <class> friend class Ref;

    static const Tracked& TrackedOf(T& target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target;
        } else {
            return dynamic_cast<const Tracked&>(target);
        }
    }

    T* m_target = nullptr;
    detail::LifeHandle m_life;
};

} // namespace vx
