// The run state: creation, hero and stat loading, the run reset, the mission and enemy accessors.
#include "game/battle/session/GameDataManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/battle/modes/TreasureUtils.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/Challenge7DaysConfig.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/hero/BattleRunCalls.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/modes/RoomModel.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysCalls.h"
#include "game/resources/FallbackConfigs.h"
#include "game/resources/ResourceStore.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"

namespace {

// What the models and rules ask of the run.
const UpCallInstall runState(RunStateCalls::Running,
                             []() -> RunState* { return GameDataManager::GetRunning(); });
// Gives out the address of the manager's own model, not a copy, so readers see later stat changes.
// This relies on the model never being replaced.
const UpCallInstall runHeroStats(BattleRunCalls::HeroStats, []() -> HeroMainStatModel* {
    GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr ? &run->m_HeroMainStat : nullptr;
});
const UpCallInstall runStory(FlyingBoxUtils::InStoryMode, [] {
    const GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr && run->m_GameMode == GameMode::StoryMode;
});
const UpCallInstall runWorld(BattleRunCalls::World, [] {
    const GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr ? run->m_CurWorld : 0;
});
// Returns a pointer to the shared_ptr itself, so the asker can fill the slot as well as read it,
// while the manager keeps holding the result.
const UpCallInstall runChallengeChests(Challenge7DaysCalls::RewardCache,
                                       []() -> std::shared_ptr<Challenge7DaysRewardConfig>* {
                                           GameDataManager* run = GameDataManager::GetRunning();
                                           return run != nullptr ? &run->challenge7DaysRewardConfig : nullptr;
                                       });
const UpCallInstall runPaidInRuby(BattleRunCalls::PaidInRuby, [] {
    const GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr && run->m_IsDailyRubyRun;
});

// The steady clock does not jump when the system time is set, so a measured duration cannot come
// out negative.
double elapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

GameDataManager* GameDataManager::getInstance() {
    if (GameDataManager* live = instance().get()) return live;
    GameDataManager* made = engine::findFirst<GameDataManager>();
    if (made == nullptr) {
        if (engine::Resources* resources = engine::Resources::current();
            resources && resources->hasTemplate(kTemplatePath))
            if (engine::GameObject* root = resources->instantiate(kTemplatePath))
                made = root->getComponent<GameDataManager>();
        // Reached when there are no current resources, the template is not registered, or it
        // yields no object carrying this component.
        if (made == nullptr) made = SingletonObject::getInstance("GameDataManager");
        // Built outside a construction scope the manager woke already; inside one it wakes later and then
        // finds itself registered.
        if (!instance()) instance() = made;
        // Inside a construction scope awake has not run yet, and without this load the caller
        // would get a manager with no hero. A later awake finds m_CurHero set and does not load it
        // again.
        made->LoadHeroData();
        return made;
    }
    if (!instance()) instance() = made;
    return made;
}

GameDataManager* GameDataManager::GetRunning() {
    // The world is tested first because getInstance would create an object, which needs a running
    // engine.
    return engine::World::current() != nullptr ? getInstance() : nullptr;
}

void GameDataManager::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplate(kTemplatePath, [] {
        engine::GameObject* root = engine::GameObject::create("GameDataManager");
        root->addComponent<GameDataManager>();
        return root;
    });
    RegisterPerkImages(resources);
}

void GameDataManager::awake() {
    SingletonObject::awake();
    // A second manager stops here, before it renames its object or loads a hero and mission of its
    // own.
    if (instance().get() != this) return;
    gameObject().setName("GameDataManager");
    if (!m_CurHero) LoadHeroData();
    if (!m_CurMission) m_CurMission = std::make_shared<RoomModel>();
    m_CurMission->Normalize();
}

// ---- hero and stats ----

