/*
 * Pins down the exact bits that tokens, events and state updates take on the wire, along with the
 * ids and names that go with them. A Form writes the expected bits by hand, ExpectForm encodes a
 * value and compares the two, and Read decodes a Form back into a value. Both go through the
 * type's own Fields method, which writes to an empty Wire and reads from one built over data.
 * Malformed input has to end in MalformedMessage.
 */
#include "game/network/NetworkIds.h"
#include "game/network/NetworkNames.h"
#include "game/network/NetworkProtocol.h"
#include "game/network/ReplicatedEventListener.h"
#include "support/WorldTest.h"

namespace vx::game {
namespace {

using testing::ElementsAre;
using WireFormTest = WorldTest;

// The expected form of something, spelled out bit by bit.
struct Form {
    // The comma operator writes first and then yields the form itself, so calls can be chained in
    // wire order.
    Form& Bits(std::uint64_t value, int width) { return wire.Write(value, width), *this; }
    Form& Int(int value) { return Bits(value, 32); }
    Form& Float(float value) { return Bits(std::bit_cast<std::uint32_t>(value), 32); }
    Form& NoEntity() { return Bits(0, 64); }
    Form& Raw(std::initializer_list<int> bytes) {
        for (const int byte : bytes) Bits(byte, 8);
        return *this;
    }
    // The 16-bit length counts bytes, not characters: "Zoë" in UTF-8 has a length of 4.
    Form& Text(std::string_view text) {
        Bits(text.size(), 16);
        for (const char byte : text) Bits(byte, 8);
        return *this;
    }

