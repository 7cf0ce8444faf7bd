// The battle scene root: the fight start, the story chapter starts, the fight timer, the end of a fight with
// its reward, the boss warning, the scene side of pause and resume with double speed, and the run reports.
#include "game/battle/session/InGameBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/AppEvent.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/MyCamera2DFollow.h"
#include "game/battle/session/StoryChapters.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/battle/skills/PopupSpeedUp.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/gear/EquipmentModel.h"
#include "game/hero/HeroModel.h"
#include "game/modes/RoomModel.h"
#include "game/player/DBHelperWorlds.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorMgr.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyMiniProfiler.h"

// Drives a battle scene from loading the hero to paying out the result. Starting resets the scene,
// creates the hero and hands a story chapter to the battle controller, which spawns the waves;
// dungeon fights take the same controller after a short fade. Each fight has a number that
// OnFightStart advances while keeping a snapshot of the fight before it, so a delayed defeat is
// settled with the right time and coins. Pausing stops the characters, and resuming runs a
// countdown that sets them going again. The remaining methods show the boss warning, switch the
// speed and send run reports.
engine::Handle<InGameBase> InGameBase::instance;

namespace {

// The static handle outlives the scene object, so it is cleared in the reset stage for instances.
const engine::ResetEntry kReset("InGameBase instance", engine::ResetStage::Instances,
                                [] { InGameBase::instance.reset(); });

// The player's current story chapter; 1-1-1 without game data or a stored position.
std::array<int32_t, 3> currentStoryChapter() {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data && gameData->data->current_story_mode_chapter) {
        const auto& current = *gameData->data->current_story_mode_chapter;
        return {current.world_id, current.level, current.chapter};
    }
    return {1, 1, 1};
}

}  // namespace

// Looks the component up through its object's handle each time. The result is null when no
// controller was set, or when its object is gone, so callers test it before use.
BattleController* InGameBase::GetBattleController() const {
    const engine::GameObject* object = battleObject_.get();
    return object != nullptr ? object->getComponent<BattleController>() : nullptr;
}

void InGameBase::SetBattleController(BattleController* controller) {
    battleObject_ = controller != nullptr ? &controller->gameObject() : nullptr;
}

void InGameBase::awake() {
    instance = this;
    if (engine::Engine* running = engine::Engine::current()) {
        // The listener captures nothing, so it does not depend on this component's lifetime. Its
        // ID and the engine are kept together because onDestroy needs both to remove it.
        appEventListener_ = running->addAppEventListener([](engine::AppEvent event) {
            if (event == engine::AppEvent::Quit)
                TkGameLog::LogEvent("session_quit");
            else
                engine::log::debug("Out Of App");
        });
        listenerEngine_ = running;
    }
}

// The order matters: ResetData creates the hero, which StartMission then links to the battle
// controller before the first spawn.
void InGameBase::start() {
    instance = this;
    ResetData();
    // The mission is copied, so this scene holds its own RoomModel, separate from the one the run
    // manager returns.
    if (GameDataManager* run = GameDataManager::GetRunning())
        if (const auto mission = run->GetCurMission()) m_CurMission = std::make_shared<RoomModel>(*mission);
    InGameManager::ResumeGame(0);
    HideUIInGame();
    StartMission();
}

void InGameBase::update() {
    if (!prefabsLoaded_) {
        // The flag is set before loading, so a load that throws is not tried again each frame, and
        // onDestroy still clears whatever was loaded.
        prefabsLoaded_ = true;
        GamePrefabManager::getInstance()->LoadPrefabs();
        LoadPrefabs();
    }
    UpdateTimer();
}

void InGameBase::onDestroy() {
    // The stored pointer is only compared until it proves to be the current engine; an engine that
    // has been replaced is never dereferenced.
    if (listenerEngine_ != nullptr && listenerEngine_ == engine::Engine::current())
        listenerEngine_->removeAppEventListener(appEventListener_);
    listenerEngine_ = nullptr;
    try {
        if (prefabsLoaded_) GamePrefabManager::getInstance()->ClearAllPrefabs();
    } catch (...) {  // a failing clean-up must not stop the scene's teardown
    }
}

void InGameBase::ResetData() {
    m_Timer = 0;
    if (!IS_TEST_HERO) {
        if (!m_Hero) m_Hero = engine::findFirst<HeroController>();
        LoadHero();
        InitCamera();
    }
    // Enemies still in the scene go back to their pools, so the new fight does not begin with
    // leftovers.
    if (engine::ObjectPools* pools = engine::ObjectPools::current())
        for (EnemyController* enemy : engine::findAll<EnemyController>())
            pools->despawn(&enemy->gameObject());
}

