// Covers the name-code gear state (clamped levels written back, shard requirements at the configured
// maximum, missing maps created and stored, a missing progress record left alone), the enhance-all check,
// the full and light gear models with the prepared fallback, the per-item gear models, the configuration
// lookups, and the deletes of per-item rows (the asynchronous one while the main thread keeps running).
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"
#include "engine/tasks/Scheduler.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/SqlConnection.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentTables.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace {

// Builds a gear configuration row in memory, without storing it. A piece is Common and of rank 1
// unless told otherwise, and the rarity is cast because the column holds a plain number.
std::shared_ptr<DBEquipment> gearRow(int32_t id, const std::string& code, const std::string& type,
                                     ItemRarity rarity = ItemRarity::Common, int32_t rank = 1) {
    auto row = std::make_shared<DBEquipment>();
    row->id = id;
    row->name_code = code;
    row->type = type;
    row->rarity = static_cast<int32_t>(rarity);
    row->rank = rank;
    return row;
}

// Gives each test a small gear configuration, and helpers that read the database file over a
// connection of their own. That lets a test tell what was really written from what the cache
// merely holds.
class EquipmentLookupsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // The weapon line sword -> blade -> saber (saber is the last), one armor, one belt.
        DBHelper::SaveConfigs(RecordList<DBEquipment>{
            gearRow(1, "sword", "weapon"), gearRow(2, "blade", "weapon", ItemRarity::Rare, 2),
            gearRow(3, "saber", "weapon"), gearRow(4, "plate", "armor"), gearRow(5, "strap", "belt")});
    }
    // Faults and registered assets would carry over into the next test. The faults go first, so
    // that none is still active while the base fixture takes the database down.
    void TearDown() override {
        engine::clearFileFaults();
        ConfigAssets::Clear();
        GameRulesTest::TearDown();
    }

    // Every column of the stored game-data row, as the file holds it.
    std::string storedGameDataRow() {
        SqlConnection raw(dbFile);
        auto statement = raw.prepare("select * from \"DBGameData\" order by rowid");
        // A readable marker instead of an empty string, so a test that searches the text fails
        // with a plain reason when nothing was stored.
        if (!statement.step()) return "<no row>";
        std::string row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row += std::string(statement.columnName(i)) + "=" +
                   (statement.columnType(i) == SqlValueType::Null ? "NULL"
                                                                  : std::string(statement.columnText(i))) +
                   "\n";
        return row;
    }

    int64_t storedItemCount() {
        SqlConnection raw(dbFile);
        auto statement = raw.prepare("select count(*) from \"DBPlayerEquipmentItem\"");
        // A count query yields exactly one row even for an empty table, so the step needs no
        // check.
        statement.step();
        return statement.columnInt64(0);
    }

    // `count` items "item-0" ... of the sword, stored and cached.
    static std::vector<std::string> storeItems(int count) {
        RecordList<DBPlayerEquipmentItem> items;
        std::vector<std::string> uids;
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<DBPlayerEquipmentItem>();
            item->uid = "item-" + std::to_string(i);
            item->playerUid = "p1";
            // Levels cycle through 1 to 7: item-0 gets 1, item-6 gets 7 and item-7 gets 1 again.
            item->level = i % 7 + 1;
            item->e_name_code = "sword";
            uids.push_back(*item->uid);
            items.push_back(item);
        }
        DBHelper::AddNewItems(items);
        return uids;
    }
};

