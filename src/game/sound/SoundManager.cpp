// Playback, loops, settings and the playlist of the sound player.
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/Button.h"
#include "game/player/GameSetting.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/Pooling.h"
#include "game/sound/SoundConfig.h"

namespace {
// Plays clips through SoundSource components on pooled objects, gated by two static switches that
// mirror the stored settings. A direct play asks takeSource for a source, sets it up, then either
// keeps it in loopAudioSources or schedules its return to the pool. Muting and resuming walk that
// list, and resuming also calls the playlist. The playlist holds a source of its own in
// audiosource and starts one clip per PlayMusicList call that finds it idle. The awake step fills
// the clip table before it applies the settings.
const engine::ResetEntry switchesReset("sound switches", engine::ResetStage::Settings, [] {
    SoundManager::isSoundOn = true;
    SoundManager::isMusicOn = true;
});
}  // namespace

// Falls through four steps: the registered instance, a player found by search, one made from the
// template, and last a bare object named "SoundManager". A template without this component also
// ends in the last step.
SoundManager* SoundManager::getInstance() {
    if (SoundManager* live = instance().get()) return live;
    if (SoundManager* found = engine::findFirst<SoundManager>()) return found;
    if (engine::Resources* resources = engine::Resources::current();
        resources && resources->hasTemplate(kTemplatePath))
        if (engine::GameObject* made = resources->instantiate(kTemplatePath))
            if (SoundManager* player = made->getComponent<SoundManager>()) return player;
    return SingletonObject::getInstance("SoundManager");
}

void SoundManager::awake() {
    SingletonObject::awake();
    // An instance that is not the registered one stops here, so it neither loads the clips nor
    // touches the shared switches.
    if (instance().get() != this) return;
    LoadSounds();
    UpdateSoundMusicSetup();
}

void SoundManager::LoadSounds() {
    listSounds.clear();
    for (const engine::AudioClipRef& clip : engine::AudioSystem::current().loadClipsIn("Sound")) {
        // The key has the same form as a resource path: a clip named "click" is stored as
        // "Sound/click". PlaySound by name can therefore use one string for the table and for the
        // on-demand load. Of two clips with the same name, the later one stays.
        const std::string key = "Sound/" + clip->name;
        listSounds.insert_or_assign(key, clip);
        engine::log::debug("Sound load: {}", key);
    }
}

// ---- settings ----

bool SoundManager::GetSoundOn() {
    return GameSetting::getInstance()->SOUND;
}

bool SoundManager::GetMusicOn() {
    return GameSetting::getInstance()->MUSIC;
}

void SoundManager::SetSoundOn(bool on) {
    isSoundOn = on;
    GameSetting::getInstance()->SaveSetting_Sound(on);
}

void SoundManager::SetMusicOn(bool on) {
    isMusicOn = on;
    GameSetting::getInstance()->SaveSetting_Music(on);
}

void SoundManager::UpdateSoundMusicSetup() {
    isSoundOn = GetSoundOn();
    isMusicOn = GetMusicOn();
    // When called from awake, the instance is already registered, so getInstance returns at its
    // first check and makes no second player.
    SoundManager* player = getInstance();
    if (isMusicOn)
        player->UnMuteLoopSound();
    else
        player->MuteLoopSound();
}

// ---- playing clips ----

SoundSource* SoundManager::takeSource(const engine::AudioClipRef& clip, bool loop) {
    // Only one-shots are refused while sound is off. Loops pass, because keepLooping applies the
    // music switch to them instead.
    if (!isSoundOn && !loop) return nullptr;
    if (!clip) return nullptr;
    // A clip loops on one source at a time. A second request gets null rather than the source
    // already held, so callers must not read null as silence.
    if (loop)
        for (const auto& held : loopAudioSources)
            if (held && held->clip() == clip) return nullptr;
    engine::GameObject* object = Pooling::Instance()->SpawnObject(objectName, true, transform().position());
    return object != nullptr ? object->getComponent<SoundSource>() : nullptr;
}

// Called after play, so the source is already running. With music off it is stopped but stays in
// the list, which lets UnMuteLoopSound start it later.
void SoundManager::keepLooping(SoundSource& source) {
    loopAudioSources.emplace_back(&source);
    source.transform().setParent(&transform());
    if (!isMusicOn) source.source().stop();
}

void SoundManager::releaseAfter(SoundSource& source, double seconds) {
    Pooling::Instance()->ReturnObject(objectName, &source.gameObject(), static_cast<float>(seconds));
}

SoundSource* SoundManager::PlaySound(const engine::AudioClipRef& clip, bool loop, float volume) {
    SoundSource* source = takeSource(clip, loop);
    if (source == nullptr) return nullptr;
    source->source().setClip(clip);
    source->source().setVolume(volume);
    source->source().setLoop(loop);
    source->source().play();
    if (loop)
        keepLooping(*source);
    else
        releaseAfter(*source, clip->length);
    return source;
}

SoundSource* SoundManager::PlaySound(const std::string& name, bool loop, float volume) {
    engine::log::debug("Play sound: {}", name);
    // A play by name ends here while sound is off, loops included, unlike the clip overload, which
    // lets loops through.
    if (!isSoundOn) return nullptr;
    engine::AudioClipRef clip;
    if (auto it = listSounds.find(name); it != listSounds.end()) {
        clip = it->second;
    } else if ((clip = ResourceStore::LoadClip(name))) {
        // A clip loaded on demand joins the table, so the next play of that name skips the load. A
        // failed load stores nothing.
        listSounds.insert_or_assign(name, clip);
    }
    return clip ? PlaySound(clip, loop, volume) : nullptr;
}

