#pragma once
// The audio manager (audioMgr): one background music track at a time on the scene object
// "MusicPlayer", any number of one-shot sounds under "SoundPlayer", each clip from its own bundle
// ("music_<track>", "sound_<name>", the asset named after the track or sound), and the player's
// music and sound switches from the local store. docs/resources.md has the rules.

#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioManager {
public:
    static constexpr float kMusicOnVolume = 0.2f;
    static constexpr float kSoundOnVolume = 1.0f;

    // A one-shot sound that is playing: its name and its node under SoundPlayer.
    struct PlayingSound {
        std::string name;
        engine::GameObjectRef object;
    };

    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Reads both switches from the local store (1 on, 0 off, default 1), finds or makes the two
    // player objects, preloads the tracks "map" and "home" and the sound "button" (held for the
    // run) and applies the switches. A second call re-reads the switches and stops the sounds;
    // the preloads are kept, not counted again.
    void init();
    // Plays the track unless it is the current one (then nothing, not even the loop flag). A
    // track without a clip changes nothing. Switching away from a track that is not preloaded
    // gives its bundle back.
    void playMusic(std::string_view name, bool isLoop);
    // Plays one sound; with force every other sound stops first. An empty name, or a name
    // without a clip, plays nothing. With sound switched off it still plays, at volume 0.
    void playSound(std::string_view name, bool force = false);
    // Stops every one-shot sound, newest first, and gives their bundles back ("button" is held).
    void destroyAllSounds();
    // Stops the track and gives its bundle back unless it is preloaded; no track is current, so
    // the next playMusic plays whatever it names.
    void stopMusic();
    // Music: volume 0.2 or 0 at once; the track keeps playing (silent when off).
    void setMusicSwitch(bool state);
    // Sound: volume 1 or 0 for the sounds played from now on; playing ones keep theirs.
    void setSoundSwitch(bool state);
    // Once a frame: drops finished sounds (their nodes and bundle references).
    void update();

    // The music source on MusicPlayer, made again when the object was destroyed; nullptr only
    // when there is no scene to put it in.
    engine::AudioSource* musicSource();

    std::vector<PlayingSound> soundsList;  // oldest first
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> bgMusic;
    std::shared_ptr<engine::AudioClip> buttonAudio;
    engine::GameObjectRef musicPlayer;
    engine::GameObjectRef soundPlayer;
    std::string curMusic;
    float musicVolume = kMusicOnVolume;
    float soundVolume = kSoundOnVolume;
    bool musicSwitch = true;
    bool soundSwitch = true;

private:
    void findOrCreatePlayers();
    // The clip of the asset `name` in `bundle` (counting one reference), or nullptr with the
    // reference given back.
    std::shared_ptr<engine::AudioClip> loadClip(const std::string& bundle, std::string_view name);
    // Stops and destroys one sound and gives its bundle back.
    void dropSound(const PlayingSound& sound);

    bool inited_ = false;
};

inline constexpr engine::Singleton<AudioManager> audioMgr{};

}  // namespace game