TEST_F(EquipmentLookupsTest, LevelsAndShardRequirementsFollowTheConfiguredMaximum) {
    auto gameData = makeGuest("p1");
    // Stored above the default maximum of 100 on purpose. Building the model below must bring it
    // down to 100, in the record as well as in the model.
    gameData->data->SetEquipmentLevel("sword", 150);
    const auto model = DBHelper::GetEquipmentModelByNamecode("sword");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->m_Level, 100);
    EXPECT_EQ(gameData->data->GetEquipmentLevel("sword"), 100) << "the clamp is written back";
    EXPECT_EQ(model->m_RequireShard, 0);
    // Forces the save at once, then opens the database anew, so the level read next comes from the
    // file and not from the old cache.
    DBHelper::ForceSaveGameData();
    openDatabase();
    EXPECT_EQ(DBHelper::GetGameData()->data->GetEquipmentLevel("sword"), 100) << "and stored";

    // Shards are needed at every listed level except exactly the maximum. With a maximum of 50,
    // level 49 needs 5, level 50 needs 0, and 51 and 100 need 5 again, so the lookup tests for
    // equality and not for \"at or above\".
    struct Case {
        const char* maximum;  // null: the default 100
        int32_t level;
        int32_t shards;
    } cases[] = {
        {nullptr, 99, 5}, {nullptr, 100, 0}, {nullptr, 1, 5}, {"50", 49, 5},
        {"50", 50, 0},    {"50", 51, 5},     {"50", 100, 5},
    };
    for (const Case& c : cases) {
        setConfig(c.maximum ? gamerules::ConfigRows{{"equipment_max_level", c.maximum}}
                            : gamerules::ConfigRows{});
        EXPECT_EQ(DBHelper::GetEquipmentShardRequire("sword", c.level), c.shards)
            << (c.maximum ? c.maximum : "default") << " at " << c.level;
    }
    setConfig({{"equipment_max_level", "50"}});
    EXPECT_EQ(DBHelper::GetEquipmentMaxLevelConfig(), 50);

    // A piece with a configuration row that the player does not own still gives a model: level 1,
    // locked and without shards, not a null.
    const auto absent = DBHelper::GetEquipmentModelByNamecode("blade");
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->m_Level, 1);
    EXPECT_FALSE(absent->m_Unlocked);
    EXPECT_EQ(absent->m_Shard, 0);
}

TEST_F(EquipmentLookupsTest, MissingGearMapsAreCreatedAndStored) {
    // No guest exists yet, so these lookups must answer with their defaults instead of
    // dereferencing absent game data.
    EXPECT_EQ(DBHelper::GetEquipmentLevel("sword"), 1) << "no game data";
    EXPECT_EQ(DBHelper::GetEquipmentShard("sword"), 0);
    EXPECT_FALSE(DBHelper::IsEquipmentUnlock("sword"));
    EXPECT_FALSE(DBHelper::IsEquipmentEquiped("sword"));

    auto gameData = makeGuest("p1");
    gameData->data->list_owned_equipment.reset();
    gameData->data->shard_equipment.reset();
    gameData->data->equipped_equipemnt.reset();
    // Stores the nulls first and then proves they are in the file. Without that, finding the maps
    // at the end would not show that the lookups had written them.
    DBHelper::ForceSaveGameData();
    for (const char* key : {"list_owned_equipment", "shard_equipment", "equipped_equipemnt"})
        ASSERT_NE(storedGameDataRow().find(std::string("\"") + key + "\":null"), std::string::npos) << key;
    // These are plain reads to the caller, yet together they put an empty map in place of each
    // null one and mark the change for saving.
    EXPECT_EQ(DBHelper::GetEquipmentShard("sword"), 0);
    EXPECT_FALSE(DBHelper::IsEquipmentUnlock("sword"));
    EXPECT_FALSE(DBHelper::IsEquipmentEquiped("sword"));
    EXPECT_TRUE(gameData->data->list_owned_equipment);
    EXPECT_TRUE(gameData->data->shard_equipment);
    EXPECT_TRUE(gameData->data->equipped_equipemnt);
    // The saves are the delayed kind: let the write delay pass, then read the file anew.
    frames.run(3);
    openDatabase();
    const auto reread = DBHelper::GetGameData();
    ASSERT_TRUE(reread && reread->data);
    EXPECT_TRUE(reread->data->list_owned_equipment);
    EXPECT_TRUE(reread->data->shard_equipment);
    EXPECT_TRUE(reread->data->equipped_equipemnt);
}

