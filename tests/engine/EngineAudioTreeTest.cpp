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
    write("sound_get/get.clip.json", R"({"length": 0.5})");
    write("music_home/home.clip.json", R"({"length": 3})");
    auto& b = ctx_.get<engine::Bundles>();
    auto soundBundle = b.load("sound_get");
    auto get = soundBundle->load<engine::AudioClip>("get");
    auto home = b.load("music_home")->load<engine::AudioClip>("home");

    auto music = GameObject::create("MusicPlayer");
    auto& source = music->addComponent<engine::AudioSource>();
    source.clip = home;
    source.loop = true;
    source.volume = 0.2f;
    source.play();
    auto sounds = GameObject::create("SoundPlayer");
    for (int i = 0; i < 2; ++i) {
        auto s = GameObject::create("get", sounds.get());
        auto& src = s->addComponent<engine::AudioSource>();
        src.clip = get;
        src.play();
    }
    auto playing = audio().playing();
    ASSERT_EQ(playing.size(), 3u);
    EXPECT_EQ(playing[0].node, "MusicPlayer");
    EXPECT_EQ(playing[0].clip, "home");
    EXPECT_TRUE(playing[0].loop);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.2f);
    EXPECT_EQ(playing[1].node, "SoundPlayer/get");

    loop().step(0.3);
    EXPECT_EQ(audio().playingCount(), 3u);
    loop().step(0.3);  // 0.6 s: both sounds are over, the music loops on
    EXPECT_EQ(audio().playingCount(), 1u);
    EXPECT_FALSE(sounds->child(0)->getComponent<engine::AudioSource>()->isPlaying());
    for (int i = 0; i < 20; ++i) loop().step(0.5);
    EXPECT_TRUE(source.isPlaying());

    // Muting is kept and shown; stopping drops it.
    source.mute = true;
    EXPECT_TRUE(audio().playing()[0].mute);
    source.stop();
    loop().step(0.1);
    EXPECT_EQ(audio().playingCount(), 0u);

    // A source whose clip's bundle is unloaded, or whose node dies, drops off.
    auto again = sounds->child(0)->getComponent<engine::AudioSource>();
    again->play();
    auto other = sounds->child(1);
    other->getComponent<engine::AudioSource>()->play();
    engine::destroy(*other);
    soundBundle->unload();
    loop().step(0.01);
    EXPECT_FALSE(again->isPlaying());
    EXPECT_EQ(audio().playingCount(), 0u);
}

class EngineTreeDump : public EngineFixture {};

TEST_F(EngineTreeDump, IndentsHiddenMarksComponentsAndTextAsWritten) {
    auto prefab = engine::parsePrefab(R"({"name": "uiDenglu", "children": [
        {"name": "txtTitle", "components": [{"type": "Text", "text": "<color=#ff0000>Log \"in\"</color>\nnow"}]},
        {"name": "btn Start", "active": false, "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "txt", "components": [{"type": "Text", "text": "Go"}]}]},
        {"name": "inputName", "components": [{"type": "InputField", "text": "abc"}]},
        {"name": "empty"}]})",
                                      "t.prefab.json");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(engine::dumpTree(prefab->root()),
              (std::vector<std::string>{
                  "uiDenglu",
                  "  txtTitle [Text] \"<color=#ff0000>Log \\\"in\\\"</color>\\nnow\"",
                  "  btn Start (hidden) [Image Button]",
                  "    txt [Text] \"Go\"",
                  "  inputName [InputField] \"abc\"",
                  "  empty",
              }));
}

}  // namespace
