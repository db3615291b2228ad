/*
 * Exercises the path from JSON files to live objects: templates with bases and overrides,
 * references by name or file, event lists, error messages and scene changes. Three small types
 * stand in for game code: an asset, a service and a component that refers to both. The fixture
 * registers them and adds two files that the tests build on, a Stats asset and a Pistol template.
 * Tests add further files or spawn JSON directly, then follow the resulting Refs to see which copy
 * they lead to.
 */
#include "engine/content/Scenes.h"
#include "engine/scene/EventList.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

struct Stats : Asset {
    static void Describe(TypeBuilder<Stats>& type) { type.Field("speed", &Stats::speed).Field("armor", &Stats::armor); }
    int speed = 0, armor = 0;
};

struct Score : Service {
    // Differs from the field's initial 0, so a Gun that reads 10 in Awake proves that the service
    // was enabled before the component woke.
    void OnEnable() override { points = 10; }
    int points = 0;
};

struct Gun : Component {
    // The strings are the keys that JSON uses; a field left out here, such as pointsAtWaking,
    // cannot be written from a file.
    static void Describe(TypeBuilder<Gun>& type) {
        type.Field("ammo", &Gun::ammo)
            .Field("muzzle", &Gun::muzzle)
            .Field("spare", &Gun::spare)
            .Field("stats", &Gun::stats)
            .Field("emptied", &Gun::emptied)
            .Method("Load", &Gun::Load);
    }
    void Load(int rounds) { ammo += rounds; }
    void Awake() override { pointsAtWaking = score->points; }

    int ammo = 0, pointsAtWaking = 0;
    Ref<GameObject> muzzle;
    Ref<Gun> spare;
    Ref<Stats> stats;
    EventList<int> emptied;
    ServiceRef<Score> score;
};

struct ContentTest : WorldTest {
    ContentTest() {
        types.Add<Stats, Score, Gun>();
        AddFile("data/Slow.json", R"({"type": "Stats", "speed": 1, "armor": 5})");
        AddFile("templates/Pistol.json", R"({"Gun": {"ammo": 6, "muzzle": "Muzzle", "stats": "@data/Slow"},
                                             "children": [{"name": "Muzzle"}]})");
    }
};

TEST_F(ContentTest, NestedTemplatesReferIntoTheirOwnCopy) {
    GameObject& first = Spawn(R"({"layer": "Enemy", "children": [
        {"base": "@templates/Pistol", "Gun": {"spare": "Left"}},
        {"base": "@templates/Pistol", "name": "Left", "layer": "Wall", "set": {"Muzzle": {"scale": 2}},
         "Gun": {"stats": {"base": "@data/Slow", "speed": 9}}}]})");
    // The checks run on a copy of the spawned object, so each reference has to be carried over
    // into the copy rather than still point into the first.
    GameObject& copy = Instantiate(first);
    const auto guns = copy.GetComponentsInChildren<Gun>();
    ASSERT_EQ(guns.size(), 2u);

    // A child without a name of its own takes its template's, hence "Pistol" here and "Left" for
    // the one that is named.
    EXPECT_EQ(guns[0]->muzzle, copy.Find("Pistol/Muzzle"));
    EXPECT_EQ(guns[1]->muzzle, copy.Find("Left/Muzzle"));
    EXPECT_EQ(guns[0]->spare, guns[1]);
    // A plain file reference shares the loaded asset, whereas the other gun's object with a "base"
    // gets an asset of its own.
    EXPECT_EQ(guns[0]->stats, &Content::Load<Stats>("data/Slow"));
    // Each number has another source: 6 from the Pistol template, 9 from the override in place, 5
    // from the Slow file underneath it.
    EXPECT_EQ((std::array{guns[1]->ammo, guns[1]->stats->speed, guns[1]->stats->armor}), (std::array{6, 9, 5}));
    EXPECT_EQ(guns[1]->muzzle->LocalScale(), Vec3(2));
    // Neither Muzzle states a layer: one gets Enemy (2) from the outermost object, the other Wall
    // (3) from its nearer parent.
    EXPECT_EQ((std::array{guns[0]->muzzle->Layer(), guns[1]->muzzle->Layer()}), (std::array{2, 3}));
    EXPECT_EQ(guns[0]->pointsAtWaking, 10);
}

TEST_F(ContentTest, ATemplateMayReferToItsOwnVariantWhichMayRemoveThings) {
    AddFile("templates/Big.json", R"({"base": "@templates/Pistol", "Gun": {"spare": "@templates/Small"}})");
    // Big refers to Small, which is built on Big: a loop of references, not of contents, so it
    // must load. Since null removes the Muzzle, the inherited muzzle reference is replaced by "."
    // and does not name a missing object.
    AddFile("templates/Small.json", R"({"base": "@templates/Big", "set": {"Muzzle": null}, "Gun": {"muzzle": "."}})");
    Open();
    const Ref<Gun> small = Content::FindTemplate("Big")->GetComponent<Gun>()->spare;
    EXPECT_EQ(small->Object().Name(), "Small");
    EXPECT_EQ(small->Object().ChildCount(), 0);
    EXPECT_EQ(small->ammo, 6);
    EXPECT_EQ(small->pointsAtWaking, 0) << "templates never wake";
}

