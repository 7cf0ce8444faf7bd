// The battle scene root: the references that tie the fight together, the start of the fight when the root
// starts, the story chapter starts, the fight timer, the end-of-fight latch, the enemy bookkeeping, and the
// scene side of pause and resume with the double-speed switch and the list of live decoys.
#pragma once

#include <cstdint>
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
#include "game/quests/UIQuestQueue.h"

namespace engine {
class Engine;
}

class BattleController;
class HeroModel;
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

    // ---- scene references ----
    // The wave machine, held by its object: its header includes this one.
    BattleController* GetBattleController() const;
    void SetBattleController(BattleController* controller);
    engine::Handle<HeroController> m_Hero;
    engine::Handle<GameCameraController> m_CameraController;
    engine::Handle<UIBattleStatus> uiBattleStatus;
    engine::Handle<UIBossWarning> m_UIBossWarning;

    engine::Handle<engine::ui::Image> m_ImgX2Speed;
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
    virtual void ResetData();
    virtual void UpdateHeroStartPos() {}
    // (Re)creates the hero from the run's chosen hero (else the selected one) and links it.
    virtual void LoadHero();
    virtual void StartMission();
    // Spawns the story battle of the player's current story chapter.
    virtual void SetupBattle();
    virtual void PlayNextChapter();
    virtual void PlayPrevChapter();
    virtual void PlayMainChapter(int32_t worldId, int32_t level, int32_t chapter);
    virtual void InitCamera();
    virtual void UpdateEXP() {}
    virtual void UpdateCoinCollected(float) {}
    virtual void OnEnemyAppear(EnemyController* enemy);
    virtual void OnEnemyDie(EnemyController* enemy);
    virtual void OnHeroDie() {}
    virtual void HideUIInGame() {}
    virtual void ShowUIInGame() {}
    virtual void ShowSettings() {}
    // False once the fight has ended; otherwise ends it as complete.
    virtual bool DoRoomComplete();
    virtual void NextRoom() {}
    virtual void OnRoomClear() {}
    virtual void DoStopStageProgress() {}
    virtual void UpdateTimer();
    virtual void SetTimer(float time);
    virtual float GetTimer() const { return m_Timer; }
    virtual void ToFightBossMode();
    virtual void OnClickFinishNow() {}

    // Resets the outcome of the previous fight: the end latch, the fight time and any pause.
    void OnFightStart();
    // Starts a dungeon fight of the mode and level one second of game time later.
    virtual void StartBattleDungeon(GameMode gameMode, int32_t level,
                                    const std::vector<std::shared_ptr<HeroModel>>& listCompanionHero);

    // ---- screen fades, the quest-line widget and the last-chapter report ----
    engine::Handle<UIQuestQueue> uiQuestQueue;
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
    engine::Task<void> ISpawnDungeon(GameMode gameMode, int32_t level,
                                     std::vector<std::shared_ptr<HeroModel>> heroes, int64_t fight);
    void linkController();
    void spawnStory(int32_t world, int32_t level, int32_t chapter);

    engine::Handle<engine::GameObject> battleObject_;
    // The engine the quit listener was added to; it is removed from that one only.
    engine::Engine* listenerEngine_ = nullptr;
    int appEventListener_ = 0;
    engine::RoutineId resumeRoutine_{};
    engine::RoutineId trackRoutine_{};
    bool prefabsLoaded_ = false;
};
