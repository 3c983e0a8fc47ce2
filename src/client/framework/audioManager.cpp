/*
 * Plays one music track and any number of short sounds through scene objects, while balancing the
 * bundle references their clips need. init loads the preloaded clips, which stay in bgMusic and
 * buttonAudio and are exempt from unloading; other clips take a reference in loadClip. For music,
 * playMusic or stopMusic gives it back when the track is left. Sounds wait in soundsList until
 * update finds them finished or destroyAllSounds clears them, and both end in dropSound. The
 * switches change volumes only, never what is playing.
 */
#include "client/framework/audioManager.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/framework/resourceManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Components.h"
#include "platform/host/LocalStore.h"

#include <utility>

namespace game {

namespace {
constexpr const char* kMusicPlayerName = "MusicPlayer";
constexpr const char* kSoundPlayerName = "SoundPlayer";
constexpr std::string_view kButtonSound = "button";
constexpr std::string_view kPreloadedTracks[] = {"map", "home"};
}  // namespace

void AudioManager::init() {
    // A stored value other than 1 counts as off.
    musicSwitch = host::localStore->GetInt(gameDef->MusicSwitchKey, 1) == 1;
    soundSwitch = host::localStore->GetInt(gameDef->SoundSwitchKey, 1) == 1;

    findOrCreatePlayers();

    // A second start must not leave sounds holding references nobody gives back.
    destroyAllSounds();
    // Each loadClip that succeeds takes a reference, so repeating the preloads on a second call
    // would add references that are never given back.
    if (!inited_) {
        bgMusic.clear();
        for (std::string_view track : kPreloadedTracks) {
            // A track that fails to load stays out of bgMusic, so playMusic later tries to load it
            // on demand and treats it as an ordinary track.
            if (auto clip = loadClip(gameDef->ResMusicPrefix + std::string(track), track))
                bgMusic.emplace(std::string(track), std::move(clip));
        }
        buttonAudio = loadClip(gameDef->ResSoundPrefix + std::string(kButtonSound), kButtonSound);
        inited_ = true;
    }

    setMusicSwitch(musicSwitch);
    setSoundSwitch(soundSwitch);
}

void AudioManager::findOrCreatePlayers() {
    engine::GameObject* music = engine::scene->find(kMusicPlayerName);
    if (!music) music = engine::GameObject::create(kMusicPlayerName).get();
    // Only the music object needs a source of its own; each sound gets a child node with its own
    // source in playSound.
    if (!music->getComponent<engine::AudioSource>()) music->addComponent<engine::AudioSource>();
    musicPlayer = music->ref();

    engine::GameObject* sound = engine::scene->find(kSoundPlayerName);
    if (!sound) sound = engine::GameObject::create(kSoundPlayerName).get();
    soundPlayer = sound->ref();
}

engine::AudioSource* AudioManager::musicSource() {
    // Losing either object rebuilds whichever is missing, which is why playSound can call this
    // just for the sound parent.
    if (!musicPlayer.alive() || !soundPlayer.alive()) {
        if (inited_) gameTools::logWarning("audio: a player object was destroyed; made again");
        findOrCreatePlayers();
    }
    return musicPlayer.alive() ? musicPlayer->getComponent<engine::AudioSource>() : nullptr;
}

std::shared_ptr<engine::AudioClip> AudioManager::loadClip(const std::string& bundle, std::string_view name) {
    auto asset = resMgr->loadObject(bundle, name);
    // Null both for a missing asset and for one of another type; only the second case is logged
    // here.
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset);
    if (!clip) {
        // Nothing will hold or play it, so nothing would ever give the reference back.
        if (asset) gameTools::logError("audio: asset " + std::string(name) + " of " + bundle + " is no clip");
        resMgr->unloadAssetBundle(bundle);
    }
    return clip;
}

