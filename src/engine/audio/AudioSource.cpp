// Audio sources: the calls a game makes on one source, applied to its slot in the system's state.
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/audio/AudioState.h"

namespace engine {

using detail::AudioSourceSlot;
using detail::AudioState;
using detail::MainState;

AudioSource::AudioSource(std::weak_ptr<AudioState> state, uint32_t slot)
    : state_(std::move(state)), slot_(slot) {}

AudioSource::~AudioSource() {
    release();
}

// Emptying other.state_ is what detaches the moved-from source, so its destructor frees nothing.
// Slot index 0 is a real slot and does not mean "detached" by itself.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : state_(std::exchange(other.state_, {})), slot_(std::exchange(other.slot_, 0)) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    // A self-move must skip the body, or release() would give up the very slot being kept.
    if (this != &other) {
        // The old slot goes first: once state_ is overwritten, no handle is left to stop its
        // voices or return its index.
        release();
        state_ = std::exchange(other.state_, {});
        slot_ = std::exchange(other.slot_, 0);
    }
    return *this;
}

// Stops the voices while the slot still holds their ids, then resets the slot, which clears `used`
// and drops its clips, and then offers the index for reuse. With state_ reset, a second call does
// nothing.
void AudioSource::release() {
    std::shared_ptr<AudioState> state;
    if (AudioSourceSlot* s = slot(state)) {
        state->stopAll(*s);
        *s = AudioSourceSlot{};
        state->freeSlots.push_back(slot_);
    }
    state_.reset();
}

// The source keeps an index, not a pointer, because createSource can grow the slots vector and
// move its elements. Use the returned pointer only within the call, while `hold` is alive.
AudioSourceSlot* AudioSource::slot(std::shared_ptr<AudioState>& hold) const {
    hold = state_.lock();
    if (!hold || slot_ >= hold->slots.size() || !hold->slots[slot_].used) return nullptr;
    return &hold->slots[slot_];
}

bool AudioSource::attached() const {
    std::shared_ptr<AudioState> state;
    return slot(state) != nullptr;
}

void AudioSource::setClip(AudioClipRef clip) {
    std::shared_ptr<AudioState> state;
    if (AudioSourceSlot* s = slot(state)) {
        // Setting the same clip again leaves playback and position alone.
        if (s->clip == clip) return;
        // Stops before the swap because a slot that is Scheduled or Playing must have a clip:
        // AudioState::advance reads its length unchecked. After setClip(nullptr) the slot is
        // therefore Stopped.
        state->stopMain(*s);
        s->clip = std::move(clip);
    }
}

AudioClipRef AudioSource::clip() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr ? s->clip : nullptr;
}

void AudioSource::setVolume(float volume) {
    std::shared_ptr<AudioState> state;
    if (AudioSourceSlot* s = slot(state)) {
        s->volume = detail::clampVolume(volume);
        state->applyGains(*s);
    }
}

float AudioSource::volume() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr ? s->volume : 0.0f;
}

void AudioSource::setLoop(bool loop) {
    std::shared_ptr<AudioState> state;
    // Only the flag changes here; advance() compares it with deviceLoops when the clip reaches its
    // end.
    if (AudioSourceSlot* s = slot(state)) s->loop = loop;
}

bool AudioSource::loop() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr && s->loop;
}

void AudioSource::setMute(bool mute) {
    std::shared_ptr<AudioState> state;
    if (AudioSourceSlot* s = slot(state)) {
        s->mute = mute;
        state->applyGains(*s);
    }
}

bool AudioSource::mute() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr && s->mute;
}

void AudioSource::setChannel(AudioChannel channel) {
    std::shared_ptr<AudioState> state;
    if (AudioSourceSlot* s = slot(state)) {
        s->channel = channel;
        state->applyGains(*s);
    }
}

AudioChannel AudioSource::channel() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr ? s->channel : AudioChannel::Sound;
}

void AudioSource::play() {
    std::shared_ptr<AudioState> state;
    AudioSourceSlot* s = slot(state);
    if (s == nullptr || !s->clip) return;
    // advance() skips a paused slot, so without this the new start would never move. It also
    // resumes one-shots that were held.
    unPause();
    if (!s->loop && s->clip->length <= detail::kAudioEndTolerance) {
        // Still ends an earlier run or a waiting schedule, though no new voice starts.
        state->stopMain(*s);
        return;
    }
    state->startMain(*s);
}

void AudioSource::playOneShot(AudioClipRef clip, float volumeScale) {
    std::shared_ptr<AudioState> state;
    AudioSourceSlot* s = slot(state);
    if (s == nullptr || !clip || clip->length <= detail::kAudioEndTolerance) return;
    detail::OneShotVoice voice{std::move(clip), detail::clampVolume(volumeScale), 0.0, kNoVoice};
    voice.device = state->backend->startVoice(*voice.clip, false, state->gain(*s, voice.scale));
    // On a paused source the one-shot starts held, and its timing waits for unPause(). It is
    // stored even when the device gave no voice, so it lasts as long as it would with sound.
    if (s->paused && voice.device != kNoVoice) state->backend->pauseVoice(voice.device);
    s->oneShots.push_back(std::move(voice));
}

void AudioSource::playScheduled(double audioTime) {
    std::shared_ptr<AudioState> state;
    AudioSourceSlot* s = slot(state);
    if (s == nullptr || !s->clip) return;
    // With the clock at 10.0, a request for 10.5 stores a delay of 0.5. advance() counts that
    // down, so time spent paused pushes the start back.
    const double delay = audioTime - state->audioTime;
    // Not-a-number fails this test too and plays at once.
    if (!(delay > detail::kAudioEndTolerance)) {
        play();
        return;
    }
    unPause();
    state->stopMain(*s);
    s->state = MainState::Scheduled;
    s->delay = delay;
}

void AudioSource::playDelayed(double delay) {
    std::shared_ptr<AudioState> state;
    // slot() also fills `state`, so the clock is read only when the source is attached.
    if (slot(state) != nullptr) playScheduled(state->audioTime + delay);
}

void AudioSource::stop() {
    std::shared_ptr<AudioState> state;
    if (AudioSourceSlot* s = slot(state)) state->stopAll(*s);
}

void AudioSource::pause() {
    std::shared_ptr<AudioState> state;
    AudioSourceSlot* s = slot(state);
    // An idle source must not become paused, or a later playOneShot would start held.
    if (s == nullptr || s->paused || !isPlaying()) return;
    s->paused = true;
    if (s->device != kNoVoice) state->backend->pauseVoice(s->device);
    for (const detail::OneShotVoice& voice : s->oneShots)
        if (voice.device != kNoVoice) state->backend->pauseVoice(voice.device);
}

void AudioSource::unPause() {
    std::shared_ptr<AudioState> state;
    AudioSourceSlot* s = slot(state);
    if (s == nullptr || !s->paused) return;
    s->paused = false;
    if (s->device != kNoVoice) state->backend->resumeVoice(s->device);
    for (const detail::OneShotVoice& voice : s->oneShots)
        if (voice.device != kNoVoice) state->backend->resumeVoice(voice.device);
}

bool AudioSource::isPlaying() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr && detail::isPlaying(*s);
}

bool AudioSource::isPaused() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    return s != nullptr && s->paused;
}

double AudioSource::time() const {
    std::shared_ptr<AudioState> state;
    const AudioSourceSlot* s = slot(state);
    // A paused clip stays in Playing and so reports the position it is held at; a scheduled one
    // reports 0.
    return s != nullptr && s->state == MainState::Playing ? s->position : 0.0;
}

}  // namespace engine
