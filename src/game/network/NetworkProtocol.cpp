/*
 * Builds the one table that gives numbers to what the peers exchange. On the first call of
 * NetworkProtocol the events, states and tokens are added, then the templates and scenes in the
 * order of their lists; later calls return the same object. Peers have to agree on these numbers,
 * so a change to an id or to the order of a list changes the protocol.
 */
#include "game/network/NetworkProtocol.h"

#include "game/network/NetworkIds.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {
namespace {

constexpr int VERSION = 1;

// Ties the event to INetworkEventListener as its listener interface, so that the calls below give
// just type, id and key.
template <class E> void AddEvent(Protocol& protocol, int id, std::string_view key) {
    protocol.AddEvent<E, INetworkEventListener>(id, key);
}

void AddEvents(Protocol& protocol) {
    // Events take 1 to 17 and the states carry on at 18, so a new event cannot simply take the
    // next number.
    AddEvent<DamageEvent>(protocol, 1, "5935347A79CB4140AF578B51DF7B12A4");
    AddEvent<ActorFloatingTextEvent>(protocol, 2, "AC758FB113A44D459FB25A60ABC6C66D");
    AddEvent<ConsumableModifierEvent>(protocol, 3, "AE89651DC7861F45BBB7DD790347488C");
    AddEvent<ActorAnimatorEvent>(protocol, 4, "1EA41E855126864DA24BFF5A5BC34338");
    AddEvent<ActorStatusEffectEvent>(protocol, 5, "2F33C4F97B0D1848BD4B761D7739F6E9");
    AddEvent<PickupEvent>(protocol, 6, "3720EB126A844B428DF8B87E9CE77DFB");
    AddEvent<PickupDropEvent>(protocol, 7, "E781430AF6AC854EA22620B72AA26107");
    AddEvent<ActorTriggerEvent>(protocol, 8, "8E9DD771C929BF4FBED454F7FA83A439");
    AddEvent<StartMatchEvent>(protocol, 9, "85C34B30E012E84DAB965B14974EBD0A");
    AddEvent<ModifierEvent>(protocol, 10, "FEA8BD677D295E4F8183E13E2C966F53");
    AddEvent<AiAlertEvent>(protocol, 11, "AD8A8E4895D7BB49BD3F1A94125AAE19");
    AddEvent<ActorTeleportEvent>(protocol, 12, "B9159B7671B50F468BA537726061F708");
    AddEvent<LootEvent>(protocol, 13, "85E54BF4F2706845AAF44F097B406661");
    AddEvent<EndMatchEvent>(protocol, 14, "6897E13060A962479345A956BFD67677");
    AddEvent<InvincibilityEvent>(protocol, 15, "65A0B7C19FC5B9469D2147664D47B2EF");
    AddEvent<HealEvent>(protocol, 16, "324925A661A2B4428557DF41D17AB1D0");
    AddEvent<ReplenishSpecialEvent>(protocol, 17, "8D765560318FAE4B84F1A9EA8FD3F389");
}

// Events and states share one numbering.
void AddStates(Protocol& protocol) {
    // An entry of void in a token list stands for coming, or going, without a token.
    const std::type_index none = typeid(void);
    // An obstacle comes from a plain spawner, without a token.
    const StateOptions actor{.attachTokens = {typeid(InstantiateActorProtocolToken), none},
                             .detachTokens = {typeid(DestroyActorProtocolToken), none}};
    // A projectile is created with a packed rotation, and its tokens are optional at both ends.
    const StateOptions projectile{.creationRotation = RotationForm::Packed,
                                  .attachTokens = {typeid(ProjectileAttachProtocolToken), none},
                                  .detachTokens = {typeid(ProjectileDetachProtocolToken), none}};
    // There is no void entry here, so the attach token is the one listed way for a match player to
    // come.
    const StateOptions player{.attachTokens = {typeid(MatchPlayerAttachProtocolToken)}};

    protocol.AddState<states::RoomState>(18, "5481691E63EFAE4F81BA90F2C391678A");
    protocol.AddState<states::DummyState>(19, "64C601260F856C43AE03F8F8491F6C32");
    protocol.AddState<states::ProjectileState>(20, "0F22AC3360F1774EB9A56DCD380BE347", projectile);
    protocol.AddState<states::ActorState>(21, "972F2399B48B564CABE7CA0D8EFA2AD7", actor);
    protocol.AddState<states::PlayerActorState>(22, "0B76393547EA8C4E8DD4EDE2DB53D7FF", actor);
    protocol.AddState<states::DungeonState>(23, "1C8A72A39A011248A014B4955A8B5EB6");
    protocol.AddState<states::PlayerState>(24, "D13F84C6ED81FC47B193DCBB5DFE9C7A", player);
    protocol.AddState<states::TransformState>(25, "F83628D2429E7449A64E56C41E257B97");
    protocol.AddState<states::SupplyDropState>(26, "DB6FCD4083D5B74B9C3F5961CAB74890");
    protocol.AddState<states::PickupState>(27, "8137C290372F12459DA8AEF35A2F9360");
    protocol.AddState<states::KeyColliderState>(28, "B2D468F4AB36AA4997A4C944B48820FE");
    protocol.SetDefaultState<states::TransformState>();
}

void AddTokens(Protocol& protocol) {
    protocol.AddTokens<ConnectProtocolToken, AcceptProtocolToken, InstantiateActorProtocolToken,
                       InstantiateRoomProtocolToken, InstantiateDungeonProtocolToken, InstantiatePlayerProtocolToken,
                       DestroyActorProtocolToken, StatusTextAttachToken, ShieldAttachProtocolToken,
                       ProjectileAttachProtocolToken, ProjectileDetachProtocolToken, DetachRoomProtocolToken,
                       PickupAttachProtocolToken, SupplyDropProtocolToken, DecalAttachProtocolToken,
                       SessionDataProtocolToken, MatchPlayerAttachProtocolToken>();
    // A client's slot and the slot count travel in this token, and NetworkService reads them back
    // from the connection.
    protocol.SetAcceptToken<AcceptProtocolToken>();
}

} // namespace

const Protocol& NetworkProtocol() {
    // A local static is initialised once, even if several threads arrive together. The lambda
    // allows the table to be filled step by step and still end up const.
    static const Protocol PROTOCOL = [] {
        Protocol protocol(VERSION);
        AddEvents(protocol);
        AddStates(protocol);
        AddTokens(protocol);
        // The order of the loop has to stay that of the list, because DefaultPrefabPool finds a
        // template by its position there.
        for (const std::string_view name : NetworkTemplateIds::NAMES) protocol.AddTemplate(name);
        for (const std::string_view name : NetworkSceneIds::ALL_SCENES) protocol.AddScene(name);
        return protocol;
    }();
    return PROTOCOL;
}

int NetworkSceneIds::GetSceneIndex(std::string_view name) { return NetworkProtocol().SceneId(name); }
// Index 1 gives Home. A bad index makes at() throw std::out_of_range, a negative one included, as
// it turns into a huge unsigned value.
std::string_view NetworkSceneIds::GetSceneName(int index) { return ALL_SCENES.at(index); }

} // namespace vx::game
