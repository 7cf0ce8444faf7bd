// The player's progress record: counters, owned items, loadouts, story position, quest, shop, event and
// castle state, stored as one JSON text in the game-data row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/GameFeature.h"
#include "game/database/JsonCodecs.h"
#include "game/database/RecordFields.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/models/DataAdRewards.h"
#include "game/database/models/FavourType.h"
#include "game/database/models/PlayerQuestModels.h"
#include "game/database/models/RelicClass.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/ProgressRecords.h"

// Holds a player's progress in memory as one record that is read and changed through typed
// accessors. Maps and nested records carry the state, and fields() lists the data members for the
// JSON form. Map members and lists are nullable containers, so absent and empty are two different
// states; nested records are shared pointers, some of them null in a new record. Some getters do
// work of their own, such as rolling a daily deal or making the relic loadouts, so a read can
// change the record.
class HeroMainStatModel;

// Nested records are shared objects: operations hand out the stored record itself, and a record stored by
// an operation becomes part of this one. Copying a DBUserProperty therefore shares its nested records; take
// an independent copy through its JSON form.
struct DBUserProperty {
    using Text = std::optional<std::string>;

    int32_t is_tester = 0;
    int32_t ad_watched = 0;
    int32_t inter_watched = 0;
    // A double, like the balances in DBGameData, and exact for whole amounts up to 2^53;
    // ruby_spent below is an int32_t and ends at 2147483647.
    double gold_spent = 0;
    int32_t ruby_spent = 0;
    // A float keeps about seven significant digits, so a price such as 4.99 is held rounded;
    // compare totals with a tolerance, not with ==.
    float usd_spent = 0;
    // NewGameData() sets this to 1; a record constructed without it starts at 0.
    int32_t login_day_count = 0;
    int32_t purchase_count = 0;
    Text mail_rewards = std::string();
    Text mail_delete = std::string();
    Text user_segment = std::string();
    int32_t session_count = 0;
    int32_t game_over_count = 0;
    int32_t win_count = 0;
    double hero_power = 0;
    // in_place makes the map present and empty. Without it the member would start absent, as
    // world_start does, and would have to be created before a first insert.
    NullableMap<HeroMainStat, int32_t> main_upgrade{std::in_place};
    TextKeyMap<int32_t> list_owned_equipment{std::in_place};
    // The value is itself optional, so a slot can be missing from the map or be present with no
    // item; in both cases there is no name to read.
    TextKeyMap<Text> equipped_equipemnt{std::in_place};
    TextKeyMap<int32_t> shard_equipment{std::in_place};
    TextKeyMap<int32_t> list_owned_skill{std::in_place};
    // Keyed by slot number, where the owned skills above are keyed by name code. The rule that no
    // skill sits in two slots belongs to the loadout methods, so a direct write to this map
    // bypasses it.
    IntKeyMap<Text> equiped_skill{std::in_place};
    TextKeyMap<int32_t> shard_skill{std::in_place};
    TextKeyMap<int32_t> list_owned_pet{std::in_place};
    IntKeyMap<Text> equiped_pet{std::in_place};
    TextKeyMap<int32_t> shard_pet{std::in_place};
    // Refers to the gloves by uid and can outlive them; read it through GetEquippedGlovesUid(),
    // which drops a stale reference. It starts absent, whereas the mail texts start as present,
    // empty text.
    Text equipped_gloves_uid;
    int32_t gloves_material = 0;
    int32_t play_story_mode_count = 0;
    // Each record gets three separate chapter objects: current, best and try. Assigning one
    // pointer to another would make both positions move together; copy the values instead.
    std::shared_ptr<StoryModeChapterData> current_story_mode_chapter =
        std::make_shared<StoryModeChapterData>();
    std::shared_ptr<StoryModeChapterData> best_story_mode_chapter = std::make_shared<StoryModeChapterData>();
    std::shared_ptr<StoryModeChapterData> try_story_mode_chapter = StoryModeChapterData::Make(1, 1, 0);
    float story_mode_boss_nerf_scale = 0;
    NullableMap<GameMode, int32_t> dungeon_best_level{std::in_place};
    NullableMap<GameMode, int32_t> dungeon_current_level{std::in_place};
    NullableMap<GameMode, int32_t> dungeon_ads_watch{std::in_place};
    TextKeyMap<int32_t> summon_level{std::in_place};
    TextKeyMap<int32_t> summon_point{std::in_place};
    TextKeyMap<int32_t> summon_ads_count{std::in_place};
    TextKeyMap<int32_t> summon_total_ads_count{std::in_place};
    TextKeyMap<int32_t> summon_total_point{std::in_place};
    std::shared_ptr<QuestQueueData> quest_queue = std::make_shared<QuestQueueData>();
    Text current_hero_name_code = std::string("Knight");
    int32_t current_run_core_level = 0;
    int32_t current_resume = 0;
    int32_t item_collected = 0;
    int32_t piggy_bank_point = 0;
    int32_t piggy_bank_level = 0;
    int32_t hero_material = 0;
    int32_t hero_upgrade = 0;
    int32_t rune = 0;
    int32_t chest_silver_open_count = 0;
    int32_t chest_gold_open_count = 0;
    Text loginDate = std::string();
    // This map and the two below start absent, not empty. NewGameData() creates world_start; the
    // other two need emplace() or an assignment before a first insert.
    TextKeyMap<int32_t> world_start;
    TextKeyMap<Text> user_property;
    TextKeyMap<Text> custom;
    TextKeyMap<int32_t> material{std::in_place};
    TextKeyMap<int32_t> element{std::in_place};
    TextKeyMap<int32_t> hero_shards{std::in_place};
    TextKeyMap<engine::DateTime> chest_time{std::in_place};
    TextKeyMap<engine::DateTime> offer_time{std::in_place};
    TextKeyMap<engine::DateTime> fuse_time{std::in_place};
    TextKeyMap<engine::DateTime> offer_popup_time{std::in_place};
    engine::DateTime piggy_bank_full_time;
    TextKeyMap<int32_t> shop_buy{std::in_place};
    TextKeyMap<Text> skins{std::in_place};
    int32_t medal = 0;
    // NewGameData() stamps this with Clock::UtcNow(), while the constructor's two stamps come from
    // Clock::Now(). Keep that in mind before subtracting one from the other.
    engine::DateTime init_time;
    // Keyed by text, although the dungeon key accessors take a GameMode; a mode has to be turned
    // into text before it can index this map.
    TextKeyMap<int32_t> keys{std::in_place};
    TextKeyMap<int32_t> list_features_unlock{std::in_place};
    TextKeyMap<int32_t> daily_resource_ad_count{std::in_place};
    int32_t bp_token = 0;
    int32_t bp_season = 0;
    bool bp_purchase = false;
    int32_t bp_current_day = 0;
    int32_t bp_current_week = 0;
    int32_t bp_current_level = 0;
    // The mapped values are pointers and can be null even where the key exists, so check both the
    // lookup and the pointer.
    TextKeyMap<std::shared_ptr<PlayerBattlePassRewardData>> bp_rewards{std::in_place};
    TextKeyMap<std::shared_ptr<PlayerBattlePassTaskData>> bp_daily_tasks{std::in_place};
    TextKeyMap<std::shared_ptr<PlayerBattlePassTaskData>> bp_weekly_task{std::in_place};
    // Null in a new record, as are graveyard_data and researching_perk, while the season, patrol
    // and challenge records below are made at once. Check it before reading.
    std::shared_ptr<DailyGiftData> daily_gift;
    std::shared_ptr<SeasonEventData> season_event_data = std::make_shared<SeasonEventData>();
    std::shared_ptr<PatrolData> patrol_data = std::make_shared<PatrolData>();
    std::shared_ptr<Challenge7Days> challenge_7days = std::make_shared<Challenge7Days>();
    TextKeyMap<std::shared_ptr<MiniEventData>> mini_event_data{std::in_place};
    std::shared_ptr<MonopolyData> mini_event_monopoly_data = std::make_shared<MonopolyData>();
    std::shared_ptr<WhackAMoleData> mini_event_whackamole_data = std::make_shared<WhackAMoleData>();
    TextKeyMap<std::shared_ptr<GamePlayCountModel>> game_play_count{std::in_place};
    TextKeyMap<std::shared_ptr<PlayerChallengeMission>> challenge_missions{std::in_place};
    TextKeyMap<std::shared_ptr<PlayerDailyQuestModel>> daily_quests_st{std::in_place};
    std::shared_ptr<DailyQuest> daily_quest_record = std::make_shared<DailyQuest>();
    TextKeyMap<std::shared_ptr<PlayerWeeklyQuestModel>> weekly_quests_st{std::in_place};
    std::shared_ptr<WeeklyQuest> weekly_quest_record = std::make_shared<WeeklyQuest>();
    TextKeyMap<std::shared_ptr<PlayerGameAchievementModel>> game_achievement_st{std::in_place};
    // Uses the DailyQuest type but is an object of its own, so changes to daily_quest_record do
    // not reach it. A change to the type's fields affects the stored form of both.
    std::shared_ptr<DailyQuest> game_achievement_record = std::make_shared<DailyQuest>();
    IntKeyMap<bool> list_game_achievement_login{std::in_place};
    TextKeyMap<std::shared_ptr<ShopDailyItem>> shop_daily_item{std::in_place};
    int32_t gold_mine_play_time = 0;
    int32_t boss_raid_play_time = 0;
    int32_t fallen_warrior_play_time = 0;
    int32_t tyrant_dragon_play_time = 0;
    double tyrant_dragon_highest_score = 0;
    int32_t tyrant_dragon_best_chest_reward = 0;
    TextKeyMap<bool> growth_fund_purchase{std::in_place};
    IntKeyMap<std::shared_ptr<GrowthFundItem>> growth_fund_items{std::in_place};
    int32_t daily_reward_total_day = 0;
    int32_t login_7_days_total_day = 0;
    // An index can be missing or hold false, and neither means claimed; test the value, not just
    // the presence of the key.
    IntKeyMap<bool> listRewardedDailyReward{std::in_place};
    IntKeyMap<bool> listRewardedChest{std::in_place};
    IntKeyMap<bool> listRewardedLogin7Day{std::in_place};
    std::shared_ptr<DataAdRewards> ad_reward_data = std::make_shared<DataAdRewards>();
    int32_t x2_speed_used_time = 0;
    // A length of time left, not a moment, so the clock does not lower it by itself; it changes
    // only when code writes it. flying_box_buff_time_remain is of the same kind.
    engine::TimeSpan remain_x2_speed;
    TextKeyMap<std::shared_ptr<FavourData>> favour_data{std::in_place};
    // Starts at 1, where the other plain level counters of this record start at 0.
    int32_t graveyard_current_level = 1;
    int64_t research_material = 0;
    int32_t graveyard_shovel = 0;
    int32_t graveyard_sword = 0;
    int32_t graveyard_TNT = 0;
    int32_t graveyard_total_mined = 0;
    std::shared_ptr<CastleGraveyardData> graveyard_data;
    TextKeyMap<int32_t> graveyard_ads_watch{std::in_place};
    int32_t graveyard_event_usetools_reward_index = 0;
    int32_t graveyard_total_tools_point = 0;
    TextKeyMap<int32_t> research_level{std::in_place};
    // Null in a new record, so test the pointer before reading a level or a start time from it.
    std::shared_ptr<ResearchingPerk> researching_perk;
    int32_t mastery_point_common = 0;
    int32_t mastery_point_promotion = 0;
    TextKeyMap<int32_t> mastery_level{std::in_place};
    double relic_material = 0;
    TextKeyMap<int32_t> list_owned_relic{std::in_place};
    int32_t current_relic_loadout_index = 0;
    // Present but empty, so testing the optional alone does not show whether loadouts exist.
    // current_relic_loadout_index starts at 0, which is out of range for the empty list; go
    // through GetCurrentRelicLoadout(), which makes the five loadouts first.
    std::optional<std::vector<std::shared_ptr<RelicLoadout>>> list_relic_loadout{std::in_place};
    TextKeyMap<engine::DateTime> flying_box_time{std::in_place};
    TextKeyMap<int32_t> flying_box_daily_count{std::in_place};
    int32_t flying_box_show_ruby_next = 0;
    int32_t flying_box_show_gold_next = 0;
    int32_t flying_box_show_cooldown_next = 0;
    engine::TimeSpan flying_box_buff_time_remain;
    int32_t flying_box_gold_first_time = 0;
    int32_t flying_box_ruby_first_time = 0;
    double flying_box_gold_reward = 0;
    int32_t trait_material = 0;
    IntKeyMap<Text> equipped_trait{std::in_place};
    std::optional<std::vector<int32_t>> trait_locked{std::in_place};
    TextKeyMap<int32_t> alchemy_fragments{std::in_place};
    std::optional<std::vector<std::shared_ptr<AlchemyShopModel>>> alchemy_daily_shop{std::in_place};
    engine::DateTime last_alchemy_shop_time;
    int32_t luminous = 0;
    int32_t hero_stone = 0;
    bool alchemy_receive_daily_luminous = false;

