// Covers the relic rules (the enhance check and step, the summon order, price and equipping, the equip) and
// the castle research rules (start, reminder, skip price and completion).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/services/GameTracking.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// Builds one relic configuration row. The cost is kept as text; passing a null cost leaves
// unlock_cost unset, which differs from a price of zero.
std::shared_ptr<DBRelic> relic(int32_t id, const std::string& code, RelicClass relicClass,
                               const char* cost = "100", int32_t special = 0) {
    auto row = std::make_shared<DBRelic>();
    row->id = id;
    row->namecode = code;
    row->relic_class = static_cast<int32_t>(relicClass);
    row->special = special;
    if (cost) {
        row->unlock_cost = RelicUnlockCostData{};
        row->unlock_cost->cost = cost;
    }
    return row;
}

// Each test starts from a new guest record and the same six relics, with summon prices rising from
// class to class. Tests change the stored progress directly, call OfflineLogic, and read the
// progress and the tracked spending back.
class RelicResearchRulesTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // A fixed seed makes the random choice within a class repeat from run to run.
        engine::random().reseed(69);
        gameData = makeGuest();
        // Masks and fossils come in pairs so that a choice inside a class can be seen; the single
        // core is there to show that summoning passes it over.
        DBHelper::SaveConfigs(RecordList<DBRelic>{
            relic(1, "mask_a", RelicClass::Mask, "100"),
            relic(2, "mask_b", RelicClass::Mask, "200"),
            relic(3, "fossil_a", RelicClass::Fossil, "1000"),
            relic(4, "fossil_b", RelicClass::Fossil, "2000"),
            relic(5, "treasure_a", RelicClass::Treasure, "5000"),
            relic(6, "core_a", RelicClass::Core, "9000"),
        });
        // The tracked changes are static and outlive a test, so entries of an earlier one would
        // upset the counts below.
        GameTracking::asset_change_comp.clear();
    }

    // Refers into the current guest record, so it may be used only once SetUp has assigned
    // gameData.
    DBUserProperty& progress() { return *gameData->data; }
    void own(std::initializer_list<const char*> codes) {
        for (const char* code : codes)
            progress().SetRelicLevel(code, 1);
    }
    // Gives nullopt alike for no loadout, no equipped map, no entry for the class and an entry
    // without a code.
    std::optional<std::string> equipped(RelicClass relicClass) {
        const auto loadout = progress().GetCurrentRelicLoadout();
        const std::optional<std::string>* code =
            loadout && loadout->equipped_relic
                ? loadout->equipped_relic->get(static_cast<int32_t>(relicClass))
                : nullptr;
        return code ? *code : std::nullopt;
    }
    static RelicModel model(const std::string& code, int32_t promotion = 0) {
        RelicModel relicModel;
        relicModel.namecode = code;
        relicModel.promotion = promotion;
        relicModel.level = 1;  // not read: the stored level counts
        return relicModel;
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(RelicResearchRulesTest, EnhanceCheckCostsAndLimits) {
    progress().relic_material = 6;
    // The default cost is 5 * 1.11^(level - 1), rounded: level 3 gives 5 * 1.2321 = 6.16, so 6,
    // which the 6 held just cover; level 4 gives 6.84, so 7, one too many.
    struct Case {
        const char* name;
        int32_t storedLevel;  // 0: not owned
        int32_t promotion;
        RelicStatus status;
        double cost;
        int32_t error;
        bool can;
    } cases[] = {
        {"not owned reads level 1", 0, 0, RelicStatus::LevelUp, 5, 0, true},
        {"level 3: 6.16 rounds to 6", 3, 0, RelicStatus::LevelUp, 6, 0, true},
        {"level 4: 6.84 rounds to 7, short", 4, 0, RelicStatus::LevelUp, 7,
         ErrorCode::RELIC_NOT_ENOUGH_MATERIAL, false},
        {"level 100 at promotion 0", 100, 0, RelicStatus::Promotion, 5 * std::pow(1.11, 99),
         ErrorCode::RELIC_LEVEL_LIMIT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one relic and its stored level stays between them, so the case without
        // ownership has to run first.
        if (c.storedLevel > 0) progress().SetRelicLevel("mask_a", c.storedLevel);
        const auto status = OfflineLogic::CheckUpgradeRelic(model("mask_a", c.promotion));
        EXPECT_EQ(status->relic_status, c.status);
        // nearbyint rounds to a whole number under the current rounding mode, by default sending
        // exact halves to the even neighbour.
        EXPECT_DOUBLE_EQ(status->material_require, std::nearbyint(c.cost));
        EXPECT_EQ(status->error_code, c.error);
        EXPECT_EQ(status->can_upgrade, c.can);
        EXPECT_EQ(status->promotion_material_require, 10);
    }
    // Ample material does not lift the limit.
    progress().relic_material = 1e12;
    // The relic still stands at level 100 from the last case, so this refusal comes from the level
    // alone.
    EXPECT_EQ(OfflineLogic::CheckUpgradeRelic(model("mask_a"))->error_code, ErrorCode::RELIC_LEVEL_LIMIT);

    // The class's configured formula; the three forms agree; a half rounds to the even neighbour.
    setConfig({{"fn_relic_enhance_cost_1", "level + 1.5"}});
    // Level 1 under the formula gives 2.5, which goes down to 2.
    progress().SetRelicLevel("fossil_a", 1);
    // Two of the overloads take the configuration row from the caller, so it is looked up here
    // once.
    const auto row = DBHelper::GetDBRelicByNamecode(std::string("fossil_a"), DBHelper::GetListDBRelic());
    EXPECT_DOUBLE_EQ(OfflineLogic::CheckUpgradeRelic(model("fossil_a"))->material_require, 2);
    EXPECT_DOUBLE_EQ(OfflineLogic::CheckUpgradeRelic(model("fossil_a"), row)->material_require, 2);
    EXPECT_DOUBLE_EQ(OfflineLogic::CheckUpgradeRelic(gameData, model("fossil_a"), row)->material_require, 2);
    // Level 2 gives 3.5, which goes up to 4. Together with 2.5 becoming 2 this rules out both
    // plain half-up and half-down rounding.
    progress().SetRelicLevel("fossil_a", 2);
    EXPECT_DOUBLE_EQ(OfflineLogic::CheckUpgradeRelic(model("fossil_a"))->material_require, 4);
}

TEST_F(RelicResearchRulesTest, EnhanceStoresTheNextLevelAndTakesTheCost) {
    progress().relic_material = 20;
    progress().SetRelicLevel("mask_a", 3);
    const auto status = OfflineLogic::CheckUpgradeRelic(model("mask_a"));
    // The last argument is the level the enhance starts from. Here it matches the stored 3, so
    // level 4 is stored and 20 - 6 = 14 material remain.
    OfflineLogic::DoEnhanceRelic(*status, "mask_a", 3);
    EXPECT_EQ(progress().GetRelicLevel("mask_a"), 4);
    EXPECT_DOUBLE_EQ(progress().relic_material, 14);
    ASSERT_EQ(GameTracking::asset_change_comp.size(), 1u);
    const AssetChangeElement& spent = GameTracking::asset_change_comp.begin()->second;
    EXPECT_EQ(spent.asset_type, "relic_material");
    EXPECT_EQ(spent.location, "enhance_relic");
    // change_before holds the balance ahead of the payment, and change_value is the amount spent
    // as a positive number.
    EXPECT_DOUBLE_EQ(spent.change_before, 20);
    EXPECT_DOUBLE_EQ(spent.change_value, 6);
}

TEST_F(RelicResearchRulesTest, AnEnhanceStatusUsedTwiceRaisesOneLevelAndNeverDrivesTheMaterialBelowZero) {
    progress().relic_material = 10;
    progress().SetRelicLevel("mask_a", 3);
    const auto status = OfflineLogic::CheckUpgradeRelic(model("mask_a"));
    ASSERT_TRUE(status->can_upgrade);
    OfflineLogic::DoEnhanceRelic(*status, "mask_a", 3);
    // The status still says the upgrade is possible, but the stored level is now 4 instead of 3
    // and the remaining 4 material would not cover the 6 either, so nothing happens.
    OfflineLogic::DoEnhanceRelic(*status, "mask_a", 3);
    EXPECT_EQ(progress().GetRelicLevel("mask_a"), 4);
    EXPECT_DOUBLE_EQ(progress().relic_material, 4);

    // The material was spent elsewhere since the status was taken.
    const auto next = OfflineLogic::CheckUpgradeRelic(model("mask_a"));
    progress().relic_material = 10;
    // The step from level 4 costs 7. The status taken with 4 material in hand refuses it, while
    // this one, taken with 10, allows it.
    const auto rich = OfflineLogic::CheckUpgradeRelic(model("mask_a"));
    progress().relic_material = 2;
    // The starting level matches this time, so it is the balance of 2 against 7 that has to stop
    // the step: the balance is judged at the time of the call, not from the status.
    OfflineLogic::DoEnhanceRelic(*rich, "mask_a", 4);
    EXPECT_EQ(progress().GetRelicLevel("mask_a"), 4);
    EXPECT_DOUBLE_EQ(progress().relic_material, 2);
    EXPECT_FALSE(next->can_upgrade);
}

TEST_F(RelicResearchRulesTest, SummonWalksTheClassesInOrderAndNeverGivesACore) {
    EXPECT_DOUBLE_EQ(RelicUtils::GetRelicSummonCost(), 100);
    own({"mask_a", "mask_b"});
    // Owning both masks moves the price on to the fossils, whose lower cost is 1000.
    EXPECT_DOUBLE_EQ(RelicUtils::GetRelicSummonCost(), 1000);
    std::set<std::string> seen;
    // Asking for the next relic neither buys nor marks anything, so it can be repeated; forty
    // draws are enough to see both fossils.
    for (int i = 0; i < 40; ++i)
        seen.insert(OfflineLogic::GetNextRelicSummon());
    EXPECT_EQ(seen, (std::set<std::string>{"fossil_a", "fossil_b"}));

    // Covers both fossils, 1000 + 2000, and leaves 500, which is too little for the treasure at
    // 5000.
    progress().relic_material = 3500;
    const auto first = OfflineLogic::DoSummonRelic();
    ASSERT_EQ(first->success, 1);
    ASSERT_TRUE(first->namecode);
    EXPECT_TRUE(*first->namecode == "fossil_a" || *first->namecode == "fossil_b");
    // The price is 1000 whichever fossil was drawn, and the other one then costs 2000, so the
    // price does not follow the code that happens to come out.
    EXPECT_DOUBLE_EQ(first->material_require, 1000);
    EXPECT_DOUBLE_EQ(progress().relic_material, 2500);
    EXPECT_EQ(progress().GetRelicLevel(*first->namecode), 1);
    EXPECT_TRUE(progress().list_owned_relic->contains(*first->namecode));
    // The fossil slot was empty, so the first summon also equips its relic.
    EXPECT_EQ(equipped(RelicClass::Fossil), first->namecode);

    // The second fossil: its slot is filled, so it is owned but not equipped.
    const auto second = OfflineLogic::DoSummonRelic();
    ASSERT_EQ(second->success, 1);
    EXPECT_NE(second->namecode, first->namecode);
    EXPECT_DOUBLE_EQ(second->material_require, 2000);
    EXPECT_TRUE(progress().list_owned_relic->contains(*second->namecode));
    EXPECT_EQ(equipped(RelicClass::Fossil), first->namecode);
    const AssetChangeElement* spent = nullptr;
    // The two summons are found as one element whose value is their sum, 1000 + 2000 = 3000. It is
    // searched by location, so the test does not depend on how the map's keys are formed.
    for (const auto& [key, element] : GameTracking::asset_change_comp)
        if (element.location == "summon_relic") spent = &element;
    ASSERT_TRUE(spent);
    EXPECT_DOUBLE_EQ(spent->change_value, 3000);

    // Short of the treasure's price: refused with the price, nothing changes.
    EXPECT_EQ(OfflineLogic::GetNextRelicSummon(), "treasure_a");
    const auto poor = OfflineLogic::DoSummonRelic();
    EXPECT_EQ(poor->success, 0);
    EXPECT_EQ(poor->error_code, ErrorCode::RELIC_NOT_ENOUGH_MATERIAL);
    EXPECT_DOUBLE_EQ(poor->material_require, 5000);
    EXPECT_FALSE(poor->namecode);
    EXPECT_DOUBLE_EQ(progress().relic_material, 500);
    EXPECT_FALSE(progress().list_owned_relic->contains("treasure_a"));

    // Only the core is left.
    own({"treasure_a"});
    // "FULL" is returned in the place of a relic code, so a caller has to test for it before
    // treating the result as a code. DoSummonRelic turns it into an error with a price of 0.
    EXPECT_EQ(OfflineLogic::GetNextRelicSummon(), "FULL");
    const auto full = OfflineLogic::DoSummonRelic();
    EXPECT_EQ(full->success, 0);
    EXPECT_EQ(full->error_code, ErrorCode::RELIC_ALREADY_SUMMON_ALL);
    EXPECT_DOUBLE_EQ(full->material_require, 0);
    EXPECT_DOUBLE_EQ(progress().relic_material, 500);
}

TEST_F(RelicResearchRulesTest, EquipSetsTheClassSlotOfTheCurrentLoadout) {
    // No Book relic is configured or owned in this test; equipping writes the given code into the
    // slot all the same.
    OfflineLogic::DoEquipRelic(RelicClass::Book, "book_x");
    EXPECT_EQ(equipped(RelicClass::Book), "book_x");
    // Each loadout index has its own slots. Equipping book_y at index 2 leaves book_x in place at
    // index 0, as the switch back shows.
    progress().current_relic_loadout_index = 2;
    OfflineLogic::DoEquipRelic(RelicClass::Book, "book_y");
    EXPECT_EQ(equipped(RelicClass::Book), "book_y");
    progress().current_relic_loadout_index = 0;
    EXPECT_EQ(equipped(RelicClass::Book), "book_x");
}

// With an engine: the notification manager is a scene object, and it registers the channel as it wakes.
class ResearchRulesTest : public RelicResearchRulesTest {
protected:
    // As a member it exists before SetUp runs and lasts until the fixture is destroyed, so it is
    // there for the whole test body.
    engine::Engine engine;

    void SetUp() override {
        RelicResearchRulesTest::SetUp();
        auto row = std::make_shared<DBResearch>();
        row->id = 1;
        // The code follows from type and level, ATK and 2, which are also the two values
        // DoResearch is called with.
        row->namecode = "atk_research_2";
        row->type = "ATK";
        row->level = 2;
        row->cost = 40;
        row->research_time = 30;
        DBHelper::SaveConfigs(RecordList<DBResearch>{row});
    }
    // Places a research in progress by moving its start into the past. Both arguments are in
    // seconds, unlike the row's research_time, which counts minutes.
    void startedSecondsAgo(double seconds, double duration) {
        progress().SetResearchPerk("atk_research_2", "ATK", 2,
                                   engine::Clock::Now() - engine::TimeSpan::FromSeconds(seconds), duration);
    }
};

TEST_F(ResearchRulesTest, StartStoresTheResearchAndSchedulesOneReminder) {
    progress().research_material = 100;
    const auto reply = OfflineLogic::DoResearch("ATK", 2);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(progress().researching_perk);
    const ResearchingPerk& perk = *progress().researching_perk;
    EXPECT_EQ(perk.namecode, "atk_research_2");
    EXPECT_EQ(perk.type, "ATK");
    EXPECT_EQ(perk.level, 2);
    // The configured 30 minutes are stored as 30 * 60 = 1800 seconds.
    EXPECT_DOUBLE_EQ(perk.duration.TotalSeconds(), 1800);
    // An exact match needs a clock that does not advance between the call and this check.
    EXPECT_EQ(perk.start_time, engine::Clock::Now());
    // The cost of 40 is taken when the research starts, not when it completes.
    EXPECT_EQ(progress().research_material, 60);
    const auto pending = platform::localNotificationsStandIn().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 1019);
    EXPECT_DOUBLE_EQ((pending[0].notification.fireTime - engine::Clock::Now()).TotalMinutes(), 30);

    // Refusals change nothing.
    struct Case {
        const char* type;
        int32_t level;
        int64_t material;
        int32_t error;
    } cases[] = {{"ATK", 3, 100, 0}, {"HP", 2, 100, 0}, {"ATK", 2, 39, ErrorCode::NOT_ENOUGH_RUBY}};
    // The first two cases have no row for their type and level and are refused with code 0 in
    // spite of ample material. The third has its row but holds 39 against a cost of 40; its code
    // names rubies although research material is what is short.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Without this the research started above would still be running and could itself be the
        // reason for a refusal.
        progress().researching_perk.reset();
        progress().research_material = c.material;
        const auto refusedReply = OfflineLogic::DoResearch(c.type, c.level);
        EXPECT_EQ(refusedReply->success, 0);
        EXPECT_EQ(refusedReply->error_code, c.error);
        EXPECT_FALSE(progress().researching_perk);
        EXPECT_EQ(progress().research_material, c.material);
    }
}

