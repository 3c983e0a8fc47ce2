#pragma once
// The headless audio player (engine::audio). Sound is made by AudioSource components
// (Components.h): AudioSource::play() hands the source to this system, which advances every
// playing source by the frame delta in the frame pump's audio step. A one-shot source stops when
// its clip's length has run out; a looping one plays until stopped. A source whose node was
// destroyed or whose clip was unloaded drops off. Nothing is heard; playing() shows what a
// listener would hear, for tests and the console.

#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"

#include <string>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem {
public:
    struct Playing {
        std::string node;  // the source's node path
        std::string clip;  // clip name
        bool loop;
        float volume;
        bool mute;
        double timeLeft;  // one-shot: seconds left; looping: the clip length
    };

    // Called by AudioSource::play().
    void track(AudioSource& source);
    // The frame pump's audio step.
    void update(double dt);
    // The sources playing now, in the order they started.
    std::vector<Playing> playing() const;
    std::size_t playingCount() const;

private:
    struct Entry {
        GameObjectRef node;
        const AudioSource* source;  // checked against the node's components before use
    };
    AudioSource* resolve(const Entry& e) const;
    std::vector<Entry> entries_;
};

inline constexpr Singleton<AudioSystem> audio{};

}  // namespace engine