    // The values of a new record; the nested records take their own constructors' values (the patrol and
    // challenge clock stamps included).
    DBUserProperty();

    static const RecordFields<DBUserProperty>& fields();

    // ---- typed map accessors: a getter of a missing key gives the absent value and adds nothing ----

    int32_t GetMainUpgradeLevel(HeroMainStat stat) const;
    // A negative level is stored as 0.
    void SetMainUpgradeLevel(HeroMainStat stat, int32_t level);
    // A missing entry reads as 0, so the result alone cannot tell an item that was never stored
    // from one stored at level 0; look in list_owned_equipment for that.
    int32_t GetEquipmentLevel(const std::string& namecode) const;
    void SetEquipmentLevel(const std::string& namecode, int32_t level);
    // Returns a copy as a Text, so test it for a value before using the name; editing the result
    // does not change the slot.
    Text GetEquippedEquipment(const std::string& type) const;
    void SetEquippedEquipment(const std::string& type, const Text& namecode);
    // Not const, unlike GetEquipmentLevel(), so it cannot be called through a const record; the
    // skill and pet shard getters are the same.
    int32_t GetEquipmentShard(const std::string& namecode);
    void SetEquipmentShard(const std::string& namecode, int32_t shard);
    int32_t GetSkillLevel(const std::string& namecode) const;
    void SetSkillLevel(const std::string& namecode, int32_t level);
    int32_t GetSkillShard(const std::string& namecode);
    void SetSkillShard(const std::string& namecode, int32_t shard);
    int32_t GetPetLevel(const std::string& namecode) const;
    void SetPetLevel(const std::string& namecode, int32_t level);
    int32_t GetPetShard(const std::string& namecode);
    void SetPetShard(const std::string& namecode, int32_t shard);
    int32_t GetDungeonBestLevel(GameMode gameMode) const;
    void SetDungeonBestLevel(GameMode gameMode, int32_t level);
    // The AdsTime accessors carry a plain int32_t, not an engine::TimeSpan or a clock stamp.
    int32_t GetDungeonAdsTime(GameMode gameMode) const;
    void SetDungeonAdsTime(GameMode gameMode, int32_t watch_time);
    int32_t GetSummonLevel(const std::string& summonType) const;
    void SetSummonLevel(const std::string& summonType, int32_t level);
    int32_t GetSummonPoint(const std::string& summonType) const;
    void SetSummonPoint(const std::string& summonType, int32_t level);
    int32_t GetSummonTotalPoint(const std::string& summonType) const;
    void SetSummonTotalPoint(const std::string& summonType, int32_t point);
    int32_t GetSummonAdsTime(const std::string& summonType) const;
    void SetSummonAdsTime(const std::string& summonType, int32_t time);
    int32_t GetSummonTotalAdsTime(const std::string& summonType) const;
    void SetSummonTotalAdsTime(const std::string& summonType, int32_t time);
    void AddSummonTotalAdsTime(const std::string& summonType, int32_t time);
    int32_t GetDungeonKey(GameMode gamemode) const;
    void SetDungeonKey(GameMode gamemode, int32_t count);
    int32_t GetGraveyardAdsTime(const std::string& item) const;
    void SetGraveyardAdsTime(const std::string& item, int32_t count);
    int32_t GetResearchLevel(const std::string& namecode) const;
    // Then the running game's hero recomputes its research stats.
    void SetResearchLevel(const std::string& namecode, int32_t level);
    int32_t GetMasteryLevel(const std::string& namecode) const;
    void SetMasteryLevel(const std::string& namecode, int32_t level);
    int32_t GetRelicLevel(const std::string& namecode) const;
    void SetRelicLevel(const std::string& namecode, int32_t level);
    int32_t GetAlchemyFragment(const std::string& hero_class) const;
    void SetAlchemyFragment(const std::string& hero_class, int32_t count);
    int32_t GetDailyQuestPoint(const std::string& variable) const;
    void UpdateDailyQuestPoint(const std::string& variable, int32_t point);
    int32_t GetWeeklyQuestPoint(const std::string& variable) const;
    void UpdateWeeklyQuestPoint(const std::string& variable, int32_t point);
    // 1 for "EquipmentLevel" when it was never counted, else 0.
    int32_t GetGameAchievementPoint(const std::string& variable) const;
    void UpdateGameAchievementPoint(const std::string& variable, int32_t point);
    bool IsUnlockedFeature(GameFeature gameFeature) const;
    void SetUnlockedFeature(GameFeature gameFeature);