TEST_F(EquipmentLookupsTest, OwnedShardsAndEquippedGearAreReadFromTheRecord) {
    auto gameData = makeGuest("p1");
    gameData->data->SetEquipmentLevel("blade", 12);
    gameData->data->SetEquipmentShard("blade", 7);
    // Held under the weapon entry, yet the check looks at the name code only.
    gameData->data->SetEquippedEquipment("weapon", std::string("plate"));
    EXPECT_TRUE(DBHelper::IsEquipmentUnlock("blade"));
    EXPECT_EQ(DBHelper::GetEquipmentShard("blade"), 7);
    EXPECT_TRUE(DBHelper::IsEquipmentEquiped("plate"));
    EXPECT_FALSE(DBHelper::IsEquipmentEquiped("blade"));

    // The game-data forms read the given row, not the cached one.
    auto other = DBGameData::NewGameData();
    other->data->SetEquipmentLevel("saber", 3);
    EXPECT_EQ(DBHelper::GetEquipmentLevel(other, "saber"), 3);
    EXPECT_TRUE(DBHelper::IsEquipmentUnlock(other, "saber"));
    EXPECT_FALSE(DBHelper::IsEquipmentUnlock(other, "blade"));
    // A null row gives the same answers as a player who owns nothing.
    EXPECT_EQ(DBHelper::GetEquipmentShard(nullptr, "blade"), 0);
    EXPECT_FALSE(DBHelper::IsEquipmentEquiped(nullptr, "plate"));
}

TEST_F(EquipmentLookupsTest, AMissingProgressRecordIsNotReplacedByTheEquippedCheck) {
    auto gameData = makeGuest("p1");
    gameData->data->SetEquippedEquipment("weapon", std::string("sword"));
    DBHelper::ForceSaveGameData();
    const std::string before = storedGameDataRow();
    ASSERT_NE(before.find("sword"), std::string::npos);

    // Stands for a row whose progress could not be read. It is a copy, so setting its record to
    // null leaves the record of the cached row in place.
    auto unread = std::make_shared<DBGameData>(*gameData);
    unread->data = nullptr;
    EXPECT_FALSE(DBHelper::IsEquipmentEquiped(unread, "sword"));
    EXPECT_FALSE(unread->data) << "no empty record was put in its place";
    EXPECT_EQ(DBHelper::GetGameData(), gameData) << "the cached row is still the real one";
    // Lets the time of a delayed save pass and then forces one, so an empty record put in by the
    // check would have reached the file by now. The stored row must match the earlier text
    // exactly.
    frames.run(3);
    DBHelper::ForceSaveGameData();
    EXPECT_EQ(storedGameDataRow(), before);
}

TEST_F(EquipmentLookupsTest, EnhanceAllNeedsLevelShardsOrAFusableNextPiece) {
    auto gameData = makeGuest("p1");
    // Below the maximum, a piece needs the 5 shards of its own level: sword at 40 passes with 5
    // and fails with 4. At the maximum it needs 5 shards and a next piece to fuse into, so blade
    // passes but saber, the last of its line, does not. Pieces of another type do not count.
    struct Case {
        const char* what;
        const char* code;
        int32_t level;
        int32_t shards;
        EquipmentType type;
        bool expected;
    } cases[] = {
        {"the last piece of its line at the maximum", "saber", 100, 5, EquipmentType::weapon, false},
        {"a piece with a next one at the maximum", "blade", 100, 5, EquipmentType::weapon, true},
        {"at the maximum with too few shards to fuse", "blade", 100, 4, EquipmentType::weapon, false},
        {"below the maximum with its level's shards", "sword", 40, 5, EquipmentType::weapon, true},
        {"below the maximum without them", "sword", 40, 4, EquipmentType::weapon, false},
        {"a piece of another type", "plate", 40, 9, EquipmentType::weapon, false},
        {"the armor itself", "plate", 40, 9, EquipmentType::armor, true},
    };
    for (const Case& c : cases) {
        // New maps for each case, so the piece named in it is the only one with a level or shards,
        // and an earlier case cannot make a later one pass.
        gameData->data->list_owned_equipment.emplace();
        gameData->data->shard_equipment.emplace();
        gameData->data->SetEquipmentLevel(c.code, c.level);
        gameData->data->SetEquipmentShard(c.code, c.shards);
        EXPECT_EQ(DBHelper::CanEnhanceAllEquipment(c.type), c.expected) << c.what;
    }
    // With no shard map the check must simply answer false.
    gameData->data->shard_equipment.reset();
    EXPECT_FALSE(DBHelper::CanEnhanceAllEquipment(EquipmentType::weapon)) << "no shard map";
}

