// The wave machine of a fight: waves, sub-waves, kills, the boss wave and its timer, the saved position.
#include "game/battle/session/BattleController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/battle/combatants/EnemySubwaveController.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/modes/PanelCoverChallengeBalrog.h"
#include "game/battle/modes/PanelFallenWarriorBoost.h"
#include "game/battle/session/BattleRoom.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/SkillController.h"
#include "game/battle/skills/UIBossWarning.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/LiveEventTables.h"
#include "game/hero/HeroModel.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/modes/dungeons/FallenWarriorUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/services/GameTracking.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

using battleroom::groupsOf;
using battleroom::subwavesOf;
using battleroom::wavesOf;

namespace {

// The fight's toasts go to the home screen's effects layer, under a sub-screen or popup that covers the
// fight; away from the home screen to the shared toast.
void showFightToast(const std::string& text) {
    // False is also the answer when no receiver is installed, so the text then goes to the shared
    // toast; a receiver that returns true keeps it from showing twice.
    if (FightCalls::FightToastShows.callOr(false, text, 2.0f)) return;
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, 2, ToastType::Info);
}

// The skill bar stops its skill objects and makes every slot ready.
void resetSkillBar() {
    if (SkillController* bar = FightCalls::SkillBar.callOr(nullptr)) bar->ResetAllSkill();
}

// The relics stop their casts and count their cooldowns from the start.
void resetRelicSkills() {
    if (RelicSkillController* relics = FightCalls::Relics.callOr(nullptr)) relics->ResetAllSkill();
}

}  // namespace

