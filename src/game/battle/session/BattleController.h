// The fight of the battle scene: the room with its waves and sub-waves, the enemies alive, the boss wave
// with its warning and timer, the gold of every story kill, the saved story position, and the fight starts
// of the story chapter and the five dungeon modes with their map, enemy templates, hero, pets and
// companions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/CompanionHeroManager.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/RoomModel.h"
#include "game/modes/dungeons/ChallengeBalrogUtils.h"

class HeroModel;
struct DBGameData;
namespace engine {
class Random;
}

class BattleController : public engine::Component {
public:
    static constexpr const char* kFallbackMap = "LevelDesign/Map/Map1/map1_1";
    static constexpr float kLastWaveBossTime = 20.0f;

    // The game data's current story position as "{world}_{level}_{chapter}"; "1_1_1" without game data or
    // without a current position.
    static std::string GetChapterTracking();

    // ---- scene references ----
    engine::Handle<InGameBase> inGameBase;
    engine::Handle<HeroController> hero;
    engine::Handle<PetBattleManager> petManager;
    engine::Handle<CompanionHeroManager> companionHeroManager;
    engine::Handle<UIBattleStatus> m_UIBattleStatus;
    engine::Handle<engine::GameObject> m_MapHolder, m_SkillHolder;
    engine::Handle<MapBgController> m_MapBGController;
    engine::Handle<engine::GameObject> m_PosStartMission, m_HeroParent, m_PosSpawnEnemy, m_CamFollow;
    engine::Handle<engine::GameObject> followTarget;
    engine::Handle<GameCameraController> m_CameraController;
    engine::Handle<engine::GameObject> speedEffect;
    engine::Handle<engine::Camera> mainCamera;

    // ---- the fight ----
    GameMode m_GameMode = GameMode::StoryMode;
    bool ENABLE_TUT = true;
    int32_t m_WorldID = 1;
    int32_t m_Level = 1;
    int32_t m_Chapter = 1;
    bool RANDOM_STORY_MODE_MAP = true;
    bool BOSS_TIMER = false;
    bool END_GAME = false;
    // A boss-raid or gold-rush run started from the daily-event popup: its end goes to the daily-event
    // rules, without the level's reward or a key. Set before its spawn; the story spawn clears it.
    bool m_IsDailyEventRun = false;
    int32_t total_theme_count = 20;
    int32_t pack_map_per_theme = 5;
    int32_t play_count = 0;
    std::vector<float> time_wave = std::vector<float>(5, 0.0f);
    float time_mission = 0;
    float time_wave_start = 0;
    float time_chapter_start = 0;
    float story_mode_nerf_scale = 0;
    double total_dmg_boss = 0;
    std::shared_ptr<RoomModel> next_room_model = std::make_shared<RoomModel>();
    engine::Handle<MapBgController> next_bg_map;
    // Never replaced: every start with a room text refills it.
    std::shared_ptr<RoomModel> roomModel = std::make_shared<RoomModel>();
    std::optional<std::string> roomData;
    std::vector<engine::Handle<EnemyController>> listAliveEnemy;
    int32_t current_wave_index = 0;
    int32_t current_sub_wave_index = 0;
    int32_t enemy_die_count_in_subwave = 0;
    float m_SpawnEnemyDelay = 0.75f;
    float m_BossTime = 60;
    float m_CurrentBossTime = 0;
    bool m_LoopNormalWave = false;
    OrderedMap<std::string, std::string> killEnemyBundle{{"quest_type", "DefeatEnemy"}};
    // The challenge run's own copy of the lobby step in force; the bonus wheel raises its grade.
    std::shared_ptr<ChallengeBalrogBonusModel> challengeBalerogBonusModel;
    std::vector<std::shared_ptr<HeroModel>> listCompanionHeroModel;
    // The glove bonuses the challenge run has collected on the wheel.
    std::vector<GloveBonusModel> challengeBalerogGloveBonusModel;
    // The glove level of the wheel's bonus values; 0 leaves it to the wheel's own layout.
    int32_t challengeBalrogGloveLevel = 0;