TEST_F(EquipmentLookupsTest, TheFullModelCarriesFormulasEffectsAndTheLightOneDoesNot) {
    // The formulas come from the configuration and are worked out from the level and rarity of the
    // piece, so the values below follow from these two texts.
    setConfig({{"gear_owned_effect", "level*0.01+rarity*0.02"}, {"gear_equipped_effect_2", "level*0.1"}});
    auto gameData = makeGuest("p1");
    gameData->data->SetEquipmentLevel("blade", 10);
    gameData->data->SetEquipmentShard("blade", 3);
    gameData->data->SetEquippedEquipment("weapon", std::string("blade"));

    const auto full = DBHelper::GetEquipmentModelByNamecode("blade");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_Type, EquipmentType::weapon);
    EXPECT_EQ(full->m_Rarity, ItemRarity::Rare);
    EXPECT_EQ(full->m_Rank, 2);
    EXPECT_TRUE(full->m_Unlocked);
    EXPECT_TRUE(full->m_Equiped);
    EXPECT_EQ(full->m_Shard, 3);
    EXPECT_EQ(full->m_RequireShard, 5);
    // Level 10 gives 0.10, and the rarity Rare enters the formula as 2, which adds 0.04. The
    // equipped formula gives 10 * 0.1 = 1.0.
    EXPECT_NEAR(full->GetOwnedStat(HeroMainStat::ATK), 0.14, 1e-12);
    EXPECT_NEAR(full->GetEquippedStat(HeroMainStat::ATK), 1.0, 1e-12);

    // The light model has the level, shards and unlock state but leaves out the rest: it reports
    // the blade as not equipped although it is, and its stats read 0 because it has no formulas.
    // Code that needs those must ask for the full model.
    const auto light = DBHelper::GetEquipmentModelByNamecodeForCheckFuseUpgrade("blade");
    ASSERT_TRUE(light);
    EXPECT_EQ(light->m_Level, 10);
    EXPECT_EQ(light->m_Shard, 3);
    EXPECT_TRUE(light->m_Unlocked);
    EXPECT_FALSE(light->m_Equiped);
    EXPECT_FALSE(light->owned_effect_formula);
    EXPECT_EQ(light->GetOwnedStat(HeroMainStat::ATK), 0.0);

    // Row lists: a name code is looked up in the given list only.
    const RecordList<DBEquipment> onlySword{
        DBHelper::GetDBEquipmentByNameCode("sword", DBHelper::GetListEquipment())};
    EXPECT_FALSE(DBHelper::GetEquipmentModelByNamecode("blade", onlySword));
    EXPECT_TRUE(DBHelper::GetEquipmentModelByNamecode("sword", onlySword));
    EXPECT_FALSE(DBHelper::GetEquipmentModelByNamecode("Sword")) << "name codes match case-sensitively";
    // The typed empty pointer selects the form that takes a row, and a null row gives a null
    // model.
    EXPECT_FALSE(DBHelper::GetEquipmentModelByNamecodeForCheckFuseUpgrade(std::shared_ptr<DBEquipment>()));
}

