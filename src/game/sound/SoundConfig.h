// The catalogue of every sound the game plays: the music tracks, the playlists and the effect clips, and
// one cue per use. Interface, battle and mini-game code play sounds only through these cues.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/SingletonObject.h"

// The effect clips, in declaration order; each is filled from "Sound/" + its name on the template.
#define VEXBOLT_SOUND_EFFECTS(X)                                                                             \
    X(sfx_coin_collect)                                                                                      \
    X(sfx_enhance)                                                                                           \
    X(sfx_enhance_all)                                                                                       \
    X(sfx_equip)                                                                                             \
    X(sfx_home_tab) X(sfx_popup) X(sfx_popup_victory) X(sfx_mission_fail) X(sfx_power_up)                    \
        X(sfx_claim_reward) X(sfx_unlock_new_hero) X(sfx_click) X(sfx_btn_buy) X(sfx_level_up_equipment)     \
            X(sfx_shop_open_chest) X(sfx_summon_11) X(sfx_summon_35) X(sfx_boss_wave) X(sfx_weapon_knight)   \
                X(sfx_axe) X(sfx_axe_impact) X(sfx_burn) X(sfx_burn_impact) X(sfx_eagle_hug_bomb_impact)     \
                    X(sfx_fury) X(sfx_lightning_strike) X(sfx_magic_ball) X(sfx_magic_ball_impact)           \
                        X(sfx_magic_coin) X(sfx_meteorite) X(sfx_meteorite_impact) X(sfx_piercing_arrow)     \
                            X(sfx_pumpkin_explodes_impact) X(sfx_winters_verflow) X(sfx_apocalyptic_tempest) \
                                X(sfx_ultimate_rainbow) X(sfx_ultimate_rainbow_impact)                       \
                                    X(sfx_the_light_of_justice) X(sfx_the_light_of_justice_impact)           \
                                        X(sfx_death_planets) X(sfx_death_planets_impact)                     \
                                            X(sfx_light_comes_from_dust) X(sfx_devil_diablo)                 \
                                                X(sfx_devil_diablo_impact) X(sfx_countdown_seconds)          \
                                                    X(sfx_countdown_start) X(sfx_hammer_hit)                 \
                                                        X(sfx_mouse_appear1) X(sfx_mouse_appear2)            \
                                                            X(sfx_mouse_appear3) X(sfx_mouse_explode)        \
                                                                X(sfx_mouse_hit) X(sfx_timeup)               \
                                                                    X(sfx_boss_die)

// Holds the clips and turns named cues into SoundManager calls, so callers need to know neither
// clip, volume nor looping. Effect cues go through play at volume 1.0 and leave currentMusic
// alone. Music cues go through playTrack or playList, which stop the previous music and record the
// new choice in currentMusic. The clips must be filled before a cue is used, either by the
// template or by FillFromResources, which getInstance calls when it has to build a bare object.
class SoundConfig : public SingletonObject<SoundConfig> {
public:
    // getInstance checks that this template exists before instantiating it, and falls back to an
    // object filled by code if it does not.
    static constexpr const char* kTemplatePath = "Prefabs/Manager/SoundConfig";

    // These three tracks are the ones StopAllMusic stops by clip. A further single track needs its
    // own StopSoundLoop call there.
    engine::AudioClipRef sfx_bgm_home;
    engine::AudioClipRef sfx_bgm_boss;
    engine::AudioClipRef sfx_bgm_gamemode;
    // FillFromResources sets neither playlist. While a list is empty its cue returns at once and
    // the current music plays on.
    std::vector<engine::AudioClipRef> sfx_bgm_playlst_ingame;
    std::vector<engine::AudioClipRef> sfx_bgm_xmas;
// Declares one field per name in the effect list, for example `engine::AudioClipRef sfx_axe;`. The
// same list drives the loading, so a name added there gets both its field and its load.
#define VEXBOLT_SOUND_FIELD(name) engine::AudioClipRef name;
    VEXBOLT_SOUND_EFFECTS(VEXBOLT_SOUND_FIELD)
#undef VEXBOLT_SOUND_FIELD
    engine::AudioClipRef currentMusic;

