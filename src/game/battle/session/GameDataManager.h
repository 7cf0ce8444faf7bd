// The run state: the single, process-long holder of the current battle run and of the hero that fights it
// (mode and world, the selected hero with the one hero stat model, the mission room, enemy definitions,
// run counters), made from the template "Prefabs/Manager/GameDataManager" and kept across scene loads. It is
// the RunState that code below the fight reads.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/session/MapPartType.h"
#include "game/battle/session/PopupPerkType.h"
#include "game/core/SingletonObject.h"
#include "game/database/OrderedMap.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/models/RunState.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/HeroMainStat.h"
#include "game/rules/EventUtils.h"

class EnemyModel;
class HeroModel;
class OfferData;
class PerkModel;
class RoomModel;
struct ChallengeMissionModel;
struct Challenge7DaysRewardConfig;
struct DBEvent;
struct DBTreasure;
enum class PerkType : int32_t;
enum class WeaponType : int32_t;

namespace engine {
class Resources;
}

class GameDataManager : public SingletonObject<GameDataManager>, public RunState {
public:
    using PerkList = std::vector<std::shared_ptr<PerkModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/Manager/GameDataManager";

    // The instance; otherwise the first manager in the loaded scenes; otherwise a new one from the template
    // (a bare object "GameDataManager" when the template is not registered). Needs a running engine.
    static GameDataManager* getInstance();
    // getInstance while an engine runs; null without one (tools and engine-less tests have no run state).
    static GameDataManager* GetRunning();
    // Registers the template that builds the manager, and the perk image objects.
    static void RegisterTemplate(engine::Resources& resources);
    // A placeholder image object "Images/Perk/<name code>" for every perk type, showing the sprite of the
    // same path, until real art replaces it.
    static void RegisterPerkImages(engine::Resources& resources);

    // ---- run (the mode and the trait synergy cache are the RunState's) ----
    // 0: no run to save.
    int32_t m_CurWorld = 0;
    int32_t m_WorldScale = 1;
    std::optional<std::string> m_RunID;
    bool m_IsDailyRubyRun = false;
    std::shared_ptr<ChallengeMissionModel> m_CurrentChallengeModel;
    std::shared_ptr<DBEvent> m_DBEvent;
    EventDifficult m_EventDifficult = EventDifficult::Easy;
    int32_t m_CurRound = 0;
    int32_t m_TimePlayed = 0;
    int32_t m_EventStoryRoomCount = 0;
    std::optional<std::string> m_BossRaidList;
    MapPartType m_BossRaidMap = MapPartType::Downtown;
    int32_t m_InstantPerkTimes = 0;
    int32_t m_EventEndless_CurWave = 0;
    int32_t m_EventEndlessDifficultyID = 0;
    bool IS_PLAY_SAVED_MISSION = false;
    bool isContinueGame = false;
    bool isFromTut = false;

    // ---- hero ----
    std::shared_ptr<HeroModel> m_CurHero;
    // Created with the manager, owned by it and never replaced.
    HeroMainStatModel m_HeroMainStat;
    std::optional<OrderedMap<HeroMainStat, int32_t>> m_listMainUpgrade;
    std::shared_ptr<Challenge7DaysRewardConfig> challenge7DaysRewardConfig;
    // A pending skin change, applied by the next LoadHeroData.
    bool m_ChangeSkinRequest = false;
    std::string m_SelectedHeroSkinName;
    std::string m_SelectedHeroSkin;
    std::string m_SelectedWeaponSkin;

    // ---- mission and enemies ----
    std::shared_ptr<RoomModel> m_CurMission;
    // A key stored with null is looked up again on the next call.
    std::map<std::string, std::shared_ptr<EnemyModel>> m_CacheEnemyStats;
    int32_t m_EnemiesCount = 0;
    float m_EnemyDMGScaleStats = 1;
    float m_EnemyHPScaleStats = 1;

