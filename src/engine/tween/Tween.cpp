/*
 * Plays tweens, alone or as steps of a sequence. Create adds a TweenState to the current world's
 * list and the Tween handle adjusts it. In the Tweens phase, Advance adds the frame's time and
 * calls Seek, which finds the loop and the time within it; Show then seeks the steps and sets the
 * value. The start value is normally read only when the delay is over, in Begin. Helpers that call
 * Newest must do so right after the tween was made, before another joins the list.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Collections.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <random>

namespace vx {

// A tween is a function of its own time, so a sequence plays its steps by seeking in them.
struct TweenState : Tracked {
    // A step is given the sequence's time within its loop less `startsAt`; the step's own delay
    // still counts within that.
    struct Step {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };

    // The delay counts once, not per loop: a delay of 0.5, a duration of 2 and 3 loops give 6.5.
    float Length() const { return loops == Tween::FOREVER ? UNLIMITED : delay + duration * static_cast<float>(loops); }
    // Setters here hold plain references to their object, so a tween must be found alive before
    // `set` is called.
    bool IsAlive() const { return !stopped && target; }
    void Begin();
    void Seek(float time);
    void Show(float timeInLoop);
    void SeekSteps(float time);

    Ref<const Tracked> target;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    // The value at a share of the duration; a straight line when there is none.
    std::function<Vec4(const TweenState&, float)> shape;
    std::vector<Step> steps;
    Multicast<> completed;
    Vec4 start, end;
    // `elapsed` includes the delay and only grows for tweens outside a sequence. `shownAt` is the
    // time last given to SeekSteps, which shows whether time now runs backwards.
    float duration = 0, delay = 0, elapsed = 0, shownAt = 0;
    int loops = 1, loop = 0;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false, relative = false, isAngle = false;
    // `begun` makes Begin work only once. `atEnd` is cleared when a step is wound back, so that
    // the step can play and complete again.
    bool inSequence = false, begun = false, atEnd = false, stopped = false;
};

void TweenState::Begin() {
    // A sequence or a pause has no getter, and so no start to read.
    if (std::exchange(begun, true) || !get) return;
    start = get();
    if (relative) end += start;
    // Shifts the start by full turns so that the angle goes the short way: from 350 to 10 degrees,
    // the start becomes 10 - 20 = -10. Relative turns are left alone, so one of 360 degrees goes
    // all the way round.
    for (int axis = 0; isAngle && !relative && axis < 3; ++axis)
        start[axis] = end[axis] - DeltaAngle(start[axis], end[axis]);
}

void TweenState::Seek(float time) {
    // Until the delay is over the target is left untouched. Once begun, an earlier time shows the
    // start instead, which winding back relies on.
    if (time < delay && !begun) return;
    Begin();
    const bool ends = time >= Length() - 1e-5f;
    const float played = std::max(time - delay, 0.0f);
    // At the very end the division gives one loop too many. With 3 loops of 2 s, a time of 6 s
    // would give loop 3, so the last one, 2, is named outright.
    const int nowInLoop = ends ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
    if (std::exchange(loop, nowInLoop) < nowInLoop && loopKind == Loop::Restart && !steps.empty()) {
        // The steps finish the old loop, and are wound back for the new one.
        Show(duration);
        // Below 0 rather than 0, as a step of no length would count as ended at 0 and not play
        // again in the new loop.
        Show(-1);
    }
    const float inLoop = ends ? duration : played - static_cast<float>(loop) * duration;
    // Odd loops of a yoyo run backwards: with a duration of 2, a time of 2.5 is 0.5 into loop 1
    // and shows 1.5. Two loops thus end at the start value.
    Show(loopKind == Loop::Yoyo && loop % 2 == 1 ? duration - inLoop : inLoop);
    // Raised only on arriving at the end, after the last value is set. The setter may have stopped
    // the tween, hence the test. A step of a sequence is not marked as stopped, since another loop
    // may play it again.
    if (!std::exchange(atEnd, ends) && ends && IsAlive()) {
        stopped = !inSequence;
        completed();
    }
}

void TweenState::Show(float timeInLoop) {
    SeekSteps(timeInLoop);
    if (!set) return;
    // A tween of no length shows its end at once, without dividing by zero.
    const float share = duration > 0 ? Clamp01(timeInLoop / duration) : 1;
    set(shape ? shape(*this, share) : share == 1 ? end : glm::mix(start, end, Eased(ease, share)));
}

void TweenState::SeekSteps(float time) {
    const bool backwards = time < std::exchange(shownAt, time);
    for (int i = 0; i < Count(steps) && IsAlive(); ++i) {
        const Step& step = steps[backwards ? Count(steps) - 1 - i : i];
        // Forwards, a step that has reached its end is left alone, so it does not overwrite what a
        // later step sets.
        const bool due = backwards ? step.tween->begun : time >= step.startsAt && !step.tween->atEnd;
        if (due && step.tween->IsAlive()) step.tween->Seek(time - step.startsAt);
    }
}

namespace {

class Tweens : public System {
public:
    Tweens() { World::On(Phase::Tweens).Add(this, &Tweens::Advance); }

    static std::vector<std::shared_ptr<TweenState>>& All() { return World::Get<Tweens>().m_tweens; }

private:
    void Advance() {
        // Tweens made by callbacks in this pass lie beyond `count` and wait for the next frame.
        // The states are held by pointer, so `tween` stays valid when the list grows.
        for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
            TweenState& tween = *m_tweens[i];
            if (!tween.IsAlive() || tween.inSequence) continue;
            tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
            // Stays true when Seek throws, and the tween is then stopped instead of failing again
            // in each frame.
            bool failed = true;
            Guarded("tween", [&] {
                if (tween.elapsed >= tween.delay) tween.Seek(tween.elapsed);
                failed = false;
            });
            tween.stopped |= failed;
        }
        // Steps leave the list here but live on, because their sequence shares ownership of them.
        std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsAlive() || tween->inSequence; });
    }

    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

TweenState& Create(const Tracked& target, float seconds) {
    TweenState& state = *Tweens::All().emplace_back(std::make_shared<TweenState>());
    state.target = target;
    state.duration = std::max(seconds, 0.0f);
    return state;
}

// The tween that was made last.
TweenState& Newest() { return *Tweens::All().back(); }

void AddStep(TweenState& sequence, TweenState& step, float startsAt) {
    const auto owned = std::ranges::find(Tweens::All(), &step, &std::shared_ptr<TweenState>::get);
    if (owned == Tweens::All().end() || step.inSequence) Fail("a tween can only be in one sequence");
    step.inSequence = true;
    sequence.steps.push_back({startsAt, *owned});
    // The length is read now, so a step's delay and loops must be set before it is added. In a
    // sequence of 2 s, appending 1 s starts at 2 and makes it 3 long; joining 4 s also starts at 2
    // and makes it 6.
    sequence.duration = std::max(sequence.duration, startsAt + step.Length());
}

// Returns a copy of the matches, so that callbacks raised by Complete may change the world's list.
std::vector<Tween> TweensOf(const Tracked& target) {
    std::vector<Tween> found;
    for (const auto& state : Tweens::All()) {
        if (state->target == &target && state->IsAlive() && !state->inSequence) found.emplace_back(*state);
    }
    return found;
}

// Turns a tween towards `end` into swings of that size about its start.
Tween Punch(Tween tween, int vibrato, float elasticity) {
    TweenState& state = Newest();
    // `end` is now the size of a swing, not an angle to reach, so Begin must not shift the start.
    state.isAngle = false;
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * state.duration));
    // With 5 swings and an elasticity of 1, the turns reach 0, 1, -0.8, 0.6, -0.4 and 0, so the
    // punch begins and ends at the start value.
    const auto reach = [=](int turn) {
        if (turn <= 0 || turn >= swings) return 0.0f;
        const float strength = 1 - static_cast<float>(turn - 1) / static_cast<float>(swings);
        return turn % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    state.shape = [=](const TweenState& self, float share) {
        // Later swings take longer: the n-th lasts n parts of the whole.
        float parts = share * static_cast<float>(swings * (swings + 1) / 2);
        // Finds the swing by taking off the parts of those before it. With 3 swings there are 6
        // parts; a share of 0.75 is 4.5 parts, less 1 and 2 leaves 1.5, which is halfway through
        // the third.
        int turn = 1;
        for (; turn < swings && parts > static_cast<float>(turn); ++turn) parts -= static_cast<float>(turn);
        const float along = Eased(self.ease, parts / static_cast<float>(turn));
        return self.start + self.end * glm::mix(reach(turn - 1), reach(turn), along);
    };
    return tween;
}

// Swings of even length, each the other way from the last and weaker, at random angles off the axis.
Tween Shake(Tween tween, int vibrato, float randomness) {
    TweenState& state = Newest();
    state.isAngle = false;
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * state.duration));
    // Its own generator: a flourish must not move the game's random sequence.
    std::minstd_rand strays(static_cast<unsigned>(swings));
    // One more entry than swings; the first and the last stay 0, so the shake begins and ends at
    // the start value.
    std::vector<float> reach(static_cast<std::size_t>(swings) + 1, 0.0f);
    for (int turn = 1; turn < swings; ++turn) {
        const float stray = std::uniform_real_distribution(-randomness, randomness)(strays);
        const float strength = 1 - static_cast<float>(turn - 1) / static_cast<float>(swings);
        // Only the part along the axis is kept: a stray of 60 degrees halves the swing.
        reach[turn] = (turn % 2 == 1 ? strength : -strength) * std::cos(glm::radians(stray));
    }
    state.shape = [=](const TweenState& self, float share) {
        const float turns = share * static_cast<float>(swings);
        // At a share of 1, `turns` equals `swings`; the limit keeps `turn + 1` within `reach` and
        // puts `along` at 1.
        const int turn = std::min(static_cast<int>(turns), swings - 1);
        const float along = Eased(self.ease, turns - static_cast<float>(turn));
        return self.start + self.end * glm::mix(reach[turn], reach[turn + 1], along);
    };
    return tween;
}

// The curve as short straight pieces, each keyed by the share of the whole length that lies before it.
Keyframes<Vec3> TraceCatmullRom(const std::vector<Vec3>& points, int resolution) {
    // Repeats the first and last points beyond the ends, where the curve needs a neighbour.
    const auto point = [&](int index) { return points[std::clamp(index, 0, Count(points) - 1)]; };
    Keyframes<Vec3> trace{{{0, points.front()}}};
    for (int i = 0; i + 1 < Count(points); ++i) {
        const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        for (int piece = 1; piece <= resolution; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(resolution);
            const Vec3 at =
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
            // The time is first the length so far, and is scaled to a share below. Pieces of 1 and
            // 3 units give keys at 0, 0.25 and 1, so the speed does not depend on how the points
            // are spaced.
            trace.keys.push_back({trace.keys.back().time + Distance(trace.keys.back().value, at), at});
        }
    }
    // The lower bound avoids dividing by zero when all points coincide.
    const float length = std::max(trace.keys.back().time, 1e-6f);
    for (auto& key : trace.keys) key.time /= length;
    return trace;
}

Tween LocalMoveAlong(GameObject& object, int axis, float end, float seconds) {
    const auto set = [&object, axis](float value) {
        // Read afresh each time, so that tweens on the other axes can run alongside.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return tween::To(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, seconds);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (m_state) m_state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (m_state) m_state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (!m_state) return *this;
    m_state->loops = count < 0 ? FOREVER : std::max(count, 1);
    m_state->loopKind = kind;
    return *this;
}

Tween Tween::InRealTime() const {
    if (m_state) m_state->realTime = true;
    return *this;
}

Tween Tween::Relative() const {
    if (m_state) m_state->relative = true;
    return *this;
}

Tween Tween::From() const {
    if (!IsPlaying()) return *this;
    m_state->Begin();
    // Swaps the two ends: at 5 with an end of 8, the object jumps to 8 now and goes back to 5.
    // Begin has to read the 5 first, even if a delay is set.
    return StartAt(std::exchange(m_state->end, m_state->start));
}

Tween Tween::StartAt(Vec4 start) const {
    if (!IsPlaying()) return *this;
    // Must come before the assignment, or a later Begin would overwrite the given start.
    m_state->Begin();
    m_state->start = start;
    m_state->set(start);
    return *this;
}

Tween Tween::Append(Tween step) const {
    if (IsPlaying() && step.IsPlaying()) AddStep(*m_state, *step.m_state, m_state->duration);
    return *this;
}

Tween Tween::Join(Tween step) const {
    if (!IsPlaying() || !step.IsPlaying()) return *this;
    AddStep(*m_state, *step.m_state, m_state->steps.empty() ? 0 : m_state->steps.back().startsAt);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const { return Append(Pause(seconds)); }
// A tween without getter, setter or steps only takes up time, and lives as long as the same
// target.
Tween Tween::Pause(float seconds) const { return IsPlaying() ? Tween(Create(*m_state->target, seconds)) : Tween(); }
Multicast<>* Tween::Completed() const { return m_state ? &m_state->completed : nullptr; }
bool Tween::IsPlaying() const { return m_state && m_state->IsAlive(); }

void Tween::Stop() const {
    if (m_state) m_state->stopped = true;
}

void Tween::Complete() const {
    // Shows the last value and raises `completed`. An endless tween has no last value and is just
    // stopped.
    if (IsPlaying() && m_state->loops != FOREVER) m_state->Seek(m_state->Length());
    Stop();
}

namespace tween {

Tween Channels(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
               float seconds) {
    TweenState& state = Create(target, seconds);
    state.get = std::move(get);
    state.set = std::move(set);
    state.end = end;
    return Tween(state);
}

Tween Move(GameObject& object, Vec3 position, float seconds) {
    return To(object, std::bind_front(&GameObject::Position, &object),
              std::bind_front(&GameObject::SetPosition, &object), position, seconds);
}

Tween LocalMove(GameObject& object, Vec3 position, float seconds) {
    return To(object, std::bind_front(&GameObject::LocalPosition, &object),
              std::bind_front(&GameObject::SetLocalPosition, &object), position, seconds);
}

Tween LocalMoveX(GameObject& object, float x, float seconds) { return LocalMoveAlong(object, 0, x, seconds); }
Tween LocalMoveY(GameObject& object, float y, float seconds) { return LocalMoveAlong(object, 1, y, seconds); }

Tween Scale(GameObject& object, Vec3 scale, float seconds) {
    return To(object, std::bind_front(&GameObject::LocalScale, &object),
              std::bind_front(&GameObject::SetLocalScale, &object), scale, seconds);
}

Tween LocalRotate(GameObject& object, Vec3 degrees, float seconds) {
    const auto get = [&object] { return ToEuler(object.LocalRotation()); };
    const auto set = [&object](Vec3 angles) { object.SetLocalRotation(Euler(angles)); };
    Tween tween = To(object, get, set, degrees, seconds);
    Newest().isAngle = true;
    return tween;
}

Tween Path(GameObject& object, std::vector<Vec3> points, float seconds, int resolution) {
    Tween tween = Move(object, points.empty() ? object.Position() : points.back(), seconds);
    // The curve is traced on the first call and kept, because the start that goes before the given
    // points is known only after Begin.
    Newest().shape = [=, trace = Keyframes<Vec3>()](const TweenState& self, float share) mutable {
        if (trace.keys.empty()) {
            points.insert(points.begin(), Vec3(self.start));
            trace = TraceCatmullRom(points, std::max(resolution, 1));
        }
        return share == 1 ? self.end : Tween::Widen(trace.Evaluate(Eased(self.ease, share)));
    };
    return tween;
}

Tween PunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(Scale(object, punch, seconds), vibrato, elasticity);
}

Tween PunchPosition(GameObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(LocalMove(object, punch, seconds), vibrato, elasticity);
}

Tween PunchRotation(GameObject& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(LocalRotate(object, degrees, seconds), vibrato, elasticity);
}

Tween ShakeRotation(GameObject& object, Vec3 degrees, float seconds, int vibrato, float randomness) {
    return Shake(LocalRotate(object, degrees, seconds), vibrato, randomness);
}

// Has no length until steps are added; one left empty completes on its first Advance.
Tween Sequence(const Tracked& target) { return Tween(Create(target, 0)); }

void Stop(const Tracked& target) {
    for (const Tween& tween : TweensOf(target)) tween.Stop();
}

void Complete(const Tracked& target) {
    for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(const Tracked& target) { return !TweensOf(target).empty(); }

} // namespace tween
} // namespace vx
