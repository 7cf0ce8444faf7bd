// Field lists and operations of the progress sub-records.
#include "game/database/records/ProgressRecords.h"

#include <cmath>

#include "engine/time/Clock.h"
#include "game/core/ServerClock.h"
#include "game/database/models/RunState.h"
#include "game/database/models/HeroMainStatModel.h"

// ---- StoryModeChapterData ----

std::shared_ptr<StoryModeChapterData> StoryModeChapterData::Make(int32_t world, int32_t level,
                                                                 int32_t chapter) {
    // Only the position is set here. The two wave flags keep the values that default construction
    // gives them; SaveStoryModeChapter is the function that sets them.
    auto data = std::make_shared<StoryModeChapterData>();
    data->world_id = world;
    data->level = level;
    data->chapter = chapter;
    return data;
}

// Overwrites all five stored fields at once, so nothing of the previous position survives. The two
// flags are neighbouring bools, with the loop flag first and the boss flag second; swapping them
// in a call still compiles. For example, (2, 3, 7, false, true) saves world 2, level 3, chapter 7
// on the boss wave, with no looping.
void StoryModeChapterData::SaveStoryModeChapter(int32_t world, int32_t levelIndex, int32_t chapterIndex,
                                                bool loopNormalWave, bool is_boss) {
    world_id = world;
    level = levelIndex;
    chapter = chapterIndex;
    loop_normal_wave = loopNormalWave;
    is_wave_boss = is_boss;
}

// Built with plain(), which takes no table name, and without a key, unlike the lists of the player
// tables.
const RecordFields<StoryModeChapterData>& StoryModeChapterData::fields() {
    static const auto list = RecordFields<StoryModeChapterData>::plain()
                                 .field("world_id", &StoryModeChapterData::world_id)
                                 .field("level", &StoryModeChapterData::level)
                                 .field("chapter", &StoryModeChapterData::chapter)
                                 .field("is_wave_boss", &StoryModeChapterData::is_wave_boss)
                                 .field("loop_normal_wave", &StoryModeChapterData::loop_normal_wave);
    return list;
}

// ---- QuestQueueData ----

const RecordFields<QuestQueueData>& QuestQueueData::fields() {
    static const auto list = RecordFields<QuestQueueData>::plain()
                                 .field("type", &QuestQueueData::type)
                                 .field("current_quest_index", &QuestQueueData::current_quest_index)
                                 .field("current_progress", &QuestQueueData::current_progress)
                                 .field("quest_goal", &QuestQueueData::quest_goal);
    return list;
}

// ---- SeasonEventData ----

int32_t SeasonEventData::GetQuestPoint(SeasonEventQuestType quest) const {
    // The 0 is the fallback, so a quest without an entry reads as no points.
    return mapValue(quest_progress, quest, 0);
}

int32_t SeasonEventData::GetQuestClaimPoint(SeasonEventQuestType quest) const {
    return mapValue(quest_claim, quest, 0);
}

// The point is the new total and replaces the old one; it is not added. SetLogin relies on this:
// at the third login it passes 3, and adding would give 1 + 2 + 3 = 6.
void SeasonEventData::UpdateQuestPoint(SeasonEventQuestType quest, int32_t point) {
    setMapValue(quest_progress, quest, point);
}

// Claims live in a map of their own, so recording one leaves the quest's progress as it was.
void SeasonEventData::UpdateQuestClaim(SeasonEventQuestType quest, int32_t point) {
    setMapValue(quest_claim, quest, point);
}

// Records the day first, then derives the login count from the map, then passes that count on as
// the progress of the Login quest. The steps depend on each other in this order.
void SeasonEventData::SetLogin(int32_t day, bool value) {
    // The map may be absent, and it has to exist before the lookup below dereferences it.
    if (!daily_login) daily_login.emplace();
    if (bool* existing = daily_login->get(day))
        *existing = true;
    else
        daily_login->set(day, value);
    // The count is taken afresh from the map instead of being raised by one, so a repeated call
    // for the same day does not count twice: with days 1 and 2 logged in, another call for day 2
    // still gives 2. Days stored as false are left out.
    int32_t logins = 0;
    for (const auto& [loginDay, loggedIn] : *daily_login)
        if (loggedIn) ++logins;
    login_count = logins;
    last_day_login = day;
    // Must follow the assignment of login_count, or the quest would get the count from before this
    // login.
    UpdateQuestPoint(SeasonEventQuestType::Login, login_count);
    // Goes back to 0 on each call, whichever day is passed.
    today_spin = 0;
}

