// Internal to the audio layer: what AudioSystem and its sources share. Not for use outside engine/audio.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine::detail {

// Sums of frame deltas rarely land exactly on a clip's length (ten steps of 0.1 make 0.9999999999999999),
// so an end this close counts as reached.
inline constexpr double kAudioEndTolerance = 1e-9;

// The index of a channel's volume and mute; anything but Music counts as Sound.
inline size_t channelIndex(AudioChannel channel) {
    return channel == AudioChannel::Music ? 1u : 0u;
}

// Volumes in 0..1; not-a-number counts as 0.
float clampVolume(float volume);

struct OneShotVoice {
    AudioClipRef clip;
    float scale = 1.0f;
    double position = 0.0;
    AudioVoice device = kNoVoice;
};

enum class MainState : uint8_t { Stopped, Scheduled, Playing };

struct AudioSourceSlot {
    bool used = false;
    AudioChannel channel = AudioChannel::Sound;
    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool paused = false;

    MainState state = MainState::Stopped;
    double position = 0.0;  // seconds into the main clip while it plays
    double delay = 0.0;     // seconds until a scheduled start
    AudioVoice device = kNoVoice;
    bool deviceLoops = false;  // the loop flag the device voice was started with
    std::vector<OneShotVoice> oneShots;
};

// The main clip plays or waits to start, or a one-shot sounds, and the source is not paused.
inline bool isPlaying(const AudioSourceSlot& slot) {
    return slot.used && !slot.paused && (slot.state != MainState::Stopped || !slot.oneShots.empty());
}

struct AudioState {
    explicit AudioState(std::unique_ptr<AudioBackend> b) : backend(std::move(b)) {}
    ~AudioState();
    AudioState(const AudioState&) = delete;
    AudioState& operator=(const AudioState&) = delete;

    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioSourceSlot> slots;
    std::vector<uint32_t> freeSlots;
    double audioTime = 0.0;

    float masterVolume = 1.0f;
    std::array<float, 2> channelVolume{1.0f, 1.0f};
    std::array<bool, 2> channelMuted{false, false};

    std::filesystem::path clipsDir;  // the package folder the caches below belong to
    std::map<std::string, AudioClipRef> clipsByRequest;
    std::map<std::string, AudioClipRef> clipsByFile;
    std::set<std::string> reportedPaths;  // failed lookups already logged

    float gain(const AudioSourceSlot& slot, float scale) const;
    // Pushes the current gain of every voice of the slot (or of all slots) to the backend.
    void applyGains(const AudioSourceSlot& slot);
    void applyAllGains();

    void startMain(AudioSourceSlot& slot);
    void stopMain(AudioSourceSlot& slot);
    void stopAll(AudioSourceSlot& slot);
    void advance(AudioSourceSlot& slot, double delta);
};

}  // namespace engine::detail
