// Covers the shard enhance and fuse rules of the three shard-levelled families (gear by type, pets,
// skills) over one table of families: enhance one with its walk and limits, a configured maximum below
// 100, fuse one with the clamped level, enhance all feeding later rows, fuse all and the fusion queries.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentModel.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/ErrorCode.h"

namespace {

using namespace DataServices::API::Response;

// A reply of any family, read the same way.
struct Outcome {
    // The codes start at -1, a value no test expects, so a reply that was not read cannot pass for
    // a success or a refusal.
    int32_t success = -1;
    int32_t error = -1;
    EnhanceList enhanced;
    bool fuseRecord = false;  // the reply carries its fuse record
    std::vector<std::string> fused;
    OrderedMap<std::string, int32_t> reward;
};

// Reads only the two codes that the replies share. The payload fields differ by reply and are
// filled in by enhanceOutcome and readFuse.
template <class R>
Outcome replyCodes(const R& reply) {
    Outcome o;
    o.success = reply.success;
    o.error = reply.error_code;
    return o;
}

// The entry under `key`, or none.
template <class V>
std::optional<V> at(const OrderedMap<std::string, V>& map, const std::string& key) {
    const V* value = map.get(key);
    return value ? std::optional<V>(*value) : std::nullopt;
}

// Used for enhance one and enhance all alike, as both replies carry list_enhance. The fuse fields
// stay at their defaults until readFuse is called.
template <class R>
Outcome enhanceOutcome(const std::shared_ptr<R>& reply) {
    Outcome o = replyCodes(*reply);
    o.enhanced = reply->list_enhance;
    return o;
}

// The list of fused codes is passed in separately because its field has another name in each
// family, while reward is named alike. Without a fuse record the outcome keeps fuseRecord false
// and both payloads empty, which lets a test tell a missing record from an empty one.
template <class F>
void readFuse(Outcome& o, const std::shared_ptr<F>& fuse,
              const std::optional<std::vector<std::string>>& list) {
    o.fuseRecord = fuse != nullptr;
    if (!fuse) return;
    o.fused = list.value_or(std::vector<std::string>{});
    o.reward = fuse->reward;
}

// One row of the family table. The member pointers pick the level and shard maps out of
// DBUserProperty and the functions wrap the family's calls, so a single test body can run the same
// checks on gear, pets and skills.
struct Family {
    const char* name;
    // Order matters: a fuse of one entry feeds the entry after it, and the last has nowhere to
    // fuse into. It must match the rows saved in SetUp.
    std::vector<std::string> chain;  // the family's rows in table order
    // Points to a member, not to a map, so it must be applied to the current gameData->data at
    // each use.
    TextKeyMap<int32_t> DBUserProperty::*levels;
    TextKeyMap<int32_t> DBUserProperty::*shards;
    const char* maxLevelKey;
    // The error of an enhance refused at the maximum level. An enhance refused for too few shards
    // reports 0 instead.
    int32_t limitCode;
    // The error of an enhance all that finds nothing to do; the single enhance does not report it.
    int32_t noShardCode;
    std::function<Outcome(const std::string&)> enhance;
    std::function<Outcome(const std::string&)> fuse;
    std::function<Outcome()> enhanceAll;
};

// Builds the table anew on each call and returns it by value, so a caller that wants to keep one
// family must copy it.
std::vector<Family> families() {
    return {
        {"equipment",
         {"iron_sword", "steel_sword", "gold_sword"},
         &DBUserProperty::list_owned_equipment,
         &DBUserProperty::shard_equipment,
         "equipment_max_level",
         ErrorCode::EQUIPMENT_LEVEL_LIMIT,
         ErrorCode::EQUIPMENT_NOT_ENOUGH_SHARD,
         [](const std::string& code) { return enhanceOutcome(OfflineLogic::DoEnhanceEquipment(code)); },
         [](const std::string& code) {
             const auto reply = OfflineLogic::DoFuseEquipment(EquipmentType::weapon, code);
             Outcome o = replyCodes(*reply);
             // The data is null when a fuse is refused, so the list is read only behind this
             // check.
             readFuse(o, reply->data, reply->data ? reply->data->fused_equipment : std::nullopt);
             return o;
         },
         [] {
             const auto reply = OfflineLogic::DoEnhanceAllEquipment(EquipmentType::weapon);
             Outcome o = enhanceOutcome(reply);
             // Enhance all carries its fuse part in fuse_data, next to the enhance list, where a
             // single fuse uses data.
             readFuse(o, reply->fuse_data,
                      reply->fuse_data ? reply->fuse_data->fused_equipment : std::nullopt);
             return o;
         }},
        {"pet",
         {"grey_cat", "red_fox", "blue_owl"},
         &DBUserProperty::list_owned_pet,
         &DBUserProperty::shard_pet,
         "pet_max_level",
         ErrorCode::PET_LEVEL_LIMIT,
         ErrorCode::PET_NOT_ENOUGH_SHARD,
         [](const std::string& code) { return enhanceOutcome(OfflineLogic::DoEnhancePet(code)); },
         [](const std::string& code) {
             const auto reply = OfflineLogic::DoFusePet(code);
             Outcome o = replyCodes(*reply);
             readFuse(o, reply->data, reply->data ? reply->data->fused_pet : std::nullopt);
             return o;
         },
         [] {
             const auto reply = OfflineLogic::DoEnhanceAllPet();
             Outcome o = enhanceOutcome(reply);
             readFuse(o, reply->fuse_data, reply->fuse_data ? reply->fuse_data->fused_pet : std::nullopt);
             return o;
         }},
        {"skill",
         {"fire_ball", "ice_wall", "thunder"},
         &DBUserProperty::list_owned_skill,
         &DBUserProperty::shard_skill,
         "skill_max_level",
         ErrorCode::SKILL_LEVEL_LIMIT,
         ErrorCode::SKILL_NOT_ENOUGH_SHARD,
         [](const std::string& code) { return enhanceOutcome(OfflineLogic::DoEnhanceSkill(code)); },
         [](const std::string& code) {
             const auto reply = OfflineLogic::DoFuseSkill(code);
             Outcome o = replyCodes(*reply);
             readFuse(o, reply->data, reply->data ? reply->data->fused_skill : std::nullopt);
             return o;
         },
         [] {
             const auto reply = OfflineLogic::DoEnhanceAllSkill();
             Outcome o = enhanceOutcome(reply);
             readFuse(o, reply->fuse_data, reply->fuse_data ? reply->fuse_data->fused_skill : std::nullopt);
             return o;
         }},
    };
}

// Stores three rows per family in chain order and offers helpers that read and write levels and
// shards through a Family's member pointers.
class ShardEnhanceRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // An armor row between the swords: a weapon's chain is the weapon rows alone.
        rulestest::saveGearRows({{"iron_sword", "weapon"},
                                 {"leather_armor", "armor"},
                                 {"steel_sword", "weapon"},
                                 {"gold_sword", "weapon"}});
        // The chain ignores rarity: a rarer pet or skill can come first.
        rulestest::saveNamedRows<DBPet>({{"grey_cat", 3}, {"red_fox", 0}, {"blue_owl", 1}});
        // The rarities fall and rise along the chain on purpose: if the rules sorted by rarity,
        // fire_ball would no longer fuse into ice_wall.
        rulestest::saveNamedRows<DBSkill>({{"fire_ball", 2}, {"ice_wall", 0}, {"thunder", 1}});
    }

    // Level 0 leaves the code unowned.
    void hold(const Family& f, const std::string& code, int32_t level, int32_t shards) {
        DBUserProperty& data = *gameData->data;
        // A level of 0 does not remove a level that is already stored, so a test that needs an
        // unowned code must erase it first.
        if (level > 0) setMapValue(data.*f.levels, code, level);
        setMapValue(data.*f.shards, code, shards);
    }
    // Returns nothing for an unowned code, so a check against a number also proves that the code
    // is owned.
    std::optional<int32_t> levelOf(const Family& f, const std::string& code) {
        const auto& map = (*gameData->data).*f.levels;
        const int32_t* level = map ? map->get(code) : nullptr;
        return level ? std::optional<int32_t>(*level) : std::nullopt;
    }
    int32_t shardsOf(const Family& f, const std::string& code) {
        return mapValue((*gameData->data).*f.shards, code, 0);
    }
    // The whole player record as text. Comparing it before and after a refused call catches a
    // change in any field it writes out, not only in the two maps under test.
    std::string progress() const { return JsonForm::ToText(*gameData->data); }
    // Counts the update tasks waiting in the database; the rules tested here are expected to add
    // none.
    static size_t queuedUploads() { return DBService::getInstance().GetList<DBUpdateTask>().size(); }
};

