/*
 * Exercises small reusable pieces of the game: the message bus, dependency injection, the prefab
 * pool, object proxies, layers, observable values, state machines, weighted picks, resource
 * amounts and analytics files. The fixture launches the game before each test, so services come
 * from the running game through GetService, while plain pieces are built as locals. Components are
 * made by spawning JSON in which strings such as "." or "B" refer to objects. Callbacks append to
 * a string or vector, so one comparison at the end checks which of them ran, in what order and
 * with which values.
 */
#include "engine/ui/Text.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/blocks/ObservableValue.h"
#include "game/core/blocks/StateMachine.h"
#include "game/core/blocks/WeightedBucket.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/services/DependencyInjectionService.h"
#include "game/core/services/ServiceDependencyInjectionContext.h"
#include "game/core/values/ResourcesService.h"
#include "game/flow/camera/CameraBehaviours.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/ui/frontend/MenuWidgets.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

class BuildingBlocksTest : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(BuildingBlocksTest, ABroadcastReachesThoseWhoListenedWhenItBegan) {
    using Messages::PauseGame;
    auto& bus = GetService<MessageService>();
    Tracked first, second, late;
    std::string heard;
    // The first callback changes the listener list while the broadcast is still walking it. This
    // round still reaches `second`, which it removes, and skips `late`, which it adds. The first
    // broadcast therefore gives "12", and the next PauseGame finds `late` alone and adds "L".
    bus.RegisterListener<PauseGame>(&first, [&] {
        heard += "1";
        bus.UnregisterListeners(&first);
        bus.UnregisterListener<PauseGame>(&second);
        bus.RegisterListener<PauseGame>(&late, [&] { heard += "L"; });
    });
    // A listener may take the message or leave it out. The "?" would show up in the result if the
    // payload got lost on the way.
    bus.RegisterListener<PauseGame>(&second, [&](const PauseGame& message) { heard += message.paused ? "2" : "?"; });
    {
        // A listener whose Tracked owner has died must not be called, so "X" has to stay out of
        // the result although nothing was unregistered by hand.
        Tracked gone;
        bus.RegisterListener<PauseGame>(&gone, [&] { heard += "X"; });
    }

    bus.BroadcastMessage(PauseGame{true});
    // Nobody here listens for this type. It lies between the two PauseGame messages to show that
    // listeners are kept apart by message type.
    bus.BroadcastMessage<Messages::ServerStarted>();
    bus.BroadcastMessage(PauseGame{true});
    EXPECT_EQ(heard, "12L");
    EXPECT_TRUE(bus.HasListenerBeenUnregistered<PauseGame>(&second));
    EXPECT_FALSE(bus.HasListenerBeenUnregistered<PauseGame>(&late));
}

TEST_F(BuildingBlocksTest, AContextHoldsOneValuePerScopeAndType) {
    DependencyInjectionContext context;
    std::string calls;
    // The first callback hears a value arriving, the second a value leaving. Register gives "+1",
    // Set gives "-1+3" because the old value leaves before the new one arrives, and Unregister
    // gives "-3". The calls that throw add nothing.
    context.Register(
        1, "a", [&](int value) { calls += fmt::format("+{}", value); },
        [&](int value) { calls += fmt::format("-{}", value); });
    context.Register(7, "b");
    // Three refusals: a scope that already holds an int, a scope that was never registered, and a
    // float where an int is held.
    EXPECT_ANY_THROW(context.Register(2, "a"));
    EXPECT_ANY_THROW(context.Set(2, "c"));
    EXPECT_ANY_THROW(context.Set(2.5f, "a"));
    context.Set(3, "a");
    context.Unregister<int>("a");
    EXPECT_EQ(calls, "+1-1+3-3");
    EXPECT_EQ(context.Resolve<int>("a"), nullptr);
    EXPECT_EQ(*context.Resolve<int>("b"), 7);
}

TEST_F(BuildingBlocksTest, InjectionWaitsForTheService) {
    Ref<MessageService> field;
    // The routine starts before the service is in the context, so it has to keep waiting instead
    // of giving up. Two frames leave the field empty; one frame after the registration it is
    // filled.
    StartWorldRoutine(ServiceDependencyInjectionContext::Context().InjectDepdendencies(field));
    StepFrames(2);
    EXPECT_FALSE(field);
    ServiceDependencyInjectionContext::Register(GetService<MessageService>());
    StepFrames();
    EXPECT_TRUE(field);
}