    // ---- flags, slots and plain writes ----

    void SetLogin(int32_t dayIndex, bool isLogin);
    void SetDailyReward(int32_t index, bool is_claimed);
    void SetDailyRewardChest(int32_t index, bool is_claimed);
    void SetLogin7DaysReward(int32_t index, bool is_claimed);
    void SetTrait(int32_t index, const std::string& namecode);
    void SaveShopDailyItem(const std::string& name_code, std::shared_ptr<ShopDailyItem> item);
    void SetEquippedGloves(const std::string& uid);
    void RemoveEquippedGloves();
    void SetBossNerfStoryMode(float value);
    void ResetBossNeftStoryMode();
    // Three int32_t in the order world, level, chapter. The chapter comes last, and a call with
    // two of them swapped still compiles.
    void SetTryNormalChapter(int32_t world, int32_t level, int32_t chapter);
    void SetBestNormalChapter(int32_t world, int32_t level, int32_t chapter);
    void SetQuestQueueProgress(int32_t progress);
    void CheckTyrantDragonHighestScore(double score);
    void CheckTyrantDragonBestChestReward(int32_t count);
    void ResetAdReward();
    void RemoveResearchPerk();
    void SaveAlchemyShopTime();
    // Taken by value, so a caller can move a long list in; std::nullopt is accepted as well as an
    // empty list. Copying the list copies pointers, not the shop entries.
    void SetAlchemyShopData(std::optional<std::vector<std::shared_ptr<AlchemyShopModel>>> listData);