void BattleController::awake() {
    engine::Handle<BattleController> self(this);
    // The action is kept in a member because onDestroy must pass the same object to
    // RemoveObserver. It holds a handle to the controller, so a late call finds null instead of a
    // dead pointer.
    enemyDieAction_ = MakeEnemyAction([self](EnemyController* enemy) {
        if (BattleController* controller = self.get()) controller->OnEnemyDie(enemy);
    });
    EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
    center->AddObserver("OnEnemyDie", enemyDieAction_);
    // Remembered as a handle, since the center may be gone before this controller is destroyed.
    enemyCenter_ = center;
    // Ties a notification to a member function that takes no arguments. The observers live in
    // subscriptions_ and are dropped when onDestroy clears that list.
    auto subscribe = [&](const char* name, void (BattleController::*action)()) {
        subscriptions_.push_back(engine::notifications().AddObserver(name, [self, action](const auto&) {
            if (BattleController* controller = self.get()) (controller->*action)();
        }));
    };
    subscribe("OnHeroDie", &BattleController::OnHeroDie);
    subscribe("OnHeroStartMove", &BattleController::OnHeroStartMove);
    subscribe("OnHeroStopMove", &BattleController::OnHeroStopMove);
    if (UIBattleStatus* status = m_UIBattleStatus.get()) status->m_BattleController = this;
    // A camera assigned beforehand is kept; the main one is only the default.
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void BattleController::onDestroy() {
    if (EnemyObserverCenter* center = enemyCenter_.get())
        center->RemoveObserver("OnEnemyDie", enemyDieAction_);
    subscriptions_.clear();
}

// ---- helpers ----

engine::Random& BattleController::FightDraws() {
    return engine::random().gameplay();
}

int32_t BattleController::waveCount() const {
    const auto* waves = roomModel ? wavesOf(*roomModel) : nullptr;
    // No room or no wave list counts as 0 waves, and IEStartWave(0) then goes straight to
    // OnWinBattle.
    return waves ? static_cast<int32_t>(waves->size()) : 0;
}

bool BattleController::isBossWave(int32_t waveIndex) const {
    const auto wave = roomModel ? battleroom::waveAt(*roomModel, waveIndex) : nullptr;
    return wave && wave->m_WaveType == WaveType::Boss;
}

std::shared_ptr<HeroModel> BattleController::heroRecord() const {
    // The fighter on the field comes first; the run's current hero serves while there is no
    // fighter or it has no data yet. The result may still be null.
    if (const HeroController* fighter = hero.get(); fighter && fighter->m_HeroData)
        return fighter->m_HeroData;
    GameDataManager* run = GameDataManager::GetRunning();
    return run ? run->m_CurHero : nullptr;
}

void BattleController::blackFlash() {
    if (InGameBase* root = inGameBase.get()) root->DoBlackSplash();
}

void BattleController::resetHeroToStart() {
    HeroController* fighter = hero.get();
    if (fighter == nullptr) return;
    fighter->ResetHero();
    if (engine::GameObject* start = m_PosStartMission.get())
        fighter->transform().setPosition(start->transform().position());
}

// ---- virtual slots ----

void BattleController::SetupCameraStartMission() {
    GameCameraController* camera = m_CameraController.get();
    if (camera == nullptr) return;
    engine::GameObject* target = followTarget.get();
    if (target != nullptr) {
        // The camera is put on the target before it starts to follow, so it does not have to
        // travel there from where the last fight left it.
        camera->transform().setPosition(target->transform().position());
        camera->StartFollow(target);
    }
    camera->SetupCameraProps();
    if (MyCamera2DFollow* follow = camera->m_CameraFollow.get()) {
        follow->m_LockX = false;
        follow->m_LockY = true;
    }
}

void BattleController::SetupMapStartMission() {
    // A standard exception from the map reset is logged and dropped, so a background that cannot
    // be reset does not stop the fight.
    try {
        if (MapBgController* map = m_MapBGController.get()) map->ResetMapBg();
    } catch (const std::exception& error) {
        engine::log::warn("BattleController: the map reset failed: {}", error.what());
    }
}

void BattleController::UpdateUI() {
    if (UIBattleStatus* status = m_UIBattleStatus.get()) status->UpdateUI();
}

// The argument is unused: the wave started is current_wave_index, so callers must have set that
// member first.
void BattleController::StartWave(int32_t /*waveIndex*/) {
    if (END_GAME) return;
    float subWaveDelay = 0;
    const GameMode mode = m_GameMode;
    if (mode == GameMode::DungeonChallengeBalrog) {
        // The wheel holds the paused fight until a bonus is chosen; the wave's enemies come one second of
        // game time after it closes.
        blackFlash();
        InGameBase* root = inGameBase.get();
        if (root != nullptr) root->DoPause(true);
        // A wheel that opens takes over the paused fight. If none answers, nothing would lift the
        // pause, so it is lifted here and the wave goes on without a bonus.
        if (!FightCalls::ChallengeSpinShows.callOr(false, challengeBalrogGloveLevel, current_wave_index)) {
            engine::log::warn("BattleController: no challenge wheel before wave {}", current_wave_index);
            if (root != nullptr) root->DoPause(false);
        }
        if (PanelCoverChallengeBalrog* panel = PanelCoverChallengeBalrog::instance.get())
            panel->OnStartWave(current_wave_index);
        subWaveDelay = 1;
    } else if (mode == GameMode::StoryMode || mode == GameMode::FallenWarrior) {
        // The countdown belongs to the last wave only. Clearing the flag on the earlier waves
        // keeps a timer left from a previous fight from running out during them.
        if (current_wave_index == lastWaveIndex()) {
            BOSS_TIMER = true;
            m_BossTime = m_CurrentBossTime = kLastWaveBossTime;
        } else {
            BOSS_TIMER = false;
        }
    }
    // Start mark for OnEndWave, which stores the difference in time_wave.
    time_wave_start = static_cast<float>(engine::Time::time());
    UpdateUI();
    startRoutine(IEStartSubWave(current_sub_wave_index, subWaveDelay));
}

void BattleController::OnEndSubWave() {
    if (END_GAME) return;
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::ClearStage, 1);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::ClearStage, 1);
    NextSubWave();
}

void BattleController::OnEndWave() {
    // Looped waves are not timed. The size test matters because StartBattle sizes time_wave only
    // outside the loop, while DoAttackBoss turns the loop off without sizing it.
    if (!m_LoopNormalWave && current_wave_index >= 0 &&
        static_cast<size_t>(current_wave_index) < time_wave.size())
        time_wave[static_cast<size_t>(current_wave_index)] =
            static_cast<float>(engine::Time::time()) - time_wave_start;
    if (m_GameMode == GameMode::FallenWarrior)
        if (PanelFallenWarriorBoost* strip = PanelFallenWarriorBoost::instance.get())
            strip->AddBoost(FallenWarriorUtils::GetRandomBoostModel(engine::random().gameplay()),
                            current_wave_index);
    // Has to come before NextWave: the boss flag is read from current_wave_index, which here still
    // names the wave that just ended.
    SaveBattleData();
    NextWave();
}

void BattleController::OnSpawnEnemy(EnemyController* enemy) {
    if (enemy != nullptr) listAliveEnemy.emplace_back(enemy);
}

