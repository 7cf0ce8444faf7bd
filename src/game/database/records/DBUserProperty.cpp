// The progress record's values at construction and its field list, which fixes the JSON member order.
#include "game/database/records/DBUserProperty.h"

#include "engine/time/Clock.h"

// Sets the clock-dependent start values of a progress record and lists its members for the JSON
// form. The other members start from the initialisers in the header or their own default
// constructors. The second stamp lies five days back: a record built on 10 March at noon gets 5
// March at noon as last_alchemy_shop_time. init_time is not set here; DBGameData::NewGameData()
// stamps it. The finished record sits in the data member of a DBGameData row, whose JSON column
// relies on the names that fields() supplies.
DBUserProperty::DBUserProperty()
    : piggy_bank_full_time(engine::Clock::Now()), last_alchemy_shop_time(engine::Clock::Now().AddDays(-5)) {}

// The list is a function-local static, so it is built on the first call, once even with several
// threads, and later calls return the same object. plain() gives it no table name, as the record
// is stored inside a game-data row. F pastes one name into two places: F(rune) becomes
// .field("rune", &DBUserProperty::rune), so the text and the member cannot drift apart. Renaming a
// member therefore renames it in the stored JSON too, and text saved under the old name would no
// longer match.
const RecordFields<DBUserProperty>& DBUserProperty::fields() {
    // The JSON member name is always the field's own name.
#define F(name) .field(#name, &DBUserProperty::name)
    // Entries stand in the order in which the header declares the members, and the chain covers
    // each data member. A new member needs its own F entry as well as its declaration; without one
    // it is not part of the list, and the code still compiles. Put the entry where the member is
    // declared, since moving an entry moves it in the JSON text. Spellings such as
    // equipped_equipemnt and equiped_skill are stored names, so changing one changes the format. A
    // name that is not a member fails to compile.
    static const auto list = RecordFields<DBUserProperty>::plain() F(is_tester) F(ad_watched) F(
        inter_watched) F(gold_spent) F(ruby_spent) F(usd_spent) F(login_day_count) F(purchase_count)
        F(mail_rewards) F(mail_delete) F(user_segment) F(session_count) F(game_over_count) F(win_count) F(
            hero_power) F(main_upgrade) F(list_owned_equipment) F(equipped_equipemnt) F(shard_equipment)
            F(list_owned_skill) F(equiped_skill) F(shard_skill) F(list_owned_pet) F(equiped_pet) F(
                shard_pet) F(equipped_gloves_uid) F(gloves_material) F(play_story_mode_count) F(current_story_mode_chapter)
                F(best_story_mode_chapter) F(try_story_mode_chapter) F(story_mode_boss_nerf_scale) F(dungeon_best_level) F(
                    dungeon_current_level) F(dungeon_ads_watch) F(summon_level) F(summon_point) F(summon_ads_count) F(summon_total_ads_count)
                    F(summon_total_point) F(quest_queue) F(current_hero_name_code) F(current_run_core_level) F(current_resume) F(
                        item_collected) F(piggy_bank_point) F(piggy_bank_level) F(hero_material) F(hero_upgrade) F(rune) F(chest_silver_open_count)
                        F(chest_gold_open_count) F(loginDate) F(world_start) F(
                            user_property) F(custom) F(material) F(element) F(hero_shards) F(chest_time) F(offer_time)
                            F(fuse_time) F(offer_popup_time) F(piggy_bank_full_time) F(shop_buy) F(skins) F(
                                medal) F(init_time) F(keys) F(list_features_unlock) F(daily_resource_ad_count) F(bp_token) F(bp_season)
                                F(bp_purchase) F(bp_current_day) F(
                                    bp_current_week) F(bp_current_level) F(bp_rewards) F(bp_daily_tasks) F(bp_weekly_task)
                                    F(daily_gift) F(season_event_data) F(patrol_data) F(challenge_7days) F(
                                        mini_event_data) F(mini_event_monopoly_data) F(mini_event_whackamole_data) F(game_play_count)
                                        F(challenge_missions) F(daily_quests_st) F(daily_quest_record) F(weekly_quests_st) F(
                                            weekly_quest_record) F(game_achievement_st) F(game_achievement_record)
                                            F(list_game_achievement_login) F(shop_daily_item) F(
                                                gold_mine_play_time) F(boss_raid_play_time) F(fallen_warrior_play_time)
                                                F(tyrant_dragon_play_time) F(tyrant_dragon_highest_score) F(
                                                    tyrant_dragon_best_chest_reward) F(growth_fund_purchase)
                                                    F(growth_fund_items) F(daily_reward_total_day) F(
                                                        login_7_days_total_day) F(listRewardedDailyReward) F(listRewardedChest)
                                                        F(listRewardedLogin7Day) F(ad_reward_data) F(x2_speed_used_time) F(
                                                            remain_x2_speed) F(favour_data) F(graveyard_current_level)
                                                            F(research_material) F(graveyard_shovel) F(
                                                                graveyard_sword) F(graveyard_TNT) F(graveyard_total_mined)
                                                                F(graveyard_data) F(graveyard_ads_watch) F(
                                                                    graveyard_event_usetools_reward_index) F(graveyard_total_tools_point)
                                                                    F(research_level) F(researching_perk) F(
                                                                        mastery_point_common) F(mastery_point_promotion)
                                                                        F(mastery_level) F(relic_material) F(
                                                                            list_owned_relic) F(current_relic_loadout_index)
                                                                            F(list_relic_loadout) F(flying_box_time) F(
                                                                                flying_box_daily_count) F(flying_box_show_ruby_next)
                                                                                F(flying_box_show_gold_next) F(
                                                                                    flying_box_show_cooldown_next)
                                                                                    F(flying_box_buff_time_remain) F(
                                                                                        flying_box_gold_first_time)
                                                                                        F(flying_box_ruby_first_time) F(
                                                                                            flying_box_gold_reward)
                                                                                            F(trait_material) F(
                                                                                                equipped_trait) F(trait_locked)
                                                                                                F(alchemy_fragments) F(
                                                                                                    alchemy_daily_shop)
                                                                                                    F(last_alchemy_shop_time)
                                                                                                        F(luminous)
                                                                                                            F(hero_stone)
                                                                                                                F(alchemy_receive_daily_luminous);
#undef F
    // Callers share this one list by const reference; it lives until the program ends, so a
    // reference to it may be kept.
    return list;
}