    // ---- resets: counters only, never owned items, levels or lifetime totals ----

    void ResetDungeonAdsTime();
    // By the rule of this group, lifetime totals such as summon_total_ads_count have to survive
    // the call.
    void ResetSummonAds();
    void ClearShopDaily();
    void ResetGraveyardAdsTime();
    void ResetDailyReward();
    void ClearDailyQuest();
    void ClearWeeklyQuest();
    void ResetGoldMine();
    void ResetBossRaid();
    void ResetFallenWarrior();
    void ResetTyrantDragon();
    // Tops the mode's keys up to its daily keys; keys saved above that survive.
    void ResetDungeonKey(GameMode gamemode);

    // ---- loadouts: a skill or pet never sits in two slots ----

    void SetSkillEquiped(int32_t index, const std::string& namecode);
    void RemoveSkillEquiped(int32_t index);
    void SetPetEquiped(int32_t index, const std::string& namecode);
    void RemovePetEquiped(int32_t index);
    void SetTraitLock(int32_t index, bool is_locked);
    bool CanEnhanceAllSkill();
    // Clears a reference to gloves the player no longer owns first.
    Text GetEquippedGlovesUid();

    // ---- quests, play counts, challenge missions, daily deals, ad rewards ----

    void SetNewQuestQueue(int32_t id);
    std::shared_ptr<GamePlayCountModel> GetGamePlayCount(GameMode gameMode, int32_t chapterID);
    void UpdateChallengeMissions(const std::shared_ptr<PlayerChallengeMission>& mission);
    std::shared_ptr<PlayerChallengeMission> GetChallengeMission(int32_t chapNumber,
                                                                int32_t missionNumber) const;
    void UpdatePlayerDailyQuest(const std::shared_ptr<PlayerDailyQuestModel>& player_daily_quest);
    std::shared_ptr<PlayerDailyQuestModel> GetPlayerDailyQuest(const std::string& questId);
    void UpdatePlayerWeeklyQuest(const std::shared_ptr<PlayerWeeklyQuestModel>& player_weekly_quest);
    std::shared_ptr<PlayerWeeklyQuestModel> GetPlayerWeeklyQuest(const std::string& questId);
    void UpdateGameAchievementModel(const std::shared_ptr<PlayerGameAchievementModel>& model);
    std::shared_ptr<PlayerGameAchievementModel> GetPlayerGameAchievement(const std::string& questId);
    // Rolls and stores the day's deal of a shop item on first read; null for a code no shop row carries.
    std::shared_ptr<ShopDailyItem> GetShopDailyItem(const std::string& name_code);
    std::shared_ptr<DataAdRewards> GetAdRewards();