void BattleController::OnHeroDie() {
    DoBattleFail("die");
    // Once the hero has fallen nothing of its side fights on: the skill bar's and the relics' casts stop.
    resetSkillBar();
    resetRelicSkills();
    showFightToast("Your hero is defeated!!!");
}

// ---- wave machine ----

void BattleController::StartBattle() {
    // Routines and callbacks keep the number they started with and test it with runs(), so those
    // of the previous fight drop out from here on.
    ++fightId_;
    if (InGameBase* root = inGameBase.get()) root->OnFightStart();
    if (GameDataManager* run = GameDataManager::GetRunning()) run->StartFightRun(m_GameMode);
    {
        engine::RandomService& random = engine::random();
        // The seed comes from the service's seed and the fight number, so the same pair gives the
        // same draws. Gameplay and cosmetic streams are seeded apart, which keeps extra visual
        // draws from shifting the fight's outcome. This stands before the first draw of the fight.
        const uint64_t fightSeed =
            engine::RandomService::streamSeed(random.seed(), "fight-" + std::to_string(fightId_));
        random.gameplay().reseed(
            engine::RandomService::streamSeed(fightSeed, engine::RandomService::Gameplay));
        random.cosmetic().reseed(
            engine::RandomService::streamSeed(fightSeed, engine::RandomService::Cosmetic));
    }
    resetHeroToStart();
    ClearBattle();
    SetupCameraStartMission();
    // Must stay ahead of the startRoutine at the end, which it would otherwise stop as well.
    stopAllRoutines();
    // A boss announcement may still be open from the fight before and would cover the new one.
    if (InGameBase* root = inGameBase.get())
        root->HideAnimBoss();
    else if (UIBossWarning* warning = UIBossWarning::instance.get())
        warning->ForceHide();
    later(0.00001f, false, [this] { SetupMapStartMission(); });
    if (PetBattleManager* pets = petManager.get())
        pets->IS_ACTIVE = m_GameMode != GameMode::DungeonChallengeBalrog;
    total_dmg_boss = 0;
    current_wave_index = current_sub_wave_index = 0;
    // One zero for each wave, so OnEndWave can write by index. A looping fight leaves the earlier
    // times alone.
    if (!m_LoopNormalWave) time_wave.assign(static_cast<size_t>(waveCount()), 0.0f);
    time_chapter_start = static_cast<float>(engine::Time::time());
    if (GameCameraController* camera = m_CameraController.get())
        if (engine::GameObject* target = followTarget.get()) camera->StartFollow(target);
    blackFlash();
    SaveBattleData();
    GameTracking::TrackAssetChange();
    if (PetBattleManager* pets = petManager.get()) pets->ResetPet();
    ENABLE_TUT = true;
    // Has to be false before the first wave is started: StartWave and StartSubWave return at once
    // while it is set.
    END_GAME = false;
    // Shown once the fight runs: an ended fight offers no boss attack.
    UpdateUI();
    startRoutine(IEStartWave(0, m_SpawnEnemyDelay));
}

void BattleController::ResetBattle(float delay) {
    startRoutine(IEResetBattle(delay));
}

engine::Task<void> BattleController::IEResetBattle(float delay) {
    co_await engine::fixedDelay(delay);
    // This routine is among those being stopped, so no co_await may follow; the remaining calls
    // have to run straight through.
    stopAllRoutines();
    StartBattle();
    SoundConfig::getInstance()->PlayMusicHome();
}

void BattleController::ClearBattle() {
    // Enemies still waiting to appear go too, so none of them shows up in the next fight.
    for (const auto& enemy : listAliveEnemy)
        if (EnemyController* live = enemy.get()) live->DoDisappear();
    // Emptied at once, without waiting for the enemies to vanish: OnEnemyDie ends a sub-wave when
    // this list is empty, so a leftover would hold up the next fight.
    listAliveEnemy.clear();
    resetSkillBar();
    resetRelicSkills();
}

engine::Task<void> BattleController::IEStartWave(int32_t index, float delay) {
    // Taken before the wait and tested after it. If the fight is restarted during the delay, the
    // numbers differ and the wave is not started in the wrong fight.
    const int64_t fight = fightId_;
    if (!runs(fight)) co_return;
    // An index past the last wave is a win, not an error; a room with no waves therefore ends here
    // on index 0.
    if (index >= waveCount()) {
        OnWinBattle();
        co_return;
    }
    current_sub_wave_index = 0;
    co_await engine::fixedDelay(delay);
    if (runs(fight)) StartWave(index);
}

