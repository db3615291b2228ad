/*
 * Runs the screens on which a player picks a skill, and checks that each visit yields one pick,
 * closes and returns the input. SetUp starts a match and records each SkillSelectionMade message
 * in picks, which the shared check empties again. The tests vary what leads to the pick: a
 * countdown, an early press, a short list or a screen that chooses by itself.
 */
#include "ShopTest.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/progression/skills/SkillButton.h"
#include "game/progression/skills/SkillScreens.h"

namespace vx::game {
namespace {

class SkillScreenTest : public ShopTest {
protected:
    void SetUp() override {
        StartMatch();
        StepSeconds(4);
        GetService<MessageService>().RegisterListener<Messages::SkillSelectionMade>(
            &listener, [this](const Messages::SkillSelectionMade& made) { picks.push_back(made.skill->m_skillID); });
    }

    // Call this while the screen still holds the input. Exchanging picks for an empty list makes
    // the next visit count from zero, and two picks fail as surely as none.
    void ExpectOnePickAndInputBack(double seconds) {
        EXPECT_FALSE(Hero().IsInputAttached());
        EXPECT_TRUE(StepUntil(seconds, [] { return !IsDialogOpen(); }));
        EXPECT_EQ(std::exchange(picks, {}).size(), 1u);
        EXPECT_TRUE(Hero().IsInputAttached());
    }

    static const SkillsArrayData& AllSkills() { return Content::Load<SkillsArrayData>("data/skills/AllSkills"); }

    Tracked listener;
    std::vector<SkillID> picks;
};

TEST_F(SkillScreenTest, EverySkillIsAtItsPlaceAndHasALimit) {
    // The loop ends at the first number that is no SkillID, so new skills are covered without a
    // change here.
    for (int place = 0; const auto id = EnumFromInt<SkillID>(place); ++place) {
        const SkillData& data = AllSkills().At(*id);
        EXPECT_EQ(data.m_skill.m_skillID, *id);
        std::vector owned{data.m_skill};
        EXPECT_FALSE(GetService<SkillsService>().SkillLimitReached(*id, owned));
        // The limit is inclusive: a skill acquired exactly that many times can no longer be
        // picked.
        owned[0].m_numTimesAcquired = data.m_skillLimit;
        EXPECT_TRUE(GetService<SkillsService>().SkillLimitReached(*id, owned));
    }
}

TEST_F(SkillScreenTest, ThreeDifferentSkillsStopAndTheCountdownPicksOneEachTime) {
    for (int visit = 0; visit < 2; ++visit) {
        Push<SkillsScreenController>("SkillsScreen").SetSkillsRemaining(2, true);
        StepSeconds(7);
        // A set drops duplicates, so a size of 3 means three different skills.
        std::set<SkillID> drawn;
        for (const auto& reel : FindComponents<SkillButton>()) {
            drawn.insert(reel->DrawnSkill().m_skillID);
            EXPECT_TRUE(Shows(AllSkills().At(reel->DrawnSkill().m_skillID).m_skillName));
        }
        EXPECT_EQ(drawn.size(), 3u);
        EXPECT_TRUE(Shows("Skills to pick: 2"));
        // The countdown text appears only some time after the reels have stopped; the wait below
        // lets it reach 4.
        EXPECT_FALSE(Shows("Time Remaining"));
        Do("wait 3 Time Remaining: 4");
        ExpectOnePickAndInputBack(7);
    }
}

TEST_F(SkillScreenTest, APressJustBeforeTheReelsStopIsTheOnlyPickAndIsAnnounced) {
    Instantiate(*Content::FindTemplate("SkillSelectedText"), &GetService<UserInterfaceService>().HudParent());
    Push<SkillsScreenSelectionController>("SkillSelectionScreen").Show();
    StepSeconds(3.5);
    const auto reels = FindComponents<SkillButton>();
    // The early press only means something while the reels are still turning.
    ASSERT_FALSE(reels[0]->StartSlotMachineFinished());
    Do("tap Reel2");
    ASSERT_TRUE(StepUntil(0.4, [&] { return reels[0]->StartSlotMachineFinished(); }));
    // This tap lands once the reels have stopped, and must not displace the earlier one on Reel2.
    Do("tap Reel0");
    ASSERT_TRUE(StepUntil(1, [&] { return !picks.empty(); }));
    EXPECT_EQ(picks[0], reels[2]->DrawnSkill().m_skillID);
    ExpectOnePickAndInputBack(2);

    const auto announcement = FindComponent<SkillSelectedText>()->Object().Find("Label");
    EXPECT_TRUE(announcement->IsActive());
    StepSeconds(3);
    EXPECT_FALSE(announcement->IsActive());
}

TEST_F(SkillScreenTest, AShortListFillsFewerReelsAndAnEmptyOneClosesTheScreen) {
    const auto show = [](std::string_view skills) {
        auto& screen = Push<SkillsScreenSelectionController>("SkillSelectionScreen");
        auto& list =
            Content::ParseAsset(fmt::format(R"({{ "type": "SkillsArrayData", "m_skillsData": [{}] }})", skills));
        // The cast to a reference throws if the parsed asset is of another type.
        screen.SetSkillArrayData(dynamic_cast<SkillsArrayData&>(list));
        screen.Show();
    };
    // The same skill twice is one candidate, so one reel is filled.
    show(R"({ "m_skill": { "m_skillID": "HEAL" } }, { "m_skill": { "m_skillID": "HEAL" } })");
    StepSeconds(5);
    EXPECT_EQ(FindComponents<SkillButton>().size(), 1u);
    ExpectOnePickAndInputBack(10);

    show("");
    StepSeconds(1);
    EXPECT_FALSE(IsDialogOpen());
}

TEST_F(SkillScreenTest, ThePowerUpPicksItselfAndClosesOnlyItself) {
    Push<PowerupScreenController>("PowerupScreen");
    StepSeconds(3.3);
    EXPECT_TRUE(picks.empty());

    const Ref<DialogController> above = Push<DialogController>("FullMerchantDialog");
    // The power-up's time runs out beneath the other dialog, which must stay open. Once that is
    // closed too, the stack has to be empty within 0.1 second.
    StepSeconds(3);
    EXPECT_TRUE(above->IsActiveAndEnabled());
    above->Close();
    ExpectOnePickAndInputBack(0.1);
}

} // namespace
} // namespace vx::game
