// Silent backend: lengths from headers, voices kept as plain records.
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioFileInfo.h"

namespace engine {

// Keeps a map entry for each started voice: startVoice adds it under a fresh id, pause, resume and
// gain edit it, and only stopVoice removes it, so a clip that does not loop stays listed until
// stopped.
std::optional<AudioClipInfo> SilentAudioBackend::loadClip(const std::filesystem::path& file,
                                                          std::string& error) {
    const std::optional<AudioFileInfo> info = readAudioFileInfo(file, error);
    if (!info) return std::nullopt;
    return AudioClipInfo{info->length(), nullptr};
}

AudioVoice SilentAudioBackend::startVoice(const AudioClip& clip, bool loop, float gain) {
    // Ids count up from 1 and are not taken again after a stop, so a stale id cannot touch a newer
    // voice.
    const AudioVoice voice = nextVoice_++;
    voices_.emplace(voice, Voice{clip.path, loop, gain, false});
    return voice;
}

void SilentAudioBackend::stopVoice(AudioVoice voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::pauseVoice(AudioVoice voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioBackend::resumeVoice(AudioVoice voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::setVoiceGain(AudioVoice voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

}  // namespace engine
