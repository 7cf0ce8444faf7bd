// The random side of shards: the rarity roll over the summon rates, random codes by kind and rarity, the
// shop summons, summon boxes, and the grants of shards by kind.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/core/UpCall.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/modes/dungeons/DungeonRuleCalls.h"
#include "game/player/GameUtils.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"
#include "game/services/GameTracking.h"
#include "game/shop/GachaCalls.h"

using DataServices::API::Response::BaseRewardResponse;
using ShardDict = OfflineLogic::ShardDict;

namespace {

// The single source for the draws below that are not handed a stream of their own. Rarity, kind
// and code rolls advance the same stream, so adding, dropping or reordering a roll changes every
// later result from a given stream state.
engine::Random& draws() {
    return EconomyRandom::Stream();
}

// The sum is taken in 64 bits, where two 32-bit counts cannot overflow, and is then clamped back.
// 2147483647 plus 1 stays 2147483647 instead of wrapping to a negative count.
int32_t addShardCountSaturated(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A code already present gets one more; a new one comes in as (kind, 1, rarity).
void addDraw(ShardDict& dict, const std::string& code, const std::string& kind, ItemRarity rarity) {
    if (ShardEntry* entry = dict.get(code)) {
        // Only the count moves; the kind and rarity of the first draw stay. A fallback code such
        // as old_sword_1, reached from two different rarities, ends as one entry of 2 under the
        // rarity that came first.
        entry->Item2 = addShardCountSaturated(entry->Item2, 1);
        return;
    }
    dict.set(code, ShardEntry{kind, 1, static_cast<int32_t>(rarity)});
}

// Collects the usable codes first and then draws one index, so null rows and rows without a code
// take no share of the odds, and a code listed in two rows is twice as likely. With no usable row
// it returns before touching the stream.
template <class Rows, class Code>
std::optional<std::string> pick(const Rows& rows, Code code, engine::Random& source) {
    std::vector<std::string> codes;
    for (const auto& row : rows)
        if (row && code(*row) && !code(*row)->empty()) codes.push_back(*code(*row));
    if (codes.empty()) return std::nullopt;
    // The index relies on the whole-number Range leaving out its upper bound: with 3 codes it must
    // give 0, 1 or 2.
    return codes[static_cast<size_t>(source.Range(0, static_cast<int32_t>(codes.size())))];
}

// A found code wins, then the fallback, and a null fallback ends in an error log and no code.
// Callers treat no code as a draw that adds nothing, so they must test the result before using it.
std::optional<std::string> fallbackOr(std::optional<std::string> code, const char* fallback, const char* kind,
                                      ItemRarity rarity) {
    if (code) return code;
    if (fallback != nullptr) return std::string(fallback);
    engine::log::error("No {} row of rarity {} and no fallback code; the draw gives nothing", kind,
                       static_cast<int32_t>(rarity));
    return std::nullopt;
}

const char* equipmentFallback(EquipmentType type) {
    switch (type) {
        case EquipmentType::weapon:
            return "old_sword_1";
        case EquipmentType::armor:
            return "assassin_armor_1";
        case EquipmentType::belt:
            return "assassin_belt_1";
        default:
            // Types without a fallback code give null, which fallbackOr turns into an empty draw
            // when no row matches the rarity.
            return nullptr;
    }
}

enum class ShardKind { Equipment, Skill, Pet };

// Adds the count to the player's shards of that code and makes the code owned at level 1 when it is not.
// The shards held before.
int32_t grantOne(DBUserProperty& data, ShardKind kind, const std::string& code, int32_t count) {
    // The switch sets both the count and the matching owned map, so a new kind needs its own case:
    // without one this pointer is still null when it is dereferenced after the switch.
    TextKeyMap<int32_t>* owned = nullptr;
    int32_t before = 0;
    switch (kind) {
        case ShardKind::Equipment:
            before = data.GetEquipmentShard(code);
            data.SetEquipmentShard(code, addShardCountSaturated(before, count));
            owned = &data.list_owned_equipment;
            break;
        case ShardKind::Skill:
            before = data.GetSkillShard(code);
            data.SetSkillShard(code, addShardCountSaturated(before, count));
            owned = &data.list_owned_skill;
            break;
        case ShardKind::Pet:
            before = data.GetPetShard(code);
            data.SetPetShard(code, addShardCountSaturated(before, count));
            owned = &data.list_owned_pet;
            break;
    }
    // The owned map can be absent from the record, so it is created before the insertion that
    // follows. Inserting with emplace rather than assigning keeps the level of a code that is
    // already owned.
    if (!*owned) owned->emplace();
    (*owned)->emplace(code, 1);
    return before;
}

// Grants each entry under the kind passed in and ignores the kind text stored in the entry, unlike
// GetRewardShard. Entries with a count below 1 are skipped, and the record is saved once after the
// loop rather than per code.
void grantAs(const ShardDict& reward, ShardKind kind) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    for (const auto& [code, entry] : reward)
        if (entry.Item2 >= 1) grantOne(*gameData->data, kind, code, entry.Item2);
    DBHelper::SaveGameData(gameData, false);
}

// Sets the flag on the record without saving it; both callers save the game data afterwards, and a
// new caller has to do the same.
void armRubyFlyingBox(DBGameData& gameData) {
    if (gameData.data) gameData.data->flying_box_show_ruby_next = 1;
    FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby);
}

