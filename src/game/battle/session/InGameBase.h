// The battle scene root: the references that tie the fight together, the start of the fight when the root
// starts, the story chapter starts, the fight timer, the end-of-fight latch, the hero's death with the
// mission fail and the mission complete with their rewards, the boss warning, the enemy bookkeeping, the
// scene side of pause and resume with the double-speed switch and its offer, the run reports and the list
// of live decoys.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroForcedIllusionController.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/skills/UIBossWarning.h"
#include "game/database/records/GameMode.h"
#include "game/modes/EnemyNameCode.h"

namespace engine {
class Engine;
}

class BattleController;
class HeroModel;
class OfferData;
class RoomModel;

class InGameBase : public engine::Component {
public:
    enum class EndGameType : int32_t { None = -1, MissionComplete = 0, MissionFail = 1 };

    // The live scene root, set when a root is created.
    static engine::Handle<InGameBase> instance;

    // ---- scene settings ----
    // Test scene: replays the battle controller's own chapter.
    bool IS_TEST_MAP = false;
    // Test scene: keeps the hero placed in the scene instead of spawning one.
    bool IS_TEST_HERO = false;
    // When true, a resume opens the settings hook again.
    bool isPaused = false;

    // ---- scene references ----
    // The wave machine, held by its object: its header includes this one.
    BattleController* GetBattleController() const;
    void SetBattleController(BattleController* controller);
    engine::Handle<HeroController> m_Hero;
    engine::Handle<GameCameraController> m_CameraController;
    engine::Handle<UIBattleStatus> uiBattleStatus;
    engine::Handle<UIBossWarning> m_UIBossWarning;
    // The boss-warning animation; without it no warning shows.
    engine::Handle<engine::GameObject> m_AnimAttackBoss;

    engine::Handle<engine::ui::Image> m_ImgX2Speed;
    // The ad badge on the double-speed button, shown until the run unlocks double speed.
    engine::Handle<engine::GameObject> m_ImgAdX2Speed;
    engine::Handle<engine::ui::Text> m_LbTimerResume;

    // ---- state ----
    std::shared_ptr<RoomModel> m_CurMission;
    std::vector<engine::Handle<EnemyController>> m_ListEnemies;
    // Live decoys that attract enemies, kept through InGameManager.
    std::vector<engine::Handle<HeroForcedIllusionController>> m_ListForcedIllusion;
    EndGameType m_EndGameType = EndGameType::None;
    bool IS_ENDED_GAME = false;
    bool IS_X2_SPEED = false;
    bool m_IsStartMission = false;
    bool m_IsFightingBoss = false;
    // Fight time in seconds of game time.
    float m_Timer = 0;
    // Whole seconds of the resume countdown still to run.
    float m_TimerResume = 0;
    engine::Vec3 m_HeroDiePos{};

    // ---- overridable operations ----
    virtual void LoadPrefabs() {}
    virtual void OnSaveMeFail() {}
    virtual void ResetData();
    virtual void UpdateHeroStartPos() {}
    // (Re)creates the hero from the run's chosen hero (else the selected one) and links it.
    virtual void LoadHero();
    // Would only cancel a pending call of itself, and nothing schedules one.
    virtual void ShowAnimStartMission() {}
    virtual void StartMission();
    // Spawns the story battle of the player's current story chapter.
    virtual void SetupBattle();
    // The attack-boss button: in story mode the battle starts the boss fight; nothing in other modes.
    virtual void OnClickBossWave();
    virtual void PlayNextChapter();
    virtual void PlayPrevChapter();
    virtual void PlayMainChapter(int32_t worldId, int32_t level, int32_t chapter);
    virtual void InitCamera();
    virtual void UpdateEXP() {}
    virtual void UpdateCoinCollected(float) {}
    virtual void OnEnemyAppear(EnemyController* enemy);
    virtual void OnEnemyDie(EnemyController* enemy);
    // The hero died: the base game speed, and the mission fail of this fight 2 s of game time later.
    virtual void OnHeroDie();
    virtual void DoHeroDieAction(int64_t fight);
    // Ends the fight `fight` as failed, once: the fight still running, or the one just before it when the
    // next has begun meanwhile (then with the time it ended with, leaving the running fight alone).
    virtual void DoMissionFail(int64_t fight);
    void DoMissionFail() { DoMissionFail(m_FightId); }
    virtual void DoStopStageProgress() {}
    // The fail sound and the loss reward of a fight that lasted `fightTime` seconds.
    virtual void ShowUIMissionFail(float fightTime);
    virtual void HideUIInGame() {}
    virtual void ShowUIInGame() {}
    virtual void ShowSettings() {}
    // Deactivates the hero's unique skill and ends every active projectile; errors are logged.
    void StopHeroSkill();
    // False once the fight has ended; otherwise ends it as complete.
    virtual bool DoRoomComplete();
    virtual void NextRoom() {}
    virtual void OnRoomClear() {}
    // The boss warning, when the warning animation is set; `callback` runs when it ends.
    virtual void ShowAnimBoss(EnemyNameCode enemy_namecode, std::function<void()> callback);
    virtual void HideAnimBoss();
    // The run's coins, and in story mode the world's chapter reward: its gold on a win (with its materials
    // and hero material), the no-clear share of that gold on a loss.
    virtual std::shared_ptr<OfferData> GetLevelReward(bool isWin, int32_t worldID);
    virtual bool DoMissionComplete();
    // Pays the win reward and clears the saved run.
    virtual void OnMissionComplete();
    virtual void DropEXPAtStart(engine::Vec2, int32_t) {}
    virtual void DropGoldChestAtStart(engine::Vec2) {}
    virtual void UpdateEnemiesCount(int32_t) {}
    virtual void UpdateTimer();
    virtual void SetTimer(float time);
    virtual float GetTimer() const { return m_Timer; }
    virtual void ToFightBossMode();
    virtual void OnClickFinishNow() {}
    // Rebuilds the hero from its configured record where it stands, keeping its velocity.
    virtual void ReloadHeroTest();

