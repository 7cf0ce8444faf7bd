// SDL2_mixer backend: clips decode to mixer chunks in the device's format; voices map to mixer channels.
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A clip's samples as a mixer chunk. The backend frees what is left of them when it closes the device, so
// a clip that outlives the backend holds an empty chunk and plays silently.
class SdlMixerChunk final : public AudioClipData {
public:
    explicit SdlMixerChunk(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~SdlMixerChunk() override { release(); }
    SdlMixerChunk(const SdlMixerChunk&) = delete;
    SdlMixerChunk& operator=(const SdlMixerChunk&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }
    // Runs from the backend's destructor or the chunk's own, whichever comes first; the null
    // pointer keeps the second from freeing the samples again.
    void release() {
        if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }

private:
    Mix_Chunk* chunk_;
};

namespace {

// SDL_mixer has one device per process.
bool deviceOpen = false;

// With MIX_MAX_VOLUME at 128, a gain of 0.5 becomes 64. Negative and not-a-number gains become 0,
// which matters because Mix_Volume treats a negative volume as a query and changes nothing.
int mixerVolume(float gain) {
    const float clamped = gain >= 0.0f ? std::min(gain, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(clamped * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(const SdlMixerOptions& options,
                                                                 std::string& error) {
    // The mixer's state is global, so a second backend would halt and close the channels of the
    // first.
    if (deviceOpen) {
        error = "the audio device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(options.sampleRate, MIX_DEFAULT_FORMAT, 2, options.bufferFrames) != 0) {
        error = Mix_GetError();
        // Balances SDL_InitSubSystem above, since no backend object will exist to do it later.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Without Ogg support only WAV clips load; that is reported per clip, not here.
    Mix_Init(MIX_INIT_OGG);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or format than requested, and clip lengths are worked out
    // from the real one.
    Mix_QuerySpec(&rate, &format, &channels);
    // Uses the count the mixer really allocated, as it sets the size of channelVoice_.
    const int voices = std::max(1, Mix_AllocateChannels(std::max(1, options.voices)));
    deviceOpen = true;
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
    const auto bytesPerFrame = static_cast<int32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(rate, bytesPerFrame, voices));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int32_t rate, int32_t bytesPerFrame, int32_t voices)
    : rate_(rate), bytesPerFrame_(bytesPerFrame), channelVoice_(static_cast<size_t>(voices), kNoVoice) {}

// The order matters: playback halts, chunks of clips still held elsewhere are freed while the
// mixer is open, and then the device closes. Clearing deviceOpen last lets a new backend open only
// after that.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (const auto& weak : chunks_)
        if (auto chunk = weak.lock()) chunk->release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

std::optional<AudioClipInfo> SdlMixerAudioBackend::loadClip(const std::filesystem::path& file,
                                                            std::string& error) {
    Mix_Chunk* raw = Mix_LoadWAV(file.c_str());
    if (raw == nullptr) {
        error = Mix_GetError();
        return std::nullopt;
    }
    auto chunk = std::make_shared<SdlMixerChunk>(raw);
    // Forget chunks already freed, so the list stays as long as the set of live clips.
    std::erase_if(chunks_, [](const std::weak_ptr<SdlMixerChunk>& weak) { return weak.expired(); });
    // Held weakly: the clip owns its samples, and this list serves only to reach them at shutdown.
    chunks_.push_back(chunk);
    // At 4 bytes per frame and 44100 Hz, 176400 bytes are 44100 frames, or 1.0 second. The max
    // calls keep both divisors above zero.
    const double frames = static_cast<double>(raw->alen / static_cast<Uint32>(std::max(1, bytesPerFrame_)));
    return AudioClipInfo{frames / static_cast<double>(std::max(1, rate_)), std::move(chunk)};
}

AudioVoice SdlMixerAudioBackend::startVoice(const AudioClip& clip, bool loop, float gain) {
    // The cast gives null for a clip without data or with data of another backend's type; such a
    // clip gets no voice.
    const auto* data = dynamic_cast<const SdlMixerChunk*>(clip.data.get());
    if (data == nullptr || data->chunk() == nullptr) return kNoVoice;
    // Looks through all channels. When all are busy the new sound gets no voice; none is cut off
    // to make room.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || static_cast<size_t>(channel) >= channelVoice_.size()) return kNoVoice;
    // Set before playing, or the first samples could sound at the gain of the channel's previous
    // voice.
    Mix_Volume(channel, mixerVolume(gain));
    if (Mix_PlayChannel(channel, data->chunk(), loop ? -1 : 0) < 0) return kNoVoice;
    const AudioVoice voice = nextVoice_++;
    // A sound that ended by itself leaves its voice on record here; dropping that entry keeps
    // voiceChannel_ from growing with every sound played.
    voiceChannel_.erase(channelVoice_[static_cast<size_t>(channel)]);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

// Both tables must agree. If voice 5 ended on channel 0 and voice 9 then started there, 5 gives
// -1, so a late stop for it cannot cut off 9.
int SdlMixerAudioBackend::channelOf(AudioVoice voice) const {
    const auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    return channelVoice_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixerAudioBackend::stopVoice(AudioVoice voice) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Both records are cleared together, so the stopped voice no longer resolves to a channel.
    channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
    voiceChannel_.erase(voice);
}

void SdlMixerAudioBackend::pauseVoice(AudioVoice voice) {
    // A voice that was stopped or replaced resolves to -1 and is ignored, so callers may still
    // hold its id.
    if (const int channel = channelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioBackend::resumeVoice(AudioVoice voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioBackend::setVoiceGain(AudioVoice voice, float gain) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(gain));
}

}  // namespace engine