// How one shop summon differs from the others.
struct SummonKind {
    const char* spendTag;
    // One key for the stored summon level, the lifetime points and both ad counters, so summon
    // kinds that share it also share their progress.
    const char* totalType;
    QuestQueueType queueQuest;
    ChallengeQuestType challenge;
    // Takes just the drawn shards and looks up the game data itself; the summon does not hand over
    // its own record.
    void (*grant)(const ShardDict&);
};

// The ruby price of a paid pull of `count` draws; none for a count the shop does not sell.
std::optional<int32_t> configuredPrice(int32_t count) {
    // A count that is neither 11 nor 35 has no price at all, which is what lets pullMatchesRecord
    // refuse any paid pull of another size.
    if (count == 11) return DBHelper::GetConfigInt("summon_11_price", 500);
    if (count == 35) return DBHelper::GetConfigInt("summon_35_price", 1500);
    return std::nullopt;
}

// Whether the caller's level and price are the stored level and the configured price, or 0 for a pull
// that is not paid in rubies.
bool pullMatchesRecord(const char* rule, const DBUserProperty& data, const char* summonType, int32_t level,
                       int32_t count, int32_t price) {
    const int32_t stored = data.GetSummonLevel(summonType);
    // The level picks the rate table, so it must equal the stored one; otherwise a caller with an
    // outdated or invented level would roll on the wrong odds.
    if (level != stored) {
        engine::log::warn("{}: level {} is not the stored {} level {}; nothing was spent", rule, level,
                          summonType, stored);
        return false;
    }
    // A price of 0 passes with any count that is not negative, and the callers decide who may pull
    // for 0. A positive price must equal the one for exactly that count: with 500 configured for
    // 11, a pull of 11 for 500 passes, while 12 for 500 fails because an empty price never equals
    // a number.
    if (count < 0 || price < 0 || (price > 0 && configuredPrice(count) != price)) {
        engine::log::warn("{}: {} draws for {} ruby is not a configured price; nothing was spent", rule,
                          count, price);
        return false;
    }
    return true;
}

// What pays for a pull: rubies (a price of 0 is a tester's free pull), or one of the day's ads.
enum class Payment { Ruby, Ad };

// The day's and the lifetime ad pulls of the type, one more each.
void countAdPull(DBUserProperty& data, const std::string& summonType) {
    // The first counter is the one SummonByAd holds against the daily allowance; the second feeds
    // the size of the next ad pull. Both are raised together so that a pull counts once in each.
    data.SetSummonAdsTime(summonType, addShardCountSaturated(data.GetSummonAdsTime(summonType), 1));
    data.SetSummonTotalAdsTime(summonType, addShardCountSaturated(data.GetSummonTotalAdsTime(summonType), 1));
}