TEST_F(EquipmentLookupsTest, ThePreparedModelOfANameCodeWithoutARowIsHandedOutAsACopy) {
    // No gear row has this name code, so the registered asset is the one source of a model. Its
    // level and effect differ from what is written into the copy below.
    auto prepared = std::make_shared<EquipmentModel>();
    prepared->m_NameCode = "relic_axe";
    prepared->m_Level = 20;
    prepared->owned_effect->ATK = 0.5;
    auto config = std::make_shared<EquipmentConfig>();
    config->equipmentModel = prepared;
    ConfigAssets::Register<EquipmentConfig>(ConfigAssets::Path("Equipment", "relic_axe"), config);

    const auto first = DBHelper::GetEquipmentModelByNamecode("relic_axe");
    ASSERT_TRUE(first);
    // Changes the returned model and also the effect object inside it. A copy that shared the
    // inner object would carry the 9 back into the prepared model.
    first->m_Level = 99;
    first->owned_effect->ATK = 9;
    // Asks through the other lookup, which must use the same fallback and still see the level 20
    // and the 0.5.
    const auto second = DBHelper::GetEquipmentModelByNamecodeForCheckFuseUpgrade("relic_axe");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->m_Level, 20);
    EXPECT_EQ(second->owned_effect->ATK, 0.5);
    EXPECT_EQ(prepared->owned_effect->ATK, 0.5);
    EXPECT_FALSE(DBHelper::GetEquipmentModelByNamecode("no_such_gear"));
}

TEST_F(EquipmentLookupsTest, PerItemModelsTakeTheirTypeFromTheGearRowIgnoringCase) {
    // \"Armor\" differs from the type's name in case, and \"cape\" is no known type. No row is
    // made for \"lost\", which an item below refers to.
    DBHelper::SaveConfigs(RecordList<DBEquipment>{gearRow(1, "sword", "weapon"), gearRow(2, "plate", "Armor"),
                                                  gearRow(3, "odd", "cape")});
    // The type name is matched whatever its case. An unknown type and a missing gear row both fall
    // back to weapon, but the missing row alone is logged.
    struct Case {
        const char* code;
        EquipmentType type;
        bool logged;
    } cases[] = {
        {"sword", EquipmentType::weapon, false},
        {"plate", EquipmentType::armor, false},
        {"odd", EquipmentType::weapon, false},
        {"lost", EquipmentType::weapon, true},
    };
    RecordList<DBPlayerEquipmentItem> items;
    for (const Case& c : cases) {
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = std::string("u-") + c.code;
        item->playerUid = "p1";
        item->level = 4;
        // The gear rows are Common, so reading Epic later proves that the rarity was taken from
        // the item's own row.
        item->rarity = 3;
        item->e_name_code = c.code;
        items.push_back(item);
    }
    DBHelper::AddNewItems(items);
    // Starts after the items are stored, so the counts below cover the listing and not the set-up.
    engine::log::Capture log;
    const auto models = DBHelper::GetListPlayerEquipmentItems();
    ASSERT_EQ(models.size(), std::size(cases));
    for (size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->m_Type, cases[i].type) << cases[i].code;
        EXPECT_EQ(models[i]->m_Uid, std::string("u-") + cases[i].code);
        EXPECT_EQ(models[i]->m_Level, 4);
        EXPECT_EQ(models[i]->m_Rarity, ItemRarity::Epic) << "the item's rarity comes from its row";
        // The code is searched for with its quotes, so a match means that the log names this very
        // item, and the count shows it does so once.
        EXPECT_EQ(log.count(std::string("'") + cases[i].code + "'"), cases[i].logged ? 1u : 0u)
            << cases[i].code;
    }

    // A stored rarity outside Common..Exotic reads Common.
    for (const int32_t stored : {-1, 7}) {
        // The item starts with rarity 3, so reading Common after each change shows that the
        // out-of-range number was taken in and replaced by the fallback.
        auto odd = DBHelper::GetDBPlayerEquipmentFromDB("u-odd");
        odd->rarity = stored;
        DBHelper::AddNewItem(odd);
        EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("u-odd")->m_Rarity, ItemRarity::Common) << stored;
    }

    ASSERT_TRUE(DBHelper::GetPlayerEquipmentItemByUid("u-plate"));
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("u-plate")->m_Type, EquipmentType::armor);
    EXPECT_FALSE(DBHelper::GetPlayerEquipmentItemByUid(""));
    EXPECT_FALSE(DBHelper::GetPlayerEquipmentItemByUid("u-none"));
    ASSERT_TRUE(DBHelper::GetPlayerEquipmentByNameCode("plate"));
    EXPECT_EQ(DBHelper::GetPlayerEquipmentByNameCode("plate")->uid, "u-plate");
    // Unlike the type name, the name code is matched with its case, so \"Plate\" finds nothing.
    EXPECT_FALSE(DBHelper::GetPlayerEquipmentByNameCode("Plate"));

    EquipmentModel held = *models[1];
    held.m_Rarity = ItemRarity::Epic;
    // Gives a model at the asked level, 9, while the uid, player, rarity and type are carried over
    // from the given one, whose own level was 4.
    const auto raised = DBHelper::GetPlayerEquipmentByLevel(held, 9);
    EXPECT_EQ(raised->m_Level, 9);
    EXPECT_EQ(raised->m_Uid, "u-plate");
    EXPECT_EQ(raised->m_PlayerUid, "p1");
    EXPECT_EQ(raised->m_Rarity, ItemRarity::Epic);
    EXPECT_EQ(raised->m_Type, EquipmentType::armor);
}

