#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace vx::game {

class LogService;

enum class BehaviourReturnStatus { Success, Running, Failure };

// What the nodes of both kinds of behaviour tree share: those that steer enemies, and those that script rooms. A tree
// is an object hierarchy with one node on each object. A node is entered by its first evaluation and left by the one
// that ends in success or failure.
class TreeNode : public Component {
public:
    using Status = BehaviourReturnStatus;
    using enum BehaviourReturnStatus;

    Status Evaluate();
    // Makes the node idle without leaving it.
    void ResetNode();

    const std::string& Name() const { return Object().Name(); }
    // For inspection only.
    std::string_view DebugStatusText() const;
    const std::string& DebugInformationText() const { return m_debugInformationText; }
    std::string DebugDisplayText() const;

protected:
    // Most nodes either finish at entry or do the same in every evaluation, and so need only one of these two.
    virtual Status OnEnterBehaviour() { return OnEvaluate(); }
    virtual Status OnEvaluate() { return Failure; }
    virtual void OnLeaveBehaviour() {}
    virtual void OnReset() {}

    virtual std::string_view LogChannel() const = 0;
    virtual std::string LogName() const { return Name(); }
    void Log(std::string_view text) const;

    // Returns `status`, and keeps the reason for it as the information text. Every node of every enemy reports in
    // every frame, so that is done only while the log channel is on.
    template <class... Args> Status Report(Status status, fmt::format_string<Args...> reason, Args&&... args) {
        if (!IsLogging()) return status;
        m_debugInformationText.clear();
        fmt::format_to(std::back_inserter(m_debugInformationText), reason, std::forward<Args>(args)...);
        m_debugTime = Time::UtcNow();
        return status;
    }
    Status ReportChild(Status status, const TreeNode& child, Status childStatus);

    // The entry of a timed wait, and each frame of it.
    Status StartCountdown(float& secondsLeft, float seconds);
    Status CountDown(float& secondsLeft);
    // A local instance from the game's pool, squarely on `parent`.
    static void PlaceInstance(const GameObject& prefab, GameObject* parent);

private:
    bool IsLogging() const;
    void LogStep(std::string_view step) const;

    ServiceRef<LogService> m_logService;
    bool m_running = false;
    std::optional<Status> m_lastStatus;
    std::string m_debugInformationText;
    Time::WallTime m_debugTime;
};

} // namespace vx::game
