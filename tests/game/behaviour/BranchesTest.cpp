/*
 * Checks behaviour tree branches by the exact order in which they reach their leaves. Grow builds
 * a branch over scripted leaves, the leaves write their marks into one shared trace, and Evaluate
 * adds the result of each round. The trace is then compared with an expected string. The last test
 * records a controller's events in the same trace, to show how they interleave with the leaves.
 */
#include "game/behaviour/BehaviourTreeController.h"
#include "game/behaviour/ai/AiBehaviourTreeNode.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

// Statuses are written as their initials.
constexpr std::string_view INITIALS = "SRF";

// Answers from a script, and notes each evaluation under its name: in capitals when it is entered. '!' throws.
template <class Base> struct ScriptedLeaf final : Base {
    // The case of the mark tells entering from carrying on: leaf b writes B when it is entered and
    // b when it is evaluated again.
    BehaviourReturnStatus OnEnterBehaviour() override { return Answer(std::toupper(this->Name()[0])); }
    BehaviourReturnStatus OnEvaluate() override { return Answer(this->Name()[0]); }
    BehaviourReturnStatus Answer(char mark) {
        *trace += mark;
        // Entering and evaluating use up the same script. One call more than was scripted throws
        // from at(), so an evaluation too many cannot pass unseen.
        const char answer = script.at(calls++);
        if (answer == '!') Fail("a leaf's fault");
        // The position in INITIALS is the status's value, so the letters must keep the enum's
        // order.
        return static_cast<BehaviourReturnStatus>(INITIALS.find(answer));
    }

    std::string script;
    std::size_t calls = 0;
    std::string* trace = nullptr;
};

class BranchesTest : public GameTest {
protected:
    BranchesTest() { Launch(); }

    // A node of that type over leaves named a, b, c...
    template <class Base> GameObject& Grow(std::string_view type, const std::vector<std::string>& scripts) {
        // Created inactive and switched on only when its leaves are there, because a branch reads
        // its children when it is enabled.
        GameObject& root = Spawn(fmt::format(R"({{"active": false, "{}": {{}}}})", type));
        for (const std::string& script : scripts) {
            GameObject& child = GameObject::Create(std::string(1, 'a' + root.ChildCount()), &root);
            auto& leaf = child.AddComponent<ScriptedLeaf<Base>>();
            leaf.script = script;
            leaf.trace = &trace;
        }
        root.SetActive(true);
        return root;
    }

    // For each evaluation, the leaves that it reached and its result.
    std::string Evaluate(GameObject& root, int times) {
        trace.clear();
        for (int i = 0; i < times; ++i) {
            // Writes a colon and the status after the leaves' marks, so \"AB:S\" is a round that
            // entered a and b and succeeded.
            const auto status = static_cast<std::size_t>(root.GetComponent<TreeNode>()->Evaluate());
            trace += fmt::format(":{}{}", INITIALS[status], i + 1 < times ? " " : "");
        }
        return trace;
    }

    std::string trace;
};

TEST_F(BranchesTest, BranchesGiveTheseResultsEvaluationByEvaluation) {
    enum Kinds { AI = 1, SCRIPT = 2, BOTH = 3 };
    // In the second sequence the first round reaches no leaf, and b then runs for two rounds
    // before c is entered. After that success the branch starts afresh and enters a again, and b's
    // last answer fails it.
    const struct {
        Kinds kinds;
        std::string node;
        std::vector<std::string> leaves;
        std::string expected;
    } CASES[] = {
        {BOTH, "Sequence", {"S", "S", "S"}, ":R ABC:S"},
        {BOTH, "Sequence", {"SS", "RRSF", "S"}, ":R AB:R b:R bC:S :R AB:F"},
        {AI, "Sequence", {}, ":F"},
        {SCRIPT, "Sequence", {}, ":S"},
        {BOTH, "Selector", {"F", "S", "S"}, ":R AB:S"},
        {BOTH, "Selector", {"FS", "RF", "F"}, ":R AB:R bC:F :R A:S"},
        {BOTH, "Selector", {}, ":F"},
        {BOTH, "Inverter", {"RSF", "S"}, "A:R a:F A:S"},
        {BOTH, "Inverter", {}, ":F"},
        {BOTH, "Repeater", {"SRSF"}, "A:R A:R a:R A:S"},
        {AI, "RepeatUntilFail", {"SSF"}, "A:R A:R A:S"},
        {AI, "Succeeder", {"FRS"}, "A:S A:R a:S"},
    };
    for (const auto& [kinds, node, leaves, expected] : CASES) {
        SCOPED_TRACE(node);
        // Each round leaves one colon, so the expected string itself says how many to run.
        const int times = static_cast<int>(std::ranges::count(expected, ':'));
        // A case for both kinds grows a new tree for each, so the scripts start from their first
        // answer.
        if (kinds & AI)
            EXPECT_EQ(Evaluate(Grow<AiBehaviourTreeNode>(node + "AiBehaviourTreeNode", leaves), times), expected);
        if (kinds & SCRIPT)
            EXPECT_EQ(Evaluate(Grow<BehaviourTreeNode>(node + "BehaviourTreeNode", leaves), times), expected);
    }
}