// Picks the hero's model, creates its object from the template and gives it its stats. With
// IS_TEST_HERO the hero already placed in the scene is kept, and only its data is read again by
// name code.
void InGameBase::LoadHero() {
    std::shared_ptr<HeroModel> model;
    GameDataManager* run = GameDataManager::getInstance();
    if (IS_TEST_HERO) {
        if (!m_Hero) m_Hero = engine::findFirst<HeroController>();
        if (HeroController* placed = m_Hero.get(); placed != nullptr && placed->m_HeroData)
            if (const auto configured = DBHelper::GetHeroByNameCode(placed->m_HeroData->m_NameCode))
                model = std::make_shared<HeroModel>(*configured);
    } else {
        // The chosen hero is copied before use; LoadHeroData is asked only when none has been
        // chosen yet.
        model = run->m_CurHero ? std::make_shared<HeroModel>(*run->m_CurHero) : run->LoadHeroData();
        if (!model) {
            engine::log::error("InGameBase: no hero is selected; the hero is not loaded");
            return;
        }
        const auto hero = GameUtilsLoaders::LoadPrefabHero(model->m_NameCode, true);
        if (!hero) {
            engine::log::error("InGameBase: no template for the hero {}", model->m_NameCode);
            return;
        }
        // The old hero is destroyed only after the new template was found, so a failed lookup
        // leaves the scene with its present hero.
        if (HeroController* old = m_Hero.get()) engine::destroy(&old->gameObject());
        engine::GameObject* made = hero->instantiate();
        m_Hero = made != nullptr ? made->getComponent<HeroController>() : nullptr;
    }
    HeroController* fighter = m_Hero.get();
    if (fighter == nullptr || !model) return;
    // The fighter receives the result of CalcStats, while the run manager keeps the model it was
    // called on.
    fighter->SetHeroData(*model->CalcStats());
    if (m_CameraController) fighter->m_Cam = m_CameraController;
    run->m_CurHero = model;
    linkHero(*fighter);
}

// The death handler, the scene's hero for the in-battle services.
void InGameBase::linkHero(HeroController& fighter) {
    engine::Handle<InGameBase> self(this);
    engine::Handle<HeroController> heroHandle(&fighter);
    // The earlier death handler is kept and called after this one. Linking the same hero twice
    // would therefore nest the handler and run OnHeroDie twice for one death, so link each created
    // hero once.
    std::function<void()> previous = fighter.m_OnDie;
    // The callback holds handles instead of pointers, because the scene or the hero may be gone
    // when it runs.
    fighter.m_OnDie = [self, heroHandle, previous] {
        if (InGameBase* root = self.get()) {
            if (HeroController* died = heroHandle.get()) root->m_HeroDiePos = died->transform().position();
            root->OnHeroDie();
        }
        if (previous) previous();
    };
    InGameManager::getInstance()->m_Hero = &fighter;
}

// Swaps the hero in the middle of a fight, using fresh data from the database, and keeps its
// position and velocity.
void InGameBase::ReloadHeroTest() {
    HeroController* old = m_Hero.get();
    if (old == nullptr) {
        engine::log::warn("InGameBase: no hero to reload");
        return;
    }
    // Position and velocity are read now, because the old object is destroyed before they are
    // applied to the new one.
    const engine::Vec3 position = old->transform().position();
    const auto* body = old->gameObject().getComponent<engine::Rigidbody2D>();
    const engine::Vec2 velocity = body != nullptr ? body->velocity() : engine::Vec2{0, 0};
    GameDataManager* run = GameDataManager::getInstance();
    if (run->m_CurHero)
        if (const auto configured = DBHelper::GetHeroByNameCode(run->m_CurHero->m_NameCode))
            run->m_CurHero = configured;
    if (!run->m_CurHero) {
        engine::log::warn("InGameBase: no hero is chosen; the hero is not reloaded");
        return;
    }
    const auto copy = std::make_shared<HeroModel>(*run->m_CurHero);
    const auto made = GameUtilsLoaders::LoadPrefabHero(copy->m_NameCode, true);
    if (!made) {
        engine::log::error("InGameBase: no template for the hero {}", copy->m_NameCode);
        return;
    }
    engine::GameObject* object = made->instantiate();
    HeroController* fighter = object != nullptr ? object->getComponent<HeroController>() : nullptr;
    if (fighter == nullptr) return;
    // The old hero goes only once the replacement is known to have a HeroController.
    engine::destroy(&old->gameObject());
    m_Hero = fighter;
    fighter->SetHeroData(*copy);
    linkHero(*fighter);
    fighter->StartControl();
    fighter->transform().setPosition({position.x, position.y, 0.0f});
    if (auto* moved = object->getComponent<engine::Rigidbody2D>()) moved->setVelocity(velocity);
    // The camera and the battle controller still refer to the destroyed hero, so both are pointed
    // at the new one.
    if (GameCameraController* camera = m_CameraController.get()) camera->StartFollow(object);
    if (BattleController* controller = GetBattleController()) controller->hero = fighter;
}

void InGameBase::InitCamera() {
    GameCameraController* camera = m_CameraController.get();
    if (camera == nullptr) return;
    camera->SetupCameraProps();
    camera->SetupCamera();
    if (MyCamera2DFollow* follow = camera->m_CameraFollow.get()) follow->ForceUpdateOffset();
}

void InGameBase::StartMission() {
    // Runs once per scene object. The same flag also lets UpdateTimer begin counting.
    if (m_IsStartMission) return;
    m_IsStartMission = true;
    if (Constants::SHOW_FPS) {
        CallFuncDelay::CallFunc(0.25f, false, [] {
            if (MyMiniProfiler* profiler = MyMiniProfiler::getInstance()) profiler->StartCollectData();
        });
    }
    InGameManager::getInstance()->GAME_SPEED = 1;
    showSpeedAlpha();
    SetupBattle();
}

