/*
 * Tests reading of prefabs, asset bundles and the bundle manifest, mostly from small files written
 * into the fixture's directory. Correct input is checked through the resulting objects and read
 * counters, bad input through a null or empty result together with the captured log text.
 * Asynchronous loads are driven by stepping the engine loop, since their callbacks run in a later
 * frame than the request. The counters belong to the Bundles object of the fixture's context, and
 * the log has to be cleared between table cases that count its entries.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Bundles.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using enginetest::EngineFixture;

class EnginePrefab : public EngineFixture {};
class EngineBundles : public EngineFixture {
protected:
    engine::Bundles& b() { return ctx_.get<engine::Bundles>(); }
    engine::Engine& loop() { return ctx_.get<engine::Engine>(); }
    // Six asset files of different kinds plus one text file that is no asset; the file read count
    // of 6 in the synchronous test depends on this. The atlas adds the sprites item_1 and item_2
    // without files of their own.
    void writeWindowBundle() {
        write("ui_uitest/uiTest.prefab.json", R"({"name": "uiTest", "children": [
            {"name": "txtTitle", "components": [{"type": "Text", "text": "Title"}]}]})");
        write("ui_uitest/icon.sprite.json", R"({"name": "icon"})");
        write("ui_uitest/icons.atlas.json", R"({"sprites": ["item_1", "item_2"]})");
        write("ui_uitest/get.clip.json", R"({"name": "get", "length": 0.5})");
        write("ui_uitest/hero.skeleton.json", R"({"animations": ["idle"]})");
        write("ui_uitest/SpriteDefaultGray.material.json", R"({"shader": "QXV/SpriteGray"})");
        write("ui_uitest/readme.txt", "not an asset");
    }
};

TEST_F(EnginePrefab, ReadsNodesComponentsAndLayout) {
    auto prefab = engine::parsePrefab(R"({"name": "uiDenglu", "size": [750, 1334], "children": [
        {"name": "btn Start", "active": false, "position": [1, 2], "scale": [0.5, 0.5, 1],
         "components": [{"type": "Image", "sprite": "btn", "color": [1, 0, 0]}, {"type": "Button"}]},
        {"name": "slider", "components": [{"type": "Slider", "minValue": 1, "maxValue": 5, "value": 9}]},
        {"name": "list", "components": [{"type": "UIList"}]}]})",
                                      "uiDenglu.prefab.json");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "uiDenglu");
    const GameObject& root = prefab->root();
    // A parsed prefab is a template outside the scene; only the copy made by instantiate below is
    // in it.
    EXPECT_FALSE(root.inScene());
    EXPECT_EQ(root.size(), (engine::Vec2{750, 1334}));
    GameObject* btn = root.find("btn Start");
    ASSERT_NE(btn, nullptr);
    EXPECT_FALSE(btn->activeSelf());
    // Left-out parts get defaults: two position numbers leave z at 0, and three colour numbers
    // leave alpha at 1.
    EXPECT_EQ(btn->position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(btn->scale(), (engine::Vec3{0.5f, 0.5f, 1}));
    ASSERT_NE(btn->getComponent<engine::Image>(), nullptr);
    EXPECT_EQ(btn->getComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_NE(btn->getComponent<engine::Button>(), nullptr);
    // The file asks for 9 with a range of 1 to 5, so the value is clamped to 5.
    EXPECT_EQ(root.find("slider")->getComponent<engine::Slider>()->value(), 5.0f);
    // The JSON gives no template path, so this is the default.
    EXPECT_EQ(root.find("list")->getComponent<engine::UIList>()->templatePath, "View/Content/nodePrefab");

    auto copy = prefab->instantiate();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->inScene());
    // Same path, different node: changing an instance's button does not touch the template's.
    EXPECT_NE(copy->find("btn Start"), btn);
}

// Each case must give a null prefab and exactly one log entry holding both the file name and the
// path of the faulty node. An unnamed child is shown by its position, as in a/#0.
TEST_F(EnginePrefab, MalformedPrefabsAreOneErrorNamingFileAndNode) {
    struct Case {
        const char* label;
        const char* json;
        const char* fragment;  // expected in the error after the file name
    };
    const Case cases[] = {
        {"bad json", R"({"name": "a", )", "not valid JSON"},
        {"no name", R"({"children": []})", "needs a non-empty \"name\""},
        {"child not object", R"({"name": "a", "children": [5]})", "a/#0: a node must be an object"},
        {"wrong field type", R"({"name": "a", "children": [{"name": "b", "active": "yes"}]})",
         "a/b: field \"active\" must be true or false"},
        {"unknown component",
         R"({"name": "a", "children": [{"name": "b c", "components": [{"type": "Txt"}]}]})",
         "a/b c: unknown component type \"Txt\""},
        {"bad component field", R"({"name": "a", "components": [{"type": "Text", "text": 5}]})",
         "a: Text: field \"text\" must be a text"},
        {"components not list", R"({"name": "a", "components": {}})", "a: \"components\" must be a list"},
        {"slash in name", R"({"name": "a/b"})", "cannot contain '/'"},
    };
    for (const auto& tc : cases) {
        // Without this the entries of earlier cases would add up and the count of 1 would fail
        // from the second case on.
        log().clearCaptured();
        EXPECT_EQ(engine::parsePrefab(tc.json, "bundles/ui_x/uiX.prefab.json"), nullptr) << tc.label;
        // Has to be an ASSERT, as the next line reads the first entry.
        ASSERT_EQ(log().captured().size(), 1u) << tc.label;
        // This reference points into the captured log, so it must not be used after the next
        // clearing.
        const std::string& line = log().captured()[0];
        EXPECT_NE(line.find("E prefab bundles/ui_x/uiX.prefab.json: "), std::string::npos) << line;
        EXPECT_NE(line.find(tc.fragment), std::string::npos) << tc.label << ": " << line;
    }
}

// Builds 5000 nested nodes around a leaf and closes every bracket, so the text is valid JSON and
// the depth limit of 64 is the only ground for refusing it.
TEST_F(EnginePrefab, AbsurdNestingIsAnErrorNotAStackOverflow) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    EXPECT_EQ(engine::parsePrefab(deep, "deep.prefab.json"), nullptr);
    EXPECT_TRUE(log().contains("nested more than 64 deep"));
}

// The counterpart of the malformed cases: an unrecognised field name, on a node or on a component,
// is reported as a warning and the prefab is still returned.
TEST_F(EnginePrefab, UnknownFieldsWarnButLoad) {
    auto prefab = engine::parsePrefab(
        R"({"name": "a", "colour": 1, "components": [{"type": "Text", "txt": "x"}]})", "a.prefab.json");
    ASSERT_TRUE(prefab);
    EXPECT_TRUE(log().contains("W prefab a.prefab.json: a: unknown field \"colour\""));
    EXPECT_TRUE(log().contains("a: Text: unknown field \"txt\""));
}

TEST_F(EnginePrefab, ShippedUIRootHasCanvasAndOverlap) {
    auto& b = ctx_.get<engine::Bundles>();
    // Points the loader at the assets in the source tree instead of the fixture's directory, so
    // this test fails when the real UIRoot or manifest is broken.
    b.setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
    auto prefab = b.loadAppPrefab("UIRoot");
    ASSERT_TRUE(prefab);
    auto root = prefab->instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "UIRoot");
    ASSERT_NE(root->find("Canvas"), nullptr);
    EXPECT_NE(root->find("Canvas/overlap"), nullptr);
    EXPECT_NE(root->find("Canvas")->getComponent<engine::CanvasScaler>(), nullptr);
    // The shipped manifest is well formed too.
    EXPECT_TRUE(b.readManifest().has_value());
}

// Three counters are used: bundleReads for bundles read, fileReads for the files in them, readsOf
// for a single bundle. Together they show that the whole bundle is read at load and that later
// lookups come from memory.
TEST_F(EngineBundles, SyncLoadReadsEveryAssetOnceAndFindsThemByNameAndKind) {
    writeWindowBundle();
    auto bundle = b().load("ui_uitest");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(b().bundleReads(), 1u);
    EXPECT_EQ(b().fileReads(), 6u);  // the text file is not read
    EXPECT_TRUE(bundle->load<engine::Prefab>("uiTest"));
    // item_2 has no file; it is found because the atlas lists it.
    EXPECT_TRUE(bundle->asset("item_2", engine::AssetKind::Sprite));
    EXPECT_TRUE(bundle->asset("icon"));
    EXPECT_EQ(bundle->load<engine::AudioClip>("get")->length, 0.5);
    EXPECT_EQ(bundle->load<engine::Material>("SpriteDefaultGray")->shader, "QXV/SpriteGray");
    EXPECT_EQ(bundle->load<engine::SkeletonData>("hero")->animations, (std::vector<std::string>{"idle"}));
    // uiTest exists, but as a prefab: a lookup with a kind must match both name and kind.
    EXPECT_EQ(bundle->asset("uiTest", engine::AssetKind::Sprite), nullptr);
    EXPECT_EQ(bundle->asset("missing"), nullptr);
    const auto readsAfterLoad = b().fileReads();
    for (int i = 0; i < 3; ++i) bundle->asset("uiTest");
    EXPECT_EQ(b().fileReads(), readsAfterLoad);  // asset lookups read nothing

    // Loading it again while loaded hands back the same bundle without a read.
    EXPECT_EQ(b().load("ui_uitest"), bundle);
    EXPECT_EQ(b().readsOf("ui_uitest"), 1u);

    // Unloading drops its objects: the prefab no longer instantiates, a later load reads again.
    auto prefab = bundle->load<engine::Prefab>("uiTest");
    // Made before the unload on purpose, to show that an existing instance outlives its prefab.
    auto instance = prefab->instantiate();
    bundle->unload();
    EXPECT_TRUE(prefab->unloaded());
    // The shared pointer still keeps the prefab object alive, so callers holding one get null from
    // instantiate rather than a dangling object.
    EXPECT_EQ(prefab->instantiate(), nullptr);
    EXPECT_EQ(bundle->asset("uiTest"), nullptr);
    EXPECT_NE(instance->find("txtTitle"), nullptr);  // instances stay
    ASSERT_TRUE(b().load("ui_uitest"));
    EXPECT_EQ(b().readsOf("ui_uitest"), 2u);
}

TEST_F(EngineBundles, BadBundleNamesAndMissingDirectoriesAreRefused) {
    dir();
    // A parent path, upper case, a slash, an empty name and two dots in a row are each refused by
    // the name check, before the separate "no directory" error can arise.
    for (const char* name : {"../etc", "UI_Upper", "a/b", "", "x..y"}) {
        log().clearCaptured();
        EXPECT_EQ(b().load(name), nullptr) << name;
        EXPECT_TRUE(log().contains("not a valid bundle name")) << name;
    }
    EXPECT_EQ(b().load("ui_missing"), nullptr);
    EXPECT_TRUE(log().contains("bundle ui_missing: no directory"));
}

// One bad file does not fail the bundle: load still returns it, with the good asset in place. An
// empty object is enough for a sprite, whose name then comes from the file name, but a name that
// is given must agree with it, so "other" in wrong.clip.json is rejected.
TEST_F(EngineBundles, AMalformedAssetIsLeftOutAndNamed) {
    write("ui_bad/good.sprite.json", "{}");
    write("ui_bad/broken.prefab.json", R"({"name": )");
    write("ui_bad/wrong.clip.json", R"({"name": "other"})");
    auto bundle = b().load("ui_bad");
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->asset("good"));
    EXPECT_FALSE(bundle->asset("broken"));
    EXPECT_FALSE(bundle->asset("wrong"));
    EXPECT_TRUE(log().contains("broken.prefab.json: not valid JSON"));
    EXPECT_TRUE(log().contains("wrong.clip.json: \"name\" must be the asset's name"));
}

TEST_F(EngineBundles, AsyncLoadCompletesInALaterFrameNeverInsideTheRequest) {
    writeWindowBundle();
    std::vector<std::string> events;
    loop().step(0.016);  // frame 1
    // The callback passed to step runs inside frame 2, so both requests are made in the middle of
    // a frame. "asked" must come first, which shows that loadAsync returns before calling back.
    loop().step(0.016, [&] {
        b().loadAsync(b().pathOf("ui_uitest"), [&](std::shared_ptr<engine::AssetBundle> bundle) {
            events.push_back("done frame " + std::to_string(loop().frameCount()) +
                             (bundle ? " ok" : " null"));
        });
        b().loadAsync(b().pathOf("ui_nothere"), [&](std::shared_ptr<engine::AssetBundle> bundle) {
            events.push_back(bundle ? "second ok" : "second null");
        });
        events.push_back("asked");
    });
    EXPECT_EQ(events, (std::vector<std::string>{"asked"}));  // not within frame 2
    EXPECT_EQ(b().bundleReads(), 0u);                        // nothing read yet
    loop().step(0.016);
    // Both complete in frame 3 in the order they were asked for; a missing bundle still calls
    // back, with null.
    EXPECT_EQ(events, (std::vector<std::string>{"asked", "done frame 3 ok", "second null"}));
    EXPECT_EQ(b().pendingAsync(), 0u);

    // A request made by a completion callback also waits for a later frame; a cancelled one
    // never calls back.
    int chained = 0;
    // The outer request completes in the first step below and only then makes the inner one, which
    // needs the second step. So chained is 0 after one step and 1 after two.
    b().loadAsync(b().pathOf("ui_uitest"),
                  [&](auto) { b().loadAsync(b().pathOf("ui_uitest"), [&](auto) { ++chained; }); });
    // Adds 100 rather than 1, so a cancelled callback that ran anyway could not be mistaken for
    // the chained one.
    auto cancelled = b().loadAsync(b().pathOf("ui_uitest"), [&](auto) { chained += 100; });
    EXPECT_TRUE(b().cancelAsync(cancelled));
    loop().step(0.016);
    EXPECT_EQ(chained, 0);
    loop().step(0.016);
    EXPECT_EQ(chained, 1);
}

TEST_F(EngineBundles, ManifestErrorsNameTheFile) {
    struct Case {
        const char* label;
        const char* json;  // nullptr: no file
        const char* fragment;
    };
    // The cycle case starts outside the loop: ui_a needs b, and b and c need each other, so the
    // check has to follow dependencies beyond the first entry.
    const Case cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not json", "{", "not a JSON object"},
        {"list", "[]", "not a JSON object"},
        {"deps not list", R"({"ui_a": "atlas_b"})", "\"ui_a\": the dependencies must be a list"},
        {"bad dep name", R"({"ui_a": ["../x"]})", "is not a valid bundle name"},
        {"self", R"({"ui_a": ["ui_a"]})", "\"ui_a\" depends on itself"},
        {"cycle", R"({"ui_a": ["b"], "b": ["c"], "c": ["b"]})", "depends on itself"},
    };
    for (const auto& tc : cases) {
        log().clearCaptured();
        // Each case uses a file named after its label; when json is null nothing is written, and
        // the path leads to no file.
        const std::string file = (dir() / (std::string(tc.label) + ".json")).string();
        if (tc.json) write(std::string(tc.label) + ".json", tc.json);
        EXPECT_FALSE(b().readManifest(file).has_value()) << tc.label;
        ASSERT_EQ(log().captured().size(), 1u) << tc.label;
        EXPECT_NE(log().captured()[0].find("manifest " + file + ": "), std::string::npos)
            << log().captured()[0];
        EXPECT_NE(log().captured()[0].find(tc.fragment), std::string::npos)
            << tc.label << ": " << log().captured()[0];
    }

    // c is needed by both ui_a and b, which is allowed: a shared dependency is not a cycle.
    write("manifest.json", R"({"ui_a": ["b", "c"], "b": ["c"], "c": []})");
    auto m = b().readManifest();
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->dependencies("ui_a"), (std::vector<std::string>{"b", "c"}));
    // A bundle the manifest does not mention has an empty list, not an error.
    EXPECT_TRUE(m->dependencies("unknown").empty());
}

}  // namespace