std::shared_ptr<HeroModel> GameDataManager::LoadHeroData() {
    m_CurHero = DBHelper::GetCurrentHero();
    if (!m_CurHero) return nullptr;
    if (m_ChangeSkinRequest) {
        // Cleared on use, so later loads do not write this skin again unless EquipedSkin asks for
        // it.
        m_ChangeSkinRequest = false;
        m_CurHero->m_SkinNameCode = m_SelectedHeroSkinName;
        m_CurHero->m_SkinName = m_SelectedHeroSkin;
        m_CurHero->m_SkinWeaponName = m_SelectedWeaponSkin;
    }
    // The stats go in before the reset, because the hero has to start at full health by the new
    // figures, not the old ones.
    m_CurHero->ApplyAllMainStatHeroFromModel(m_HeroMainStat);
    m_CurHero->ResetHero();
    return m_CurHero;
}

void GameDataManager::EquipedSkin(const std::string& heroSkin, const std::string& weaponSkin,
                                  const std::string& heroSkinName) {
    // The flag and names are set before the load that consumes them. With no current hero they
    // simply wait for the next load.
    m_ChangeSkinRequest = true;
    m_SelectedHeroSkin = heroSkin;
    m_SelectedWeaponSkin = weaponSkin;
    m_SelectedHeroSkinName = heroSkinName;
    LoadHeroData();
}

void GameDataManager::LoadHeroMainStat() {
    m_HeroMainStat.LoadAllStat();
    // The hero was loaded when the manager woke, before there were stats to apply: a fight would start it
    // with no health and no attack.
    if (m_CurHero) {
        m_CurHero->ApplyAllMainStatHeroFromModel(m_HeroMainStat);
        m_CurHero->ResetHero();
    }
}

void GameDataManager::LoadMainUpgrade() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    m_listMainUpgrade = gameData->data->main_upgrade;
}

void GameDataManager::LoadPlayerLevel() {
    int32_t sum = 0;
    // Null rows are skipped: levels 3 and 5 with one null row give 8.
    for (const auto& row : DBHelper::GetListPlayerHeroes())
        if (row) sum += row->level;
    // With no hero rows the sum is 0, and the level already in the game data must not be
    // overwritten by it.
    if (sum <= 0) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    gameData->level = sum;
    DBHelper::SaveGameData(gameData, false);
}

const OrderedMap<HeroMainStat, double>& GameDataManager::RunHeroMainStats() const {
    return m_HeroMainStat.hero_main_stat;
}

double GameDataManager::RunResearchSpeedBonus() const {
    return m_HeroMainStat.research_spd_total->value;
}

void GameDataManager::RunResearchLevelChanged() {
    m_HeroMainStat.UpdateResearchStat(true);
}

float GameDataManager::GetHeroAttackBonus() {
    const float bonus = 0;
    SimpleLog::Log("Hero Attack Bonus:", bonus);
    return bonus;
}

// ---- run and mission ----

namespace {

// The scene's battle has a fight that has started and not ended.
bool fightRuns() {
    // A missing scene root or battle counts as no fight, which lets InitRoom and LoadMission
    // proceed outside a battle scene.
    const InGameBase* root = InGameBase::instance.get();
    const BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
    return battle != nullptr && battle->fightId() > 0 && !battle->END_GAME;
}

}  // namespace

bool GameDataManager::InitRoom(bool isTest) {
    if (fightRuns()) {
        engine::log::warn("GameDataManager: a run is not started while a fight runs");
        return false;
    }
    const auto started = std::chrono::steady_clock::now();
    // The reset has to precede LoadMission, which may restore a saved run into these same fields;
    // in the other order the restored values would be wiped.
    ResetData();
    LoadAllPerksData();
    if (!isTest) LoadMission();
    SimpleLog::Log(StringLoggingExtensions::Colored(
        fmt::format("Time init mission:{} ms", elapsedMs(started)), Colors::olive));
    SimpleLog::Log("init room", m_CurWorld);
    TkGameLog::LogRunStart(m_CurWorld);
    GameTracking::TrackWorldStart(DBHelper::GetGameData().get(), m_CurWorld);
    return true;
}

