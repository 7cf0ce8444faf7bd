// The audio backend of windowed runs: SDL2_mixer on the default audio device, one mixer channel per voice.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct SdlMixerOptions {
    int32_t sampleRate = 44100;
    int32_t voices = 32;  // mixer channels: how many clips can sound at once
    int32_t bufferFrames = 1024;
};

class SdlMixerChunk;

class SdlMixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; null with `error` set when there is none (as on a machine without sound) or when
    // another backend holds it already.
    static std::unique_ptr<SdlMixerAudioBackend> open(const SdlMixerOptions& options, std::string& error);
    // Frees every clip's samples still held elsewhere (those clips then play silently), then closes the
    // device.
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::string_view name() const override { return "sdl-mixer"; }
    std::optional<AudioClipInfo> loadClip(const std::filesystem::path& file, std::string& error) override;

    AudioVoice startVoice(const AudioClip& clip, bool loop, float gain) override;
    void stopVoice(AudioVoice voice) override;
    void pauseVoice(AudioVoice voice) override;
    void resumeVoice(AudioVoice voice) override;
    void setVoiceGain(AudioVoice voice, float gain) override;

private:
    SdlMixerAudioBackend(int32_t rate, int32_t bytesPerFrame, int32_t voices);
    // The mixer channel still sounding this voice, or -1.
    int channelOf(AudioVoice voice) const;

    int32_t rate_;
    int32_t bytesPerFrame_;
    std::vector<AudioVoice> channelVoice_;  // the voice each channel was last given
    std::map<AudioVoice, int> voiceChannel_;
    std::vector<std::weak_ptr<SdlMixerChunk>> chunks_;
    AudioVoice nextVoice_ = 1;
};

}  // namespace engine