// The family's model: the ruby check, the draws, the payment, the grant, the counters and the progress.
template <class Draw>
std::shared_ptr<BaseRewardResponse> summon(const char* rule, const SummonKind& kind, int32_t level,
                                           int32_t count, int32_t price, Payment payment, Draw draw) {
    // Every refusal comes before the draws and the payment, so a refused pull spends no rubies and
    // uses up no ad. Keep new checks above the draw loop.
    auto gameData = rulereplies::currentGameData(rule);
    if (!gameData || !gameData->data) return rulereplies::refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!pullMatchesRecord(rule, *gameData->data, kind.totalType, level, count, price))
        return rulereplies::refused<BaseRewardResponse>(0);
    // An ad pull also arrives with a price of 0, so the payment kind is tested too; without it, ad
    // pulls would be refused for everyone but testers.
    if (payment == Payment::Ruby && price == 0 && !GameUtils::IsTester()) {
        engine::log::warn("{}: a pull for 0 ruby is a tester's; nothing was granted", rule);
        return rulereplies::refused<BaseRewardResponse>(0);
    }
    // Too few rubies is a refusal that still changes the record: the flying box flag is set, and
    // is saved here because the save at the end is not reached.
    if (gameData->ruby < price) {
        armRubyFlyingBox(*gameData);
        DBHelper::SaveGameData(gameData, false);
        return rulereplies::refused<BaseRewardResponse>(ErrorCode::RUBY_NOT_ENOUGH);
    }
    // The table is built once for the whole pull and checked before paying, so a level without
    // rates costs the player nothing.
    const OfflineLogic::RarityTable table = OfflineLogic::GetCumulativeRates(level);
    if (table.empty()) {
        engine::log::error("{}: no summon row of level {}; nothing was spent", rule, level);
        return rulereplies::refused<BaseRewardResponse>(0);
    }
    ShardDict shards;
    for (int32_t i = 0; i < count; ++i) {
        const std::optional<ItemRarity> rarity = OfflineLogic::RollRarity(table);
        // A roll without a rarity, or a draw that finds no code, adds nothing, so the shard counts
        // can sum to less than the number of draws.
        if (rarity) draw(shards, *rarity);
    }
    if (price > 0) DBHelper::DecreaseRuby(gameData, price, kind.spendTag, nullptr);
    if (payment == Payment::Ad) countAdPull(*gameData->data, kind.totalType);
    auto result = std::make_shared<BaseRewardData>();
    // The reply shares this record rather than a snapshot, so the counters changed further down
    // also show in the reply's game data.
    result->game_data = gameData;
    result->shards = shards;
    kind.grant(shards);

    DBUserProperty& data = *gameData->data;
    const int32_t total =
        addShardCountSaturated(data.GetSummonTotalPoint(kind.totalType), std::max(count, 0));
    data.SetSummonTotalPoint(kind.totalType, total);
    // Tested after the payment, against the 35-draw price whatever was bought, and equality
    // counts: with that price at 1500, a player who goes from 2000 to 1500 by an 11-draw pull arms
    // the box.
    if (gameData->ruby <= DBHelper::GetConfigInt("summon_35_price", 1500)) armRubyFlyingBox(*gameData);
    // The queue quest and the challenge receive the new lifetime total, while the daily and battle
    // pass quests receive just this pull's count. Swapping the two would inflate or shrink the
    // progress.
    QuestQueueUtils::RecordSetQuestQueue(kind.queueQuest, total);
    Challenge7DaysUtils::RecordChallengeQuest(kind.challenge, total);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, count);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::OpenChest, count);
    // The grant has already saved once, but the points and the flying box flag were set after it,
    // so this later save is needed to store them.
    DBHelper::SaveGameData(gameData, false);

    auto reply = rulereplies::succeeded<BaseRewardResponse>();
    reply->data = std::move(result);
    return reply;
}

// An even choice between two types; belts are not part of a mixed pull.
EquipmentType weaponOrArmor() {
    return draws().Range(0, 2) == 0 ? EquipmentType::weapon : EquipmentType::armor;
}

