/*
 * Drives the life of a single node: it is entered, evaluated while it runs, and left, with its
 * last status and reason kept for inspection. Parents call Evaluate on their children, and the
 * subclass hooks supply the status. The countdown and placement helpers serve the leaves.
 */
#include "game/behaviour/TreeNode.h"

#include "engine/base/Enum.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/services/LogService.h"
#include "game/flow/GameService.h"

#include <fmt/chrono.h>

namespace vx::game {

// A node that returns Running, Running, Success gets OnEnterBehaviour, then OnEvaluate twice, then
// OnLeaveBehaviour. The evaluation after that enters it afresh. One that finishes at entry is left
// in the same call.
BehaviourReturnStatus TreeNode::Evaluate() {
    LogStep(m_running ? "Evaluating" : "Enter");
    const Status status = m_running ? OnEvaluate() : OnEnterBehaviour();
    m_lastStatus = status;
    m_running = status == Running;
    if (!m_running) {
        LogStep("Leave");
        OnLeaveBehaviour();
    }
    return status;
}

// OnLeaveBehaviour is not called, so cleanup that a stopped node needs belongs in OnReset. The
// last status stays readable.
void TreeNode::ResetNode() {
    m_running = false;
    OnReset();
}

std::string_view TreeNode::DebugStatusText() const { return m_lastStatus ? EnumName(*m_lastStatus) : ""; }

std::string TreeNode::DebugDisplayText() const {
    using namespace std::chrono;
    // The remainder drops the whole seconds: a time ending in 3.47 s counts 347 hundredths, which
    // leaves 47.
    const auto hundredths =
        duration_cast<duration<long long, std::centi>>(m_debugTime.time_since_epoch()).count() % 100;
    return fmt::format("{}: {:%H:%M:%S}.{:02} # {} - {}", Name(), fmt::localtime(system_clock::to_time_t(m_debugTime)),
                       hundredths, DebugStatusText(), m_debugInformationText);
}

void TreeNode::Log(std::string_view text) const { m_logService->Log(LogChannel(), text); }

bool TreeNode::IsLogging() const { return m_logService->IsChannelEnabled(LogChannel()); }

void TreeNode::LogStep(std::string_view step) const {
    if (IsLogging()) Log(fmt::format("{} Behaviour {}", step, LogName()));
}

// The two statuses can differ: an inverter reports Failure with the text that its child Succeeded.
BehaviourReturnStatus TreeNode::ReportChild(Status status, const TreeNode& child, Status childStatus) {
    const char* outcome = childStatus == Running ? "is Running" : childStatus == Success ? "Succeeded" : "Failed";
    return Report(status, "Child node {} {}", child.Name(), outcome);
}

BehaviourReturnStatus TreeNode::StartCountdown(float& secondsLeft, float seconds) {
    secondsLeft = seconds;
    // A zero or negative time succeeds at entry, without costing a frame.
    if (seconds <= 0) return Report(Success, "Time was less than or equal to 0 seconds");
    return Report(Running, "{} seconds remaining", secondsLeft);
}

BehaviourReturnStatus TreeNode::CountDown(float& secondsLeft) {
    // Clamped so that the last frame lands on exactly zero: 0.05 left at 0.02 a frame gives 0.03,
    // 0.01, then 0 and Success.
    secondsLeft = std::max(secondsLeft - Time::Delta(), 0.0f);
    return Report(secondsLeft > 0 ? Running : Success, "{} seconds remaining", secondsLeft);
}

void TreeNode::PlaceInstance(const GameObject& prefab, GameObject* parent) {
    SnapToParent(GetService<GameService>().PrefabPool().Instantiate(prefab, parent));
}

} // namespace vx::game