    // ---- favours: a type's record is made on first use ----

    std::shared_ptr<FavourData> GetFavourData(FavourType type);
    int32_t GetFavourLevel(FavourType type);
    int32_t GetFavourAdsCount(FavourType type);
    bool IsFirstTimeGetFavour(FavourType type);
    void SetFavourAdsCount(FavourType type, int32_t count);
    void UpdateFavourLevel(FavourType type);
    void ResetFavourTime(FavourType type);
    // Whole seconds: pass 1800 for half an hour.
    void AddFavourTimeRemain(FavourType type, int32_t seconds);
    // Const, so unlike the favour getters above it cannot add a record to the map.
    int32_t GetVipLevel() const;

    // ---- research, mastery points and relic loadouts ----

    void SetResearchPerk(const std::string& namecode, const std::string& r_type, int32_t level,
                         engine::DateTime start_time, double research_time);
    void ApplyCurrentResearch();
    int32_t GetTotalResearch() const;
    int32_t GetMasteryPoint(const Text& mastery_type) const;
    // The points come first and the type second, the reverse of the key-then-value order of the
    // map setters.
    void SetMasteryPoint(int32_t point, const Text& mastery_type);
    // Sets the tree's points and forgets the levels of the tree's nodes; the other tree keeps its levels.
    void ResetMasteryPoint(int32_t point, const Text& mastery_type);
    // The owned attack effects of all owned relics; a relic without a row adds 0.
    double GetSumRelicOwnedEffect() const;
    // Makes the five loadouts (and saves the game data) when there are none.
    std::shared_ptr<RelicLoadout> GetCurrentRelicLoadout();
    // The class is a plain number here and comes last, whereas SetEquippedRelic() takes its class
    // or index first.
    bool IsEquippedRelic(const std::string& namecode, int32_t r_class);
    // The type of the first argument picks the overload: a RelicClass names a class, an int32_t an
    // index. SetEquippedRelic(2, code) therefore means index 2, so a class held as a number must
    // be cast to RelicClass first.
    void SetEquippedRelic(RelicClass r_class, const std::string& namecode);
    void SetEquippedRelic(int32_t index, const std::string& namecode);
};
