// The device side of audio: decoding clip files and sounding voices. Playback timing is kept by
// AudioSystem for every backend, so a game sees the same playing state with or without a device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sounding instance of a clip on the device; kNoVoice when none could be started.
using AudioVoice = uint64_t;
inline constexpr AudioVoice kNoVoice = 0;

struct AudioClipInfo {
    double length = 0.0;  // seconds
    std::shared_ptr<const AudioClipData> data;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Reads a clip file (.wav or .ogg); nullopt with `error` set when it cannot be used.
    virtual std::optional<AudioClipInfo> loadClip(const std::filesystem::path& file, std::string& error) = 0;

    // Starts the clip from its beginning at `gain` (0..1). kNoVoice when the device has no voice free or
    // the clip holds no data this backend can sound; the caller keeps its timing either way.
    virtual AudioVoice startVoice(const AudioClip& clip, bool loop, float gain) = 0;
    // These ignore kNoVoice and voices that already ended.
    virtual void stopVoice(AudioVoice voice) = 0;
    virtual void pauseVoice(AudioVoice voice) = 0;
    virtual void resumeVoice(AudioVoice voice) = 0;
    virtual void setVoiceGain(AudioVoice voice, float gain) = 0;
};

}  // namespace engine