// Called before spawning because the hero object may have been replaced since the last fight; the
// controller would otherwise keep a stale handle.
void InGameBase::linkController() {
    if (BattleController* controller = GetBattleController()) {
        controller->inGameBase = this;
        controller->hero = m_Hero;
    }
}

void InGameBase::spawnStory(int32_t world, int32_t level, int32_t chapter) {
    linkController();
    BattleController* controller = GetBattleController();
    if (controller == nullptr) {
        engine::log::warn("InGameBase: no battle controller; the story fight {}-{}-{} is not spawned", world,
                          level, chapter);
        return;
    }
    controller->SpawnBattle(world, level, chapter);
    // END_GAME is read after the spawn, so the start is logged only when the controller really has
    // a fight going.
    if (!controller->END_GAME)
        engine::log::info("Story fight {}-{}-{} started at wave {}", world, level, chapter,
                          controller->current_wave_index);
}

void InGameBase::SetupBattle() {
    // A test map takes its chapter from the controller's own fields instead of the player's stored
    // position. Without a controller it falls through, and spawnStory logs the warning.
    if (IS_TEST_MAP) {
        if (BattleController* controller = GetBattleController()) {
            spawnStory(controller->m_WorldID, controller->m_Level, controller->m_Chapter);
            return;
        }
    }
    const auto [world, level, chapter] = currentStoryChapter();
    spawnStory(world, level, chapter);
}

// Works from the stored position and does not advance it here, so two calls with an unchanged
// position spawn the same chapter.
void InGameBase::PlayNextChapter() {
    const auto [world, level, chapter] = currentStoryChapter();
    const auto next = DBHelper::GetNextStoryChapter(world, level, chapter);
    spawnStory(next->world_id, next->level, next->chapter);
}

void InGameBase::PlayPrevChapter() {
    const auto [world, level, chapter] = currentStoryChapter();
    const auto prev = DBHelper::GetPrevStoryChapter(world, level, chapter);
    spawnStory(prev->world_id, prev->level, prev->chapter);
}

void InGameBase::PlayMainChapter(int32_t worldId, int32_t level, int32_t chapter) {
    spawnStory(worldId, level, chapter);
}

bool InGameBase::CanStartStoryMission(int32_t world) const {
    const BattleController* controller = GetBattleController();
    if (controller == nullptr) return false;
    // A dungeon run (about to start, running, or on its way back to the story) is the player's too: a
    // mission does not cut it short.
    if (controller->m_GameMode != GameMode::StoryMode || pendingDungeonFight_ == controller->fightId())
        return false;
    if (IsStoryMissionRunning()) return false;
    return DBHelper::GetStoryMissionChapter(world) != nullptr;
}

bool InGameBase::StartStoryMission() {
    const GameDataManager* run = GameDataManager::getInstance();
    const int32_t world = run->m_CurWorld;
    if (run->m_GameMode != GameMode::StoryMode || !CanStartStoryMission(world)) {
        engine::log::warn("InGameBase: no story mission of world {} can start now", world);
        return false;
    }
    const auto chapter = DBHelper::GetStoryMissionChapter(world);
    linkController();
    BattleController* controller = GetBattleController();
    // The fight it replaces ends here without an outcome: what the hero still casts stops with it.
    StopHeroSkill();
    // Cleared before the spawn, so the mission does not begin with the normal-wave loop of the
    // fight it replaces.
    controller->m_LoopNormalWave = false;
    spawnStory(chapter->world_id, chapter->level, chapter->chapter);
    // Read after the spawn so that it names the new fight. IsStoryMissionRunning compares against
    // it, and any later fight ends the match without further bookkeeping.
    storyMissionFight_ = controller->fightId();
    return true;
}

bool InGameBase::IsStoryMissionRunning() const {
    const BattleController* controller = GetBattleController();
    return controller != nullptr && controller->fightId() == storyMissionFight_ && !controller->END_GAME;
}

// Adds an enemy once, even if its appearance is reported again. OnEnemyDie removes it by comparing
// the same pointer.
void InGameBase::OnEnemyAppear(EnemyController* enemy) {
    if (enemy == nullptr) return;
    const auto found = std::find_if(m_ListEnemies.begin(), m_ListEnemies.end(),
                                    [enemy](const auto& h) { return h.get() == enemy; });
    if (found == m_ListEnemies.end()) m_ListEnemies.emplace_back(enemy);
}

void InGameBase::OnEnemyDie(EnemyController* enemy) {
    if (enemy == nullptr) return;
    std::erase_if(m_ListEnemies, [enemy](const auto& h) { return h.get() == enemy; });
}

// ---- hero death and the end of a fight ----

void InGameBase::OnHeroDie() {
    engine::Time::setTimeScale(InGameManager::getInstance()->GAME_SPEED);
    // The speed is back to normal: so is the double-speed state, and the next tap doubles it again.
    IS_X2_SPEED = false;
    showSpeedAlpha();
    // The fight number is taken at the moment of death. The routine waits two seconds, and another
    // fight may have started by the time it wakes.
    startRoutine(IHeroDieAction(m_FightId));
}