void AudioManager::playMusic(std::string_view name, bool isLoop) {
    if (name == curMusic) return;
    std::shared_ptr<engine::AudioClip> clip;
    if (auto it = bgMusic.find(name); it != bgMusic.end())
        clip = it->second;
    else
        clip = loadClip(gameDef->ResMusicPrefix + std::string(name), name);
    // The new clip is loaded before the old track is touched, so a failed load leaves the current
    // music playing.
    if (!clip) return;
    // Must run before curMusic is overwritten, since the old name identifies the bundle. Going
    // from "map" to a track that is not preloaded unloads nothing; going back to "map" unloads
    // that track's bundle.
    if (!curMusic.empty() && !bgMusic.contains(curMusic))
        resMgr->unloadAssetBundle(gameDef->ResMusicPrefix + curMusic);
    curMusic = std::string(name);
    if (engine::AudioSource* source = musicSource()) {
        source->clip = std::move(clip);
        source->loop = isLoop;
        source->volume = musicVolume;
        source->play();
    }
}

void AudioManager::stopMusic() {
    if (curMusic.empty()) return;
    // Done before the name is cleared, because the bundle name is built from it.
    if (!bgMusic.contains(curMusic)) resMgr->unloadAssetBundle(gameDef->ResMusicPrefix + curMusic);
    curMusic.clear();
    if (engine::AudioSource* source = musicSource()) {
        source->stop();
        source->clip.reset();
    }
}

void AudioManager::playSound(std::string_view name, bool force) {
    if (name.empty()) return;
    // Happens before the clip is looked up, so the other sounds stop even when this name turns out
    // to have no clip.
    if (force) destroyAllSounds();
    // Every play of a sound other than "button" takes its own reference: three overlapping plays
    // hold three, each given back by its own dropSound.
    std::shared_ptr<engine::AudioClip> clip =
        name == kButtonSound ? buttonAudio : loadClip(gameDef->ResSoundPrefix + std::string(name), name);
    if (!clip) return;
    musicSource();  // makes the player objects again if they were destroyed
    auto node = engine::GameObject::create(std::string(name), soundPlayer.get());
    auto& source = node->addComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.volume = soundVolume;
    source.play();
    soundsList.push_back({std::string(name), node->ref()});
}

void AudioManager::dropSound(const PlayingSound& sound) {
    // Mirrors the choice in playSound: "button" plays the preloaded clip and took no reference.
    // The bundle is given back even if the node is already gone.
    if (sound.name != kButtonSound) resMgr->unloadAssetBundle(gameDef->ResSoundPrefix + sound.name);
    if (engine::GameObject* node = sound.object.get()) {
        if (auto* source = node->getComponent<engine::AudioSource>()) source->stop();
        engine::destroy(*node);
    }
}

void AudioManager::destroyAllSounds() {
    while (!soundsList.empty()) {
        // Taken off the list before it is dropped, so the list no longer names a node that is
        // being destroyed.
        PlayingSound sound = std::move(soundsList.back());
        soundsList.pop_back();
        dropSound(sound);
    }
}

void AudioManager::update() {
    // Walks backwards so that an erase shifts only entries already visited. With three sounds and
    // the middle one finished, index 2 is checked, index 1 erased, then index 0 checked. The test
    // reads i before decrementing it, so the unsigned index ends the loop at zero and an empty
    // list is skipped.
    for (std::size_t i = soundsList.size(); i-- > 0;) {
        const PlayingSound& sound = soundsList[i];
        engine::GameObject* node = sound.object.get();
        // A node someone else destroyed counts as finished too, or its reference would be held
        // for ever.
        const engine::AudioSource* source = node ? node->getComponent<engine::AudioSource>() : nullptr;
        if (node && source && source->isPlaying()) continue;
        // Moved out first because sound refers into the vector and does not survive the erase.
        PlayingSound finished = std::move(soundsList[i]);
        soundsList.erase(soundsList.begin() + static_cast<std::ptrdiff_t>(i));
        dropSound(finished);
    }
}

// The choice is not written to the local store here, so a later init applies the stored value
// again.
void AudioManager::setMusicSwitch(bool state) {
    musicSwitch = state;
    musicVolume = state ? kMusicOnVolume : 0.0f;
    if (engine::AudioSource* source = musicSource()) source->volume = musicVolume;
}

void AudioManager::setSoundSwitch(bool state) {
    soundSwitch = state;
    soundVolume = state ? kSoundOnVolume : 0.0f;
}

}  // namespace game
