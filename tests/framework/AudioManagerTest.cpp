// The audio manager over the headless player: what plays, at which volume, and which bundle
// references it holds and gives back.

#include "framework/ResourceTestSupport.h"

#include "client/framework/audioManager.h"
#include "client/framework/resourceManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Components.h"
#include "platform/host/LocalStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::audioMgr;
using game::resMgr;

class AudioManagerTest : public test::ResourceTest {
protected:
    // The resource manager has to be ready before any test starts the audio manager, whose init
    // loads bundles for the preloads.
    AudioManagerTest() { resMgr->init(); }

    void start() { audioMgr->init(); }
    // Frames of the app's loop: the resource manager, then the audio manager, then the engine.
    void run(double seconds, double dt = 0.1) {
        // The small margin absorbs rounding in the sum. Ten steps of 0.1 add up to slightly less
        // than 1.0, and without the margin run(1.0) would take an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt, [] { audioMgr->update(); });
    }
    static std::vector<engine::AudioSystem::Playing> playing() { return engine::audio->playing(); }
    // Keeps the order of the engine's list, which the tests compare as it stands.
    static std::vector<std::string> clipsPlaying() {
        std::vector<std::string> out;
        for (const auto& p : engine::audio->playing()) out.push_back(p.clip);
        return out;
    }
    // Finds the music by its node's name and returns a copy of that moment, so it must be called
    // again after each change. Empty when nothing plays on that node.
    static std::optional<engine::AudioSystem::Playing> music() {
        for (const auto& p : engine::audio->playing())
            if (p.node == "MusicPlayer") return p;
        return std::nullopt;
    }
};

