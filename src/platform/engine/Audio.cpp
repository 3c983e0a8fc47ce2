/*
 * Keeps the started sources in a list; update counts the one-shots down, stops those that are
 * finished and then drops whatever no longer plays. update and playing reach a source through
 * resolve, which yields null once its node or component is gone.
 */
#include "platform/engine/Audio.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Components.h"

#include <algorithm>

namespace engine {

void AudioSystem::track(AudioSource& source) {
    for (const auto& e : entries_) {
        // The node is compared too, since a new source can get the address of a freed one.
        if (e.source == &source && e.node.get() == &source.gameObject()) return;  // replayed: keep its place
    }
    entries_.push_back({source.gameObject().ref(), &source});
}

AudioSource* AudioSystem::resolve(const Entry& e) const {
    GameObject* node = e.node.get();
    if (!node) return nullptr;
    // The component may have been removed: only trust the pointer while the node still has it.
    for (const auto& c : node->components()) {
        if (c.get() == e.source) return static_cast<AudioSource*>(c.get());
    }
    return nullptr;
}

void AudioSystem::update(double dt) {
    for (auto& e : entries_) {
        AudioSource* s = resolve(e);
        if (!s || !s->playing_) continue;
        if (!s->clip || s->clip->unloaded()) {
            s->stop();
            continue;
        }
        if (s->loop) continue;
        s->timeLeft_ -= dt;
        // The tolerance absorbs rounding: a 1.0 s clip after ten steps of 0.1 s still shows about
        // 1.4e-16 left.
        if (s->timeLeft_ <= 1e-9) s->stop();
    }
    std::erase_if(entries_, [this](const Entry& e) {
        const AudioSource* s = resolve(e);
        return !s || !s->isPlaying();
    });
}

std::vector<AudioSystem::Playing> AudioSystem::playing() const {
    std::vector<Playing> out;
    for (const auto& e : entries_) {
        const AudioSource* s = resolve(e);
        if (!s || !s->isPlaying()) continue;
        out.push_back({s->gameObject().pathFrom(), s->clip ? s->clip->name() : std::string(), s->loop,
                       s->volume, s->mute, s->loop && s->clip ? s->clip->length : s->timeLeft()});
    }
    return out;
}

std::size_t AudioSystem::playingCount() const {
    return playing().size();
}

}  // namespace engine