TEST_F(ResearchRulesTest, AReminderThatFailsToScheduleLeavesTheStartStanding) {
    progress().research_material = 100;
    // Must be set before DoResearch, since the failure is meant for the Send call made inside it.
    platform::localNotificationsStandIn().failNext(platform::LocalNotificationsStandIn::Call::Send,
                                                   "the service refused");
    const auto reply = OfflineLogic::DoResearch("ATK", 2);
    EXPECT_EQ(reply->success, 1);
    EXPECT_TRUE(progress().researching_perk);
    // The reminder is secondary: its failure neither gives the 40 material back nor undoes the
    // research.
    EXPECT_EQ(progress().research_material, 60);
    EXPECT_TRUE(platform::localNotificationsStandIn().pending().empty());
}

TEST_F(ResearchRulesTest, SkipCostsTenRubiesPerWholeMinuteLeftAndAppliesTheResearch) {
    // Only whole minutes count: 299 - 60 = 239 seconds are 3 minutes, so 30 rubies; 59 seconds are
    // 0 minutes, so free. When 600 seconds have passed of 60 the time left is negative, and the
    // price stays at 0 instead of paying rubies out.
    struct Case {
        const char* name;
        double elapsed;
        double duration;  // left: duration - elapsed
        int32_t price;
    } cases[] = {
        {"3:59 left", 60, 299, 30},
        {"0:59 left", 0, 59, 0},
        {"past its time", 600, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameData->ruby = 100;
        // The tracked spending and the reached levels are emptied for each case, otherwise the
        // free skips could find the 30 rubies or the level 2 of the first case.
        GameTracking::asset_change_comp.clear();
        progress().research_level.emplace();
        startedSecondsAgo(c.elapsed, c.duration);
        const auto reply = OfflineLogic::DoSkipResearch();
        ASSERT_EQ(reply->success, 1);
        EXPECT_DOUBLE_EQ(gameData->ruby, 100 - c.price);
        const AssetChangeElement* spent = nullptr;
        for (const auto& [key, element] : GameTracking::asset_change_comp)
            if (element.asset_type == "ruby" && element.location == "skip_research") spent = &element;
        // A free skip leaves no spending entry at all, not even one with the value 0.
        EXPECT_EQ(spent != nullptr, c.price > 0);
        if (spent) {
            EXPECT_DOUBLE_EQ(spent->change_value, c.price);
        }
        EXPECT_FALSE(progress().researching_perk);
        // The fallback -1 cannot be taken for a level, so a missing entry shows up as such.
        EXPECT_EQ(progress().research_level->get("ATK") ? *progress().research_level->get("ATK") : -1, 2);
    }
    // The last case completed its research, so nothing is running now; that refusal has no error
    // code.
    const auto none = OfflineLogic::DoSkipResearch();
    EXPECT_EQ(none->success, 0);
    EXPECT_EQ(none->error_code, 0);
}

TEST_F(ResearchRulesTest, ASkipTheRubiesHeldCannotPayIsRefusedAndTheResearchGoesOn) {
    // Half a ruby short of the price of 30. Since the missing amount is cut to a whole number,
    // ruby_need can be 0 on a refusal, and success or the error code has to be read instead.
    gameData->ruby = 29.5;
    startedSecondsAgo(60, 299);  // 3:59 left: 30 rubies
    const auto reply = OfflineLogic::DoSkipResearch();
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, ErrorCode::RUBY_NOT_ENOUGH);
    EXPECT_EQ(reply->ruby_need, 0) << "30 minus 29.5, cut toward zero";
    EXPECT_DOUBLE_EQ(gameData->ruby, 29.5);
    EXPECT_TRUE(progress().researching_perk);
}

}  // namespace