SoundSource* SoundManager::PlaySoundWithIntro(const engine::AudioClipRef& clip,
                                              const engine::AudioClipRef& intro, bool loop, float volume) {
    if (!intro) return nullptr;
    SoundSource* source = takeSource(clip, loop);
    if (source == nullptr) return nullptr;
    source->source().setClip(clip);
    source->source().setVolume(volume);
    source->source().setLoop(loop);
    source->source().playOneShot(intro);
    // The start is an absolute time on the audio clock. With the clock at 10.0 and an intro of 2.5
    // seconds, the main clip starts at 12.5; if it lasts 4 seconds, a one-shot is released after
    // 6.5.
    source->source().playScheduled(engine::AudioSystem::current().audioTime() + intro->length);
    if (loop)
        keepLooping(*source);
    else
        // Counted from the intro's start, so the main clip plays to its end.
        releaseAfter(*source, intro->length + clip->length);
    return source;
}

void SoundManager::PlaySoundCoroutine(const engine::AudioClipRef& clip, bool loop, float volume) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its own frame. Captures would die with the temporary lambda, and references
    // to the caller's clip could dangle before the next frame.
    startRoutine(
        [](SoundManager* self, engine::AudioClipRef played, bool looping, float level) -> engine::Task<void> {
            co_await engine::nextFrame();
            self->PlaySound(played, looping, level);
        }(this, clip, loop, volume));
}

// ---- loops ----

void SoundManager::MuteLoopSound() {
    // Stopped sources stay in the list, since UnMuteLoopSound needs them there to resume. Handles
    // that have become null are skipped.
    for (const auto& held : loopAudioSources)
        if (held && held->isPlaying()) held->source().stop();
    isSoundXmas = false;
}

void SoundManager::UnMuteLoopSound() {
    for (const auto& held : loopAudioSources)
        if (held && !held->isPlaying()) held->source().play();
    isSoundXmas = true;
    PlayMusicList();
}

void SoundManager::StopSoundLoop(const engine::AudioClipRef& clip) {
    for (auto it = loopAudioSources.begin(); it != loopAudioSources.end(); ++it) {
        SoundSource* held = it->get();
        if (held == nullptr || held->clip() != clip) continue;
        // Stop and return the source before erasing its entry. The erase invalidates the iterator,
        // so the method must leave the loop at once.
        held->source().stop();
        Pooling::Instance()->ReturnImmediately(objectName, &held->gameObject());
        loopAudioSources.erase(it);
        return;
    }
}

// ---- playlist ----

void SoundManager::PlayBGmusicXmas(const std::vector<engine::AudioClipRef>& list, float volume) {
    clips = list;
    currentClipIndex = engine::random().cosmetic().Range(0, static_cast<int>(clips.size()));
    isSoundXmas = true;
    if (!audiosource) {
        engine::GameObject* object =
            Pooling::Instance()->SpawnObject(objectName, true, transform().position());
        SoundSource* source = object != nullptr ? object->getComponent<SoundSource>() : nullptr;
        if (source == nullptr) return;
        source->transform().setParent(&transform());
        audiosource = source;
    }
    audiosource->source().setVolume(volume);
    // Nothing plays yet: stopping leaves the source idle, so the next PlayMusicList call gets past
    // its isPlaying check and takes a clip from the new list.
    audiosource->source().stop();
}

void SoundManager::PlayMusicList() {
    if (!audiosource) {
        engine::GameObject* object =
            Pooling::Instance()->SpawnObject(objectName, true, transform().position());
        SoundSource* source = object != nullptr ? object->getComponent<SoundSource>() : nullptr;
        if (source == nullptr) return;
        audiosource = source;
    }
    SoundSource* source = audiosource.get();
    // Calls made during a clip change nothing, so the playlist advances only when this is called
    // again after the clip has ended.
    if (source == nullptr || source->isPlaying() || !isMusicOn) return;
    // Guards both the indexing and the modulo below. With an empty list 0 >= 0 holds, so the
    // method returns before dividing by zero.
    if (currentClipIndex >= static_cast<int32_t>(clips.size())) {
        currentClipIndex = engine::random().cosmetic().Range(0, static_cast<int>(clips.size()));
        return;
    }
    source->source().setClip(clips[static_cast<size_t>(currentClipIndex)]);
    // Steps to the next clip and wraps: with three clips, index 2 becomes (2 + 1) % 3 = 0.
    currentClipIndex = (currentClipIndex + 1) % static_cast<int32_t>(clips.size());
    source->source().play();
    source->gameObject().setActive(true);
    source->transform().setParent(&transform());
}

// ---- button sound ----

void SoundButton::start() {
    // The listener holds a raw this, so it asks the captured alive check before calling OnClick.
    if (auto* button = gameObject().getComponent<engine::ui::Button>())
        button->onClick().addListener([check = aliveCheck(), this] {
            if (check()) OnClick();
        });
}

void SoundButton::OnClick() const {
    SoundConfig* sounds = SoundConfig::getInstance();
    switch (m_ButtonSoundType) {
        case ButtonSoundType::Tab:
            sounds->PlaySoundPopup();
            break;
        case ButtonSoundType::TabIngame:
        case ButtonSoundType::HomeTab:
            sounds->PlaySoundHomeTab();
            break;
        case ButtonSoundType::Buy:
            sounds->PlaySoundBuy();
            break;
        default:
            sounds->PlaySoundClick();
            break;
    }
}