void GameDataManager::StartFightRun(GameMode mode) {
    // The flag works once: it spares the restored state for this fight and is cleared, so the next
    // fight starts with a reset again.
    if (isContinueGame) {
        isContinueGame = false;
        m_GameMode = mode;
        return;
    }
    // Set before the reset, which reads the mode to decide whether the world comes from the
    // player's story progress.
    m_GameMode = mode;
    ResetData();
}

void GameDataManager::ResetData() {
    const auto started = std::chrono::steady_clock::now();
    // This flag does not belong to the manager or to one run; left true by the last fight, it
    // would report a popup that is gone.
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    m_PopupPerkOrder.clear();

    m_EnemiesCount = 0;
    m_CoinCollected = 0;
    _EventItemCollected = 0;
    _EventPiecesCollected = 0;
    m_Level = 1;
    isLevelingUp = false;
    m_InGameEXP = 0;

    m_MaxIngameLevel = GameUtils::GetMaxIngameLevel();
    m_MinIngameLevel = GameUtils::GetMinIngameLevel();
    // Needs m_Level and both level bounds from the lines above: the requirement is that of level
    // m_Level + 1, here 2, kept within those bounds.
    m_EXPToLevelUp = NextLevelRequirement();

    m_HPRatio = 0;
    m_CountSaveMe = 0;
    m_CountSaveByTicket = 0;
    m_CountSaveByRuby = 0;
    m_CountSaveByAd = 0;
    m_CountResume = 0;
    m_CountFreeReroll = 0;
    // A new object instead of a cleared one, so whoever still holds the last run's reward keeps it
    // unchanged.
    m_GameReward = std::make_shared<OfferData>();
    m_KilledEnemiesTotal = 0;
    m_KilledMobTotal = 0;
    m_KilledEliteTotal = 0;
    m_KilledBossTotal = 0;
    m_SavedPos = {0, 0};
    m_PotionPickedUp = 0;
    m_HeroHittedCount = 0;
    m_HP50P = true;

    m_PerkLimit = 6;
    m_PerkLvUpPerAttempt = 1;
    m_SpeedUpAdWatched = false;
    m_InstantPerkTimes = 0;
    m_PerkSelectTimes = 0;
    isPerkInstant = isPerkLevelUp = isPerkChest = isPerkGold = isPerkStart = false;
    // Only the held perks are dropped; the catalogue and the cached perk data stay for the next
    // run.
    m_ListPerks.clear();
    m_ListPassivePerks.clear();

    // Story mode takes both world and scale from the player's progress. Other modes keep the
    // values already set, so those must be in place before the reset.
    if (m_GameMode == GameMode::StoryMode) m_CurWorld = m_WorldScale = UserData::GetCurWorldID();

    SimpleLog::Log(StringLoggingExtensions::Colored(
        fmt::format("Time init room prefabs:{} ms", elapsedMs(started)), Colors::olive));
    GameTracking::TrackCoreLevel(DBHelper::GetGameData().get(), m_Level);
    isContinueGame = false;
}

bool GameDataManager::LoadMission() {
    if (fightRuns()) {
        engine::log::warn("GameDataManager: the stored run is not loaded into a running fight");
        return false;
    }
    // Whether a run was restored is recorded in this flag alone. The return value says only that
    // loading was allowed, and is true for a new run too.
    IS_PLAY_SAVED_MISSION = LoadSavedMission();
    if (!IS_PLAY_SAVED_MISSION) LoadNewGameRooms();
    return true;
}

void GameDataManager::LoadNewGameRooms() {
    SimpleLog::Log("GameDataManager Load New Room, tut status:", isFromTut);
    if (m_GameMode == GameMode::StoryMode) {
        UserData::SaveCurWorldID(m_CurWorld);
        SimpleLog::Log("Event Difficulty Load Room: " + EventUtils::GetDifficultString(m_EventDifficult) +
                       " HP Scale id: " + std::to_string(static_cast<int32_t>(m_EventDifficult)));
    }
    // LoadMission skips this method after a successful restore, so the time is zeroed here for new
    // runs only.
    m_TotalTimeMission = 0;
}