TEST_F(BranchesTest, ChildrenAreReadWhenABranchIsEnabled) {
    GameObject& root = Grow<AiBehaviourTreeNode>("SequenceAiBehaviourTreeNode", {"SS", "SS"});
    root.Child(0).SetActive(false);
    // Switching a child off does not take it out of a branch that is already enabled; only
    // enabling the branch again, as below, does.
    EXPECT_EQ(Evaluate(root, 2), ":R AB:S");
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(Evaluate(root, 2), ":R B:S");
}

TEST_F(BranchesTest, EachKindHasOneCompositeAndOneDecoratorBase) {
    GameObject& aiSelector = Grow<AiBehaviourTreeNode>("SelectorAiBehaviourTreeNode", {"S", "S"});
    GameObject& aiSucceeder = Grow<AiBehaviourTreeNode>("SucceederAiBehaviourTreeNode", {"S"});
    GameObject& sequence = Grow<BehaviourTreeNode>("SequenceBehaviourTreeNode", {"S", "S", "S"});
    GameObject& script = Grow<BehaviourTreeNode>("RoomBehaviourTreeController", {"S"});

    EXPECT_EQ(aiSelector.GetComponent<CompositeAiBehaviourTreeNode>()->NodeCount(), 2);
    // Asking for the base class finds the concrete node, and its children keep the order they were
    // added in.
    EXPECT_EQ(sequence.GetComponent<CompositeBehaviourTreeNode>()->Node(2).Name(), "c");
    EXPECT_FALSE(aiSucceeder.GetComponent<CompositeAiBehaviourTreeNode>());
    EXPECT_EQ(aiSucceeder.GetComponent<DecoratorAiBehaviourTreeNode>()->Node().Name(), "a");
    EXPECT_TRUE(script.GetComponent<DecoratorBehaviourTreeNode>());
    EXPECT_FALSE(script.GetComponent<CompositeBehaviourTreeNode>());
}

TEST_F(BranchesTest, AScriptRunsOnceAFrameIgnoresASecondStartAndCanRunAgainHoweverItEnded) {
    GameObject& root = Grow<BehaviourTreeNode>("RoomBehaviourTreeController", {"RRSFR!S"});
    BehaviourTreeController& script = *root.GetComponent<BehaviourTreeController>();
    script.ContextCreated.Add(&script, [&] { trace += "("; });
    script.Succeeded.Add(&script, [&] { trace += "+"; });
    script.Failed.Add(&script, [&] { trace += "-"; });
    script.ContextDestroyed.Add(&script, [&] { trace += ")"; });

    script.StartBehaviourTree();
    script.StartBehaviourTree();
    StepFrames();
    // One start and one frame give two evaluations: the first happens within the start itself. The
    // second start adds neither a context nor a mark.
    EXPECT_EQ(trace, "(Aa");
    StepFrames(3);
    // The third answer succeeds, and the two frames left over add nothing.
    EXPECT_EQ(std::exchange(trace, ""), "(Aaa+)");

    script.StartBehaviourTree(); // fails at once
    script.StartBehaviourTree();
    script.StopBehaviourTree();
    // The leaf's exception is expected to be logged as one error.
    errors.expected = 1;
    script.StartBehaviourTree(); // throws
    script.StartBehaviourTree();
    StepFrames(2);
    // In turn: failed, stopped while running, threw, and succeeded. Each run closes its context,
    // but the stopped and the throwing one raise neither result, and the last two frames evaluate
    // nothing.
    EXPECT_EQ(trace, "(A-)(A)(A)(A+)");
}

} // namespace
} // namespace vx::game
