// The timing of every source, kept here for all backends: starts, ends, loops and gains.
#include "engine/audio/AudioState.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// A clip of length 0 counts as ended at position 0.
bool ended(double position, double length) {
    return position >= length - kAudioEndTolerance;
}

}  // namespace

float clampVolume(float volume) {
    // The negated test is also true for not-a-number, which a plain `volume < 0` would let
    // through.
    if (!(volume >= 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

// Runs before the members are destroyed, so the backend is still there to stop the voices.
AudioState::~AudioState() {
    for (AudioSourceSlot& slot : slots)
        if (slot.used) stopAll(slot);
}

float AudioState::gain(const AudioSourceSlot& slot, float scale) const {
    const size_t channel = channelIndex(slot.channel);
    // Muting gives gain 0 instead of stopping the voice, so the clip keeps its place.
    if (slot.mute || channelMuted[channel]) return 0.0f;
    // Volume 0.8, scale 0.5, channel 0.5 and master 1.0 give 0.2.
    return slot.volume * scale * channelVolume[channel] * masterVolume;
}

void AudioState::applyGains(const AudioSourceSlot& slot) {
    if (slot.device != kNoVoice) backend->setVoiceGain(slot.device, gain(slot, 1.0f));
    for (const OneShotVoice& voice : slot.oneShots)
        if (voice.device != kNoVoice) backend->setVoiceGain(voice.device, gain(slot, voice.scale));
}

void AudioState::applyAllGains() {
    for (const AudioSourceSlot& slot : slots)
        if (slot.used) applyGains(slot);
}

// Needs a clip in the slot. The state becomes Playing even if the backend returns kNoVoice, so
// timing does not depend on a device.
void AudioState::startMain(AudioSourceSlot& slot) {
    stopMain(slot);
    slot.state = MainState::Playing;
    slot.device = backend->startVoice(*slot.clip, slot.loop, gain(slot, 1.0f));
    slot.deviceLoops = slot.loop;
}

// Leaves the clip, the one-shots and the paused flag as they are; stopAll clears the last two.
void AudioState::stopMain(AudioSourceSlot& slot) {
    if (slot.device != kNoVoice) backend->stopVoice(slot.device);
    slot.device = kNoVoice;
    slot.state = MainState::Stopped;
    slot.position = 0.0;
    slot.delay = 0.0;
}

void AudioState::stopAll(AudioSourceSlot& slot) {
    stopMain(slot);
    for (const OneShotVoice& voice : slot.oneShots)
        if (voice.device != kNoVoice) backend->stopVoice(voice.device);
    slot.oneShots.clear();
    slot.paused = false;
}

void AudioState::advance(AudioSourceSlot& slot, double delta) {
    if (!slot.used || slot.paused) return;

    for (OneShotVoice& voice : slot.oneShots)
        voice.position += delta;
    std::erase_if(slot.oneShots, [this](const OneShotVoice& voice) {
        if (!ended(voice.position, voice.clip->length)) return false;
        if (voice.device != kNoVoice) backend->stopVoice(voice.device);
        return true;
    });

    if (slot.state == MainState::Scheduled) {
        slot.delay -= delta;
        if (slot.delay > kAudioEndTolerance) return;
        // A delay of 0.5 stepped by 0.2 three times ends at -0.1, so the clip starts 0.1 seconds
        // in. The max covers a tiny positive rest within the tolerance.
        const double late = std::max(0.0, -slot.delay);
        startMain(slot);
        // The clip began part-way through this step, so it is that far in already.
        slot.position = late;
    } else if (slot.state == MainState::Playing) {
        slot.position += delta;
    } else {
        return;
    }

    const double length = slot.clip->length;
    if (!ended(slot.position, length)) return;
    if (!slot.loop) {
        stopMain(slot);
        return;
    }
    // Position 5.3 in a clip of 2.0 wraps to 1.3. Lengths near 0 skip fmod, which would give
    // not-a-number for 0.
    slot.position = length > kAudioEndTolerance ? std::fmod(slot.position, length) : 0.0;
    // A position just short of the end survives fmod unchanged; without this the same end would
    // count again on the next step.
    if (ended(slot.position, length)) slot.position = 0.0;
    if (!slot.deviceLoops) {
        // Looping was switched on after the device voice started; give the device a looping one.
        const double position = slot.position;
        // startMain zeroes the position, hence the saved copy. It also sets deviceLoops, so later
        // wraps skip this restart.
        startMain(slot);
        slot.position = position;
    }
}

}  // namespace engine::detail