    // The fight's gameplay stream, for the screens that decide part of it (the challenge wheel's bonuses).
    static engine::Random& FightDraws();

    // Raised by every StartBattle; delayed calls carry it and do nothing in a later fight.
    int64_t fightId() const { return fightId_; }
    // The fight of that id is the current one and has not ended.
    bool runs(int64_t fight) const { return fightId_ == fight && !END_GAME; }

    // ---- virtual slots, in order after the creation and destruction hooks ----
    virtual void SetupCameraStartMission();
    virtual void SetupMapStartMission();
    virtual void UpdateUI();
    virtual void StartWave(int32_t waveIndex);
    virtual void OnEndSubWave();
    virtual void OnEndWave();
    virtual void OnWinBattle();
    virtual void OnSpawnEnemy(EnemyController* enemy);
    virtual void OnHeroDie();

    // ---- wave machine ----
    void StartBattle();
    void ResetBattle(float delay);
    void DoAttackBoss();
    void NextSubWave();
    void NextWave();
    void StartBossWave(float delay);
    void OnEnemyDie(EnemyController* enemy);
    void OnBossTimeOut();
    // An enemy that walked past the hero and out of the camera's view enters again at the view's right
    // edge, so its sub-wave can still end (run every fixed step).
    void BringBackStrayEnemies();
    void DoBattleFail(const std::string& reason);
    void OnHeroStartMove();
    void OnHeroStopMove();
    void ClearBattle();
    void SaveBattleData();

    // ---- what follows an outcome ----
    // The next story chapter about 4 s of game time later.
    void DoPlayNextGame();
    engine::Task<void> IEPlayNextChapter();
    engine::Task<void> IEPlayPrevChapter(float delay);
    // The saved story chapter again after the delay.
    engine::Task<void> IESetupBattle(float delay);

    // ---- dungeon returns ----
    // The story fight 4 s later; the screen fades to black from 2 s; at 4 s the reward popup, whose close
    // opens the mode's entry popup at the stored best level.
    void OnDoneBossRaid(std::shared_ptr<DBGameData> gameData, double reward);
    void OnDoneGoldRush(std::shared_ptr<DBGameData> gameData, double reward);
    // Fallen warrior and tyrant dragon wins: the fade from 2 s; at 4 s the reward popup and the story fight;
    // the popup's close opens the mode's entry popup.
    void OnDoneDungeon(GameMode mode, std::shared_ptr<DBGameData> gameData, double reward);
    // The story fight after `delay`; the fade over delay - 1 s; the tyrant-dragon popup at delay + 0.25 s.
    void OnDoneTyrantDragon(float delay);
    // The challenge result popup with the chosen bonus; spends one challenge key (on the given game data,
    // else the cached one). The popup's confirmation brings the story fight back. `delay` is not used.
    void OnDoneChallengeBalrog(float delay, std::shared_ptr<DBGameData> gameData);

    // ---- end-of-fight analytics ----
    // "tutorial_" + (level * 10 + chapter) with "result" 1 or 0 and "current_quest", for world <= 1 and
    // level <= 2 only.
    static void TrackingEndStorymode(int32_t world, int32_t level, int32_t chapter, bool isWin,
                                     int32_t currentQuest);
    // The boss's remaining health: the target's health over its configured health; 1 without a target or
    // when the configured health is not above 0.
    static double BossHealthFraction(const EnemyController* target);
    // The best-level rule: a fight level at or above the stored best and below the mode's cap stores
    // level + 1 as the best. Whether it was raised.
    static bool ApplyBestLevelRule(GameMode mode, int32_t level, const std::shared_ptr<DBGameData>& gameData);

