// A place sound comes from: one main clip (played, looped or scheduled) plus any number of one-shots over it.
// Made by AudioSystem::createSource and owned by whoever made it; a component may wrap one.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace detail {
struct AudioState;
struct AudioSourceSlot;
}  // namespace detail

// Which of the system's volume channels a source's sound goes through.
enum class AudioChannel : uint8_t { Sound = 0, Music = 1 };

// Playback runs on real time: positions move only by the deltas given to AudioSystem::update, so a run
// with fixed deltas is exactly repeatable. A source whose system is gone (or a default-made one) is
// detached: every call does nothing and it reads as stopped.
class AudioSource {
public:
    AudioSource() = default;
    // Stops whatever the source is sounding.
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    bool attached() const;

    // A new clip stops the main clip (one-shots sounding go on).
    void setClip(AudioClipRef clip);
    AudioClipRef clip() const;
    // Clamped to 0..1; not-a-number counts as 0. Applies to what is sounding at once.
    void setVolume(float volume);
    float volume() const;
    // Read when the main clip reaches its end: a loop starts over, otherwise it stops.
    void setLoop(bool loop);
    bool loop() const;
    // Silences the source while its clips keep their timing.
    void setMute(bool mute);
    bool mute() const;
    void setChannel(AudioChannel channel);
    AudioChannel channel() const;

    // Starts the main clip from its beginning; also ends a pause. Nothing without a clip; a clip of
    // length 0 that does not loop ends at once.
    void play();
    // Plays `clip` once over whatever is sounding, at volume x volumeScale (0..1); the main clip and its
    // settings stay as they are. Nothing for no clip or a clip of length 0.
    void playOneShot(AudioClipRef clip, float volumeScale = 1.0f);
    // Starts the main clip when the audio clock (AudioSystem::audioTime) reaches `audioTime`; at once when
    // that time has come already. The source counts as playing while it waits.
    void playScheduled(double audioTime);
    // playScheduled(audioTime() + delay).
    void playDelayed(double delay);
    // Ends the main clip, a scheduled start, the one-shots and a pause.
    void stop();
    // Holds every clip of the source where it is, scheduled starts included; no effect when nothing plays.
    void pause();
    void unPause();

    // The main clip plays or waits for its scheduled start, or a one-shot sounds; false while paused.
    bool isPlaying() const;
    bool isPaused() const;
    // The main clip's position in seconds; 0 when it is not playing.
    double time() const;

private:
    friend class AudioSystem;
    AudioSource(std::weak_ptr<detail::AudioState> state, uint32_t slot);

    // Null when detached; the state is kept alive for the call by `hold`.
    detail::AudioSourceSlot* slot(std::shared_ptr<detail::AudioState>& hold) const;
    void release();

    std::weak_ptr<detail::AudioState> state_;
    uint32_t slot_ = 0;
};

}  // namespace engine