void GameDataManager::SetCurMission(const RoomModel& room) {
    // Stored as a clone, so the run does not share the caller's room object.
    m_CurMission = room.Clone();
}

std::shared_ptr<EnemyModel> GameDataManager::GetEnemyData(const std::string& nameCode) {
    GameDataManager* manager = getInstance();
    auto& cache = manager->m_CacheEnemyStats;
    // A hit is handed out as a clone, so that changes made to one enemy's model do not reach the
    // cached definition or the next enemy of that kind.
    if (const auto cached = cache.find(nameCode); cached != cache.end() && cached->second)
        return cached->second->Clone();
    std::shared_ptr<EnemyModel> found = DBHelper::GetZombieModelByNameCode(nameCode);
    // The local configuration is only a fallback: it is tried when the database has no such enemy
    // and the test constant is on.
    if (!found && Constants::TEST_LOCAL_DATA) {
        const auto config = EnemyConfig::Load(nameCode);
        if (config && config->enemyData)
            found = config->enemyData->Clone();
        else
            engine::log::error("Local config missing: {}", nameCode);
    }
    // ResetData does not clear this map, so a definition found once also serves later runs of the
    // same manager.
    cache[nameCode] = found;
    return found ? found->Clone() : nullptr;
}

int32_t GameDataManager::GetNormalizedIngameLevel(int32_t level) const {
    // With bounds 1 and 20, level 0 gives 1 and 25 gives 20. The outer min lets the maximum win if
    // the bounds ever cross, a case in which std::clamp would be undefined.
    return std::min(std::max(level, m_MinIngameLevel), m_MaxIngameLevel);
}

void GameDataManager::CalcEnemyScaleStats() {
    m_EnemyDMGScaleStats = 1;
    m_EnemyHPScaleStats = 1;
}

int32_t GameDataManager::GetMaxReviveCount() const {
    if (m_GameMode != GameMode::StoryMode) return 1;
    return DBHelper::GetConfigInt("cf_save_me_story_max", 1);
}

std::tuple<int32_t, int32_t, int32_t> GameDataManager::GetRefundData() const {
    int32_t stamina = 0;
    // The run's event supplies just the name code; the stamina comes from the database entry, and
    // stays 0 when there is none.
    if (m_DBEvent)
        if (const auto event = DBHelper::GetEventByNameCode(m_DBEvent->name_code)) stamina = event->stamina;
    return {m_ReviveRuby, m_ReviveCount, stamina};
}

std::optional<std::string> GameDataManager::GetRandomAdBoostImg() {
    const auto rows = DBHelper::GetListAdBoost();
    if (rows.empty()) return std::nullopt;
    // The upper bound must be exclusive, since the result indexes the rows directly: three rows
    // give 0, 1 or 2. The cosmetic stream keeps this choice of picture from shifting gameplay
    // draws.
    const int index = engine::random().cosmetic().Range(0, static_cast<int>(rows.size()));
    const auto& row = rows[static_cast<size_t>(index)];
    return ResourceStore::LoadSprite("Images/Pyrewisp/AdBoost/" + row->name_code.value_or(""));
}

std::shared_ptr<DBTreasure> GameDataManager::CanShowTreasure() const {
    return TreasureUtils::CanShowTreasure();
}

void GameDataManager::CallFunc(float time, bool isRealTime, std::function<void()> action) {
    // The manager outlives scene loads and so does this routine, which means the action can run
    // after the scene that asked for it is gone. Whatever it captures must still be valid then.
    startRoutine(WaitToCallFunc(time, isRealTime, std::move(action)));
}

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle once CallFunc has returned.
engine::Task<void> GameDataManager::WaitToCallFunc(float time, bool isRealTime,
                                                   std::function<void()> action) {
    const engine::TimeKind kind = isRealTime ? engine::TimeKind::Real : engine::TimeKind::Game;
    co_await engine::delay(time, kind);
    // Calling an empty std::function would throw, so a call without an action just waits and ends.
    if (action) action();
}