TEST_F(ShardEnhanceRulesTest, AnEnhanceSpendsFiveShardsALevelUpToOneHundred) {
    struct Case {
        int32_t level;  // 0: not owned
        int32_t shards;
        int32_t success;
        // A marker rather than a code, because the limit code differs by family and the cases are
        // shared by all three.
        int32_t errorFromFamily;  // 1: the family's limit code, else the code itself
        int32_t levelAfter;
        int32_t shardsAfter;
    } cases[] = {
        {10, 23, 1, 0, 14, 3},    {98, 15, 1, 0, 100, 5},  // the walk stops at 100 with 5 shards left
        {100, 50, 0, 1, 100, 50}, {7, 4, 0, 0, 7, 4},     {0, 5, 1, 0, 2, 0},  // not owned reads as level 1
    };
    for (const Family& f : families()) {
        // Each level costs 5 shards and the walk goes on while they last. From level 10 with 23
        // shards it climbs 4 levels for 20 and leaves 3; from 98 with 15 it climbs 2 for 10 and
        // leaves 5. An unowned code counts as level 1, so 5 shards take it to 2.
        for (const Case& c : cases) {
            const std::string& code = f.chain[0];
            // The level is erased at the end of each case because this call cannot clear it;
            // otherwise the last case would start at level 7 instead of unowned.
            hold(f, code, c.level, c.shards);
            // Taken after hold() has written the case, so the comparison sees only what the
            // enhance changed.
            const std::string before = progress();
            const Outcome o = f.enhance(code);
            const std::string where = std::string(f.name) + " at " + std::to_string(c.level);
            EXPECT_EQ(o.success, c.success) << where;
            EXPECT_EQ(o.error, c.errorFromFamily == 1 ? f.limitCode : c.errorFromFamily) << where;
            EXPECT_EQ(levelOf(f, code).value_or(0), c.levelAfter) << where;
            EXPECT_EQ(shardsOf(f, code), c.shardsAfter) << where;
            if (c.success == 1) {
                EXPECT_EQ(o.enhanced.size(), 1u) << where;
                // The entry holds the level before and after the walk. An unowned code is reported
                // as starting from 1, although no level was stored.
                EXPECT_EQ(at(o.enhanced, code), std::make_pair(c.level == 0 ? 1 : c.level, c.levelAfter))
                    << where;
            } else {
                EXPECT_TRUE(o.enhanced.empty()) << where;
                EXPECT_EQ(progress(), before) << where << ": a refusal changes nothing";
            }
            ((*gameData->data).*f.levels)->erase(code);
        }
    }
    EXPECT_EQ(queuedUploads(), 0u) << "these rules only re-cache the record";
}

