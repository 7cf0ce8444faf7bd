// The component of a pooled sound object: one audio source (clip, volume, loop, play, stop, a one-shot of a
// second clip, a start scheduled on the audio clock). It falls silent when its object is deactivated.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

class SoundSource : public engine::Component {
public:
    SoundSource() : source_(engine::AudioSystem::current().createSource()) {}

    engine::AudioSource& source() { return source_; }
    const engine::AudioSource& source() const { return source_; }
    engine::AudioClipRef clip() const { return source_.clip(); }
    bool isPlaying() const { return source_.isPlaying(); }

protected:
    void onDisable() override { source_.stop(); }

private:
    engine::AudioSource source_;
};