engine::Task<void> BattleController::IEStartSubWave(int32_t index, float delay) {
    const int64_t fight = fightId_;
    co_await engine::fixedDelay(delay);
    // The same guard as in IEStartWave: a sub-wave that was waiting when its fight ended spawns
    // nothing.
    if (runs(fight)) StartSubWave(index);
}

void BattleController::StartSubWave(int32_t index) {
    if (END_GAME) return;
    const auto wave = battleroom::waveAt(*roomModel, current_wave_index);
    const auto* subwaves = wave ? subwavesOf(*wave) : nullptr;
    // With no enemies to kill, no death would ever move the fight on, so the wave is closed here.
    if (subwaves == nullptr || subwaves->empty()) {
        engine::log::warn("BattleController: wave {} of room {} has no sub-waves; it ends at once",
                          current_wave_index, roomModel->m_RoomId.value_or(""));
        OnEndWave();
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= subwaves->size() ||
        !(*subwaves)[static_cast<size_t>(index)])
        return;
    const auto& subwave = (*subwaves)[static_cast<size_t>(index)];
    enemy_die_count_in_subwave = RoomModel::GetEnemyCountInSubWave(subwave);
    // Written before the Clone below, so that the spawner's copy carries the number too.
    subwave->m_SubWaveNumber = index;

    engine::GameObject* object = engine::GameObject::create("EnemySubwave");
    auto* spawner = object->addComponent<EnemySubwaveController>();
    spawner->battleController = this;
    if (engine::GameObject* at = m_PosSpawnEnemy.get()) spawner->m_EnemySpawnPos = at->transform().position();
    // The spawner gets a copy, which leaves the room's own data unchanged for the next time this
    // wave is played in the loop.
    spawner->m_EnemySubwaveData = subwave->Clone();
    spawner->m_WaveType = wave->m_WaveType;
    spawner->Initialize();
    const bool boss = wave->m_WaveType == WaveType::Boss;
    // The scales follow the type of the wave, not of the single enemy: ordinary enemies placed in
    // a boss wave get the boss scales.
    spawner->m_HPScale = boss ? roomModel->m_BossHPScale : roomModel->m_EnemyHPScale;
    spawner->m_ATKScale = boss ? roomModel->m_BossATKScale : roomModel->m_EnemyATKScale;
    const engine::Handle<BattleController> self(this);
    spawner->m_OnSpawnEnemy = [self](EnemyController* enemy) {
        if (BattleController* controller = self.get()) controller->OnSpawnEnemy(enemy);
    };
    const int32_t spawned = spawner->GenarateListEnemies();
    // Every enemy is placed and counts its own entrance delay: the runner and its group spawners are done.
    engine::destroy(object);
    // The end of a sub-wave normally comes from the last death in OnEnemyDie. With nothing spawned
    // that call would never arrive.
    if (spawned == 0) {
        engine::log::warn(
            "BattleController: sub-wave {} of wave {} of room {} spawns no enemy; it ends at once", index,
            current_wave_index, roomModel->m_RoomId.value_or(""));
        OnEndSubWave();
    }
}

void BattleController::NextSubWave() {
    ++current_sub_wave_index;
    const auto wave = battleroom::waveAt(*roomModel, current_wave_index);
    const auto* subwaves = wave ? subwavesOf(*wave) : nullptr;
    const int32_t count = subwaves ? static_cast<int32_t>(subwaves->size()) : 0;
    // With three sub-waves, the end of index 2 raises the index to 3, which is not below the
    // count, so the wave ends instead of starting another.
    if (current_sub_wave_index >= count) {
        OnEndWave();
        return;
    }
    startRoutine(IEStartSubWave(current_sub_wave_index, 0));
}

void BattleController::NextWave() {
    ++current_wave_index;
    current_sub_wave_index = 0;
    // The loop skips the last wave. If the last index is 9, finishing wave 8 raises the index to 9
    // and puts it back to 0; the last wave is then reached through DoAttackBoss.
    if (m_LoopNormalWave && current_wave_index == lastWaveIndex()) {
        current_wave_index = 0;
        GameTracking::TrackAssetChange();
    }
    if (current_wave_index > lastWaveIndex()) {
        // Past the last index the fight is won. In story mode the last wave itself goes through
        // the boss announcement, while other modes start it like an ordinary wave.
        OnWinBattle();
    } else if (m_GameMode == GameMode::StoryMode && current_wave_index == lastWaveIndex()) {
        StartBossWave(0.5f);
    } else {
        startRoutine(
            IEStartWave(current_wave_index, m_GameMode == GameMode::DungeonChallengeBalrog ? 1.5f : 0.75f));
        UpdateUI();
    }
}

