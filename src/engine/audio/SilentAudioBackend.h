// The audio backend of headless runs and tests: no device, clip lengths read from the file headers, and a
// record of the voices that would be sounding so tests can see what reached the backend.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string clipPath;
        bool loop = false;
        float gain = 0.0f;
        bool paused = false;
    };

    std::string_view name() const override { return "silent"; }
    std::optional<AudioClipInfo> loadClip(const std::filesystem::path& file, std::string& error) override;

    AudioVoice startVoice(const AudioClip& clip, bool loop, float gain) override;
    void stopVoice(AudioVoice voice) override;
    void pauseVoice(AudioVoice voice) override;
    void resumeVoice(AudioVoice voice) override;
    void setVoiceGain(AudioVoice voice, float gain) override;

    // Voices started and not yet stopped, by id in start order.
    const std::map<AudioVoice, Voice>& voices() const { return voices_; }

private:
    std::map<AudioVoice, Voice> voices_;
    AudioVoice nextVoice_ = 1;
};

}  // namespace engine