TEST_F(ShardEnhanceRulesTest, AConfiguredMaximumBelowOneHundredEndsTheWalkAndRefusesAtIt) {
    for (const Family& f : families()) {
        // Only this family's key is set, so each pass proves that the family reads its own
        // maximum.
        setConfig({{f.maxLevelKey, "80"}});
        const std::string& code = f.chain[0];
        // One level is left below 80, so 5 of the 9 shards are spent and 4 remain.
        hold(f, code, 79, 9);
        Outcome o = f.enhance(code);
        EXPECT_EQ(o.success, 1) << f.name;
        EXPECT_EQ(levelOf(f, code), 80) << f.name;
        EXPECT_EQ(shardsOf(f, code), 4) << f.name;

        // 40 shards would pay for 8 levels, so only the maximum can be the cause of this refusal.
        hold(f, code, 80, 40);
        o = f.enhance(code);
        EXPECT_EQ(o.success, 0) << f.name;
        EXPECT_EQ(o.error, f.limitCode) << f.name << ": no free levels past the maximum";
        EXPECT_EQ(levelOf(f, code), 80) << f.name;
        EXPECT_EQ(shardsOf(f, code), 40) << f.name;

        // The 40 shards would reach level 84, but the walk stops at 80 after 4 levels, having
        // spent 20 and kept 20.
        hold(f, code, 76, 40);
        EXPECT_EQ(f.enhance(code).success, 1) << f.name;
        EXPECT_EQ(levelOf(f, code), 80) << f.name << ": the walk ends at the maximum";
        EXPECT_EQ(shardsOf(f, code), 20) << f.name;
    }
}