engine::Task<void> InGameBase::IHeroDieAction(int64_t fight) {
    co_await engine::fixedDelay(2.0);
    DoHeroDieAction(fight);
}

void InGameBase::DoHeroDieAction(int64_t fight) {
    DoMissionFail(fight);
}

// Settles a defeat once for the fight it belongs to. If the hero dies in fight 4 at 30 seconds and
// fight 5 starts during the wait, fight 4 is settled from the snapshot with its 30 seconds and its
// own coins. A number older than the snapshot is ignored.
void InGameBase::DoMissionFail(int64_t fight) {
    const bool running = fight == m_FightId;
    float fightTime = 0;
    if (running) {
        // A fight already ended, by an earlier defeat or by DoRoomComplete, is not settled a
        // second time.
        if (IS_ENDED_GAME) return;
        IS_ENDED_GAME = true;
        m_EndGameType = EndGameType::MissionFail;
        fightTime = m_Timer;
        settledCoins_ = GameDataManager::getInstance()->m_CoinCollected;
    } else if (fight == previousFight_.id && !previousFight_.ended) {
        previousFight_.ended = true;
        fightTime = previousFight_.timer;
        settledCoins_ = previousFight_.coins;
    } else {
        return;
    }
    // These steps act on the scene as a whole. For a late defeat they would stop the fight that is
    // now running, so they are left out.
    if (running) {
        InGameManager::IS_ON_GAME = false;
        HideUIInGame();
        InGameManager::DoSlowMotionEnd();
        DoStopStageProgress();
    }
    engine::notifications().PostNotification("OnMissionFail", this, {{"mission", m_CurMission}});
    // A daily-event run's loss is paid by its battle controller: only the sound here.
    if (!IS_TEST_MAP) {
        if (fight == dailyEventFight_)
            SoundConfig::getInstance()->PlaySoundMissionFail();
        else
            ShowUIMissionFail(fightTime);
    }
    // The finished run must not be offered for continuing, so its record is emptied.
    GamePlayerPrefs::SaveCurMissionStats("");
    const GameDataManager* run = GameDataManager::getInstance();
    if (run->m_GameMode == GameMode::StoryMode) UserData::SaveCurWorldID(run->m_CurWorld);
}

void InGameBase::ShowUIMissionFail(float fightTime) {
    SoundConfig::getInstance()->PlaySoundMissionFail();
    payFightReward(false, fightTime);
}

// Builds the reward from settledCoins_, so every caller has to set that field first. It then
// reports the result through the call that fits the mode.
void InGameBase::payFightReward(bool isWin, float fightTime) {
    if (m_FightId == dailyEventFight_) return;  // settled by the battle controller
    const GameDataManager* run = GameDataManager::getInstance();
    const auto reward = levelReward(isWin, run->m_CurWorld, settledCoins_);
    std::shared_ptr<OfflineLogic::BaseResponse> reply;
    if (run->m_GameMode == GameMode::GoldRush) {
        reply = OfflineLogic::FinishGoldRush(isWin, *reward);
        if (reply->success == 1)
            engine::log::debug("{}", isWin ? "Completed gold rush." : "Failed gold rush.");
    } else {
        // With no items to grant, FinishWorld is not called at all. The gold rush branch has no
        // such test and reports its result even for an empty reward.
        if (reward->CountItems() < 1) return;
        const RoomModel mission = run->m_CurMission ? *run->m_CurMission : RoomModel{};
        reply = OfflineLogic::FinishWorld(isWin, mission, fightTime, *reward);
    }
    if (reply->success != 1) ErrorMgr::ShowError(reply, nullptr, nullptr, false);
}

// Uses the coins held at this moment, whereas the payout uses the amount fixed when the fight was
// settled, so the two can differ.
std::shared_ptr<OfferData> InGameBase::GetLevelReward(bool isWin, int32_t worldID) {
    return levelReward(isWin, worldID, GameDataManager::getInstance()->m_CoinCollected);
}

std::shared_ptr<OfferData> InGameBase::levelReward(bool isWin, int32_t worldID, double coins) const {
    auto offer = std::make_shared<OfferData>();
    const GameDataManager* run = GameDataManager::getInstance();
    // Only whole coins are paid: 120.7 becomes 120. On a story win in a world whose gold reward is
    // 300, the total is 420.
    offer->gold = std::trunc(coins);
    // Outside story mode the collected coins are the whole reward, and the world's own rewards are
    // not looked up.
    if (run->m_GameMode != GameMode::StoryMode) return offer;
    int32_t gold = 0, material = 0, heroMaterial = 0;
    if (const auto world = DBHelper::GetWorldByIndex(worldID)) {
        const auto amount = [&world](RewardType type) {
            const auto reward = world->GetFirstReward(type);
            return reward ? reward->amount : 0;
        };
        gold = amount(RewardType::gold);
        material = amount(RewardType::material);
        heroMaterial = amount(RewardType::hero_material);
    }
    // A defeat adds only the share of world gold that CalcNoClearReward returns; both kinds of
    // material need a win.
    if (!isWin) {
        offer->gold += GameUtils::CalcNoClearReward(gold);
        return offer;
    }
    offer->gold += gold;
    // Amounts are added per type, so a type that is drawn more than once accumulates instead of
    // being overwritten.
    if (material >= 1)
        for (const auto& [type, count] : DBHelper::GetRandomMaterialEquipment(material))
            offer->material[type] += count;
    offer->hero_material = heroMaterial;
    return offer;
}

