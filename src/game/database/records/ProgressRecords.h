// The small records kept inside the player's progress record: story position, quest queue, season event,
// patrol, beginner challenge, mini-events, quest counters, daily gift, daily deals, growth fund, favours,
// research and relic loadouts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/time/DateTime.h"
#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/QuestQueueType.h"
#include "game/database/records/SeasonEventQuestType.h"

class HeroMainStatModel;

// The nullable maps of the records: absent until created, then in insertion order.
template <class K, class V>
using NullableMap = std::optional<OrderedMap<K, V>>;
template <class V>
using TextKeyMap = NullableMap<std::string, V>;
template <class V>
using IntKeyMap = NullableMap<int32_t, V>;

// The entry under `key`, or `absent`; a null map has no entries.
template <class K, class V, class Key>
V mapValue(const NullableMap<K, V>& map, const Key& key, std::type_identity_t<V> absent) {
    if (!map) return absent;
    const V* value = map->get(key);
    return value ? *value : absent;
}

// Stores `value` under `key`, creating the map first when it is null.
template <class K, class V>
void setMapValue(NullableMap<K, V>& map, const std::type_identity_t<K>& key, std::type_identity_t<V> value) {
    if (!map) map.emplace();
    map->set(key, std::move(value));
}

struct StoryModeChapterData {
    int32_t world_id = 1;
    int32_t level = 1;
    int32_t chapter = 1;
    bool is_wave_boss = false;
    bool loop_normal_wave = false;

    static std::shared_ptr<StoryModeChapterData> Make(int32_t world, int32_t level, int32_t chapter);
    void SaveStoryModeChapter(int32_t world, int32_t level, int32_t chapter, bool loop_normal_wave,
                              bool is_boss);

    static const RecordFields<StoryModeChapterData>& fields();
};

struct QuestQueueData {
    QuestQueueType type = QuestQueueType::DefeatEnemy;
    int32_t current_quest_index = 1;
    int32_t current_progress = 0;
    int32_t quest_goal = 1;

    static const RecordFields<QuestQueueData>& fields();
};

struct SeasonEventData {
    std::optional<std::string> event_code = std::string();
    int32_t season_event_token = 0;
    NullableMap<SeasonEventQuestType, int32_t> quest_progress{std::in_place};
    NullableMap<SeasonEventQuestType, int32_t> quest_claim{std::in_place};
    IntKeyMap<bool> daily_login{std::in_place};
    int32_t last_day_login = 0;
    int32_t login_count = 0;
    int32_t get_event_chest = 0;
    std::optional<std::string> last_spin_item;
    int32_t total_spin_time = 0;
    int32_t today_spin = 0;

    int32_t GetQuestPoint(SeasonEventQuestType quest) const;
    int32_t GetQuestClaimPoint(SeasonEventQuestType quest) const;
    void UpdateQuestPoint(SeasonEventQuestType quest, int32_t point);
    void UpdateQuestClaim(SeasonEventQuestType quest, int32_t point);
    // Records a login day, recounts the login days into the Login quest and starts today's spins at 0.
    void SetLogin(int32_t day, bool value);
    void ResetDaiySpin();

    static const RecordFields<SeasonEventData>& fields();
};

struct PatrolData {
    // Gear shards gathered on patrol; the second member is the amount.
    using PatrolEquipment = std::tuple<std::optional<std::string>, int32_t, int32_t>;

    engine::DateTime last_receive;
    engine::DateTime last_receive_bonus_patrol;
    int32_t quick_patrol_time_left_stamina = 3;
    int32_t quick_patrol_time_left_ad = 1;
    TextKeyMap<PatrolEquipment> list_patrol_equipment{std::in_place};

    // Both times start at the server-corrected time of construction.
    PatrolData();

    void SetReceiveTime();
    void SetReceiveTime(engine::DateTime time);
    void ResetBonusPatrol();
    void ResetPatrol();
    int32_t GetCurrentAmountPatrolEquipmentReward() const;

    static const RecordFields<PatrolData>& fields();
};