void BattleController::StartBossWave(float delay) {
    // A fight that has ended announces no boss and does not change the music.
    if (END_GAME) return;
    FlyingBoxUtils::KillFlyingBox();
    resetSkillBar();
    SoundConfig::getInstance()->PlayMusicBoss();
    current_sub_wave_index = 0;
    startRoutine(IEStartBossWave(delay));
}

engine::Task<void> BattleController::IEStartBossWave(float delay) {
    const int64_t fight = fightId_;
    co_await engine::fixedDelay(delay);
    if (!runs(fight)) co_return;  // the hero fell while the boss was awaited
    UIBossWarning* warning = UIBossWarning::instance.get();
    // The announcement is for story boss waves with a live warning widget. Otherwise the wave
    // starts after a flash, so a last wave of another type still runs.
    if (isBossWave(current_wave_index) && m_GameMode == GameMode::StoryMode && warning != nullptr) {
        const EnemyNameCode boss = battleroom::firstEnemyOf(*roomModel, current_wave_index);
        const engine::Handle<BattleController> self(this);
        // Runs when the announcement is over, which may be after a restart or after the controller
        // is gone; both are tested before the wave is started.
        auto startBoss = [self, fight] {
            BattleController* controller = self.get();
            if (controller == nullptr || !controller->runs(fight)) return;
            controller->blackFlash();
            controller->startRoutine(controller->IEStartWave(controller->current_wave_index, 0.75f));
        };
        if (InGameBase* root = inGameBase.get())
            root->ShowAnimBoss(boss, std::move(startBoss));
        else
            warning->ShowWarning(boss, std::move(startBoss));
    } else {
        blackFlash();
        // Adds 0.75 seconds to the delay already waited: coming from NextWave with 0.5, the wave
        // starts 1.25 seconds after the previous one ended.
        startRoutine(IEStartWave(current_wave_index, 0.75f));
    }
}

void BattleController::DoAttackBoss() {
    // A lost fight stays lost: its outcome is already on its way.
    if (END_GAME) {
        engine::log::info("BattleController: the boss attack is refused, the fight has ended");
        return;
    }
    // The loop's fight ends here: its follow-ups (delayed strikes, map resets) must not reach the boss.
    ++fightId_;
    resetHeroToStart();
    if (GameCameraController* camera = m_CameraController.get())
        if (engine::GameObject* at = m_CamFollow.get())
            camera->transform().setPosition(at->transform().position());
    SetupCameraStartMission();
    later(0.1f, false, [this] { SetupMapStartMission(); });
    ClearBattle();
    // From here on the fight no longer counts as looping, so OnEndWave records the wave's time and
    // the saved position carries the cleared flag.
    m_LoopNormalWave = false;
    // Jumps over the waves left in between; IEStartBossWave reads this index to find the boss and
    // to start its wave.
    current_wave_index = lastWaveIndex();
    current_sub_wave_index = 0;
    ++play_count;
    // Stops wave starts still waiting from the loop. It has to precede StartBossWave, whose own
    // routine would be stopped too.
    stopAllRoutines();
    StartBossWave(0);
    postMissionStart(RunInfoAttackBoss());
}

