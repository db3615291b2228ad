#pragma once

#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "engine/tween/Ease.h"

namespace vx {

class GameObject;
struct TweenState;

enum class Loop { Restart, Yoyo };

// A running tween, made by the functions in vx::tween and set up by chaining:
//
//     tween::Scale(card, Vec3(1), 0.3f).From(Vec3(0)).SetEase(Ease::OutBack).OnComplete(this, &Shop::OnShown);
//
// It runs on game time with the out-quad ease unless told otherwise, and takes its start value when its delay is over.
// It goes on while its target is inactive and ends when the target is destroyed. A finished tween ignores every call.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : m_state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween InRealTime() const;
    // The given value is an offset from the present one. Comes before From.
    Tween Relative() const;
    // Jumps to the given value at once, even when delayed, and runs back to the present one.
    Tween From() const;
    // Jumps to `start` at once, and runs to the given value.
    template <class V> Tween From(V start) const { return StartAt(Widen(start)); }

    // `handler` is a method of `owner` or a callable, as for a Multicast.
    template <class Owner, class Handler> Tween OnComplete(Owner* owner, Handler handler) const {
        if (Multicast<>* completed = Completed()) completed->Add(owner, std::move(handler));
        return *this;
    }

    // For a sequence: adds a tween after all the others, or alongside the last one. Set the tween up first.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    template <class Owner, class Handler> Tween AppendCallback(Owner* owner, Handler handler) const {
        return Append(Pause(0).OnComplete(owner, std::move(handler)));
    }

    bool IsPlaying() const;
    // Leaves the value where it is, and does not complete.
    void Stop() const;
    // Jumps to the end and completes. An endless tween only stops.
    void Complete() const;

    // Every value travels as four numbers.
    static Vec4 Widen(float value) { return Vec4(value); }
    static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Widen(Vec3 value) { return {value, 0}; }
    static Vec4 Widen(Vec4 value) { return value; }
    static Vec4 Widen(Color value) { return value.ToVec4(); }
    template <class V> static V Narrow(Vec4 value) {
        if constexpr (std::is_same_v<V, float>) {
            return value.x;
        } else if constexpr (std::is_same_v<V, Color>) {
            return {value.r, value.g, value.b, value.a};
        } else {
            return V(value);
        }
    }

private:
    Tween StartAt(Vec4 start) const;
    Tween Pause(float seconds) const;
    Multicast<>* Completed() const;

    Ref<TweenState> m_state;
};

namespace tween {

// `target` is what Stop finds a tween by, and what it cannot outlive.
Tween Channels(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
               float seconds);

// V is float, Vec2, Vec3, Vec4 or Color.
template <class V, class Get, class Set> Tween To(const Tracked& target, Get get, Set set, V end, float seconds) {
    return Channels(
        target, [get] { return Tween::Widen(get()); }, [set](Vec4 value) { set(Tween::Narrow<V>(value)); },
        Tween::Widen(end), seconds);
}

// `field` is a member of `target`.
template <class V> Tween To(const Tracked& target, V& field, std::type_identity_t<V> end, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](V value) { field = value; }, end, seconds);
}

template <class V, class Set> Tween Between(const Tracked& target, V start, V end, float seconds, Set set) {
    return To(
        target, [start] { return start; }, std::move(set), end, seconds);
}

Tween Move(GameObject& object, Vec3 position, float seconds);
Tween LocalMove(GameObject& object, Vec3 position, float seconds);
Tween LocalMoveX(GameObject& object, float x, float seconds);
Tween LocalMoveY(GameObject& object, float y, float seconds);
Tween Scale(GameObject& object, Vec3 scale, float seconds);
// To Euler angles the short way round; with Relative, by as many turns as are given.
Tween LocalRotate(GameObject& object, Vec3 degrees, float seconds);
// From where the object is through the points, on a Catmull-Rom curve at an even pace.
Tween Path(GameObject& object, std::vector<Vec3> points, float seconds, int resolution = 10);

// Swings out by `punch` and settles exactly where it began. `vibrato` is the swings per second, `elasticity` how far
// they overshoot the other way.
Tween PunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(GameObject& object, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
// Swings to and fro about where the object is, by less each time, and settles exactly there. `vibrato` is the swings
// per second; each swing strays from the axis of `degrees` by up to `randomness` degrees, which shortens its reach.
Tween ShakeRotation(GameObject& object, Vec3 degrees, float seconds, int vibrato = 10, float randomness = 90);

Tween Sequence(const Tracked& target);

// These act on all tweens of a target.
void Stop(const Tracked& target);
void Complete(const Tracked& target);
bool IsTweening(const Tracked& target);

} // namespace tween
} // namespace vx