TEST_F(AudioManagerTest, InitTakesTheSwitchesFromTheStore) {
    struct Case {
        const char* name;
        std::optional<int> music, sound;
        bool musicOn, soundOn;
    };
    // Only an absent key or the number 1 means on. Values such as 2 and 7 count as off, so the
    // switch is not a plain test for non-zero.
    const Case cases[] = {
        {"absent keys mean on", std::nullopt, std::nullopt, true, true},
        {"music off", 0, 1, false, true},
        {"sound off", 1, 0, true, false},
        {"both off", 0, 0, false, false},
        {"any other number is off", 2, 7, false, false},
    };
    for (const Case& c : cases) {
        // A context for each case gives it an empty store. Otherwise a switch saved by one case
        // would still be there for a case that needs the key absent.
        engine::Context ctx;
        engine::ContextScope scope(ctx);
        ctx.get<engine::Logger>().setQuiet(true);
        // The new context knows nothing of the fixture's paths, so both roots are set again before
        // the managers start.
        engine::bundles->setBundleRoot(test::resFixtureDir());
        game::gameDef->setResRootPath(test::resFixtureDir());
        // Written before the audio manager starts, since init is where the switches are read.
        if (c.music) host::localStore->SetInt("musicSwitch", *c.music);
        if (c.sound) host::localStore->SetInt("soundSwitch", *c.sound);
        resMgr->init();
        audioMgr->init();
        EXPECT_EQ(audioMgr->musicSwitch, c.musicOn) << c.name;
        EXPECT_EQ(audioMgr->soundSwitch, c.soundOn) << c.name;
        EXPECT_FLOAT_EQ(audioMgr->musicVolume, c.musicOn ? 0.2f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(audioMgr->soundVolume, c.soundOn ? 1.0f : 0.0f) << c.name;
        // The music source exists even with the music off; it is merely at volume 0, so switching
        // on later needs no new source.
        ASSERT_NE(audioMgr->musicSource(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(audioMgr->musicSource()->volume, audioMgr->musicVolume) << c.name;
    }
}

TEST_F(AudioManagerTest, InitMakesThePlayersAndHoldsThePreloads) {
    // Made before start, so that init finds a node of this name and has no need to create one.
    auto existing = engine::GameObject::create("SoundPlayer");
    start();
    EXPECT_EQ(audioMgr->soundPlayer.get(), existing.get()) << "an existing SoundPlayer is used";
    ASSERT_TRUE(audioMgr->musicPlayer.alive());
    EXPECT_EQ(engine::scene->find("MusicPlayer"), audioMgr->musicPlayer.get());
    EXPECT_NE(audioMgr->musicPlayer->getComponent<engine::AudioSource>(), nullptr);
    EXPECT_EQ(existing->getComponent<engine::AudioSource>(), nullptr) << "the sound parent has no source";
    EXPECT_EQ(audioMgr->bgMusic.size(), 2u);
    ASSERT_NE(audioMgr->buttonAudio, nullptr);
    // One reference for each preloaded bundle, held by the manager itself. The later tests use
    // this 1 as their base line.
    EXPECT_EQ(refs("music_map"), 1);
    EXPECT_EQ(refs("music_home"), 1);
    EXPECT_EQ(refs("sound_button"), 1);
    EXPECT_TRUE(playing().empty()) << "init plays nothing";

    start();  // a second start counts nothing again
    EXPECT_EQ(refs("music_map"), 1);
    EXPECT_EQ(refs("sound_button"), 1);
}

TEST_F(AudioManagerTest, TheCurrentTrackIsNotStartedAgain) {
    start();
    audioMgr->playMusic("map", true);
    run(0.5);
    ASSERT_TRUE(music());
    EXPECT_EQ(music()->clip, "map");
    EXPECT_TRUE(music()->loop);
    EXPECT_FLOAT_EQ(music()->volume, 0.2f);
    // Asks for the same track with the other loop flag. The call ends at the comparison with the
    // current track, so neither the flag nor the reference count is touched.
    audioMgr->playMusic("map", false);
    EXPECT_TRUE(music()->loop) << "not even the loop flag changes";
    EXPECT_EQ(refs("music_map"), 1);
}

TEST_F(AudioManagerTest, LeavingATrackGivesBackOnlyABundleThatIsNotPreloaded) {
    start();
    // This track is not among the preloads, so the reference taken here is the only one its bundle
    // has.
    audioMgr->playMusic("yamen", true);
    EXPECT_EQ(refs("music_yamen"), 1);
    EXPECT_EQ(music()->clip, "yamen");

    audioMgr->playMusic("home", true);
    EXPECT_EQ(music()->clip, "home");
    // Giving back the last reference does not unload at once. The bundle is marked as waiting, and
    // the single frame run next lets the resource manager clear it.
    EXPECT_TRUE(resMgr->isWaitingForUnload("music_yamen"));
    run(0.1);
    EXPECT_FALSE(resMgr->isWaitingForUnload("music_yamen"));

    audioMgr->playMusic("login", false);
    EXPECT_EQ(refs("music_home"), 1) << "leaving a preloaded track releases nothing";
    EXPECT_EQ(refs("music_login"), 1);
    // The login bundle is treated like the yamen one: its only reference goes back as soon as
    // another track takes over.
    audioMgr->playMusic("map", true);
    EXPECT_TRUE(resMgr->isWaitingForUnload("music_login"));
    EXPECT_EQ(audioMgr->curMusic, "map");
}

TEST_F(AudioManagerTest, StoppingTheMusicSilencesItAndTheSameTrackPlaysAgain) {
    struct Case {
        const char* track;
        int refsAfterStop;  // of the track's bundle once stopped
    };
    // A track of its own bundle is given back; a preloaded one stays held for the run.
    for (const Case c : {Case{"yamen", 0}, Case{"home", 1}}) {
        // Called again on the second pass, which is harmless because a repeated init adds no
        // references.
        start();
        audioMgr->playMusic(c.track, true);
        run(0.1);
        ASSERT_TRUE(music()) << c.track;
        audioMgr->stopMusic();
        run(0.1);
        EXPECT_FALSE(music()) << c.track << ": nothing plays";
        // The name must be emptied, or the next playMusic would take the same track for the one
        // already playing and leave it silent.
        EXPECT_EQ(audioMgr->curMusic, "") << c.track;
        EXPECT_EQ(refs(std::string("music_") + c.track), c.refsAfterStop) << c.track;
        audioMgr->playMusic(c.track, true);
        ASSERT_TRUE(music()) << c.track << ": the same track starts again";
        EXPECT_EQ(music()->clip, c.track);
        // Stopped again so that the next pass, and the check after the loop, begin with no music.
        audioMgr->stopMusic();
        run(0.1);
    }
    // If this second stop released the track again, the home bundle would fall from 1 to 0
    // although the preload still needs it.
    audioMgr->stopMusic();  // none playing: nothing to give back
    EXPECT_EQ(refs("music_home"), 1);
}

TEST_F(AudioManagerTest, ATrackWithoutAClipChangesNothingAndHoldsNothing) {
    start();
    // A known track plays first, so that the failed request has something it could wrongly stop or
    // replace.
    audioMgr->playMusic("home", true);
    audioMgr->playMusic("nosuchtrack", true);
    EXPECT_EQ(audioMgr->curMusic, "home");
    EXPECT_EQ(music()->clip, "home");
    EXPECT_FALSE(resMgr->isLoaded("music_nosuchtrack")) << "the failed load's reference is given back";
    // A sound that cannot be loaded leaves no entry in the list, so later updates have nothing to
    // wait for or release.
    audioMgr->playSound("nosuchsound");
    EXPECT_TRUE(audioMgr->soundsList.empty());
    EXPECT_FALSE(resMgr->isLoaded("sound_nosuchsound"));
}

TEST_F(AudioManagerTest, EachPlayOfASoundHoldsOneReferenceUntilItEnds) {
    start();
    // The same clip played three times gives three nodes, three list entries and three references.
    // They overlap instead of restarting one another.
    for (int i = 0; i < 3; ++i) audioMgr->playSound("get");
    EXPECT_EQ(refs("sound_get"), 3);
    ASSERT_EQ(audioMgr->soundsList.size(), 3u);
    EXPECT_EQ(audioMgr->soundPlayer->childCount(), 3u);
    EXPECT_EQ(clipsPlaying(), (std::vector<std::string>{"get", "get", "get"}));
    EXPECT_EQ(playing()[0].node, "SoundPlayer/get");

    run(0.3);
    EXPECT_EQ(refs("sound_get"), 3) << "still playing (clip of 0.5 s)";
    // Together with the frames before, 0.7 s have now passed, more than the clip's 0.5 s, so the
    // update has dropped all three entries and their references.
    run(0.4);
    EXPECT_TRUE(audioMgr->soundsList.empty());
    EXPECT_FALSE(resMgr->isLoaded("sound_get"));
    // The nodes go later than the list entries, so one more frame is run before the children are
    // counted.
    run(0.1);
    EXPECT_EQ(audioMgr->soundPlayer->childCount(), 0u) << "finished sound nodes are destroyed";
    EXPECT_FALSE(resMgr->isWaitingForUnload("sound_get")) << "unloaded by the pass";
}

TEST_F(AudioManagerTest, ForcedSoundStopsEveryOtherFirst) {
    start();
    audioMgr->playSound("fight_success");
    audioMgr->playSound("get");
    audioMgr->playSound("button");
    // The forced play first ends the three sounds above. The get bundle gives back its earlier
    // reference and takes a new one, so it ends at 1 and not 2.
    audioMgr->playSound("get", true);
    EXPECT_EQ(clipsPlaying(), (std::vector<std::string>{"get"}));
    ASSERT_EQ(audioMgr->soundsList.size(), 1u);
    EXPECT_EQ(refs("sound_get"), 1);
    EXPECT_TRUE(resMgr->isWaitingForUnload("sound_fight_success"));
    EXPECT_EQ(refs("sound_button"), 1) << "the preloaded button sound is never given back";
}

TEST_F(AudioManagerTest, ButtonSoundPlaysFromThePreloadWithoutCounting) {
    start();
    // Read after start, so that the reads made for the preload itself are left out of the
    // comparison.
    const auto reads = engine::bundles->bundleReads();
    audioMgr->playSound("button");
    audioMgr->playSound("button");
    EXPECT_EQ(clipsPlaying(), (std::vector<std::string>{"button", "button"}));
    EXPECT_EQ(refs("sound_button"), 1);
    // Long enough for both button sounds to end. Their removal must not release the preload, so
    // the count stays at 1.
    run(0.5);
    EXPECT_TRUE(audioMgr->soundsList.empty());
    EXPECT_EQ(refs("sound_button"), 1);
    EXPECT_EQ(engine::bundles->bundleReads(), reads);
}

TEST_F(AudioManagerTest, SwitchesChangeVolumesNotWhatPlays) {
    start();
    audioMgr->playMusic("map", true);
    audioMgr->playSound("fight_success");
    // Takes effect on the music at once; no frame is run between the switch and the checks.
    audioMgr->setMusicSwitch(false);
    audioMgr->setSoundSwitch(false);
    ASSERT_TRUE(music());
    EXPECT_EQ(music()->clip, "map") << "the track keeps playing, silent";
    EXPECT_FLOAT_EQ(music()->volume, 0.0f);
    audioMgr->playSound("get");
    // The list is in order of starting: the music at 0, fight_success at 1 and get at 2. The
    // indexes below depend on that.
    ASSERT_EQ(playing().size(), 3u);
    EXPECT_FLOAT_EQ(playing()[1].volume, 1.0f) << "a sound already playing keeps its volume";
    EXPECT_FLOAT_EQ(playing()[2].volume, 0.0f) << "a sound played while off plays at 0";

    audioMgr->setMusicSwitch(true);
    EXPECT_FLOAT_EQ(music()->volume, 0.2f);
    // A track started after the switch is back on must take the current music volume, not the 0 in
    // force earlier.
    audioMgr->playMusic("yamen", true);
    EXPECT_FLOAT_EQ(music()->volume, 0.2f);
    audioMgr->setSoundSwitch(true);
    audioMgr->playSound("get");
    // The newest sound is last in the list. The silent get from before is still there, as no frame
    // has run to end it.
    EXPECT_FLOAT_EQ(playing().back().volume, 1.0f);
}

TEST_F(AudioManagerTest, EmptySoundNamePlaysNothing) {
    start();
    audioMgr->playSound("");
    EXPECT_TRUE(audioMgr->soundsList.empty());
    EXPECT_TRUE(playing().empty());
}

TEST_F(AudioManagerTest, SoundWhoseNodeWasDestroyedElsewhereIsGivenBack) {
    start();
    audioMgr->playSound("fight_success");
    // Destroys the node behind the manager's back. The list entry remains with a dead object until
    // the next update, which has to notice this and still return the reference.
    engine::destroyImmediate(*audioMgr->soundsList.front().object.get());
    run(0.1);
    EXPECT_TRUE(audioMgr->soundsList.empty());
    EXPECT_FALSE(resMgr->isLoaded("sound_fight_success"));
}

}  // namespace