    Wire wire;
};

template <class T> T Read(const Form& form) {
    T value;
    Wire wire(form.wire.Data());
    value.Fields(wire);
    return value;
}

template <class T> void ExpectForm(T value, const Form& form) {
    Wire wire;
    value.Fields(wire);
    // The bit count is compared as well, since forms of different length can look alike once the
    // last byte is padded.
    EXPECT_EQ(wire.BitCount(), form.wire.BitCount()) << TypeName(typeid(T));
    EXPECT_THAT(wire.Data(), testing::ElementsAreArray(form.wire.Data())) << TypeName(typeid(T));
}

// The part of the actor token that precedes its two maps, with default values. Whatever a test
// appends next is read as the count of the loadout.
Form ActorUpToItsMaps() { return Form().NoEntity().Int(0).Text("").Int(0).Float(-1).Int(0).Int(0); }

TEST_F(WireFormTest, TokensAndEventsTravelFieldByField) {
    ExpectForm(InstantiateActorProtocolToken{}, ActorUpToItsMaps().Int(0).Int(0).Text("").Raw({0, 0, 255, 255}));
    ExpectForm(DestroyActorProtocolToken{1, DestroyActorReason::EndOfRoom}, Form().NoEntity().Int(1).Int(2));
    // The four fractions shrink to a byte each and are rounded down: 0.5 * 255 = 127.5 becomes
    // 127, and 0.25 * 255 = 63.75 becomes 63.
    ExpectForm(DecalAttachProtocolToken{2, 3, {0.5f, 0.25f, 1, 1}}, Form().Float(2).Float(3).Raw({127, 63, 255, 255}));
    ExpectForm(ProjectileDetachProtocolToken{ProjectileDestroyReason::Impact, {1, 2, 3}},
               Form().Bits(1, 1).Float(1).Float(2).Float(3));
    ExpectForm(ShieldAttachProtocolToken{.magicPowerValue = 2}, Form().NoEntity().Float(2));
    ExpectForm(MatchPlayerAttachProtocolToken{"Zoë", 2}, Form().Text("Zoë").Int(2));
    ExpectForm(SessionDataProtocolToken{3, "Yard"}, Form().Int(3).Text("Yard"));
    ExpectForm(ActorAnimatorEvent{true, "Open", false}, Form().Bits(1, 1).Text("Open").Bits(0, 1));
}

TEST_F(WireFormTest, AnActorsMapsAreCountedAndRebuilt) {
    const InstantiateActorProtocolToken token{.loadout = {{0, "A"}, {5, "B"}}, .buffs = {{"key", 3}}};
    // A map is its entry count followed by key and value pairs. Here two loadout entries come
    // first, then one buff.
    Form form = ActorUpToItsMaps().Int(2).Int(0).Text("A").Int(5).Text("B").Int(1).Text("key").Int(3);
    ExpectForm(token, form.Text("").Raw({0, 0, 255, 255}));
    EXPECT_EQ(Read<InstantiateActorProtocolToken>(form).loadout, token.loadout);
    EXPECT_EQ(Read<InstantiateActorProtocolToken>(form).buffs, token.buffs);
}

TEST_F(WireFormTest, UnsoundValuesAreRejected) {
    // The form ends right after the count, so no entries follow the 100.
    EXPECT_THROW(Read<InstantiateActorProtocolToken>(ActorUpToItsMaps().Int(100)), MalformedMessage);
    EXPECT_THROW(Read<InstantiateActorProtocolToken>(ActorUpToItsMaps().Int(-1)), MalformedMessage);
    EXPECT_THROW(Read<DestroyActorProtocolToken>(Form().NoEntity().Int(1).Int(4)), MalformedMessage);
    EXPECT_THROW(Read<ConnectProtocolToken>(Form().Bits(500, 16).Int(0)), MalformedMessage);
    EXPECT_THROW(Read<HealEvent>(Form().Float(NAN)), MalformedMessage);
    // With three slots, a joining player can be given 1 or 2. Slot 0 belongs to the host, as
    // NetworkServiceTest shows, and 3 is past the end.
    for (const int index : {-1, 0, 3})
        EXPECT_THROW(Read<AcceptProtocolToken>(Form().Int(index).Int(3)), MalformedMessage);

    // The leading byte names the token's class. It is not the one ReadAcceptToken requires, so the
    // token is refused whatever follows.
    Form wrongClass = Form().Raw({1}).Text("Bob");
    Wire wire(wrongClass.wire.Data());
    EXPECT_THROW(NetworkProtocol().ReadAcceptToken(wire), MalformedMessage);
}

TEST_F(WireFormTest, AStateUpdateHoldsIndexedPropertiesWithinItsLimits) {
    IActorState actor;
    actor.hitPointsMax = 50;
    Wire wire;
    actor.WriteUpdate(wire, actor.TakeUnsent());
    // One changed property in 5 bits, its index 2 in 4 bits, then the value. Properties that were
    // not set take no space.
    const Form form = Form().Bits(1, 5).Bits(2, 4).Float(50);
    EXPECT_THAT(wire.Data(), testing::ElementsAreArray(form.wire.Data()));

    IDungeonState dungeon;
    dungeon.totalDamage[7] = 1;
    // An array element has a bit of its own, so changing one entry marks that entry and not the
    // whole array.
    EXPECT_EQ(dungeon.TakeUnsent(), 1u << 29);
    wire.Rewind();
    // WriteUpdate returns the mask of what it wrote. With everything offered, 13 properties go in
    // and the update stays within 512 bits.
    EXPECT_EQ(std::popcount(dungeon.WriteUpdate(wire, dungeon.All())), 13);
    EXPECT_LE(wire.BitCount(), 512u);
}

TEST_F(WireFormTest, TheNumberingStaysAsPeersKnowIt) {
    const Protocol& protocol = NetworkProtocol();
    // These numbers are written out on purpose: peers know things by number, so inserting or
    // reordering entries in a list would break the exchange with them.
    EXPECT_EQ(protocol.EventOf(typeid(EndMatchEvent)).id, 14);
    EXPECT_EQ(protocol.StateNamed("KeyColliderState").id, 28);
    EXPECT_EQ(protocol.TokenId(MatchPlayerAttachProtocolToken{}), 17);
    EXPECT_EQ(protocol.TemplateId("MatchPlayer"), 65);
    EXPECT_EQ(protocol.TemplateId("FX_StatusOnFire"), 102);
    EXPECT_EQ(NetworkSceneIds::GetSceneIndex("LinearDungeon"), 6);
    // A name without a number throws, instead of yielding an index that a peer would misread.
    EXPECT_ANY_THROW(NetworkSceneIds::GetSceneIndex("TenRoomGameMode"));
    EXPECT_ANY_THROW(protocol.TokenId(TeamAttachToken{}));
}

TEST_F(WireFormTest, NamesComeFromTheFieldLists) {
    EXPECT_EQ(ToString(ActorTriggerEvent{}), "[ActorTriggerEvent]");
    EXPECT_EQ(ToString(PickupDropEvent{{1, 2, 3}}),
              "[PickupDropEvent Position=(1, 2, 3) Direction=(0, 0, 0) Carrier=]");
    EXPECT_THAT(NetworkPropertyPaths::Of<AiAlertEvent>(), ElementsAre("Spotted", "ActorEntity"));
    EXPECT_THAT(NetworkPropertyPaths::Of<IPickupState>(), ElementsAre("Time", "Trigger", "Drop", "Position"));
}

} // namespace
} // namespace vx::game