// The entry carries the rolled rarity even when the code is the type's fallback, so the rarity
// shown need not match the row of that code.
void drawEquipment(ShardDict& shards, EquipmentType type, ItemRarity rarity) {
    if (auto code = OfflineLogic::GetRandomEquipmentShard(type, rarity))
        addDraw(shards, *code, EnumToString(type), rarity);
}

// The type is rolled anew for every draw, after its rarity, so one pull can mix weapons and armor.
void drawAnyEquipment(ShardDict& shards, ItemRarity rarity) {
    drawEquipment(shards, weaponOrArmor(), rarity);
}

void drawSkill(ShardDict& shards, ItemRarity rarity) {
    if (auto code = OfflineLogic::GetRandomSkillShard(rarity)) addDraw(shards, *code, "skill", rarity);
}

void drawPet(ShardDict& shards, ItemRarity rarity) {
    if (auto code = OfflineLogic::GetRandomPetShard(rarity)) addDraw(shards, *code, "pet", rarity);
}

constexpr SummonKind kSkillSummon{"summon_skill", OfflineLogic::SUMMON_SKILL, QuestQueueType::SummonSkill,
                                  ChallengeQuestType::SUMMON_SKILL, &OfflineLogic::GetRewardShardSkill};
constexpr SummonKind kPetSummon{"summon_pet", OfflineLogic::SUMMON_PET, QuestQueueType::SummonPet,
                                ChallengeQuestType::SUMMON_PET, &OfflineLogic::GetRewardShardPet};
// Serves pulls of one gear type and mixed pulls alike, so both use the same summon level, points
// and quests.
constexpr SummonKind kGearSummon{"summon_gear", OfflineLogic::SUMMON_GEAR, QuestQueueType::SummonGear,
                                 ChallengeQuestType::SUMMON_GEAR, &OfflineLogic::GetRewardShardEquipemnt};

}  // namespace

// Turns single rates into running sums in row order: rates of 70, 25 and 5 become 70, 95 and 100.
// The sums need not end at 100, because RollRarity scales its roll to the last one. No rates give
// an empty table, which callers must check.
OfflineLogic::RarityTable OfflineLogic::GetCumulativeRates(int32_t level) {
    RarityTable table;
    float sum = 0;
    for (const auto& [rarity, rate] : DBHelper::GetSummonRate(level)) {
        sum += rate;
        table.emplace_back(rarity, sum);
    }
    return table;
}

// The first slot whose running sum reaches r wins, and a sum belongs to its own slot: over 70, 95
// and 100, r of 70 gives the first rarity and 70.5 the second.
std::optional<ItemRarity> OfflineLogic::RarityAt(const RarityTable& table, float r) {
    for (const auto& [rarity, cumulative] : table)
        if (r <= cumulative) return rarity;
    // Rounding of the sum can leave r a hair above the last slot: the last rarity with a rate goes. A table
    // where none has one (negative or not finite rates) gives nothing.
    for (size_t i = table.size(); i-- > 0;) {
        // Recovers the slot's own rate from the running sums. With sums of 70, 95 and 95 the last
        // slot has rate 0 and is passed over, so an r just above 95 gives the second rarity.
        const float below = i > 0 ? table[i - 1].second : 0.0f;
        const float rate = table[i].second - below;
        if (std::isfinite(rate) && rate > 0) return table[i].first;
    }
    return std::nullopt;
}

std::optional<ItemRarity> OfflineLogic::RollRarity(const RarityTable& table) {
    if (table.empty()) return std::nullopt;
    // A negative sum is raised to 0 so that the range never runs backwards.
    const float total = std::max(table.back().second, 0.0f);
    return RarityAt(table, draws().Range(0.0f, total));
}