TEST_F(EquipmentLookupsTest, ConfigurationLookups) {
    // Fills just the common and rare values. The others stay unset, which the Exotic lookup below
    // needs.
    auto statRow = [](int32_t id, const std::string& type, int32_t level, const std::string& common,
                      const std::string& rare) {
        auto row = std::make_shared<DBEquipmentStat>();
        row->id = id;
        row->type = type;
        row->level = level;
        row->values.emplace();
        row->values->common = common;
        row->values->rare = rare;
        return row;
    };
    DBHelper::SaveConfigs(RecordList<DBEquipmentStat>{statRow(1, "weapon", 1, "c1", "r1"),
                                                      statRow(2, "weapon", 2, "c2", "r2")});
    // There are weapon rows for levels 1 and 2, and this lookup answers from the one for level 1.
    // Exotic has no value there, so it falls back to the common one, and a type without rows gives
    // an empty string.
    EXPECT_EQ(DBHelper::GetEquipmentCalcStat(EquipmentType::weapon, ItemRarity::Rare), "r1");
    EXPECT_EQ(DBHelper::GetEquipmentCalcStat(EquipmentType::weapon, ItemRarity::Exotic), "c1");
    EXPECT_EQ(DBHelper::GetEquipmentCalcStat(EquipmentType::armor, ItemRarity::Rare), "");
    ASSERT_TRUE(DBHelper::GetEquipmentStatBy("weapon", 2));
    EXPECT_EQ(DBHelper::GetEquipmentStatBy("weapon", 2)->id, 2);
    EXPECT_FALSE(DBHelper::GetEquipmentStatBy("Weapon", 2));
    ASSERT_TRUE(DBHelper::GetEquipmentStatData("weapon"));
    EXPECT_EQ(DBHelper::GetEquipmentStatData("weapon")->common, "c1");
    EXPECT_FALSE(DBHelper::GetEquipmentStatData("belt"));
    EXPECT_EQ(DBHelper::GetShardRarity(EquipmentType::armor, "plate"), ItemRarity::Common);

    auto weapon = std::make_shared<DBWeaponConfig>();
    weapon->id = 1;
    weapon->name_code = "bow";
    DBHelper::SaveWeaponConfigs(RecordList<DBWeaponConfig>{weapon});
    // Passing no list at all must leave the stored weapons alone. It is not the same as saving an
    // empty one.
    DBHelper::SaveWeaponConfigs(std::nullopt);
    openDatabase();
    ASSERT_EQ(DBHelper::GetWeaponConfigs().size(), 1u) << "read from the file into the cache";
    EXPECT_EQ(DBHelper::GetWeaponConfigs().front()->name_code, "bow");
}