    // ---- statistics ----
    int32_t m_KilledEnemiesTotal = 0;
    int32_t m_KilledMobTotal = 0;
    int32_t m_KilledEliteTotal = 0;
    int32_t m_KilledBossTotal = 0;
    int32_t m_killedWeekendBoss20 = 0;
    int32_t m_HeroHittedCount = 0;
    int32_t m_PotionPickedUp = 0;
    bool m_HP50P = true;
    bool m_SpeedUpAdWatched = false;
    float m_HPRatio = 0;
    engine::Vec2 m_SavedPos{0, 0};

    // ---- time (game-clock seconds) ----
    float m_TimeStartRoom = 0;
    float m_TimeStartMission = 0;
    float m_TimeBossAppear = 0;
    float m_TotalTimeMission = 0;

    // ---- revives ----
    int32_t m_CountSaveMe = 0;
    int32_t m_CountSaveByTicket = 0;
    int32_t m_CountSaveByRuby = 0;
    int32_t m_CountSaveByAd = 0;
    int32_t m_CountResume = 0;
    int32_t m_ReviveCount = 0;
    int32_t m_ReviveCountByRuby = 0;
    int32_t m_ReviveRuby = 0;

    // ---- perks ----
    // Catalogue perks by type name, and perks looked up by GetPerkData by name code; a key stored with
    // null is looked up again on the next call.
    std::map<std::string, std::shared_ptr<PerkModel>> m_CachePerkData;
    // The run's catalogue: every unlocked perk type once, in table order (no gear or hero-unique perks).
    PerkList m_ListAllPerks;
    // Catalogue perks that are not evolved, with only the hero's own weapon among the weapon perks.
    PerkList m_ListAllPerksCanSelect;
    // The level-up pool: a copy of m_ListAllPerksCanSelect made at every refresh.
    PerkList m_ListPerksForLevelUp;
    // Perk image objects ("Images/Perk/" + name code), loaded once per type for the process.
    std::map<PerkType, std::optional<engine::Template>> m_CacheImagePerks;
    PerkType m_SelectedWeaponPerk = static_cast<PerkType>(-1);
    // Held active perks in slot order, and held passive perks; each entry is the run's own copy.
    std::vector<std::shared_ptr<PerkModel>> m_ListPerks;
    std::vector<std::shared_ptr<PerkModel>> m_ListPassivePerks;
    // The analytics ids of the held active perks, in slot order (empty ones included).
    std::vector<std::string> HeldPerkTrackIds() const;
    std::deque<PopupPerkType> m_PopupPerkOrder;
    int32_t m_PerkLimit = 6;
    int32_t m_PerkLvUpPerAttempt = 1;
    int32_t m_PerkSelectTimes = 0;
    int32_t m_CountFreeReroll = 0;
    bool isPerkStart = false;
    bool isPerkLevelUp = false;
    bool isPerkChest = false;
    bool isPerkGold = false;
    bool isPerkInstant = false;
    float m_InGameEXP = 0;
    float m_EXPToLevelUp = 100;
    int32_t m_Level = 1;
    int32_t m_MinIngameLevel = 1;
    int32_t m_MaxIngameLevel = 1;
    bool isLevelingUp = false;
    float m_CoinCollected = 0;
    float _EventItemCollected = 0;
    float _EventPiecesCollected = 0;
    std::shared_ptr<OfferData> m_GameReward;
    // Listeners a battle screen may set: EXP or level changed, a level-up is due (with the level), the
    // coin total changed (with the total).
    std::function<void()> m_OnUpdateEXP;
    std::function<void(int32_t)> m_OnLevelUp;
    std::function<void(float)> m_OnUpdateCoin;

