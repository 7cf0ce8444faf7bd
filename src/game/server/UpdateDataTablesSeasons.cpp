// Stages the purchase, daily-reward, season-event, challenge and quest lists of a configuration update.
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/server/UpdateDataStaging.h"

namespace updatestaging {

// Appends the fourth group of entries, after the shop lists and before the castle lists; with
// every list present these are entries 52 to 67. The text argument is the name the entry carries
// and the one a read error reports, so it has to match the member passed beside it.
void StageSeasonsTables(std::vector<StagedConfigTable>& s, const UpdateData& d) {
    stage<DbPurchaseReward>(s, "purchase_rewards", d.purchase_rewards);
    stage<DBDailyGift>(s, "daily_reward", d.daily_reward);
    stage<DBSeasonEventConfig>(s, "season_event_configs", d.season_event_configs);
    stage<DBSeasonEventQuest>(s, "season_event_quest", d.season_event_quest);
    stage<DBSeasonEventItem>(s, "season_event_item", d.season_event_item);
    // Row type and list name differ here: the season_check_in_rewards list is read into
    // DBSeasonEventReward rows. The same holds for daily_reward above, which is read into
    // DBDailyGift.
    stage<DBSeasonEventReward>(s, "season_check_in_rewards", d.season_check_in_rewards);
    stage<DBSeasonShopItem>(s, "season_shop_items", d.season_shop_items);
    stage<DBSeasonSpinPrice>(s, "season_spin_price", d.season_spin_price);
    stage<DBSeasonSpinItem>(s, "season_spin_item", d.season_spin_item);
    stage<DBChallengeMode>(s, "challenge_mode", d.challenge_mode);
    stage<DBChallengePeriod>(s, "challenge_period", d.challenge_period);
    stage<DBChallengePeriodReward>(s, "challenge_period_reward", d.challenge_period_reward);
    stage<DBDailyQuest>(s, "daily_quest", d.daily_quest);
    stage<DBWeeklyQuest>(s, "weekly_quest", d.weekly_quest);
    stage<DBGameAchievement>(s, "game_achievement", d.game_achievement);
    stage<DBGrowthFund>(s, "growth_fund", d.growth_fund);
}

}  // namespace updatestaging