    // Hides the base class's getInstance, which takes an object name, so that callers get the
    // template's registry when there is one instead of a bare object.
    static SoundConfig* getInstance();
    // The template's work: every clip field from its placeholder or recording in the package.
    void FillFromResources();

    // Interface and results.
    void PlaySoundClick() {
        play(sfx_click);
    }
    void PlaySoundPopup() {
        play(sfx_popup);
    }
    void PlaySoundHomeTab() {
        play(sfx_home_tab);
    }
    void PlaySoundBuy() {
        play(sfx_btn_buy);
    }
    void PlaySoundMissionFail() {
        play(sfx_mission_fail);
    }
    // Shares its clip with PlaySoundMissionFail, so replacing sfx_mission_fail changes both cues.
    void PlaySoundPopupDefeat() {
        play(sfx_mission_fail);
    }
    void PlaySoundVictory() {
        play(sfx_popup_victory);
    }
    void PlaySoundClaimReward() {
        play(sfx_claim_reward);
    }
    void PlaySoundPowerUp() {
        play(sfx_power_up);
    }
    void PlaySoundUnlockNewHero() {
        play(sfx_unlock_new_hero);
    }
    void PlaySoundCoinCollect() {
        play(sfx_coin_collect);
    }
    // Plays the level-up clip; PlaySoundEnhance and PlaySoundEnhanceAll have clips of their own.
    void PlaySoundUpgradeEquipment() {
        play(sfx_level_up_equipment);
    }
    void PlaySoundOpenShopChest() {
        play(sfx_shop_open_chest);
    }
    void PlaySoundEquip() {
        play(sfx_equip);
    }
    void PlaySoundEnhance() {
        play(sfx_enhance);
    }
    void PlaySoundEnhanceAll() {
        play(sfx_enhance_all);
    }
    void PlaySoundSummon11() {
        play(sfx_summon_11);
    }
    // Starts with a small p, unlike the other sound cues, so a search for PlaySound that respects
    // case misses it.
    void playSoundSummon35() {
        play(sfx_summon_35);
    }

    // Battle.
    void PlaySoundBossWave() {
        play(sfx_boss_wave);
    }
    void PlaySoundBossDie() {
        play(sfx_boss_die);
    }
    // The clip's name differs from the cue's: sfx_weapon_knight is the one to change for this
    // sound.
    void PlaySoundCrossbow() {
        play(sfx_weapon_knight);
    }
    void PlaySoundAxe() {
        play(sfx_axe);
    }
    void PlaySoundAxeImpact() {
        play(sfx_axe_impact);
    }
    void PlaySoundBurn() {
        play(sfx_burn);
    }
    void PlaySoundBurnImpact() {
        play(sfx_burn_impact);
    }
    void PlaySoundEagleHugBombImpact() {
        play(sfx_eagle_hug_bomb_impact);
    }
    void PlaySoundFury() {
        play(sfx_fury);
    }
    void PlaySoundLightningStrike() {
        play(sfx_lightning_strike);
    }
    void PlaySoundMagicBall() {
        play(sfx_magic_ball);
    }
    void PlaySoundMagicBallImpact() {
        play(sfx_magic_ball_impact);
    }
    void PlaySoundMagicCoin() {
        play(sfx_magic_coin);
    }
    void PlaySoundMeteorite() {
        play(sfx_meteorite);
    }
    void PlaySoundMeteoriteImpact() {
        play(sfx_meteorite_impact);
    }
    void PlaySoundPiercingArrow() {
        play(sfx_piercing_arrow);
    }
    void PlaySoundPumpkinExplodesImpact() {
        play(sfx_pumpkin_explodes_impact);
    }
    // The one effect cue that asks for a loop, so the sound does not end by itself as a single
    // play would. It is not recorded in currentMusic.
    void PlaySoundWintersVerflow() {
        play(sfx_winters_verflow, true);
    }
    void PlaySoundApocalypticTempest() {
        play(sfx_apocalyptic_tempest);
    }
    void PlaySoundUltimateRainbow() {
        play(sfx_ultimate_rainbow);
    }
    void PlaySoundUltimateRainbowImpact() {
        play(sfx_ultimate_rainbow_impact);
    }
    void PlaySoundTheLightOfJustice() {
        play(sfx_the_light_of_justice);
    }
    void PlaySoundTheLightOfJusticeImpact() {
        play(sfx_the_light_of_justice_impact);
    }
    void PlaySoundDeathPlanets() {
        play(sfx_death_planets);
    }
    void PlaySoundDeathPlanetsImpact() {
        play(sfx_death_planets_impact);
    }
    void PlaySoundLightComesFromDust() {
        play(sfx_light_comes_from_dust);
    }
    void PlaySoundDevilDiablo() {
        play(sfx_devil_diablo);
    }
    void PlaySoundDevilDiabloImpact() {
        play(sfx_devil_diablo_impact);
    }
    // No clip is assigned to these; they play nothing.
    void PlaySoundBossIntroAppear() {}
    void PlaySoundEnemyBoom() {}
    void PlaySoundEnemyBoomWarning() {}
    void PlaySoundWoodBreak() {}