TEST_F(EquipmentLookupsTest, ItemsAreDeletedFromFileAndCache) {
    const auto uids = storeItems(5);
    DBHelper::DeletePlayerEquipmentId(uids[0]);
    // The unknown uid must neither fail the call nor stop the others from being deleted: 5 items
    // less 1 less 2 leaves 2.
    DBHelper::DeletePlayerEquipmentIds({uids[1], uids[2], "unknown"});
    EXPECT_EQ(DBHelper::GetListPlayerEquipmentItems().size(), 2u);
    EXPECT_EQ(storedItemCount(), 2);

    // A write that fails leaves the cache as the file is.
    engine::ScopedFileFault fault({engine::FileOp::Write, "test.db", EIO, 0, -1});
    EXPECT_THROW(DBHelper::DeletePlayerEquipmentIds({uids[3]}), std::exception);
    EXPECT_TRUE(DBHelper::GetPlayerEquipmentItemByUid(uids[3]));
}

TEST_F(EquipmentLookupsTest, TheAsyncDeleteRunsWhileTheMainThreadKeepsGoing) {
    for (const bool faulty : {false, true}) {
        SCOPED_TRACE(faulty ? "with a write fault" : "without a fault");
        // Clears what the round before left, 20 items after the first one, so that each round
        // starts from exactly 320. In the first round the list is empty.
        DBHelper::DeletePlayerEquipmentIds([] {
            std::vector<std::string> all;
            for (const auto& item : DBHelper::GetList<DBPlayerEquipmentItem>())
                all.push_back(item->uid.value_or(""));
            return all;
        }());
        const auto uids = storeItems(320);
        // The first 300 are to go, which leaves item-300 to item-319.
        const std::vector<std::string> doomed(uids.begin(), uids.begin() + 300);
        // Optional, so that the fault can begin after the items are stored and be lifted before
        // the file is read again.
        std::optional<engine::ScopedFileFault> fault;
        if (faulty) fault.emplace(engine::FileFault{engine::FileOp::Write, "test.db", EIO, 0, -1});

        bool done = false;
        bool faulted = false;
        // The lambda captures nothing and takes all it needs as parameters, because a coroutine
        // keeps its parameters but not the closure, which may be gone once this statement ends.
        // The two flags are references to locals, so they must outlive the task.
        frames.scheduler.spawn(
            [](std::vector<std::string> ids, bool& finished, bool& failed) -> engine::Task<void> {
                auto deletion = DBHelper::DeletePlayerEquipmentIdsAsync(std::move(ids));
                try {
                    // A failed write surfaces here, as an exception on the awaiting side. It is
                    // caught so that the finished flag is set in both rounds and the loop below
                    // can end.
                    co_await deletion;
                } catch (const std::exception&) {
                    failed = true;
                }
                finished = true;
            }(doomed, done, faulted));
        int frameCount = 0;
        // The cap of 1000 frames turns a delete that never finishes into a failed check below
        // instead of an endless loop.
        for (; frameCount < 1000 && !done; ++frameCount) {
            // The cache is the main thread's: it lists every item until the work is done.
            EXPECT_EQ(DBHelper::GetListPlayerEquipmentItems().size(), 320u);
            frames.scheduler.waitForMainThreadWork(std::chrono::milliseconds(5));
            frames.step(0.01);
        }
        ASSERT_TRUE(done);
        fault.reset();
        EXPECT_EQ(faulted, faulty);
        // The delete is all or nothing: under a fault all 320 items remain, otherwise 320 - 300 =
        // 20. Cache and file must agree on the number.
        const size_t left = faulty ? 320u : 20u;
        EXPECT_EQ(DBHelper::GetListPlayerEquipmentItems().size(), left);
        EXPECT_EQ(storedItemCount(), static_cast<int64_t>(left));
        // Reads everything anew from the file. The last item is item-319 in both rounds, while the
        // first tells whether the 300 were removed: item-300 if so, item-0 if not.
        openDatabase();
        const auto reread = DBHelper::GetListPlayerEquipmentItems();
        ASSERT_EQ(reread.size(), left);
        EXPECT_EQ(reread.back()->m_Uid, "item-319");
        EXPECT_EQ(reread.front()->m_Uid, faulty ? "item-0" : "item-300");
    }
}

}  // namespace