TEST_F(ShardEnhanceRulesTest, AFuseAtOneHundredGivesTheSurplusToTheNextRowOfTheChain) {
    for (const Family& f : families()) {
        const std::string &first = f.chain[0], &next = f.chain[1], &last = f.chain[2];
        // A fuse turns 5 shards into 1 of the next row: 13 shards give 2, cost 10 and leave 3. The
        // level of the fused row is not spent.
        hold(f, first, 100, 13);
        Outcome o = f.fuse(first);
        EXPECT_EQ(o.success, 1) << f.name;
        EXPECT_EQ(o.error, 0) << f.name;
        EXPECT_EQ(shardsOf(f, first), 3) << f.name;
        EXPECT_EQ(levelOf(f, next), 1) << f.name << ": the next row becomes owned";
        EXPECT_EQ(shardsOf(f, next), 2) << f.name;
        EXPECT_EQ(o.fused, std::vector<std::string>{first}) << f.name;
        EXPECT_EQ(o.reward.size(), 1u) << f.name;
        EXPECT_EQ(at(o.reward, next), 2) << f.name;

        // Starts the next row at 4 shards so that a sum can be told from an overwrite: 10 shards
        // of the first row add 2 and make 6.
        hold(f, next, 40, 4);
        hold(f, first, 100, 10);
        EXPECT_EQ(f.fuse(first).success, 1) << f.name;
        EXPECT_EQ(levelOf(f, next), 40) << f.name << ": an owned next row keeps its level";
        EXPECT_EQ(shardsOf(f, next), 6) << f.name;

        // The codes are references into the family's chain, which outlives this table within the
        // loop.
        struct Refusal {
            const std::string& code;
            int32_t level;
            int32_t shards;
            const char* why;
        } refusals[] = {
            {last, 100, 13, "the last row"}, {first, 99, 13, "below 100"}, {first, 100, 4, "4 shards"}};
        for (const Refusal& r : refusals) {
            // Each case sets its own level and shards, so the outcome does not depend on what the
            // fuses above left behind.
            hold(f, r.code, r.level, r.shards);
            const std::string before = progress();
            o = f.fuse(r.code);
            EXPECT_EQ(o.success, 0) << f.name << ": " << r.why;
            EXPECT_EQ(o.error, 0) << f.name << ": " << r.why;
            // A refused single fuse has no record at all, unlike a refused enhance all, which
            // returns an empty one.
            EXPECT_FALSE(o.fuseRecord) << f.name << ": " << r.why;
            EXPECT_EQ(progress(), before) << f.name << ": " << r.why;
        }
    }
    EXPECT_EQ(queuedUploads(), 0u);
}

TEST_F(ShardEnhanceRulesTest, AStoredLevelAboveTheMaximumIsWrittenBackLoweredAndCannotFuse) {
    for (const Family& f : families()) {
        setConfig({{f.maxLevelKey, "80"}});
        // With a maximum of 80 the stored 85 is lowered to 80, which is below the 100 a fuse
        // needs. This refusal therefore does change the record, so the usual comparison of the
        // whole text would fail here; only the shards must stay.
        hold(f, f.chain[0], 85, 13);
        const Outcome o = f.fuse(f.chain[0]);
        EXPECT_EQ(o.success, 0) << f.name;
        EXPECT_EQ(o.error, 0) << f.name;
        EXPECT_EQ(levelOf(f, f.chain[0]), 80) << f.name;
        EXPECT_EQ(shardsOf(f, f.chain[0]), 13) << f.name;
    }
}

TEST_F(ShardEnhanceRulesTest, EnhanceAllFusesIntoALaterRowThatTheSamePassThenEnhances) {
    for (const Family& f : families()) {
        const std::string &a = f.chain[0], &b = f.chain[1];
        // The 25 shards fuse into 5 for the next row, which becomes owned at level 1. The walk
        // reaches that row afterwards and spends the 5 on level 2. Walking the chain backwards
        // would leave them unspent.
        hold(f, a, 100, 25);
        Outcome o = f.enhanceAll();
        EXPECT_EQ(o.success, 1) << f.name;
        EXPECT_EQ(o.error, 0) << f.name;
        EXPECT_EQ(shardsOf(f, a), 0) << f.name;
        EXPECT_EQ(levelOf(f, b), 2) << f.name << ": fused into at level 1 with 5 shards, then enhanced";
        EXPECT_EQ(shardsOf(f, b), 0) << f.name;
        // The first row was only fused, so it must not appear among the enhanced ones.
        EXPECT_EQ(o.enhanced.size(), 1u) << f.name;
        EXPECT_EQ(at(o.enhanced, b), std::make_pair(1, 2)) << f.name;
        EXPECT_EQ(o.fused, std::vector<std::string>{a}) << f.name;
        EXPECT_EQ(at(o.reward, b), 5) << f.name;

        // An enhance that reaches 100 with 5 or more left fuses the rest in the same step.
        hold(f, a, 98, 22);
        // Resets the second row to tell this pass from the first. The first row's 22 shards pay 10
        // for levels 99 and 100, then 10 of the remaining 12 fuse into 2 and leave 2.
        hold(f, b, 2, 0);
        o = f.enhanceAll();
        EXPECT_EQ(at(o.enhanced, a), std::make_pair(98, 100)) << f.name;
        EXPECT_EQ(o.fused, std::vector<std::string>{a}) << f.name;
        EXPECT_EQ(at(o.reward, b), 2) << f.name;
        EXPECT_EQ(shardsOf(f, a), 2) << f.name;
        EXPECT_EQ(levelOf(f, b), 2) << f.name << ": 2 shards are too few for the walk to enhance";
    }
    EXPECT_EQ(queuedUploads(), 0u);
}