    // Whack-a-mole.
    void PlaySoundCountdownSeconds() {
        play(sfx_countdown_seconds);
    }
    void PlaySoundCountdownStart() {
        play(sfx_countdown_start);
    }
    void PlaySoundHammerHit() {
        play(sfx_hammer_hit);
    }
    // The three appear cues differ only in their clip; the caller picks the variant, nothing here
    // chooses at random.
    void PlaySoundMouseAppear1() {
        play(sfx_mouse_appear1);
    }
    void PlaySoundMouseAppear2() {
        play(sfx_mouse_appear2);
    }
    void PlaySoundMouseAppear3() {
        play(sfx_mouse_appear3);
    }
    void PlaySoundMouseExplode() {
        play(sfx_mouse_explode);
    }
    void PlaySoundMouseHit() {
        play(sfx_mouse_hit);
    }
    void PlaySoundTimeup() {
        play(sfx_timeup);
    }

    // Music: one track at a time; a cue for the track chosen last does nothing.
    void PlayMusicHome() {
        playTrack(sfx_bgm_home);
    }
    // Uses the home track, so going from the home screen to the story intro, or back, lets the
    // music run on without a restart.
    void PlayMusicStoryIntro() {
        playTrack(sfx_bgm_home);
    }
    void PlayMusicBoss() {
        playTrack(sfx_bgm_boss);
    }
    void PlayMusicGamemode() {
        playTrack(sfx_bgm_gamemode);
    }
    // Volume 0.59, against 0.7 for single tracks and 1.0 for effects. Calling it again while one
    // of the list's clips is the current music changes nothing.
    void PlayMusicInGameList() {
        playList(sfx_bgm_playlst_ingame, 0.59f);
    }
    void PlayMusicHomeXmas() {
        playList(sfx_bgm_xmas, 0.6f);
    }
    // Also forgets the current track, so the next cue for that same track starts it again instead
    // of being ignored.
    void StopAllMusic();
    // Can be called repeatedly: a home or boss track that is already loaded is kept, and nothing
    // starts playing.
    void CheckReloadSounds();

protected:
    void awake() override;

private:
    // `loop` defaults to false, so a cue that passes only a clip plays it once.
    void play(const engine::AudioClipRef& clip, bool loop = false);
    // Does nothing if `clip` equals currentMusic. After StopAllMusic that is null, so an empty
    // clip is then ignored as well; while other music is current, an empty clip still stops it.
    void playTrack(const engine::AudioClipRef& clip);
    // Records the list's first clip as currentMusic to stand for the whole list. A single-track
    // cue for a different clip therefore replaces the list.
    void playList(const std::vector<engine::AudioClipRef>& list, float volume);
};