    // ---- hero and stats ----
    // The selected hero into m_CurHero, with a pending skin change and every stat of the model applied,
    // at full health; null (m_CurHero null, the request kept) when there is none.
    std::shared_ptr<HeroModel> LoadHeroData();
    void EquipedSkin(const std::string& heroSkin, const std::string& weaponSkin,
                     const std::string& heroSkinName);
    void LoadHeroMainStat();
    void LoadMainUpgrade();
    // The sum of the player's hero levels as the game data's level, when above 0 (saved without a write).
    void LoadPlayerLevel();
    float GetHeroAttackBonus();
    // The RunState's view of m_HeroMainStat.
    const OrderedMap<HeroMainStat, double>& RunHeroMainStats() const override;
    double RunResearchSpeedBonus() const override;
    void RunResearchLevelChanged() override;

    // ---- in-run experience, level and coins ----
    // Adds EXP; when it reaches the requirement and no level-up is pending, announces one after 0.25 s of
    // game time.
    void CollectInGameEXP(float exp);
    // The same after `delay` s of game time, waiting in steps of 0.25 s while a perk popup shows.
    void CollectInGameEXP(float exp, float delay);
    // One level step: the surplus EXP carries over to the next requirement.
    void DoLevelUp();
    // Announces a further level-up that is due, else ends the pending state.
    void CheckLevelUp();
    // EXP over the requirement, not clamped; a requirement of 0 or below becomes 1 first.
    float CalcEXPPercent();
    void CollectCoin(float coinValue);
    // The coins and event items of the waves an endless event run cleared.
    void CollectEventEndlessCoin();
    void CollectOffer(const std::shared_ptr<OfferData>& offer);

    // ---- saved run (the preference "pref_cur_mission_stats") ----
    // Writes the record of the run, or empty text when isClearData is set, the battle has no hero or there
    // is no world; a failure leaves the stored text as it was.
    void SaveMission(bool isClearData, int32_t timePlayed);
    void ClearMissionData() { SaveMission(true, 0); }
    // Sets "count_resume" of a stored record to m_CountResume.
    void SaveMissionWithResumeTime();
    // Restores the stored record. The text is read and checked in full first: a damaged one restores
    // nothing (the result is isContinueGame as it stands) and stays stored. True when a run was restored.
    bool LoadSavedMission();
    // Whether a stored record would restore a run; reads it without loading it into the running state
    // (LoadSavedMission does that once the player confirms the resume).
    static bool IsSavedMission();
    // The world of a stored record that would restore a run; none otherwise.
    static std::optional<int32_t> StoredMissionWorld();
    // Every fight start: the run fields start afresh for the fight's mode, unless a confirmed resume has
    // just been loaded, whose state (coins included) becomes this fight's.
    void StartFightRun(GameMode mode);

    // ---- perk pools and offers (class-level queries act on the single instance) ----
    // Builds the catalogue when it was not built yet, then the pools of the hero's weapon.
    void RefreshListPerks();
    // Up to 3 offers after a level-up: at most one evolution and it comes first, the first normal pick
    // active whenever one can be offered, passives from the third offer of the run; the healing potion
    // alone when nothing else can be offered. None when the battle has no hero.
    static std::optional<PerkList> GetRandomPerkForLevelUp();
    // Up to `count` distinct perks of the level-up pool drawn by their chance in the world, leaving out
    // (also from the pool, until the next refresh) every perk whose name code is in `excludeList`.
    static PerkList GetRandomPerkForLevelUp(int32_t worldId, int32_t count, const PerkList& excludeList);
    // Upgrades of held perks, then evolutions on offer.
    static PerkList GetPerkForLuckyWheel();
    // Copies of the catalogue's Gold100 and Gold1000 perks, each when present.
    static PerkList GetPerkForLuckyWheelGold();
    static std::optional<PerkList> GetAllPossiblePerk();
    // The weapon perks other than the first held weapon; none when the battle has no hero.
    static std::optional<PerkList> GetAllWeaponPerk();
    // The first `count` perks of a shuffled copy of the catalogue (the whole of it for a larger count).
    static PerkList GetRandomPerkList(int32_t count);
    static PerkList GetAllPerkCanSelect();
    // Whether a held active perk has the perk's name code.
    static bool CheckIsFullStack(const PerkModel& perk);
    // A fresh copy of the perk of that name code (the catalogue's, else the perk table's), or null.
    static std::shared_ptr<PerkModel> GetPerkData(const std::string& nameCode);
    // The perk table's model, else the perk configuration resource's; nothing is cached.
    static std::shared_ptr<PerkModel> LoadPerkConfig(const std::string& nameCode);
    static std::optional<engine::Template> GetPerkImg(PerkType type);
    static std::optional<PerkList> GetRandomPerkForAngel(int32_t, int32_t) { return std::nullopt; }
    static std::optional<PerkList> GetRandomPerkForAds(int32_t, int32_t) { return std::nullopt; }