namespace {

std::optional<std::string> equipmentShard(EquipmentType type, ItemRarity rarity, engine::Random& source) {
    const auto rows = DBHelper::GetEquipmentByType(EnumToString(type));
    auto code = pick(
        rows,
        [rarity](const DBEquipment& row) -> const std::optional<std::string>& {
            // The lambda returns a reference, so the empty value has to outlive the call; a local
            // or temporary here would dangle.
            static const std::optional<std::string> none;
            return row.rarity == static_cast<int32_t>(rarity) ? row.name_code : none;
        },
        source);
    // The temporary kind text lives until this call ends, which is enough because fallbackOr just
    // logs it and does not keep the pointer.
    return fallbackOr(std::move(code), equipmentFallback(type), EnumToString(type).c_str(), rarity);
}

std::optional<std::string> skillShard(ItemRarity rarity, engine::Random& source) {
    auto code = pick(
        DBHelper::GetListDBSkillByRarity(rarity),
        [](const DBSkill& row) -> const std::optional<std::string>& { return row.namecode; }, source);
    // The fallback is not null, so a skill roll always yields a code; pets work the same way.
    return fallbackOr(std::move(code), "magic_coin", "skill", rarity);
}

std::optional<std::string> petShard(ItemRarity rarity, engine::Random& source) {
    auto code = pick(
        DBHelper::GetListDBPetByRarity(rarity),
        [](const DBPet& row) -> const std::optional<std::string>& { return row.namecode; }, source);
    return fallbackOr(std::move(code), "white_chicken", "pet", rarity);
}

// The gacha engine's random shards, drawn from the stream it passes.
const UpCallInstall gachaEquipmentShards(GachaCalls::RandomEquipmentShard, equipmentShard);
// These hooks take the shard functions that accept a stream, so a gacha opening advances the
// caller's stream and not necessarily the one draws() returns.
const UpCallInstall gachaSkillShards(GachaCalls::RandomSkillShard, skillShard);
const UpCallInstall gachaPetShards(GachaCalls::RandomPetShard, petShard);

}  // namespace

std::optional<std::string> OfflineLogic::GetRandomEquipmentShard(EquipmentType type, ItemRarity rarity) {
    return equipmentShard(type, rarity, draws());
}

std::optional<std::string> OfflineLogic::GetRandomSkillShard(ItemRarity rarity) {
    return skillShard(rarity, draws());
}