bool InGameBase::DoMissionComplete() {
    InGameManager::IS_ON_GAME = false;
    if (HeroController* fighter = m_Hero.get()) fighter->StopControl();
    // Listeners hear of the win before OnMissionComplete pays the reward and clears the saved
    // record.
    engine::notifications().PostNotification("OnMissionComplete", this, {{"mission", m_CurMission}});
    OnMissionComplete();
    return true;
}

void InGameBase::OnMissionComplete() {
    engine::log::debug("base on mission complete");
    // The coins must be fixed before payFightReward reads them, otherwise the amount of an earlier
    // fight would be used.
    settledCoins_ = GameDataManager::getInstance()->m_CoinCollected;
    payFightReward(true, m_Timer);
    GamePlayerPrefs::SaveCurMissionStats("");
}

// Returns true only for the first call in a fight. Setting IS_ENDED_GAME also stops the timer and
// makes a later defeat of the same fight return early.
bool InGameBase::DoRoomComplete() {
    if (IS_ENDED_GAME) return false;
    m_EndGameType = EndGameType::MissionComplete;
    IS_ENDED_GAME = true;
    return true;
}

void InGameBase::OnClickBossWave() {
    BattleController* controller = GetBattleController();
    if (controller != nullptr && controller->m_GameMode == GameMode::StoryMode) controller->DoAttackBoss();
}

// ---- boss warning ----

namespace {

// The warning assigned to this scene root comes first, with the shared instance as a fallback;
// null means that neither exists.
UIBossWarning* bossWarning(const engine::Handle<UIBossWarning>& own) {
    UIBossWarning* warning = own.get();
    return warning != nullptr ? warning : UIBossWarning::instance.get();
}

// The home screen's skill bar and the quest-line widget step aside while the boss warning shows.
void showAroundWarning(bool show) {
    // Both hooks are optional: with no skill bar registered the call yields null, and a missing
    // quest-line handler is skipped.
    if (SkillController* bar = FightCalls::SkillBar.callOr(nullptr)) bar->gameObject().setActive(show);
    FightCalls::QuestLineShows.callIfAny(show);
}

}  // namespace

void InGameBase::ShowAnimBoss(EnemyNameCode enemy_namecode, std::function<void()> callback) {
    if (!m_AnimAttackBoss) return;
    UIBossWarning* warning = bossWarning(m_UIBossWarning);
    if (warning == nullptr) {
        engine::log::warn("InGameBase: no boss warning in the scene; the boss wave goes on without it");
        // The callback carries the fight onward, so it runs even without a warning to show; the
        // boss wave would otherwise wait forever.
        if (callback) callback();
        return;
    }
    if (FightCalls::QuestLineGoalReached.callOr(false)) FightCalls::HandHides.callIfAny();
    // Hidden before the warning starts and shown again in its callback, ahead of the caller's own
    // callback. The two calls must stay paired, or the widgets remain hidden.
    showAroundWarning(false);
    warning->ShowWarning(enemy_namecode,
                         [self = engine::Handle<InGameBase>(this), callback = std::move(callback)] {
                             if (self) showAroundWarning(true);
                             if (callback) callback();
                         });
}

// Does nothing unless a warning is showing, so a stray call does not bring back widgets that
// something else has hidden.
void InGameBase::HideAnimBoss() {
    UIBossWarning* warning = bossWarning(m_UIBossWarning);
    if (warning == nullptr || !warning->IsShowing()) return;
    warning->ForceHide();
    showAroundWarning(true);
}

// Counts scaled game time from the mission start, and stands still during a pause and after the
// fight has ended. Rewards and minute reports both read this value.
void InGameBase::UpdateTimer() {
    if (m_IsStartMission && !InGameManager::IS_PAUSE && !IS_ENDED_GAME) m_Timer += engine::Time::deltaTime();
}

void InGameBase::SetTimer(float time) {
    if (time >= 0) m_Timer = time;
}

// Moves the timer back to a full minute and, through the flag, keeps the minute reports from being
// scheduled again.
void InGameBase::ToFightBossMode() {
    m_IsFightingBoss = true;
    RoundingTimer(60);
}

// Rounds up to a whole second and then down to a multiple of mod. With mod 60, 125.3 becomes 126,
// the remainder is 6, and the result is 120. With mod 0 it stops at 126. Other values are held
// between 1 and 60, so 90 acts as 60.
void InGameBase::RoundingTimer(float mod) {
    m_Timer = std::ceil(m_Timer);
    if (mod == 0) return;
    mod = std::clamp(mod, 1.0f, 60.0f);
    m_Timer = std::nearbyint(m_Timer - std::fmod(m_Timer, mod));
}