// Clears today's count only; total_spin_time keeps running.
void SeasonEventData::ResetDaiySpin() {
    today_spin = 0;
}

const RecordFields<SeasonEventData>& SeasonEventData::fields() {
    static const auto list = RecordFields<SeasonEventData>::plain()
                                 .field("event_code", &SeasonEventData::event_code)
                                 .field("season_event_token", &SeasonEventData::season_event_token)
                                 .field("quest_progress", &SeasonEventData::quest_progress)
                                 .field("quest_claim", &SeasonEventData::quest_claim)
                                 .field("daily_login", &SeasonEventData::daily_login)
                                 .field("last_day_login", &SeasonEventData::last_day_login)
                                 .field("login_count", &SeasonEventData::login_count)
                                 .field("get_event_chest", &SeasonEventData::get_event_chest)
                                 .field("last_spin_item", &SeasonEventData::last_spin_item)
                                 .field("total_spin_time", &SeasonEventData::total_spin_time)
                                 .field("today_spin", &SeasonEventData::today_spin);
    return list;
}

// ---- PatrolData ----

PatrolData::PatrolData() : last_receive(ServerClock::Now()), last_receive_bonus_patrol(ServerClock::Now()) {}

void PatrolData::SetReceiveTime() {
    last_receive = ServerClock::Now();
}

// Stores the given time as it is, without comparing it with the current time or the previous
// value.
void PatrolData::SetReceiveTime(engine::DateTime time) {
    last_receive = time;
}

// The bonus patrol has its own start time, so this leaves last_receive and the normal patrol
// running.
void PatrolData::ResetBonusPatrol() {
    last_receive_bonus_patrol = ServerClock::Now();
}

// Restarts both timers. Each call reads the clock itself, so the two times may differ slightly and
// should not be compared for equality. The quick patrol counts are not touched.
void PatrolData::ResetPatrol() {
    SetReceiveTime();
    ResetBonusPatrol();
}

// Adds up the second element of each entry's value: entries holding 4 and 6 give 10. An absent
// list gives 0, the same as an empty one.
int32_t PatrolData::GetCurrentAmountPatrolEquipmentReward() const {
    int32_t total = 0;
    if (list_patrol_equipment)
        for (const auto& [key, shards] : *list_patrol_equipment)
            total += std::get<1>(shards);
    return total;
}

const RecordFields<PatrolData>& PatrolData::fields() {
    static const auto list =
        RecordFields<PatrolData>::plain()
            .field("last_receive", &PatrolData::last_receive)
            .field("last_receive_bonus_patrol", &PatrolData::last_receive_bonus_patrol)
            .field("quick_patrol_time_left_stamina", &PatrolData::quick_patrol_time_left_stamina)
            .field("quick_patrol_time_left_ad", &PatrolData::quick_patrol_time_left_ad)
            .field("list_patrol_equipment", &PatrolData::list_patrol_equipment);
    return list;
}

// ---- Challenge7Days ----

Challenge7Days::Challenge7Days() : active_time(engine::Clock::Now()) {}

// Takes the time from ServerClock, whereas the constructor fills active_time from engine::Clock.
void Challenge7Days::SetActiveTime() {
    active_time = ServerClock::Now();
}

// The point replaces the stored total for this quest, so a caller that wants to add must first
// read GetChallengeQuestPoint. Completion is not derived from it; that is set separately.
void Challenge7Days::SetChallengePoint(const std::string& uid, int32_t point) {
    setMapValue(challenge_quest_point, uid, point);
}

// Completed and claimed are separate maps under the same quest uid. Setting one does not set or
// check the other, so the caller keeps them in step.
void Challenge7Days::SetChallengeQuestCompleted(const std::string& uid, bool is_completed) {
    setMapValue(challenge_quest_completed, uid, is_completed);
}

void Challenge7Days::SetChallengeQuestClaim(const std::string& uid, bool is_claimed) {
    setMapValue(challenge_quest_claimed, uid, is_claimed);
}

