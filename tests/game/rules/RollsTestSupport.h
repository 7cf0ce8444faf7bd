// Configuration rows for the shard, summon and reward tests: summon rates, gear, skill, pet, skin and gloves
// rows, and a seeded gameplay stream.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SkillTables.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/rules/RulesTestSupport.h"

namespace rulestest {

// Puts a fixed set of roll configuration in place before a test, on top of the guest that
// RulesTest creates. SetUp reseeds the shared random stream and stores one summon level with gear,
// skill and pet rows. The season builder saves three more tables and also changes the player's own
// data, so it works only after SetUp has made gameData. A test that needs other summon rates saves
// its own levels through the same static builder.
class RollsTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Reseeding comes after the base set-up, so random draws made while the guest is created
        // cannot shift the stream the test sees.
        engine::random().reseed(58);
        // Level 1 splits 100 into 60 common, 30 uncommon and 10 rare; the four higher rates are 0.
        setSummonRows({{1, {60, 30, 10, 0, 0, 0, 0}}});
        saveGearRows({{"iron_sword", "weapon", 0},
                      {"steel_sword", "weapon", 1},
                      {"gold_sword", "weapon", 2},
                      {"leather_armor", "armor", 0},
                      {"chain_armor", "armor", 1},
                      {"plate_armor", "armor", 2},
                      {"assassin_belt_1", "belt", 0}});
        saveNamedRows<DBSkill>({{"fire_ball", 0}, {"ice_wall", 1}, {"thunder", 2}});
        saveNamedRows<DBPet>({{"grey_cat", 0}, {"red_fox", 1}, {"blue_owl", 2}});
    }

    // A running battle-pass season 2 with the battle pass unlocked and its daily "OpenChest" task drawn for
    // the player; the drawn task record.
    std::shared_ptr<PlayerBattlePassTaskData> runSeason() {
        // The clock is read once, so both ends of the season are measured from the same moment,
        // which lies one day inside it.
        const engine::DateTime now = engine::Clock::UtcNow();
        auto season = std::make_shared<DBBattlePassSeason>();
        season->id = 2;
        season->season = 2;
        season->show = 1;
        season->start_date = now.AddDays(-1);
        season->end_date = now.AddDays(20);
        season->name_code = "bp_s2";
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
        auto task = std::make_shared<DBBattlePassTask>();
        task->id = 1;
        task->season = 2;
        task->quest_id = 1;
        task->type = "daily";
        task->action = "OpenChest";
        task->goal = 1000;
        DBHelper::SaveConfigs(RecordList<DBBattlePassTask>{task});
        auto level = std::make_shared<DBBattlePassReward>();
        level->id = 1;
        level->season = 2;
        level->rewardId = 1;
        level->token = 0;
        DBHelper::SaveConfigs(RecordList<DBBattlePassReward>{level});
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
        auto drawn = std::make_shared<PlayerBattlePassTaskData>();
        drawn->QuestId = 1;
        // The task map is optional and is created only when absent, so tasks already in it are
        // kept.
        if (!gameData->data->bp_daily_tasks) gameData->data->bp_daily_tasks.emplace();
        gameData->data->bp_daily_tasks->set("BpTask-1", drawn);
        return drawn;
    }

    // Takes pairs of a level and its rates, ordered from common to exotic. Indexes 0 to 6 are read
    // unchecked, so a level needs at least seven rates, zeros included.
    static void setSummonRows(const std::vector<std::pair<int32_t, std::vector<float>>>& levels) {
        RecordList<DBSummon> rows;
        for (const auto& [level, rates] : levels) {
            auto row = std::make_shared<DBSummon>();
            row->id = level;
            row->level = level;
            row->common = rates[0];
            row->uncommon = rates[1];
            row->rare = rates[2];
            row->epic = rates[3];
            row->legendary = rates[4];
            row->mythic = rates[5];
            row->exotic = rates[6];
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
};

}  // namespace rulestest
