// The engine's audio: one system per engine owning the backend, the clips loaded by path and the sources.
// The frame loop advances it with real time, so audio goes on whatever the game's time scale.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace detail {
struct AudioState;
}

enum class AudioBackendKind : uint8_t { Silent, SdlMixer };

struct AudioSystemOptions {
    AudioBackendKind backend = AudioBackendKind::Silent;
    int32_t sampleRate = 44100;
    int32_t voices = 32;  // SDL mixer channels
};

// Main thread only.
class AudioSystem {
public:
    // Opens the backend the options ask for. When the device cannot be opened (no sound card, a CI
    // machine) the system logs one line and runs on the silent backend.
    explicit AudioSystem(const AudioSystemOptions& options = {});
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    // Stops every voice; sources still held elsewhere become detached.
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system made current by the innermost live Scope, else a process-wide silent one.
    static AudioSystem& current();
    class Scope {
    public:
        explicit Scope(AudioSystem& system);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AudioSystem* previous_;
    };

    AudioBackend& backend();
    std::string_view backendName() const;

    // A clip under the package folder by its path, with or without extension ("Sound/sfx_click" finds
    // Sound/sfx_click.wav, else .ogg). A path that is missing, unreadable, absolute or leads outside the
    // package gives null and one log line (once per path). One file gives one clip object.
    AudioClipRef loadClip(std::string_view path);
    // Every .wav and .ogg clip under a package folder and its subfolders, in path order.
    std::vector<AudioClipRef> loadClipsIn(std::string_view folder);

    AudioSource createSource(AudioChannel channel = AudioChannel::Sound);

    // Moves every playing clip on by `realDelta` seconds: clips end, loops wrap and scheduled starts begin
    // exactly at their times. Negative or non-finite deltas are ignored.
    void update(double realDelta);
    // The audio clock: the sum of the deltas given to update.
    double audioTime() const;

    // Volumes are clamped to 0..1 and apply to what is sounding at once. A source sounds at source volume
    // x one-shot scale x channel volume x master volume, and not at all when it or its channel is muted.
    void setMasterVolume(float volume);
    float masterVolume() const;
    void setChannelVolume(AudioChannel channel, float volume);
    float channelVolume(AudioChannel channel) const;
    void setChannelMuted(AudioChannel channel, bool muted);
    bool channelMuted(AudioChannel channel) const;

    // Sources alive, and those of them playing.
    size_t sourceCount() const;
    size_t playingSourceCount() const;

private:
    std::shared_ptr<detail::AudioState> state_;
};

}  // namespace engine