    // The id of the fight now running (1 for the first); a new one each time a fight starts.
    int64_t m_FightId = 0;

    // Resets the outcome of the previous fight: the end latch, the fight time and any pause.
    void OnFightStart();
    // Starts a dungeon fight of the mode and level one second of game time later.
    virtual void StartBattleDungeon(GameMode gameMode, int32_t level,
                                    const std::vector<std::shared_ptr<HeroModel>>& listCompanionHero);
    // The same for a boss-raid or gold-rush run played from the daily-event popup.
    void StartBattleDailyEvent(GameMode gameMode, int32_t level);

    // ---- the story mission started from home ----
    // Whether a story mission of `world` can start now: a battle controller, a chapter of that world with
    // a room to fight, no fight running that a mission start began, and no dungeon run running or about to
    // start.
    bool CanStartStoryMission(int32_t world) const;
    // Takes up the story run prepared in the run state: the running fight stops without an outcome (no
    // reward, no loss), the normal-wave loop ends and the chapter of the run's world starts at once. False,
    // with nothing changed, when CanStartStoryMission refuses.
    bool StartStoryMission();
    // The fight a mission start began has not ended yet.
    bool IsStoryMissionRunning() const;

    // ---- screen fades and the last-chapter report ----
    // A full-screen image, and the loading indicator shown while the screen fades to black.
    engine::Handle<engine::ui::Image> m_BlackSplash;
    engine::Handle<engine::GameObject> m_LoadingAnim;
    // Shows the loading indicator and fades the splash from clear to black over `time` seconds of real
    // time, hiding the indicator at the end; without a splash only the indicator shows.
    void DoFadeInBlackSplash(float time);
    // The splash turns opaque black and fades out over 1 s of real time.
    void DoBlackSplash();
    // The user property "last_chapter": the eight values joined by " | ".
    virtual void TrackLastChapterRun(int32_t world, int32_t level, int32_t chapter, int32_t round,
                                     const std::string& heroname, int32_t hero_level, int32_t play_count,
                                     const std::string& status);

    // The per-minute run report: "run_process" `timeTrack` s of game time later, then every 60 s, until
    // cancelled or the boss fight begins.
    void TrackMinute(float timeTrack);
    void CancelTrackMinute();
    void TrackMinuteData();

    // m_Timer up to a whole second, then, unless `mod` is 0, down to a multiple of `mod` clamped to 1..60.
    void RoundingTimer(float mod);

    // Pause (through InGameManager, with the "session_pause" report) or resume at once.
    void DoPause(bool isPause);
    // Double speed on or off: time scale 2 or GAME_SPEED, the button image at alpha 1 or 0.5.
    void UpdateSwitchX2SpeedState();
    // The double-speed button: toggles once the run has watched the speed-up ad, otherwise pauses and
    // offers it.
    void OnClickSpeedUp();
    void TestPauseGame();
    void TestResumeGame();
    // "game_play_pve": the run, the hero's level and values, its play counts and equipped gear.
    void TrackNewPlaythrough();

    // A pause begins: stops a running resume, pauses every character of the scene.
    virtual void PauseGame();
    // A pause ends: after `timeWait` seconds of real time (at once for 0) the battle runs again at
    // InGameManager::GetGameTimeScale() and every character resumes.
    virtual void ResumeGame(float timeWait);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Task<void> IDoResumeGame(float timeWait);
    void stopResume();
    void showSpeedAlpha();
    engine::Task<void> ITrackMinute(float delay);
    engine::Task<void> IHeroDieAction(int64_t fight);
    engine::Task<void> IShowSettingAfterPause();
    void ShowSettingAfterPause();
    void linkHero(HeroController& hero);
    // Pays the fight being settled, with the coins it collected (settledCoins_).
    void payFightReward(bool isWin, float fightTime);
    std::shared_ptr<OfferData> levelReward(bool isWin, int32_t worldID, double coins) const;
    engine::Task<void> ISpawnDungeon(GameMode gameMode, int32_t level,
                                     std::vector<std::shared_ptr<HeroModel>> heroes, int64_t fight,
                                     bool dailyEvent);
    void startDungeon(GameMode gameMode, int32_t level, std::vector<std::shared_ptr<HeroModel>> heroes,
                      bool dailyEvent);
    void linkController();
    void spawnStory(int32_t world, int32_t level, int32_t chapter);

    engine::Handle<engine::GameObject> battleObject_;
    // The engine the quit listener was added to; it is removed from that one only.
    engine::Engine* listenerEngine_ = nullptr;
    int appEventListener_ = 0;
    engine::RoutineId resumeRoutine_{};
    engine::RoutineId trackRoutine_{};
    // The fight before the running one: its id, the time it ended with and whether it was settled.
    struct PreviousFight {
        int64_t id = 0;
        float timer = 0;
        bool ended = true;
        // The run's coins when it ended: the next fight's start resets the run.
        double coins = 0;
    };
    PreviousFight previousFight_;
    // The fight of the last daily-event run: its battle controller settles it, whenever the hero falls.
    int64_t dailyEventFight_ = -1;
    // The battle controller's fight that the last mission start began; -1 before any.
    int64_t storyMissionFight_ = -1;
    // The fight a dungeon start waits to replace; -1 once the wait is over.
    int64_t pendingDungeonFight_ = -1;
    // The coins of the fight being settled: the running fight's, or the previous fight's.
    double settledCoins_ = 0;
    bool prefabsLoaded_ = false;
};