// Pieces that the game carries without calling them read their fields, and keep to themselves.
TEST_F(BuildingBlocksTest, IdlePiecesReadTheirFieldsAndDoNothing) {
    GameObject& object = Spawn(R"({ "Text": { "text": "quiet" }, "TextOutputController": { "m_textMesh": "." },
        "GameModeService": { "GameModes": [{ "Name": "Yard", "Scene": "LinearDungeon" }] },
        "CameraSelectionController": { "m_cameraPresets": ["."], "m_cameraHolder": ".", "m_currentCamera": "." },
        "CameraPlaneController": {}, "DoorZoneConnectionController": {} })");
    object.GetComponent<TextOutputController>()->OutputLine("loud");
    EXPECT_EQ(object.GetComponent<Text>()->GetText(), "quiet");
    EXPECT_EQ(object.GetComponent<GameModeService>()->GameModes.at(0).Scene, "LinearDungeon");
    EXPECT_FALSE(object.GetComponent<ZoneConnectionController>()->IsConnected());
    EXPECT_TRUE(GetService<AssetBundleService>().LoadedAssetBundles().empty());

    auto& locator = GetService<DependencyInjectionService>();
    locator.Register(GetService<MessageService>());
    EXPECT_ANY_THROW(locator.Register(GetService<MessageService>()));
    EXPECT_EQ(locator.Resolve<MessageService>(), &GetService<MessageService>());
    // The locator and the static context are separate registries: what was registered in the one
    // is not found in the other.
    EXPECT_EQ(ServiceDependencyInjectionContext::Resolve<MessageService>(), nullptr);
    locator.Unregister<MessageService>();
    EXPECT_EQ(locator.Resolve<MessageService>(), nullptr);
}

TEST_F(BuildingBlocksTest, ThePoolReusesTheOldestInstanceUntilItIsReset) {
    LocalPrefabPool pool("Pool");
    const GameObject& crate = Content::ParseTemplate(R"({"name": "Crate"})");
    const Ref<GameObject> a = pool.Instantiate(crate, {1, 0, 0}, Euler(0, 90, 0));
    const Ref<GameObject> b = pool.Instantiate(crate);
    // The order of these two calls decides the test. `a` comes back first and is thus the oldest
    // idle instance, which the next Instantiate hands out.
    pool.Destroy(*a);
    pool.Destroy(*b);
    EXPECT_FALSE(a->IsActive());

    EXPECT_EQ(&pool.Instantiate(crate, Vec3(0, 0, 5)), a.Get());
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(a->Position(), Vec3(0, 0, 5));
    // `a` was first placed with a turn of 90 degrees. Asking for it again without a rotation must
    // bring it back to none, or a reused object would carry its former pose along.
    EXPECT_NEAR(Angle(a->Rotation(), Quat()), 0, 0.1);

    // Reset drops the instances lying idle, here `b`, whose Ref is empty a frame later. `a` is out
    // at this moment and survives.
    pool.Reset();
    StepFrames();
    EXPECT_FALSE(b);
    EXPECT_NO_THROW(pool.Destroy(*a)) << "what was out during the reset may still come back";
    EXPECT_ANY_THROW(pool.Destroy(GameObject::Create("Stranger")));
}

TEST_F(BuildingBlocksTest, ProxiesResolveAlongTheirChain) {
    // A leads to B, B to C, and C names itself, which ends the chain. Loose has no target and
    // resolves to nothing.
    const GameObject& root = Spawn(R"({"name": "Level", "children": [
        {"name": "A", "GameObjectProxyController": {"m_gameObject": "B"}},
        {"name": "B", "GameObjectProxyController": {"m_gameObject": "C"}},
        {"name": "C", "GameObjectProxyController": {"m_gameObject": "."}},
        {"name": "Loose", "GameObjectProxyController": {}}]})");
    EXPECT_EQ(GameObjectResolveProxyExtension::ResolveProxy(root.Find("A")), root.Find("C"));
    EXPECT_EQ(GameObjectResolveProxyExtension::ResolveTransformProxy(root.Find("B")), root.Find("C"));
    EXPECT_FALSE(GameObjectResolveProxyExtension::ResolveTransformProxy(root.Find("Loose")));
}

TEST_F(BuildingBlocksTest, ALayerNamedGoesToTheObjectAndEverythingBelowIt) {
    // The child is inactive and has a child of its own, so the walk must neither skip inactive
    // objects nor stop after one level.
    GameObject& root = Spawn(R"({"children": [{"name": "Off", "active": false, "children": [{"name": "Deep"}]}]})");
    GameObjectExtensions::SetLayerRecursively(root, "Enemy");
    EXPECT_EQ(root.Find("Off/Deep")->Layer(), GameObjectExtensions::NameToLayer("Enemy"));
    EXPECT_NE(GameObjectExtensions::NameToLayer("Enemy"), GameObjectExtensions::NameToLayer("Player"));
    EXPECT_ANY_THROW(GameObjectExtensions::NameToLayer("NoSuchLayer"));
}

