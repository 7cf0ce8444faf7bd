// The audio system: backend choice with a silent fallback, clips by package path, sources and volumes.
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/audio/AudioState.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Not owned: a system must outlive the scopes that name it.
AudioSystem* g_current = nullptr;

// Built on the first call to current() made with no scope in force.
AudioSystem& processSystem() {
    static AudioSystem system{std::make_unique<SilentAudioBackend>()};
    return system;
}

// The result is never null: a failed device open logs its reason and falls through to the silent
// backend.
std::unique_ptr<AudioBackend> openBackend(const AudioSystemOptions& options) {
    if (options.backend == AudioBackendKind::SdlMixer) {
        std::string error;
        SdlMixerOptions mixer;
        mixer.sampleRate = options.sampleRate;
        mixer.voices = options.voices;
        if (auto backend = SdlMixerAudioBackend::open(mixer, error)) return backend;
        log::warn("audio device unavailable ({}); sound stays silent", error);
    }
    return std::make_unique<SilentAudioBackend>();
}

std::string lowerSoundExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    // tolower is defined only for unsigned char values and EOF, so each char is taken as unsigned
    // first.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

bool isClipFile(const fs::path& file) {
    const std::string ext = lowerSoundExtension(file);
    return ext == ".wav" || ext == ".ogg";
}

// Package paths are relative and stay inside the package: no root, no "." or ".." parts, no backslashes.
bool safePackagePath(std::string_view path) {
    // A NUL is refused because file calls that take C strings would stop at it and see a shorter
    // path.
    if (path.empty() || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    const fs::path p{std::string(path)};
    // Joining packageDir with an absolute path would discard packageDir altogether.
    if (p.has_root_path()) return false;
    // Parts are compared whole, so "Sound/..hit" passes while "Sound/../hit" does not.
    for (const fs::path& part : p)
        if (part == "." || part == "..") return false;
    return true;
}

// The files a lookup path may name, in the order they are tried.
std::vector<fs::path> candidateFiles(const fs::path& packageDir, std::string_view path) {
    const fs::path relative{std::string(path)};
    if (isClipFile(relative)) return {packageDir / relative};
    // Appending the extension, not replacing one, keeps dotted names whole: "v1.2" is tried as
    // v1.2.wav and then v1.2.ogg.
    return {packageDir / (std::string(path) + ".wav"), packageDir / (std::string(path) + ".ogg")};
}

// "Sound/hit.wav" becomes "Sound/hit", while "Sound/v1.2" stays as it is, so a clip's path does
// not depend on whether the extension was asked for.
std::string withoutClipExtension(std::string_view path) {
    const fs::path relative{std::string(path)};
    if (!isClipFile(relative)) return std::string(path);
    return relative.parent_path().empty() ? relative.stem().string()
                                          : (relative.parent_path() / relative.stem()).generic_string();
}

// The error_code overload makes a file that cannot be examined count as absent instead of
// throwing.
bool isRegularFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

}  // namespace

AudioSystem::AudioSystem(const AudioSystemOptions& options)
    : state_(std::make_shared<detail::AudioState>(openBackend(options))) {}

// A null backend is replaced by the silent one, because the rest of the system dereferences
// state_->backend without a check.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : state_(std::make_shared<detail::AudioState>(backend ? std::move(backend)
                                                          : std::make_unique<SilentAudioBackend>())) {}

// Sources hold only weak pointers, so dropping state_ here runs AudioState's destructor, which
// stops the voices.
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::current() {
    return g_current != nullptr ? *g_current : processSystem();
}

// Each scope remembers the system before it, so scopes must end in reverse order of creation;
// ending an outer one first would put the wrong system back.
AudioSystem::Scope::Scope(AudioSystem& system) : previous_(std::exchange(g_current, &system)) {}

AudioSystem::Scope::~Scope() {
    g_current = previous_;
}

AudioBackend& AudioSystem::backend() {
    return *state_->backend;
}

std::string_view AudioSystem::backendName() const {
    return state_->backend->name();
}