void InGameBase::OnFightStart() {
    const GameDataManager* run = GameDataManager::GetRunning();
    // The snapshot must be taken before the number, the timer and the ended flag are reset below.
    // A defeat still waiting for its delay finds its time and coins here.
    previousFight_ = {m_FightId, m_Timer, IS_ENDED_GAME, run != nullptr ? run->m_CoinCollected : 0.0};
    ++m_FightId;
    // The controller's daily flag must already be set when the fight starts. ISpawnDungeon sets it
    // before spawning for that reason.
    if (const BattleController* controller = GetBattleController();
        controller != nullptr && controller->m_IsDailyEventRun)
        dailyEventFight_ = m_FightId;
    IS_ENDED_GAME = false;
    InGameManager::IS_ON_GAME = true;
    m_EndGameType = EndGameType::None;
    m_Timer = 0;
    // A fight can start while the game is paused, and its units would then stand still.
    if (InGameManager::IS_PAUSE) InGameManager::ResumeGame(0);
}

void InGameBase::StartBattleDungeon(GameMode gameMode, int32_t level,
                                    const std::vector<std::shared_ptr<HeroModel>>& listCompanionHero) {
    startDungeon(gameMode, level, listCompanionHero, false);
}

void InGameBase::StartBattleDailyEvent(GameMode gameMode, int32_t level) {
    startDungeon(gameMode, level, {}, true);
}

void InGameBase::startDungeon(GameMode gameMode, int32_t level,
                              std::vector<std::shared_ptr<HeroModel>> heroes, bool dailyEvent) {
    FlyingBoxUtils::KillFlyingBox();
    linkController();
    BattleController* controller = GetBattleController();
    // The fade takes half a second and the spawn waits a full one, so the swap of fights happens
    // behind a black screen.
    DoFadeInBlackSplash(0.5f);
    if (controller != nullptr) controller->ENABLE_TUT = false;
    // Remembers which fight was on at the request. ISpawnDungeon compares it after the wait, and
    // CanStartStoryMission uses it to see that a dungeon is on its way.
    const int64_t fight = controller != nullptr ? controller->fightId() : 0;
    pendingDungeonFight_ = fight;
    startRoutine(ISpawnDungeon(gameMode, level, std::move(heroes), fight, dailyEvent));
}

engine::Task<void> InGameBase::ISpawnDungeon(GameMode gameMode, int32_t level,
                                             std::vector<std::shared_ptr<HeroModel>> heroes, int64_t fight,
                                             bool dailyEvent) {
    co_await engine::fixedDelay(1.0);
    // Cleared before any of the exits below, so an abandoned request does not go on blocking story
    // missions.
    pendingDungeonFight_ = -1;
    BattleController* controller = GetBattleController();
    if (controller == nullptr) {
        engine::log::warn("InGameBase: no battle controller; the {} fight is not spawned",
                          EnumToString(gameMode));
        co_return;
    }
    if (controller->fightId() != fight) co_return;  // another fight started meanwhile
    // Assigned on every spawn, so a normal dungeon clears the flag that an earlier daily run left
    // behind. Only these two modes can count as daily, whatever the caller asked for.
    controller->m_IsDailyEventRun =
        dailyEvent && (gameMode == GameMode::BossRaid || gameMode == GameMode::GoldRush);
    switch (gameMode) {
        case GameMode::BossRaid:
            controller->SpawnBattleBossRaid(level);
            break;
        case GameMode::GoldRush:
            controller->SpawnBattleGoldRush(level);
            break;
        case GameMode::FallenWarrior:
            controller->SpawnBattleFallenWarrior(level);
            break;
        case GameMode::TyrantDragon:
            controller->SpawnBattleTyrantDragon(level);
            break;
        case GameMode::DungeonChallengeBalrog:
            // The companion heroes are used by this mode alone; the other modes ignore the list.
            controller->SpawnBattleChallengeBalrog(level, heroes);
            break;
        // Any other mode spawns nothing, and the fight that is on continues.
        default:
            break;
    }
}

void InGameBase::DoFadeInBlackSplash(float time) {
    if (engine::GameObject* loading = m_LoadingAnim.get()) loading->setActive(true);
    engine::ui::Image* splash = m_BlackSplash.get();
    if (splash == nullptr) return;
    // A tween left from an earlier fade would go on changing the same alpha, so it is stopped
    // first.
    engine::ui::DOKill(*splash);
    splash->gameObject().setActive(true);
    splash->setColor(engine::Color::black().withAlpha(0.0f));
    engine::Handle<engine::GameObject> loading = m_LoadingAnim;
    // Ignoring the time scale lets the fade finish at any game speed, even while the game is
    // stopped. The image stays black afterwards until DoBlackSplash fades it out.
    engine::ui::DOFade(*splash, 1.0f, time).setIgnoreTimeScale().onComplete([loading] {
        if (engine::GameObject* indicator = loading.get()) indicator->setActive(false);
    });
}

void InGameBase::DoBlackSplash() {
    engine::ui::Image* splash = m_BlackSplash.get();
    if (splash == nullptr) return;
    engine::ui::DOKill(*splash);
    splash->gameObject().setActive(true);
    splash->setColor(engine::Color::black());
    engine::ui::DOFade(*splash, 0.0f, 1.0f).setIgnoreTimeScale();
}