// Keyed by a number, not by a quest uid: these claims belong to the progress rewards, apart from
// the claims of single quests.
void Challenge7Days::SetChallengeProgressClaim(int32_t index, bool is_claimed) {
    setMapValue(challenge_progress_claimed, index, is_claimed);
}

void Challenge7Days::SetLoginChallenge(int32_t day, bool is_login) {
    setMapValue(login_day, day, is_login);
}

// A quest without an entry reads as 0, so a caller cannot tell it from one stored with 0 points.
int32_t Challenge7Days::GetChallengeQuestPoint(const std::string& uid) const {
    return mapValue(challenge_quest_point, uid, 0);
}

const RecordFields<Challenge7Days>& Challenge7Days::fields() {
    static const auto list =
        RecordFields<Challenge7Days>::plain()
            .field("active_time", &Challenge7Days::active_time)
            .field("challenge_token", &Challenge7Days::challenge_token)
            .field("challenge_quest_point", &Challenge7Days::challenge_quest_point)
            .field("challenge_quest_completed", &Challenge7Days::challenge_quest_completed)
            .field("challenge_quest_claimed", &Challenge7Days::challenge_quest_claimed)
            .field("challenge_progress_claimed", &Challenge7Days::challenge_progress_claimed)
            .field("login_day", &Challenge7Days::login_day);
    return list;
}

// ---- mini-events, play counts, quest counters, gifts, deals, funds, favours ----

const RecordFields<MiniEventData>& MiniEventData::fields() {
    static const auto list = RecordFields<MiniEventData>::plain()
                                 .field("reward_progress_claim", &MiniEventData::reward_progress_claim)
                                 .field("mini_event_token", &MiniEventData::mini_event_token)
                                 .field("mini_event_ad_play", &MiniEventData::mini_event_ad_play)
                                 .field("mini_event_daily_fill", &MiniEventData::mini_event_daily_fill);
    return list;
}

const RecordFields<MonopolyData>& MonopolyData::fields() {
    static const auto list = RecordFields<MonopolyData>::plain()
                                 .field("current_slot", &MonopolyData::current_slot)
                                 .field("total_dice_point", &MonopolyData::total_dice_point);
    return list;
}

const RecordFields<WhackAMoleData>& WhackAMoleData::fields() {
    static const auto list = RecordFields<WhackAMoleData>::plain()
                                 .field("total_play_time", &WhackAMoleData::total_play_time)
                                 .field("total_point", &WhackAMoleData::total_point);
    return list;
}

// The "m_" prefix is part of the quoted names, so tidying up the member names must not carry over
// to these literals.
const RecordFields<GamePlayCountModel>& GamePlayCountModel::fields() {
    static const auto list = RecordFields<GamePlayCountModel>::plain()
                                 .field("m_GameMode", &GamePlayCountModel::m_GameMode)
                                 .field("m_ChapterID", &GamePlayCountModel::m_ChapterID)
                                 .field("m_PlayCount", &GamePlayCountModel::m_PlayCount)
                                 .field("m_WinCount", &GamePlayCountModel::m_WinCount)
                                 .field("m_LoseCount", &GamePlayCountModel::m_LoseCount);
    return list;
}

const RecordFields<DailyQuest>& DailyQuest::fields() {
    static const auto list = RecordFields<DailyQuest>::plain()
                                 .field("daily_quest_token", &DailyQuest::daily_quest_token)
                                 .field("quests", &DailyQuest::quests);
    return list;
}

// Has the same shape as DailyQuest, but the token is listed under a name of its own; the two lists
// cannot stand in for each other.
const RecordFields<WeeklyQuest>& WeeklyQuest::fields() {
    static const auto list = RecordFields<WeeklyQuest>::plain()
                                 .field("weekly_quest_token", &WeeklyQuest::weekly_quest_token)
                                 .field("quests", &WeeklyQuest::quests);
    return list;
}

const RecordFields<DailyGiftData>& DailyGiftData::fields() {
    static const auto list = RecordFields<DailyGiftData>::plain()
                                 .field("check", &DailyGiftData::check)
                                 .field("first_day", &DailyGiftData::first_day)
                                 .field("last_day", &DailyGiftData::last_day);
    return list;
}