    // ---- run and mission ----
    // Starts a run's state. Nothing calls it between fights, so run fields carry over from one to the next.
    // Refused (false, nothing changed) while a fight runs: its run is not reset under it.
    bool InitRoom(bool isTest);
    // Resumes the saved run when one restores, else loads a new run's rooms. Refused (false) while a fight
    // runs: a stored run is never loaded into a running fight.
    bool LoadMission();
    std::shared_ptr<RoomModel> GetCurMission() const { return m_CurMission; }
    void SetCurMission(const RoomModel& room);

    // A fresh copy of the definition of the enemy kind, or null.
    static std::shared_ptr<EnemyModel> GetEnemyData(const std::string& nameCode);
    void EnemyCreated() { ++m_EnemiesCount; }
    void EnemyKilled() { --m_EnemiesCount; }
    // Clamped first up to m_MinIngameLevel, then down to m_MaxIngameLevel.
    int32_t GetNormalizedIngameLevel(int32_t level) const;
    void CalcEnemyScaleStats();
    static float CalcEnemyBulletSpeed() { return 1; }
    static bool IsPvP() { return false; }
    // Story mode: the configuration "cf_save_me_story_max" (default 1); any other mode: 1.
    int32_t GetMaxReviveCount() const;
    // (ruby spent on revives, revives used, stamina of the run's timed event; 0 without an event).
    std::tuple<int32_t, int32_t, int32_t> GetRefundData() const;
    // An ad-boost row drawn over all rows from the cosmetic stream, as the sprite
    // "Images/Pyrewisp/AdBoost/" + its name code; none without rows or picture.
    static std::optional<std::string> GetRandomAdBoostImg();
    // The hidden-treasure draw of the side modes.
    std::shared_ptr<DBTreasure> CanShowTreasure() const;

    // Runs the action after `time` seconds of real or game time, on a routine of the manager.
    void CallFunc(float time, bool isRealTime, std::function<void()> action);

    virtual void ApplyAllPerks() {}
    // Records the hero's weapon perk unless it, or an evolution built from it, is held already.
    virtual void InitWeaponPerk(WeaponType weaponType);
    // Records a chosen perk: active and passive perks stack up to their top level within the slot limit,
    // an evolution takes the slot of its first active condition, a supply is applied and not stored.
    // A pick that cannot be recorded is ignored and applies nothing.
    virtual void AddPerk(const std::shared_ptr<PerkModel>& perk);
    virtual engine::Task<void> WaitToCallFunc(float time, bool isRealTime, std::function<void()> action);

protected:
    void awake() override;

private:
    void LoadAllPerksData();
    void AddToActivePerkList(const std::shared_ptr<PerkModel>& perk);
    void AddToPassivePerkList(const std::shared_ptr<PerkModel>& perk);
    void RemoveAndReplaceActivePerk(const std::shared_ptr<PerkModel>& newPerk);
    void ResetData();
    void LoadNewGameRooms();
    // The EXP requirement of level m_Level + 1 within the run's level bounds.
    float NextLevelRequirement() const;
};