std::optional<std::string> OfflineLogic::GetRandomPetShard(ItemRarity rarity) {
    return petShard(rarity, draws());
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetSummonSkillShard(int32_t level, int32_t count,
                                                                      int32_t price) {
    return summon("GetSummonSkillShard", kSkillSummon, level, count, price, Payment::Ruby, drawSkill);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetSummonPetShard(int32_t level, int32_t count,
                                                                    int32_t price) {
    return summon("GetSummonPetShard", kPetSummon, level, count, price, Payment::Ruby, drawPet);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetSummonEquipmentShardByType(EquipmentType type,
                                                                                int32_t level, int32_t count,
                                                                                int32_t price) {
    // The type is captured by value and fixed for the whole pull; the rarity is still rolled per
    // draw.
    return summon("GetSummonEquipmentShardByType", kGearSummon, level, count, price, Payment::Ruby,
                  [type](ShardDict& shards, ItemRarity rarity) { drawEquipment(shards, type, rarity); });
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetSummonAllTypeEquipemntShard(int32_t level, int32_t count,
                                                                                 int32_t price) {
    return summon("GetSummonAllTypeEquipemntShard", kGearSummon, level, count, price, Payment::Ruby,
                  drawAnyEquipment);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::SummonByAd(SummonType type) {
    const char* rule = "SummonByAd";
    // Stays null for a type without an ad pull, and the check after the switch turns that into a
    // refusal before the record is read.
    const SummonKind* kind = nullptr;
    void (*draw)(ShardDict&, ItemRarity) = nullptr;
    switch (type) {
        case SummonType::Gear:
            kind = &kGearSummon;
            draw = drawAnyEquipment;
            break;
        case SummonType::Skill:
            kind = &kSkillSummon;
            draw = drawSkill;
            break;
        case SummonType::Pet:
            kind = &kPetSummon;
            draw = drawPet;
            break;
        case SummonType::Helmet:
            break;
    }
    if (kind == nullptr) {
        engine::log::warn("{}: the {} summon has no ad pull; nothing was counted", rule, EnumToString(type));
        return rulereplies::refused<BaseRewardResponse>(0);
    }
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return rulereplies::refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    const DBUserProperty& data = *gameData->data;
    // Only read here; the counter goes up inside the summon once its own checks have passed, so a
    // refused pull does not use up the day's allowance.
    const int32_t used = data.GetSummonAdsTime(kind->totalType);
    const int32_t allowed = DBHelper::GetSummonAdsDailyCount();
    if (used >= allowed) {
        engine::log::warn("{}: {} of {} {} ad pulls used today; nothing was granted", rule, used, allowed,
                          kind->totalType);
        return rulereplies::refused<BaseRewardResponse>(0);
    }
    // The pull counts itself among the lifetime ad pulls before its size is read.
    const int32_t count =
        DBHelper::AdPullItemCount(addShardCountSaturated(data.GetSummonTotalAdsTime(kind->totalType), 1));
    // The level comes from the same stored value the summon compares it with, and the price of 0
    // goes with the ad payment, which skips the tester check. With 4 lifetime ad pulls the size
    // was asked for the fifth, and the stored counter becomes 5 in this call.
    return summon(rule, *kind, data.GetSummonLevel(kind->totalType), count, 0, Payment::Ad, draw);
}

// Draws and, for a positive price, charges, but neither grants the shards nor raises the summon
// points; the caller has to grant what it gets. Every refusal looks the same from outside: an
// empty result.
ShardDict OfflineLogic::GetAllTypeEquipmentShard(int32_t level, int32_t count, int32_t price) {
    ShardDict shards;
    auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return shards;
    // A price of 0 draws for a caller that grants the shards as its own reward (the patrol).
    if (!pullMatchesRecord("GetAllTypeEquipmentShard", *gameData->data, SUMMON_GEAR, level, count, price))
        return shards;
    if (gameData->ruby < price) return shards;
    const RarityTable table = GetCumulativeRates(level);
    if (table.empty()) return shards;
    for (int32_t i = 0; i < count; ++i)
        if (const auto rarity = RollRarity(table)) drawEquipment(shards, weaponOrArmor(), *rarity);
    // Charged after the draws, so the early returns above cost nothing.
    if (price > 0) DBHelper::DecreaseRuby(gameData, price, "summon_gear", nullptr);
    return shards;
}

// The rarities are given by the caller, so nothing is rolled for them; each shard only rolls its
// kind, evenly among four, and then its code. A count of 0 or less for a rarity gives nothing.
ShardDict OfflineLogic::GetRandomShardAllType(const OrderedMap<ItemRarity, int32_t>& item_count) {
    // These texts are stored in the entries and must stay the ones GetRewardShard recognises,
    // since it chooses the shard map by them.
    static constexpr std::array kinds{"weapon", "armor", "skill", "pet"};
    ShardDict shards;
    for (const auto& [rarity, n] : item_count) {
        for (int32_t i = 0; i < n; ++i) {
            const std::string kind =
                kinds[static_cast<size_t>(draws().Range(0, static_cast<int32_t>(kinds.size())))];
            std::optional<std::string> code;
            if (kind == "weapon")
                code = GetRandomEquipmentShard(EquipmentType::weapon, rarity);
            else if (kind == "armor")
                code = GetRandomEquipmentShard(EquipmentType::armor, rarity);
            else if (kind == "skill")
                code = GetRandomSkillShard(rarity);
            else
                code = GetRandomPetShard(rarity);
            if (code) addDraw(shards, *code, kind, rarity);
        }
    }
    return shards;
}

std::shared_ptr<BaseRewardData> OfflineLogic::GetSummonBoxReward(int32_t summon_count, bool summon_weapon,
                                                                 bool summon_armor, bool summon_skill,
                                                                 bool summon_pet) {
    auto result = std::make_shared<BaseRewardData>();
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return result;
    result->game_data = gameData;
    std::vector<std::string> kinds;
    if (summon_weapon) kinds.emplace_back("weapon");
    if (summon_armor) kinds.emplace_back("armor");
    if (summon_skill) kinds.emplace_back("skill");
    if (summon_pet) kinds.emplace_back("pet");
    // With no kind enabled the reward still holds the game data but no shards; leaving here also
    // keeps the roll below from indexing an empty list.
    if (kinds.empty()) return result;

    const DBUserProperty& data = *gameData->data;
    // The three tables are built once, before the loop, from the stored levels; weapon and armor
    // both roll on the gear table.
    const RarityTable gear = GetCumulativeRates(data.GetSummonLevel(SUMMON_GEAR));
    const RarityTable skill = GetCumulativeRates(data.GetSummonLevel(SUMMON_SKILL));
    const RarityTable pet = GetCumulativeRates(data.GetSummonLevel(SUMMON_PET));
    ShardDict shards;
    for (int32_t i = 0; i < summon_count; ++i) {
        const std::string& kind =
            kinds[static_cast<size_t>(draws().Range(0, static_cast<int32_t>(kinds.size())))];
        const RarityTable& table = kind == "skill" ? skill : kind == "pet" ? pet : gear;
        const std::optional<ItemRarity> rarity = RollRarity(table);
        // An empty table gives no rarity, and that draw is dropped without trying another kind.
        if (!rarity) continue;
        std::optional<std::string> code;
        if (kind == "weapon")
            code = GetRandomEquipmentShard(EquipmentType::weapon, *rarity);
        else if (kind == "armor")
            code = GetRandomEquipmentShard(EquipmentType::armor, *rarity);
        else if (kind == "skill")
            code = GetRandomSkillShard(*rarity);
        else
            code = GetRandomPetShard(*rarity);
        if (code) addDraw(shards, *code, kind, *rarity);
    }
    // Grants before the move on the next line, which would leave nothing to grant. The null record
    // makes GetRewardShard look up the current one, and it also saves.
    GetRewardShard(shards, "summon_box_reward", nullptr);
    result->shards = std::move(shards);
    return result;
}

void OfflineLogic::GetRewardShard(const ShardDict& reward, const std::string& location,
                                  const std::shared_ptr<DBGameData>& gameData) {
    // A caller already working on a record passes it so that the shards land there; null means the
    // current game data.
    const auto record = gameData ? gameData : DBHelper::GetGameData();
    if (!record || !record->data) return;
    for (const auto& [code, entry] : reward) {
        if (entry.Item2 < 1) continue;
        const std::string kind = entry.Item1.value_or("");
        int32_t before = 0;
        if (kind == "weapon" || kind == "armor")
            before = grantOne(*record->data, ShardKind::Equipment, code, entry.Item2);
        else if (kind == "skill")
            before = grantOne(*record->data, ShardKind::Skill, code, entry.Item2);
        else if (kind == "pet")
            before = grantOne(*record->data, ShardKind::Pet, code, entry.Item2);
        // Tracking needs the count held before the grant, which is why grantOne returns the old
        // value and not the new one.
        GameTracking::TrackAssetChangeElementIncrease("shard", location, before, entry.Item2);
    }
    DBHelper::SaveGameData(record, false);
}

// This and the two grants below have the signature of the summon's grant pointer, so each fixes
// one kind for grantAs.
void OfflineLogic::GetRewardShardEquipemnt(const ShardDict& reward) {
    grantAs(reward, ShardKind::Equipment);
}

void OfflineLogic::GetRewardShardSkill(const ShardDict& reward) {
    grantAs(reward, ShardKind::Skill);
}

void OfflineLogic::GetRewardShardPet(const ShardDict& reward) {
    grantAs(reward, ShardKind::Pet);
}

namespace {

// Lets dungeon code reach the mixed draw through a hook; it receives the shards ungranted, as
// GetRandomShardAllType does not touch the record.
const UpCallInstall randomShards(DungeonRuleCalls::RandomShards, &OfflineLogic::GetRandomShardAllType);

}  // namespace