const RecordFields<ShopDailyItem>& ShopDailyItem::fields() {
    static const auto list = RecordFields<ShopDailyItem>::plain()
                                 .field("name_code", &ShopDailyItem::name_code)
                                 .field("reward_data", &ShopDailyItem::reward_data)
                                 .field("item_count", &ShopDailyItem::item_count)
                                 .field("buy_count", &ShopDailyItem::buy_count)
                                 .field("sale", &ShopDailyItem::sale);
    return list;
}

const RecordFields<GrowthFundItem>& GrowthFundItem::fields() {
    static const auto list = RecordFields<GrowthFundItem>::plain()
                                 .field("growthId", &GrowthFundItem::growthId)
                                 .field("free_claim", &GrowthFundItem::free_claim)
                                 .field("fund1_claim", &GrowthFundItem::fund1_claim)
                                 .field("fund2_claim", &GrowthFundItem::fund2_claim);
    return list;
}

// The quoted names mix two styles, "timeRemain" beside "first_time". They are matched as text, so
// keep each spelling.
const RecordFields<FavourData>& FavourData::fields() {
    static const auto list = RecordFields<FavourData>::plain()
                                 .field("first_time", &FavourData::first_time)
                                 .field("level", &FavourData::level)
                                 .field("ads_count", &FavourData::ads_count)
                                 .field("timeRemain", &FavourData::timeRemain);
    return list;
}

// ---- ResearchingPerk ----

double ResearchingPerk::GetTimeRemain(const HeroMainStatModel* heroMainStat) const {
    // Without a model: the running game's; without an engine there is none, and no research speed bonus.
    double bonus = 0.0;
    // A model passed in takes precedence over the running game, so a caller can ask for the time
    // under particular stats. The running game is consulted only when no model is given.
    if (heroMainStat != nullptr)
        bonus = heroMainStat->research_spd_total->value;
    else if (const RunState* running = RunState::Running())
        bonus = running->RunResearchSpeedBonus();
    // The bonus is a fraction added to normal speed: 0.25 gives a factor of 1.25, so a duration of
    // 1000 seconds takes 800.
    double speedFactor = 1.0 + bonus;
    // The factor is a divisor below, so it must be positive and finite. The negated comparison
    // also catches NaN, which a plain "<= 0" would let through. A bonus of -1 gives 0 and falls
    // back to normal speed.
    if (!(speedFactor > 0.0) || !std::isfinite(speedFactor)) speedFactor = 1.0;
    // start_time must come from the same clock, engine::Clock, for this difference to mean
    // anything.
    const double elapsed = (engine::Clock::Now() - start_time).TotalSeconds();
    // The bonus applies to the whole duration, not just to the part still ahead: 400 seconds into
    // a 1000-second research, a bonus rising from 0 to 0.25 cuts the remaining time from 600 to
    // 400. The result is not held at 0; after 900 seconds with that bonus it is -100, so callers
    // should test for 0 or less.
    return duration.TotalSeconds() / speedFactor - elapsed;
}

// Copies member by member, including start_time and duration, so the copy runs on the original's
// timing and does not start over.
std::shared_ptr<ResearchingPerk> ResearchingPerk::Clone() const {
    return std::make_shared<ResearchingPerk>(*this);
}

// Start and duration are listed, but not the remaining time, which GetTimeRemain works out at each
// call. Research therefore advances while the game is closed, without any update of the record.
const RecordFields<ResearchingPerk>& ResearchingPerk::fields() {
    static const auto list = RecordFields<ResearchingPerk>::plain()
                                 .field("namecode", &ResearchingPerk::namecode)
                                 .field("type", &ResearchingPerk::type)
                                 .field("level", &ResearchingPerk::level)
                                 .field("start_time", &ResearchingPerk::start_time)
                                 .field("duration", &ResearchingPerk::duration);
    return list;
}

// ---- RelicLoadout ----

const RecordFields<RelicLoadout>& RelicLoadout::fields() {
    // Only members chained here are part of the list, so a new member of RelicLoadout needs its
    // own field call.
    static const auto list = RecordFields<RelicLoadout>::plain()
                                 .field("index", &RelicLoadout::index)
                                 .field("loadout_name", &RelicLoadout::loadout_name)
                                 .field("equipped_relic", &RelicLoadout::equipped_relic);
    return list;
}