struct Challenge7Days {
    engine::DateTime active_time;  // the local time at construction
    int32_t challenge_token = 0;
    TextKeyMap<int32_t> challenge_quest_point{std::in_place};
    TextKeyMap<bool> challenge_quest_completed{std::in_place};
    TextKeyMap<bool> challenge_quest_claimed{std::in_place};
    IntKeyMap<bool> challenge_progress_claimed{std::in_place};
    IntKeyMap<bool> login_day{std::in_place};

    Challenge7Days();

    void SetActiveTime();
    void SetChallengePoint(const std::string& uid, int32_t point);
    void SetChallengeQuestCompleted(const std::string& uid, bool is_completed);
    void SetChallengeQuestClaim(const std::string& uid, bool is_claimed);
    void SetChallengeProgressClaim(int32_t index, bool is_claimed);
    void SetLoginChallenge(int32_t day, bool is_login);
    int32_t GetChallengeQuestPoint(const std::string& uid) const;

    static const RecordFields<Challenge7Days>& fields();
};

struct MiniEventData {
    TextKeyMap<bool> reward_progress_claim{std::in_place};
    int32_t mini_event_token = 0;
    int32_t mini_event_ad_play = 0;
    int32_t mini_event_daily_fill = 0;

    static const RecordFields<MiniEventData>& fields();
};

struct MonopolyData {
    int32_t current_slot = 0;
    int32_t total_dice_point = 0;

    static const RecordFields<MonopolyData>& fields();
};

struct WhackAMoleData {
    int32_t total_play_time = 0;
    int32_t total_point = 0;

    static const RecordFields<WhackAMoleData>& fields();
};

struct GamePlayCountModel {
    std::optional<std::string> m_GameMode;
    int32_t m_ChapterID = 0;
    int32_t m_PlayCount = 0;
    int32_t m_WinCount = 0;
    int32_t m_LoseCount = 0;

    static const RecordFields<GamePlayCountModel>& fields();
};

// Counters of the daily quests, and with the same shape of the achievements.
struct DailyQuest {
    int32_t daily_quest_token = 0;
    TextKeyMap<int32_t> quests{std::in_place};

    static const RecordFields<DailyQuest>& fields();
};

struct WeeklyQuest {
    int32_t weekly_quest_token = 0;
    TextKeyMap<int32_t> quests{std::in_place};

    static const RecordFields<WeeklyQuest>& fields();
};

struct DailyGiftData {
    IntKeyMap<int32_t> check;
    engine::DateTime first_day;
    engine::DateTime last_day;

    static const RecordFields<DailyGiftData>& fields();
};

struct ShopDailyItem {
    std::optional<std::string> name_code;
    std::shared_ptr<OfferData> reward_data;  // what one purchase grants, rolled once for the day
    int32_t item_count = 0;
    int32_t buy_count = 0;
    float sale = 0;

    static const RecordFields<ShopDailyItem>& fields();
};

struct GrowthFundItem {
    int32_t growthId = 0;
    bool free_claim = false;
    bool fund1_claim = false;
    bool fund2_claim = false;

    static const RecordFields<GrowthFundItem>& fields();
};

struct FavourData {
    bool first_time = true;
    int32_t level = 1;
    int32_t ads_count = 0;
    engine::TimeSpan timeRemain;

    static const RecordFields<FavourData>& fields();
};

struct ResearchingPerk {
    std::optional<std::string> namecode;
    std::optional<std::string> type = std::string();  // the research_level key that finishing it sets
    int32_t level = 0;
    engine::DateTime start_time;
    engine::TimeSpan duration;

    // Seconds left: the duration shortened by the research speed, minus the time since the start (local
    // clock); negative once overdue. A null model means the running game's. A research-speed total of -1 or
    // less would divide by zero or turn time around, so it counts as no bonus.
    double GetTimeRemain(const HeroMainStatModel* heroMainStat) const;
    std::shared_ptr<ResearchingPerk> Clone() const;

    static const RecordFields<ResearchingPerk>& fields();
};

struct RelicLoadout {
    int32_t index = 0;
    std::optional<std::string> loadout_name;
    IntKeyMap<std::optional<std::string>> equipped_relic{std::in_place};  // relic class or slot -> name code

    static const RecordFields<RelicLoadout>& fields();
};