void InGameBase::TrackLastChapterRun(int32_t world, int32_t level, int32_t chapter, int32_t round,
                                     const std::string& heroname, int32_t hero_level, int32_t play_count,
                                     const std::string& status) {
    try {
        // The eight values go into one property in a fixed order, for example "1 | 2 | 3 | 5 |
        // hero | 10 | 4 | win". An exception is only logged, so a failing report does not disturb
        // the fight.
        TkGameLog::SetFirebaseUserProperty(
            "last_chapter", fmt::format("{} | {} | {} | {} | {} | {} | {} | {}", world, level, chapter, round,
                                        heroname, hero_level, play_count, status));
    } catch (const std::exception& error) {
        engine::log::debug("InGameBase: the last-chapter report failed: {}", error.what());
    }
}

void InGameBase::TrackMinute(float timeTrack) {
    // Any waiting report is cancelled first, so at most one is pending; this happens even in a
    // boss fight, where no new one is started.
    CancelTrackMinute();
    if (!m_IsFightingBoss) trackRoutine_ = startRoutine(ITrackMinute(timeTrack));
}

void InGameBase::CancelTrackMinute() {
    if (trackRoutine_ != engine::RoutineId{}) stopRoutine(trackRoutine_);
    trackRoutine_ = {};
}

engine::Task<void> InGameBase::ITrackMinute(float delay) {
    co_await engine::delay(delay, engine::TimeKind::Game);
    // The ID is forgotten before the report is sent. TrackMinuteData schedules the next report
    // through TrackMinute, whose cancel step would otherwise stop this very routine while it is
    // still running.
    trackRoutine_ = {};
    TrackMinuteData();
}

void InGameBase::TrackMinuteData() {
    const GameDataManager* run = GameDataManager::GetRunning();
    const GameMode mode = run != nullptr ? run->m_GameMode : GameMode::StoryMode;
    TkGameLog::LogEvent(
        "run_process",
        AnalyticsParams{{"game_mode", std::string(EnumToString(mode))},
                        {"chapter_id", std::to_string(run != nullptr ? run->m_CurWorld : 0)},
                        {"run_id", run != nullptr ? run->m_RunID.value_or("") : ""},
                        {"minute", std::to_string(static_cast<int64_t>(std::nearbyint(m_Timer / 60.0f)))}});
    if (!m_IsFightingBoss) TrackMinute(60);
}

void InGameBase::showSpeedAlpha() {
    if (engine::ui::Image* image = m_ImgX2Speed.get()) image->setAlpha(IS_X2_SPEED ? 1.0f : 0.5f);
}

void InGameBase::UpdateSwitchX2SpeedState() {
    IS_X2_SPEED = !IS_X2_SPEED;
    showSpeedAlpha();
    // Double speed sets the scale to exactly 2 instead of doubling GAME_SPEED; switching it off
    // goes back to GAME_SPEED.
    engine::Time::setTimeScale(IS_X2_SPEED ? 2.0f : InGameManager::getInstance()->GAME_SPEED);
}

engine::Task<void> InGameBase::IShowSettingAfterPause() {
    co_await engine::delay(0.05, engine::TimeKind::Game);
    ShowSettingAfterPause();
}

void InGameBase::ShowSettingAfterPause() {
    // The settings stay closed while a perk popup is up, so the two do not cover each other.
    if (PopupSettingInGame::CanShowSetting() && !InGameManager::IS_SHOWING_POPUP_PERK) ShowSettings();
}

void InGameBase::OnClickSpeedUp() {
    GameDataManager* run = GameDataManager::getInstance();
    // Once unlocked for the run, a tap simply toggles the speed. The flag is part of the saved
    // run, so a continued run does not ask again.
    if (run->m_SpeedUpAdWatched) {
        UpdateSwitchX2SpeedState();
        return;
    }
    PopupSpeedUp* popup = PopupSpeedUp::getInstance();
    if (popup == nullptr) {
        engine::log::error("InGameBase: the speed-up offer cannot be shown");
        return;
    }
    // The game is paused while the offer is open. Both the success callback and the last one
    // resume it, and a new way to close the popup must do so too.
    InGameManager::PauseGame();
    engine::Handle<InGameBase> self(this);
    popup->Show(
        [self] {
            InGameManager::ResumeGame(0);
            GameDataManager::getInstance()->m_SpeedUpAdWatched = true;
            // The unlock above belongs to the run and is kept even if this scene has gone; only
            // the badge and the toggle need the scene.
            InGameBase* root = self.get();
            if (root == nullptr) return;
            if (engine::GameObject* badge = root->m_ImgAdX2Speed.get()) badge->setActive(false);
            root->UpdateSwitchX2SpeedState();
        },
        nullptr, [] { InGameManager::ResumeGame(0); });
}

void InGameBase::TestPauseGame() {
    DoPause(true);
    engine::log::debug("time_scale {}", engine::Time::timeScale());
}

void InGameBase::TestResumeGame() {
    DoPause(false);
}