TEST_F(BuildingBlocksTest, AnObservableTellsBeforeItStores) {
    ObservableValue<int> value(3);
    Tracked listener;
    std::vector<int> seen;
    // The arguments are (to, from), the reverse of OnAmountChanged below. Setting 3 over 3 raises
    // nothing; setting 5 reports 5, 3 and a Value() that is still 3.
    value.Changed.Add(&listener, [&](int to, int from) { seen.insert(seen.end(), {to, from, value.Value()}); });
    value.SetValue(3);
    value.SetValue(5);
    EXPECT_EQ(seen, (std::vector{5, 3, 3}));
}

TEST_F(BuildingBlocksTest, AStateMachineFollowsOnlyItsTransitions) {
    StateMachine<int>::Configuration configuration;
    // The sole transition is 0 to 1. Asking for 2 is ignored without an exception, and the machine
    // stays where it was.
    configuration.SetTransitionAction(0, 1, [] {});
    StateMachine<int> machine(configuration);
    machine.SetState(2);
    EXPECT_EQ(machine.State(), 0);
    machine.SetState(1);
    EXPECT_EQ(machine.State(), 1);
}

TEST_F(BuildingBlocksTest, AWeightedPickSkipsRowsWithoutAChance) {
    // Each row is {weight, item} and the weights add up to 4. A draw of 0.75 marks 3, which still
    // belongs to item 2; 0.76 marks 3.04 and falls to item 4. A draw of 0 must pass over the
    // weightless first row.
    const std::vector<Weighted<int>> rows{{0, 1}, {3, 2}, {0, 3}, {1, 4}};
    for (const auto& [draw, item] : {std::pair{0.0f, 2}, {0.75f, 2}, {0.76f, 4}, {1.0f, 4}})
        EXPECT_EQ(PickWeighted(rows, draw), item);
    // With no weight at all there is nothing to pick, and the result is a default int.
    EXPECT_EQ(PickWeighted<int>({{0, 1}, {0, 2}}, 0), 0);
}

TEST_F(BuildingBlocksTest, AValueServiceSpendsOnlyWhatItHas) {
    IValueService<ResourceType, int>& resources = GetService<ResourcesService>();
    Tracked listener;
    std::vector<int> changes;
    resources.OnAmountChanged.Add(&listener, [&](ResourceType, int from, int to) {
        changes.insert(changes.end(), {from, to});
    });
    // AdjustAmount adds its argument, whereas TryAdjustAmount takes a cost as a positive number.
    // With 5 gems, a cost of 6 is refused without an event, and a cost of 5 leaves 0.
    resources.AdjustAmount(ResourceType::Gems, 5);
    EXPECT_FALSE(resources.TryAdjustAmount(ResourceType::Gems, 6));
    EXPECT_TRUE(resources.TryAdjustAmount(ResourceType::Gems, 5));
    EXPECT_EQ(changes, (std::vector{0, 5, 5, 0}));
}

TEST_F(BuildingBlocksTest, AnalyticsTimeADungeonInFilesOfBoundedSizeThatKeepTheirHistory) {
    AnalyticsService::DungeonStartEvent("Yard", "Rifle", PlayerProfileData::GameMode::Pairs, 100);
    const std::string history = ReadFile(AnalyticsService::File());
    // Blank lines fill the file up to its limit, so the next event has to start a new file and the
    // old text moves to PreviousFile().
    data.Write(AnalyticsService::File().filename(), history + std::string(AnalyticsService::MAX_FILE_BYTES - 10, '\n'));
    Do("clock 90");
    AnalyticsService::DungeonEndEvent("Yard", "4", 35);

    EXPECT_TRUE(ReadFile(AnalyticsService::PreviousFile()).starts_with(history));
    const std::string text = ReadFile(AnalyticsService::File());
    EXPECT_LT(text.size(), AnalyticsService::MAX_FILE_BYTES);
    // The new file holds the end event, yet its time and starting health stem from the start event
    // in the other file. They must have been remembered, not read back.
    const Node event = Node::Parse(text, "analytics");
    EXPECT_EQ(event["event"].Text(), "dungeon_end");
    EXPECT_NEAR(event["parameters"]["time"].Number(), 90, 0.01);
    EXPECT_EQ(event["parameters"]["start_hp"].Number(), 100);
}

} // namespace
} // namespace vx::game