void BattleController::OnEnemyDie(EnemyController* enemy) {
    // After the end a kill pays nothing and moves no wave on.
    if (END_GAME) {
        forgetAlive(enemy);
        return;
    }
    // Quest progress and gold are for story kills; in the other modes a death only moves the
    // sub-wave on.
    if (m_GameMode == GameMode::StoryMode) {
        const auto gameData = DBHelper::GetGameData();
        QuestQueueUtils::RecordAddQuestQueue(gameData, QuestQueueType::DefeatEnemy, 1);
        IngameNotificationCenter::Values bundle;
        for (const auto& [key, value] : killEnemyBundle)
            bundle[key] = value;
        DailyQuestUtils::RecordAddDailyQuest(gameData, DailyQuestVariable::DefeatEnemy, 1, &bundle);
        BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 1);
        GameDataManager* run = GameDataManager::GetRunning();
        // A factor, so 1.0 is the neutral value without a run. A drop scale of 2.5 and a bonus of
        // 1.2 give 2.5 * 10 * 1.2 = 30 gold.
        const double goldBonus = run ? run->m_HeroMainStat.SumBonusGoldObtain : 1.0;
        const double gold = roomModel->m_DropGoldScale * 10.0 * goldBonus;
        const auto current = DBHelper::GetGameData();
        DBHelper::IncreaseGold(current, gold, "story_mode_kill_enemy");
        DBHelper::SaveGameData(current, false);
        SpawnGoldDrop(enemy);
        if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::MainUpgrade))
            FightCalls::FirstEnemyDied.callIfAny();
    }
    ScreenCalls::HeaderUpdates.callIfAny();
    // The enemy must leave the list before the test below, or the last kill would not find it
    // empty.
    forgetAlive(enemy);
    --enemy_die_count_in_subwave;
    // The living list decides, not the counter above. Ending the sub-wave may lead on to the next
    // wave or the win, so it is the last step here.
    if (listAliveEnemy.empty()) OnEndSubWave();
}

void BattleController::forgetAlive(EnemyController* enemy) {
    if (enemy == nullptr) return;
    // Compares the objects behind the handles; an enemy that is not listed changes nothing, so a
    // second call for the same one does no harm.
    const auto found = std::find_if(listAliveEnemy.begin(), listAliveEnemy.end(),
                                    [enemy](const auto& alive) { return alive.get() == enemy; });
    if (found != listAliveEnemy.end()) listAliveEnemy.erase(found);
}

void BattleController::SpawnGoldDrop(EnemyController* enemy) {
    if (enemy == nullptr) return;
    const bool lastWave = current_wave_index == lastWaveIndex();
    // The number of coins is for show and independent of the gold paid. It comes from the cosmetic
    // stream, so it does not disturb the fight's draws.
    const int32_t coins =
        lastWave ? engine::random().cosmetic().Range(6, 11) : engine::random().cosmetic().Range(2, 6);
    const engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) return;
    // The coins start at the hit box when the enemy has one, else at the enemy's own position,
    // turned into screen coordinates for the effect layer.
    engine::GameObject* box = enemy->m_HitBox ? enemy->m_HitBox.get() : &enemy->gameObject();
    const engine::Vec3 point = camera->worldToScreenPoint(
        box->transform().position(), engine::ScreenInfo{engine::Screen::width(), engine::Screen::height()});
    if (CountFXManager* counts = CountFXManager::getInstance())
        counts->DoCountFX({point.x, point.y}, CountFXManager::CountType::Gold, coins, true);
}

void BattleController::fixedUpdate() {
    // Stands before the timer test, so strays are brought back in waves without a countdown as
    // well.
    BringBackStrayEnemies();
    if (!BOSS_TIMER) return;
    m_CurrentBossTime -= engine::Time::fixedDeltaTime();
    // Zero already counts as run out. OnBossTimeOut clears BOSS_TIMER, so the following steps do
    // not report it again.
    if (m_CurrentBossTime <= 0) OnBossTimeOut();
}

void BattleController::OnBossTimeOut() {
    BOSS_TIMER = false;
    // The flag is cleared above this test, so a timer that runs out after the fight has ended is
    // still switched off but causes no second defeat.
    if (END_GAME) return;
    showFightToast("Battle time out!!!");
    DoBattleFail("time");
}

void BattleController::OnHeroStartMove() {
    if (engine::GameObject* lines = speedEffect.get()) lines->setActive(true);
}

void BattleController::OnHeroStopMove() {
    if (engine::GameObject* lines = speedEffect.get()) lines->setActive(false);
}

void BattleController::SaveBattleData() {
    // Looks at the room's mode; dungeon rooms must not overwrite the saved story position.
    if (!roomModel || roomModel->m_GameMode != GameMode::StoryMode) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    auto& current = gameData->data->current_story_mode_chapter;
    // The first save of a player without a story record creates it; later saves write into the
    // same object.
    if (!current) current = std::make_shared<StoryModeChapterData>();
    current->SaveStoryModeChapter(m_WorldID, m_Level, m_Chapter, m_LoopNormalWave,
                                  isBossWave(current_wave_index));
    DBHelper::SaveGameData(gameData, false);
}