void InGameBase::TrackNewPlaythrough() {
    GameDataManager* run = GameDataManager::getInstance();
    const auto gameData = DBHelper::GetGameData();
    const HeroController* fighter = InGameManager::getInstance()->m_Hero.get();
    const std::shared_ptr<HeroModel> hero = fighter != nullptr ? fighter->m_HeroData : nullptr;
    if (!gameData || !gameData->data || !hero) {
        engine::log::warn("InGameBase: no game data or hero; the playthrough is not reported");
        return;
    }
    // Repeats one value three times in the report's text form, so 5 becomes "5 | 5 | 5".
    const auto thrice = [](auto value) { return fmt::format("{0} | {0} | {0}", value); };
    AnalyticsParams data{{"game_mode", std::string(EnumToString(run->m_GameMode))},
                         {"chapter_id", std::to_string(run->m_CurWorld)},
                         {"run_id", run->m_RunID.value_or("")},
                         {"hero", hero->m_NameCode},
                         {"level", "0"},
                         {"account_level", std::to_string(gameData->level)},
                         {"hero_level", std::to_string(hero->m_Level)},
                         {"hp", thrice(hero->m_HP)},
                         {"dmg", thrice(hero->m_Dmg)},
                         {"crit_rate", thrice(hero->m_CritChance)},
                         {"crit_dmg", thrice(hero->m_CritDmg)},
                         {"move_speed", thrice(hero->m_MoveSpeed)}};
    const auto count = gameData->data->GetGamePlayCount(run->m_GameMode, run->m_CurWorld);
    data.set("game_play_count",
             fmt::format("{} | {} | {}", count->m_PlayCount, count->m_WinCount, count->m_LoseCount));
    const std::pair<const char*, const HeroModel::Equipment*> gear[] = {
        {"equip1", &hero->m_Weapon}, {"equip2", &hero->m_Armor}, {"equip3", &hero->m_Helmet},
        {"equip4", &hero->m_Gloves}, {"equip5", &hero->m_Belt},  {"equip6", &hero->m_Boots}};
    for (const auto& [key, item] : gear) {
        // An empty slot adds no parameter, so the report has between zero and six equipment
        // entries.
        if (!*item) continue;
        const EquipmentModel& equipped = **item;
        // The weapon's rarity is reported as its enum number, the other five as the enum name, so
        // readers of the data must treat equip1 differently.
        const std::string rarity = std::string(key) == "equip1"
                                       ? std::to_string(static_cast<int32_t>(equipped.m_Rarity))
                                       : std::string(EnumToString(equipped.m_Rarity));
        data.set(key, fmt::format("{} | {} | {}", equipped.m_NameCode, equipped.m_Level, rarity));
    }
    TkGameLog::LogEvent("game_play_pve", data);
}

void InGameBase::DoPause(bool isPause) {
    if (!isPause) {
        InGameManager::ResumeGame(0);
        return;
    }
    // Pausing is reported as an event, while resuming is not.
    InGameManager::PauseGame();
    TkGameLog::LogEvent("session_pause");
}

void InGameBase::stopResume() {
    if (resumeRoutine_ != engine::RoutineId{}) stopRoutine(resumeRoutine_);
    resumeRoutine_ = {};
}

void InGameBase::PauseGame() {
    // A resume countdown still under way would set the characters moving again during the new
    // pause, so it is stopped first.
    stopResume();
    for (CharacterBase* character : engine::findAll<CharacterBase>())
        character->DoPause();
    HideUIInGame();
}

void InGameBase::ResumeGame(float timeWait) {
    // No interstitial ad can be on screen on this platform; a social sign-in under way holds the settings.
    if (GamePlayerPrefs::GetInt("pref_logging_fb", 0) < 1) {
        engine::log::debug("Not inter ad: {}", isPaused ? "True" : "False");
        // The check uses isPaused as it stands now, before the countdown starts, and the settings
        // popup follows in a routine of its own.
        if (isPaused) startRoutine(IShowSettingAfterPause());
    }
    // A second call replaces the countdown instead of adding one, so the characters are not
    // resumed twice.
    stopResume();
    resumeRoutine_ = startRoutine(IDoResumeGame(timeWait));
}

engine::Task<void> InGameBase::IDoResumeGame(float timeWait) {
    m_TimerResume = timeWait;
    // A wait of 3 shows 3, 2 and 1 with a second between them, while a wait of 0 skips the loop
    // and resumes without a countdown. A fraction is cut only for display: 2.5 shows 2, 1 and 0
    // and takes three seconds.
    while (m_TimerResume > 0) {
        if (engine::ui::Text* label = m_LbTimerResume.get())
            label->setText(std::to_string(static_cast<int32_t>(m_TimerResume)));
        // Counts real time, because game time may be stopped during the pause and the countdown
        // would then never end.
        co_await engine::delay(1.0, engine::TimeKind::Real);
        m_TimerResume -= 1;
    }
    InGameManager::IS_PAUSE = false;
    // The scale comes from InGameManager's own calculation and not from a fixed 1, so the chosen
    // game speed is for that method to decide.
    engine::Time::setTimeScale(InGameManager::getInstance()->GetGameTimeScale());
    // Undoes the DoPause calls of PauseGame. The characters are searched for again, so those that
    // appeared during the pause are resumed too.
    for (CharacterBase* character : engine::findAll<CharacterBase>())
        character->DoResume();
    ShowUIInGame();
}