AudioClipRef AudioSystem::loadClip(std::string_view path) {
    detail::AudioState& state = *state_;
    const fs::path& packageDir = folders().packageDir;
    // The caches belong to one package folder. When it changes they are emptied, so the same
    // request is looked up in the new folder; clips in use live on through the sources' own
    // references.
    if (state.clipsDir != packageDir) {
        state.clipsDir = packageDir;
        state.clipsByRequest.clear();
        state.clipsByFile.clear();
        state.reportedPaths.clear();
    }
    const std::string request(path);
    // Requests are cached by spelling and clips by file. "Sound/hit" and "Sound/hit.wav" are two
    // requests that meet at one clipsByFile entry and so share one clip.
    if (auto it = state.clipsByRequest.find(request); it != state.clipsByRequest.end()) return it->second;
    const bool reported = state.reportedPaths.contains(request);
    // A failure is logged once but not cached as a result, so each later call searches again and
    // can find a file that has appeared since.
    auto fail = [&](const std::string& message) -> AudioClipRef {
        if (!reported) {
            log::warn("{}", message);
            state.reportedPaths.insert(request);
        }
        return nullptr;
    };

    if (!safePackagePath(path)) return fail(fmt::format("audio clip path rejected: {}", request));
    for (const fs::path& file : candidateFiles(packageDir, path)) {
        if (!isRegularFile(file)) continue;
        const std::string fileKey = file.generic_string();
        if (auto it = state.clipsByFile.find(fileKey); it != state.clipsByFile.end())
            return state.clipsByRequest[request] = it->second;
        std::string error;
        std::optional<AudioClipInfo> info = state.backend->loadClip(file, error);
        // A file that exists but cannot be loaded ends the search: a broken .wav does not lead on
        // to the .ogg.
        if (!info) return fail(fmt::format("audio clip {} unusable: {}", request, error));
        auto clip = std::make_shared<AudioClip>();
        clip->name = file.stem().string();
        clip->path = withoutClipExtension(path);
        // Timing needs a finite, non-negative length. With not-a-number the end test would never
        // be true and the clip would never finish.
        clip->length = std::isfinite(info->length) ? std::max(0.0, info->length) : 0.0;
        clip->data = std::move(info->data);
        state.clipsByFile[fileKey] = clip;
        return state.clipsByRequest[request] = clip;
    }
    return fail(fmt::format("audio clip not found: {}", request));
}

std::vector<AudioClipRef> AudioSystem::loadClipsIn(std::string_view folder) {
    std::vector<AudioClipRef> clips;
    if (!safePackagePath(folder)) {
        log::warn("audio folder path rejected: {}", folder);
        return clips;
    }
    const fs::path dir = folders().packageDir / std::string(folder);
    std::vector<std::string> relatives;
    std::error_code ec;
    // A missing folder sets ec at once and gives an empty list; a walk that fails part-way keeps
    // the files found so far.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isClipFile(it->path()))
            relatives.push_back(it->path().lexically_relative(dir).generic_string());
    // Directory iteration has no set order, so the names are gathered and sorted before anything
    // loads.
    std::sort(relatives.begin(), relatives.end());
    // The extension stays in the request, so hit.wav and hit.ogg side by side load as two clips.
    // Files that fail to load are left out.
    for (const std::string& relative : relatives)
        if (AudioClipRef clip = loadClip(std::string(folder) + "/" + relative))
            clips.push_back(std::move(clip));
    return clips;
}

AudioSource AudioSystem::createSource(AudioChannel channel) {
    detail::AudioState& state = *state_;
    uint32_t index = 0;
    // Reuses the most recently freed index before growing the vector.
    if (!state.freeSlots.empty()) {
        index = state.freeSlots.back();
        state.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(state.slots.size());
        state.slots.emplace_back();
    }
    // Taken only after emplace_back, which may move the slots and would leave an earlier reference
    // dangling.
    detail::AudioSourceSlot& slot = state.slots[index];
    slot = detail::AudioSourceSlot{};
    slot.used = true;
    slot.channel = channel;
    return AudioSource(state_, index);
}

void AudioSystem::update(double realDelta) {
    // The negated test also catches not-a-number, which once added to audioTime would stay there
    // for good.
    if (!(realDelta > 0.0) || !std::isfinite(realDelta)) return;
    detail::AudioState& state = *state_;
    state.audioTime += realDelta;
    for (detail::AudioSourceSlot& slot : state.slots)
        state.advance(slot, realDelta);
}

double AudioSystem::audioTime() const {
    return state_->audioTime;
}

void AudioSystem::setMasterVolume(float volume) {
    state_->masterVolume = detail::clampVolume(volume);
    // Voices keep the gain they were last given, so a stored volume is heard only after it is
    // pushed to them.
    state_->applyAllGains();
}

float AudioSystem::masterVolume() const {
    return state_->masterVolume;
}

void AudioSystem::setChannelVolume(AudioChannel channel, float volume) {
    // channelIndex keeps the index at 0 or 1 for any enum value, within both arrays.
    state_->channelVolume[detail::channelIndex(channel)] = detail::clampVolume(volume);
    state_->applyAllGains();
}

float AudioSystem::channelVolume(AudioChannel channel) const {
    return state_->channelVolume[detail::channelIndex(channel)];
}

void AudioSystem::setChannelMuted(AudioChannel channel, bool muted) {
    state_->channelMuted[detail::channelIndex(channel)] = muted;
    state_->applyAllGains();
}

bool AudioSystem::channelMuted(AudioChannel channel) const {
    return state_->channelMuted[detail::channelIndex(channel)];
}

size_t AudioSystem::sourceCount() const {
    // Freed slots stay in the vector for reuse, so its size would count too many.
    return static_cast<size_t>(std::count_if(state_->slots.begin(), state_->slots.end(),
                                             [](const detail::AudioSourceSlot& slot) { return slot.used; }));
}

size_t AudioSystem::playingSourceCount() const {
    // detail::isPlaying tests `used` itself, so freed slots do not count, and neither do paused
    // sources.
    return static_cast<size_t>(std::count_if(state_->slots.begin(), state_->slots.end(), detail::isPlaying));
}

}  // namespace engine