TEST_F(ShardEnhanceRulesTest, EnhanceAllWithEveryRowBelowFiveShardsIsRefusedWithEmptyPayloads) {
    for (const Family& f : families()) {
        // Covers both ways to fall short: 4 shards are too few for a level at 3 and too few for a
        // fuse at 100. The middle row is left without shards.
        hold(f, f.chain[0], 3, 4);
        hold(f, f.chain[2], 100, 4);
        const std::string before = progress();
        const Outcome o = f.enhanceAll();
        EXPECT_EQ(o.success, 0) << f.name;
        EXPECT_EQ(o.error, f.noShardCode) << f.name;
        EXPECT_TRUE(o.enhanced.empty()) << f.name;
        EXPECT_TRUE(o.fuseRecord) << f.name << ": the fuse record is present";
        EXPECT_TRUE(o.fused.empty()) << f.name;
        EXPECT_TRUE(o.reward.empty()) << f.name;
        EXPECT_EQ(progress(), before) << f.name;
    }
}

TEST_F(ShardEnhanceRulesTest, FuseAllGathersEveryFuseOfTheTypeInChainOrder) {
    // A copy, since a reference into the temporary table would dangle after this line.
    const Family f = families()[0];
    // Iron turns 12 shards into 2 for steel and keeps 2. Steel then has 3 + 2 = 5, just enough to
    // give 1 to gold, which ends at 8.
    hold(f, "iron_sword", 100, 12);
    hold(f, "steel_sword", 100, 3);
    hold(f, "gold_sword", 100, 7);
    // The armor shares the level and shard maps with the swords and could pay for a fuse, so only
    // its type keeps it out of the pass.
    hold(f, "leather_armor", 100, 50);
    const auto reply = OfflineLogic::DoFuseAllEquipment(EquipmentType::weapon);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->fused_equipment, (std::vector<std::string>{"iron_sword", "steel_sword"}))
        << "the iron sword's fuse makes the steel sword fusible in the same pass";
    // The reward lists what each row received in this pass, not what it holds now: steel has
    // already spent its 2 again.
    EXPECT_EQ(at(reply->data->reward, "steel_sword"), 2);
    EXPECT_EQ(at(reply->data->reward, "gold_sword"), 1);
    EXPECT_EQ(shardsOf(f, "gold_sword"), 8) << "the last row is not fused";
    EXPECT_EQ(shardsOf(f, "leather_armor"), 50) << "another type's rows are not walked";

    // After the first pass iron holds 2 shards and steel 0, while gold's 8 are on the last row, so
    // a second pass finds nothing and still returns an empty record.
    const auto none = OfflineLogic::DoFuseAllEquipment(EquipmentType::weapon);
    EXPECT_EQ(none->success, 0);
    EXPECT_EQ(none->error_code, 0);
    ASSERT_TRUE(none->data);
    EXPECT_TRUE(none->data->reward.empty());
    EXPECT_EQ(queuedUploads(), 0u);
}

TEST_F(ShardEnhanceRulesTest, TheFusionQueriesAnswerFalseEvenWithSomethingToFuse) {
    // Level 100 with 50 shards is enough for DoFuseEquipment to succeed, so the false answers do
    // not come from a lack of shards.
    hold(families()[0], "iron_sword", 100, 50);
    auto model = std::make_shared<EquipmentModel>();
    model->m_NameCode = "iron_sword";
    EXPECT_FALSE(OfflineLogic::CanFuseEquipment());
    EXPECT_FALSE(OfflineLogic::CanFuseListEquipment({model}));
}

}  // namespace
