// The catalogue's registry, its template's clips and the music cues.
#include "game/sound/SoundConfig.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundManager.h"

// Finds or creates the catalogue, loads its clips and hands cues to SoundManager. The lookup tries
// the registered instance, then one in the scene, then the template, and last a bare object, the
// one case here where FillFromResources runs. The music methods share currentMusic: playTrack and
// playList check it before they switch, and StopAllMusic clears it.
SoundConfig* SoundConfig::getInstance() {
    if (SoundConfig* live = instance().get()) return live;
    if (SoundConfig* found = engine::findFirst<SoundConfig>()) return found;
    if (engine::Resources* resources = engine::Resources::current();
        resources && resources->hasTemplate(kTemplatePath))
        if (engine::GameObject* made = resources->instantiate(kTemplatePath))
            if (SoundConfig* registry = made->getComponent<SoundConfig>()) return registry;
    SoundConfig* registry = SingletonObject::getInstance("SoundConfig");
    registry->FillFromResources();
    return registry;
}

void SoundConfig::awake() {
    SingletonObject::awake();
}

void SoundConfig::FillFromResources() {
    sfx_bgm_home = ResourceStore::LoadClip("Sound/sfx_bgm_home");
    sfx_bgm_boss = ResourceStore::LoadClip("Sound/sfx_bgm_boss");
    sfx_bgm_gamemode = ResourceStore::LoadClip("Sound/sfx_bgm_gamemode");
// #name turns the field's name into its path, so sfx_axe loads "Sound/sfx_axe".
#define VEXBOLT_SOUND_FILL(name) name = ResourceStore::LoadClip("Sound/" #name);
    VEXBOLT_SOUND_EFFECTS(VEXBOLT_SOUND_FILL)
#undef VEXBOLT_SOUND_FILL
}

void SoundConfig::play(const engine::AudioClipRef& clip, bool loop) {
    SoundManager::getInstance()->PlaySound(clip, loop, 1.0f);
}

void SoundConfig::playTrack(const engine::AudioClipRef& clip) {
    if (currentMusic == clip) return;
    // Must come before the assignment, since StopAllMusic sets currentMusic to null.
    StopAllMusic();
    currentMusic = clip;
    SoundManager::getInstance()->PlaySound(clip, true, 0.7f);
}

void SoundConfig::playList(const std::vector<engine::AudioClipRef>& list, float volume) {
    // Any clip of the list counts as the list already playing, though only the front one is
    // recorded below.
    if (list.empty() || std::find(list.begin(), list.end(), currentMusic) != list.end()) return;
    StopAllMusic();
    currentMusic = list.front();
    SoundManager::getInstance()->PlayBGmusicXmas(list, volume);
}

void SoundConfig::StopAllMusic() {
    SoundManager* player = SoundManager::getInstance();
    player->MuteLoopSound();
    currentMusic = nullptr;
    player->StopSoundLoop(sfx_bgm_home);
    player->StopSoundLoop(sfx_bgm_boss);
    player->StopSoundLoop(sfx_bgm_gamemode);
}

void SoundConfig::CheckReloadSounds() {
    // Loads only what is empty; the gamemode track is not reloaded here.
    if (!sfx_bgm_home) sfx_bgm_home = GameUtilsLoaders::LoadAudio("home", "Audio/music/home");
    if (!sfx_bgm_boss) sfx_bgm_boss = GameUtilsLoaders::LoadAudio("boss", "Audio/music/boss");
}