TEST_F(ContentTest, EventListsCallIntoTheCopy) {
    // A bare method name calls the list's own object with the event's argument, while "with"
    // supplies a fixed one instead. "Muzzle" is found although it sits two levels down.
    GameObject& object = Spawn(R"({"children": [{"base": "@templates/Pistol"}], "Gun": {"emptied": [
        "Load",
        {"on": "Pistol", "call": "Gun.Load", "with": 100},
        {"on": "Pistol", "call": "Gun.SetEnabled", "with": false},
        {"on": "Muzzle", "call": "SetActive", "with": false}]}})");
    const auto guns = object.GetComponentsInChildren<Gun>();
    guns[0]->emptied(3);
    EXPECT_EQ(guns[0]->ammo, 3);
    // The outer gun went from 0 to the event's 3; the Pistol's started at 6 and received the
    // written 100.
    EXPECT_EQ(guns[1]->ammo, 106);
    EXPECT_FALSE(guns[1]->IsEnabled() || guns[1]->muzzle->IsActive());
}

TEST_F(ContentTest, AMistakeNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"Gum": {}})", "Gum: there is no type \"Gum\""},
        {R"({"Stats": {}})", "Stats: Stats is no component"},
        {R"({"children": [{}, {"Gun": {"amo": 1}}]})", "children[1].Gun.amo: Gun has no such field"},
        {R"({"Gun": {"ammo": "six"}})", "Gun.ammo: expected a whole number"},
        {R"({"Gun": {"muzzle": "Nose"}})", "Gun.muzzle: there is no object \"Nose\""},
        {R"({"Gun": {"stats": "@data/Fast"}})", "Gun.stats: there is no such file"},
        {R"({"Gun": {"spare": "@data/Slow"}})", "Gun.spare: this leads to no Gun"},
        {R"({"Gun": {"emptied": ["Lode"]}})", "Gun.emptied[0]: the target has no such method"},
        {R"({"layer": "Sky"})", "layer: there is no such layer"},
        {R"({"children": [{"base": "@templates/Bad9"}]})", "children[0].base: the template contains itself"},
        {"{\n\"a\" 1}", "parse error at line 2"},
    };
    Open();
    int number = 0;
    for (const auto& [text, message] : cases) {
        // The number makes the file name, and the case that contains itself spells out "Bad9", so
        // it must stay the tenth in the list.
        const std::string path = fmt::format("templates/Bad{}", number++);
        AddFile(path + ".json", text);
        EXPECT_THAT([&] { Content::LoadTemplate(path); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(path + ".json: " + message)));
    }
}

TEST_F(ContentTest, LoadingASceneWaitsForTheEndOfTheFrameAndSparesKeptObjects) {
    // The first object's spare names an object that comes later in the same scene, so references
    // can only be resolved once all of the objects exist.
    AddFile("scenes/Yard.json", R"({"objects": [{"Gun": {"spare": "Pistol"}}, {"base": "@templates/Pistol"}]})");
    const Ref<GameObject> old = Spawn("{}"), kept = Spawn("{}");
    kept->KeepAcrossScenes();
    Scenes::Load("Yard");
    EXPECT_TRUE(old);
    StepFrames();
    EXPECT_EQ(Scenes::Current(), "Yard");
    EXPECT_TRUE(kept && !old);
    EXPECT_TRUE(FindComponent<Gun>()->spare->IsActiveAndEnabled());
}

TEST_F(ContentTest, WhatASceneWritesInPlaceGoesWithItAndWhatATemplateWritesStays) {
    AddFile("templates/Sturdy.json", R"({"Gun": {"stats": {"armor": 7}}})");
    AddFile("scenes/Yard.json", R"({"objects": [{"Gun": {"stats": {"speed": 3}}}, {"base": "@templates/Sturdy"}]})");
    Open();
    const Ref<Stats> ofTemplate = Content::FindTemplate("Sturdy")->GetComponent<Gun>()->stats;
    // Takes the roots in the scene file's order and expects a Gun on each, so nothing else may be
    // spawned at the root in this test.
    const auto loadYard = [] {
        Scenes::LoadNow("Yard");
        std::vector<Ref<Stats>> stats;
        for (const Ref<GameObject>& root : World::Current().Roots()) stats.push_back(root->GetComponent<Gun>()->stats);
        return stats;
    };

    const std::vector<Ref<Stats>> first = loadYard();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ((std::array{first[0]->speed, first[1]->armor}), (std::array{3, 7}));
    const std::vector<Ref<Stats>> second = loadYard();
    // Both assets of the first load are gone, even the one that came through the template: the
    // spawned object had its own copy, and the template's stays at 7.
    EXPECT_TRUE(!first[0] && !first[1]);
    EXPECT_EQ((std::array{second[0]->speed, second[1]->armor, ofTemplate->armor}), (std::array{3, 7, 7}));
}

} // namespace
} // namespace vx
