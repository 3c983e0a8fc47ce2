/*
 * Checks two things a headless run can observe: which audio sources are playing as frames advance,
 * and how a node tree is printed as text. The audio test drives the engine loop by hand with
 * chosen time steps and reads the audio system's list after each one. The dump tests parse prefabs
 * from inline JSON, compare the printed lines exactly, and then resolve the printed indexes back
 * to nodes.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Audio.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/TreeDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using enginetest::EngineFixture;

class EngineAudio : public EngineFixture {
protected:
    engine::Engine& loop() { return ctx_.get<engine::Engine>(); }
    engine::AudioSystem& audio() { return ctx_.get<engine::AudioSystem>(); }
};

TEST_F(EngineAudio, OneShotsRunTheirClipLengthAndLoopsPlayOn) {
    // The lengths matter to the steps below: 0.5 s lies between one 0.3 s step and two, and 3 s is
    // well under the 10 s the music is later run for.
    write("sound_get/get.clip.json", R"({"length": 0.5})");
    write("music_home/home.clip.json", R"({"length": 3})");
    auto& b = ctx_.get<engine::Bundles>();
    auto soundBundle = b.load("sound_get");
    auto get = soundBundle->load<engine::AudioClip>("get");
    auto home = b.load("music_home")->load<engine::AudioClip>("home");

    // Kept in a local because the source reference below belongs to this node and is used to the
    // end of the test.
    auto music = GameObject::create("MusicPlayer");
    auto& source = music->addComponent<engine::AudioSource>();
    source.clip = home;
    source.loop = true;
    source.volume = 0.2f;
    source.play();
    auto sounds = GameObject::create("SoundPlayer");
    // Two nodes with the same name and clip must count as separate sources, giving three with the
    // music.
    for (int i = 0; i < 2; ++i) {
        auto s = GameObject::create("get", sounds.get());
        auto& src = s->addComponent<engine::AudioSource>();
        src.clip = get;
        src.play();
    }
    auto playing = audio().playing();
    ASSERT_EQ(playing.size(), 3u);
    // The list follows the order of the play calls here, and a node is named by its path from the
    // top, as in SoundPlayer/get.
    EXPECT_EQ(playing[0].node, "MusicPlayer");
    EXPECT_EQ(playing[0].clip, "home");
    EXPECT_TRUE(playing[0].loop);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.2f);
    EXPECT_EQ(playing[1].node, "SoundPlayer/get");

    loop().step(0.3);
    EXPECT_EQ(audio().playingCount(), 3u);
    loop().step(0.3);  // 0.6 s: both sounds are over, the music loops on
    EXPECT_EQ(audio().playingCount(), 1u);
    // A finished one-shot stops by itself, but its node and component remain and can be played
    // again, which the last part of the test relies on.
    EXPECT_FALSE(sounds->child(0)->getComponent<engine::AudioSource>()->isPlaying());
    // 20 steps of 0.5 s are 10 s, more than three rounds of the 3 s clip, so a source that ignored
    // loop would have ended.
    for (int i = 0; i < 20; ++i) loop().step(0.5);
    EXPECT_TRUE(source.isPlaying());

    // Muting is kept and shown; stopping drops it.
    source.mute = true;
    // A muted source still counts as playing; only the flag in its entry changes.
    EXPECT_TRUE(audio().playing()[0].mute);
    source.stop();
    loop().step(0.1);
    EXPECT_EQ(audio().playingCount(), 0u);

    // A source whose clip's bundle is unloaded, or whose node dies, drops off.
    auto again = sounds->child(0)->getComponent<engine::AudioSource>();
    again->play();
    auto other = sounds->child(1);
    other->getComponent<engine::AudioSource>()->play();
    // Each sound loses something different: this one its node, the other its clip through the
    // unload on the next line. The music was stopped earlier, so a count of 0 covers both.
    engine::destroy(*other);
    soundBundle->unload();
    loop().step(0.01);
    EXPECT_FALSE(again->isPlaying());
    EXPECT_EQ(audio().playingCount(), 0u);
}

class EngineTreeDump : public EngineFixture {};

TEST_F(EngineTreeDump, IndentsHiddenMarksComponentsAndTheTextThePlayerReads) {
    // Covers the text rules in one tree: colour and bold tags are removed, quotes and line breaks
    // are escaped so a node stays on one line, and the lone < in "5 < 6" survives because it opens
    // no tag.
    auto prefab = engine::parsePrefab(R"({"name": "uiDenglu", "children": [
        {"name": "txtTitle", "components": [{"type": "Text", "text": "<color=#ff0000>Log \"in\"</color>\nnow"}]},
        {"name": "btn Start", "active": false, "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "txt", "components": [{"type": "Text", "text": "Go"}]}]},
        {"name": "inputName", "components": [{"type": "InputField", "text": "abc"}]},
        {"name": "rich", "components": [{"type": "UIRichText", "text": "<b>5</b> < 6"}]},
        {"name": "empty"}]})",
                                      "t.prefab.json");
    ASSERT_TRUE(prefab);
    // The hidden mark reflects a node's own active flag: txt under the inactive button is still
    // printed, without the mark. Two spaces are added per level, and a node without components is
    // just its name.
    EXPECT_EQ(engine::dumpTree(prefab->root()), (std::vector<std::string>{
                                                    "uiDenglu",
                                                    "  txtTitle [Text] \"Log \\\"in\\\"\\nnow\"",
                                                    "  btn Start (hidden) [Image Button]",
                                                    "    txt [Text] \"Go\"",
                                                    "  inputName [InputField] \"abc\"",
                                                    "  rich [UIRichText] \"5 < 6\"",
                                                    "  empty",
                                                }));
}

// One node per widget state, then a list whose children share a name. An Image without a fill
// amount prints no fill in the test above, while 0.25 is shown here; a Button prints a state only
// when disabled.
TEST_F(EngineTreeDump, ShowsWidgetStateMasksSecretsAndIndexesRepeatedNames) {
    auto prefab = engine::parsePrefab(R"({"name": "w", "children": [
        {"name": "bar", "components": [{"type": "Slider", "minValue": 0, "maxValue": 20, "value": 7.5}]},
        {"name": "fill", "components": [{"type": "Image", "fillAmount": 0.25}]},
        {"name": "tOn", "components": [{"type": "Toggle", "isOn": true}]},
        {"name": "tOff", "components": [{"type": "Toggle", "interactable": false}]},
        {"name": "btnOff", "components": [{"type": "Button", "interactable": false}]},
        {"name": "btnOn", "components": [{"type": "Button"}]},
        {"name": "pwd", "components": [{"type": "InputField", "text": "s3cr\u00e9t", "contentType": "Password"}]},
        {"name": "list", "components": [{"type": "UIList"}], "children": [{"name": "View", "children": [
            {"name": "Content", "children": [
                {"name": "nodePrefab", "children": [{"name": "txt", "components": [{"type": "Text", "text": "T"}]}]},
                {"name": "nodePrefab", "children": [{"name": "txt", "components": [{"type": "Text", "text": "A"}]}]},
                {"name": "nodePrefab", "active": false},
                {"name": "nodePrefab", "children": [{"name": "txt", "components": [{"type": "Text", "text": "B"}]}]},
                {"name": "single"}]}]}]}]})",
                                      "t.prefab.json");
    ASSERT_TRUE(prefab);
    const auto lines = engine::dumpTree(prefab->root());
    // The password has six characters and gets six stars, although its é takes two bytes in UTF-8.
    // Of the four nodePrefab siblings two are hidden and carry no index, so the visible second and
    // fourth become [0] and [1]. The name single occurs once and stays plain.
    const std::vector<std::string> expected{
        "w",
        "  bar [Slider] value=7.5 min=0 max=20",
        "  fill [Image] fill=0.25",
        "  tOn [Toggle] on",
        "  tOff [Toggle] off disabled",
        "  btnOff [Button] disabled",
        "  btnOn [Button]",
        "  pwd [InputField] \"******\"",
        "  list [UIList]",
        "    View",
        "      Content",
        "        nodePrefab (hidden)",  // the list's template is no entry: a read prefab hides it
        "          txt [Text] \"T\"",
        "        nodePrefab[0]",
        "          txt [Text] \"A\"",
        "        nodePrefab (hidden)",
        "        nodePrefab[1]",
        "          txt [Text] \"B\"",
        "        single",
    };
    EXPECT_EQ(lines, expected);

    // The indexes the dump shows are the ones a path takes; a plain name is the first child.
    const engine::GameObject& root = prefab->root();
    const auto textAt = [&](std::string_view path) {
        const engine::GameObject* n = engine::findIndexed(root, path);
        const auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(textAt("list/View/Content/nodePrefab[0]/txt"), "A");
    EXPECT_EQ(textAt("list/View/Content/nodePrefab[1]/txt"), "B");
    // Without an index the hidden template is found, hence T and not A: code that wants the first
    // visible entry has to write [0].
    EXPECT_EQ(textAt("list/View/Content/nodePrefab/txt"), "T");
    // Four children have this name, but only two are visible, so 2 is already past the end.
    EXPECT_EQ(engine::findIndexed(root, "list/View/Content/nodePrefab[2]"), nullptr);
    EXPECT_EQ(engine::findIndexed(root, "list/View/Content/single[1]"), nullptr);
    // An index is accepted on an unrepeated name too, even though the dump prints none there.
    EXPECT_EQ(engine::findIndexed(root, "list/View/Content/single[0]"),
              root.find("list/View/Content/single"));
    // An index that is not a number finds nothing; it does not fall back to the plain name. The
    // empty path below means the root itself.
    EXPECT_EQ(engine::findIndexed(root, "list/View/Content/nodePrefab[x]"), nullptr);
    EXPECT_EQ(engine::findIndexed(root, ""), &root);
    // The secret itself is kept for the code that reads the field.
    EXPECT_EQ(root.find("pwd")->getComponent<engine::InputField>()->text(), "s3cr\u00e9t");
}

}  // namespace
