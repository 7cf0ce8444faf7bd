// The field list of the configuration update, in the order the server writes it.
#include "game/server/UpdateData.h"

#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/SkillTables.h"

namespace DataServices::API::Response {

// Maps the JSON keys of the configuration update to the members of UpdateData that hold the rows.
// The members come in two shapes, typed record lists and lists of raw JSON objects, and both are
// registered alike, by key and member pointer. UpdateVersionResponse carries this payload as its
// data, and the staging steps then look at each optional list to decide whether its table is
// replaced. The list is built on the first call and shared by every later one, so it must not
// depend on anything that changes while the program runs.
const RecordFields<UpdateData>& UpdateData::fields() {
    // Keys and members are paired by hand. Many members share the type UntypedRows, so pairing
    // "equipment" with the gloves member would still compile and would put the rows of one table
    // into the other. The key is the server's spelling and is independent of the member's name:
    // renaming a member must leave its string alone. A new table needs both a member and an entry
    // here, placed where the server writes it. When a member moves from UntypedRows to ConfigRows,
    // its entry stays the same, but the header of its row type has to be included above, since
    // UpdateData.h only forward-declares the records.
    static const auto list = RecordFields<UpdateData>::plain()
                                 .field("versions", &UpdateData::versions)
                                 .field("hero", &UpdateData::hero)
                                 .field("weapon", &UpdateData::weapon)
                                 .field("hero_skills", &UpdateData::hero_skills)
                                 .field("chests", &UpdateData::chests)
                                 .field("common", &UpdateData::common)
                                 .field("error_codes", &UpdateData::error_codes)
                                 .field("tutorial", &UpdateData::tutorial)
                                 .field("tutorial_action", &UpdateData::tutorial_action)
                                 .field("languages", &UpdateData::languages)
                                 .field("watch_ad_rewards", &UpdateData::watch_ad_rewards)
                                 .field("stamina", &UpdateData::stamina)
                                 .field("world", &UpdateData::world)
                                 .field("chapter", &UpdateData::chapter)
                                 .field("dungeon", &UpdateData::dungeon)
                                 .field("goldrush", &UpdateData::goldrush)
                                 .field("bossraid", &UpdateData::bossraid)
                                 .field("fallen_warrior", &UpdateData::fallen_warrior)
                                 .field("fallen_warrior_boost", &UpdateData::fallen_warrior_boost)
                                 .field("summon", &UpdateData::summon)
                                 .field("challenge_mode", &UpdateData::challenge_mode)
                                 .field("rooms", &UpdateData::rooms)
                                 .field("gacha_box", &UpdateData::gacha_box)
                                 .field("achievement", &UpdateData::achievement)
                                 .field("enemy", &UpdateData::enemy)
                                 .field("adboost", &UpdateData::adboost)
                                 .field("enemy_weapon", &UpdateData::enemy_weapon)
                                 .field("perk", &UpdateData::perk)
                                 .field("pet", &UpdateData::pet)
                                 .field("skill", &UpdateData::skill)
                                 .field("mastery", &UpdateData::mastery)
                                 .field("quest_queue", &UpdateData::quest_queue)
                                 .field("level_ingame", &UpdateData::level_ingame)
                                 .field("equipment", &UpdateData::equipment)
                                 .field("equipment_stat", &UpdateData::equipment_stat)
                                 .field("equipment_upgrade", &UpdateData::equipment_upgrade)
                                 .field("gloves", &UpdateData::gloves)
                                 .field("gloves_upgrade", &UpdateData::gloves_upgrade)
                                 .field("upgrade", &UpdateData::upgrade)
                                 .field("upgrade_price", &UpdateData::upgrade_price)
                                 .field("hero_promos", &UpdateData::hero_promos)
                                 .field("hero_upgrade", &UpdateData::hero_upgrade)
                                 .field("shop_item", &UpdateData::shop_item)
                                 .field("shop_categories", &UpdateData::shop_categories)
                                 .field("merchant_shops", &UpdateData::merchant_shops)
                                 .field("merchant_prices", &UpdateData::merchant_prices)
                                 .field("mediations", &UpdateData::mediations)
                                 .field("player_level", &UpdateData::player_level)
                                 .field("perk_chances", &UpdateData::perk_chances)
                                 .field("bp_seasons", &UpdateData::bp_seasons)
                                 .field("bp_tasks", &UpdateData::bp_tasks)
                                 .field("bp_rewards", &UpdateData::bp_rewards)
                                 .field("events", &UpdateData::events)
                                 .field("towers", &UpdateData::towers)
                                 .field("league_cycles", &UpdateData::league_cycles)
                                 .field("treasure", &UpdateData::treasure)
                                 .field("skin", &UpdateData::skin)
                                 .field("purchase_rewards", &UpdateData::purchase_rewards)
                                 .field("daily_reward", &UpdateData::daily_reward)
                                 .field("season_event_configs", &UpdateData::season_event_configs)
                                 .field("season_event_quest", &UpdateData::season_event_quest)
                                 .field("season_event_item", &UpdateData::season_event_item)
                                 .field("season_check_in_rewards", &UpdateData::season_check_in_rewards)
                                 .field("season_shop_items", &UpdateData::season_shop_items)
                                 .field("season_spin_item", &UpdateData::season_spin_item)
                                 .field("season_spin_price", &UpdateData::season_spin_price)
                                 .field("challenge_period", &UpdateData::challenge_period)
                                 .field("challenge_period_reward", &UpdateData::challenge_period_reward)
                                 .field("daily_quest", &UpdateData::daily_quest)
                                 .field("weekly_quest", &UpdateData::weekly_quest)
                                 .field("game_achievement", &UpdateData::game_achievement)
                                 .field("growth_fund", &UpdateData::growth_fund)
                                 .field("ad_rewards", &UpdateData::ad_rewards)
                                 .field("favour", &UpdateData::favour)
                                 .field("graveyard_reward", &UpdateData::graveyard_reward)
                                 .field("research", &UpdateData::research)
                                 .field("relic", &UpdateData::relic)
                                 .field("tyrant_dragon", &UpdateData::tyrant_dragon)
                                 .field("trait", &UpdateData::trait)
                                 .field("challenge_balrog", &UpdateData::challenge_balrog)
                                 .field("challenge_balrog_boost", &UpdateData::challenge_balrog_boost)
                                 .field("challenge_balrog_bonus", &UpdateData::challenge_balrog_bonus)
                                 .field("mini_event_reward", &UpdateData::mini_event_reward)
                                 .field("mini_event_monopoly_spin", &UpdateData::mini_event_monopoly_spin)
                                 .field("mini_event_whackamole_hole", &UpdateData::mini_event_whackamole_hole)
                                 .field("alchemy_shop", &UpdateData::alchemy_shop);
    // Returning a reference is sound because the list is a function-local static that owns its
    // value and lives until the program ends; its first construction is thread-safe by the
    // language. What the entries fill in matters later for absent and empty lists. If the reply
    // has no "perk", the optional stays empty and stage adds nothing, so that table keeps its
    // rows. If "perk" is an empty array, the optional holds a list of zero rows, and stage adds an
    // entry whose two steps replace the stored and the cached rows with none. Raw lists such as
    // "chests" follow the same rule.
    return list;
}

}  // namespace DataServices::API::Response