    // ---- fight starts ----
    void SpawnBattle(int32_t world, int32_t level, int32_t chapter);
    void SpawnBattleGoldRush(int32_t level);
    void SpawnBattleBossRaid(int32_t level);
    void SpawnBattleFallenWarrior(int32_t level);
    void SpawnBattleTyrantDragon(int32_t level);
    void SpawnBattleChallengeBalrog(int32_t level,
                                    const std::optional<std::vector<std::shared_ptr<HeroModel>>>& heroes);
    void GenBattle();
    void InitMap();
    void GenMap();
    // The map template at the path, else the fallback map; none when even that is missing.
    static std::optional<engine::Template> GetMapBgController(const std::string& path);
    void LoadNextBgMap();
    void GenEnemy();
    void InitUI();
    void LoadHero();
    void LoadPet();
    void CheckShowRate();
    void ReCheckTryNormal();

    // ---- run summaries ("run_info") ----
    std::string RunInfoStoryStart() const;
    std::string RunInfoDungeonStart() const;
    std::string RunInfoAttackBoss() const;
    std::string RunInfoEnd() const;

    // The random story map of a level: theme ((level - 1) mod themes) + 1, the given variant.
    std::string StoryMapPath(int32_t level, int32_t variant) const;

protected:
    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;

private:
    engine::Task<void> IEStartWave(int32_t index, float delay);
    engine::Task<void> IEStartSubWave(int32_t index, float delay);
    engine::Task<void> IEStartBossWave(float delay);
    engine::Task<void> IEResetBattle(float delay);
    void StartSubWave(int32_t index);
    // Refills the room from scratch with the text and the mode's apply step; false when the text is empty
    // or does not parse (the room is then unchanged).
    bool refillRoom(const std::string& text, GameMode mode, int32_t level);
    // The dungeon start shared by the five modes; false when it was refused.
    bool spawnDungeon(GameMode mode, int32_t level, bool bossTimer, const char* roomId);
    void refuseDungeon(GameMode mode, const std::string& why);
    void postMissionStart(const std::string& runInfo);
    // "mission_end" with its keys in order; `bossHealth` is the boss's remaining fraction on a loss.
    void postMissionEnd(bool win, double bossHealth, const std::string& reason);
    // The end-of-fight reports every mode shares: mission time, "mission_end", "tutorial_".
    void reportFightEnd(bool win, double bossHealth, const std::string& reason);
    void trackLastChapter(int32_t round, const std::string& status);
    double currentBossHealth() const;
    bool onTestMap() const;
    // Per-mode outcomes; each returns false when the outcome ends there (the test map).
    bool winStory();
    void winBossRaid();
    void winGoldRush();
    // The end of a daily-event run: the run's collected coins through the mode's daily-event rule, then
    // the story fight 2 s later.
    void finishDailyEventRun(bool isWin);
    void winFallenWarrior();
    void winTyrantDragon();
    double failTyrantDragon();
    bool failStory(double& bossHealth);
    void showDefeatScreen();
    // Every enemy bullet still flying ends, without its impact.
    void stopEnemyBullets();
    // The fight's one way to schedule a follow-up: a delayed call on the fixed steps (real time when asked),
    // dropped once the controller is gone or a later fight has started.
    void later(float delay, bool isRealTime, std::function<void()> action);
    // The saved story chapter again, through the scene root.
    void setupStoryBattle();
    // Takes a dead enemy out of the alive list.
    void forgetAlive(EnemyController* enemy);
    // The boss raid's and gold rush's return (see OnDoneBossRaid): the reward popup of `mode`, `reopen` on
    // its close.
    void returnThroughReward(GameMode mode, double reward, std::function<void()> reopen);
    void blackFlash();
    void resetHeroToStart();
    void SpawnGoldDrop(EnemyController* enemy);
    int32_t waveCount() const;
    int32_t lastWaveIndex() const { return waveCount() - 1; }
    bool isBossWave(int32_t waveIndex) const;
    std::shared_ptr<HeroModel> heroRecord() const;

    int64_t fightId_ = 0;
    EnemyAction enemyDieAction_;
    engine::Handle<EnemyObserverCenter> enemyCenter_;
    std::vector<engine::Subscription> subscriptions_;
};
