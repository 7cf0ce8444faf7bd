// Covers the pet model and accessors on a real database file: levels held to the configured maximum, shards
// and readiness, the rank's formula, classes, the light model, the stored fallback, whether an enhance-all
// has anything to do and the local one-level enhance; and the pet formula cache keyed by variable order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/loadout/PetHelper.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"

namespace {

std::shared_ptr<DBPet> petRow(int32_t id, const std::string& namecode, int32_t rarity, int32_t rank,
                              float aspd, std::vector<std::string> classes) {
    auto row = std::make_shared<DBPet>();
    row->id = id;
    row->version = 1;
    row->namecode = namecode;
    row->rarity = rarity;
    row->rank = rank;
    row->aspd = aspd;
    row->pet_class = DataServices::Models::PetClass{std::move(classes)};
    return row;
}

class PetModelTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
        // Only ranks 1 and 3 get a ratio formula, so blue_bird at rank 7 is the pet whose formula
        // is missing.
        setConfig({{"pet_max_level", "100"},
                   {"pet_owned_effect", "0.01 * level + rarity"},
                   {"pet_atk_ratio_1", "level"},
                   {"pet_atk_ratio_3", "2 * level + 10 * rarity"}});
        // Row order matters to the enhance-all test: blue_bird is last and has no next pet to fuse
        // into, while white_chicken has one.
        DBHelper::SaveConfigs(
            RecordList<DBPet>{petRow(1, "white_chicken", 0, 1, 1.0f, {"Chicken"}),
                              petRow(2, "fire_drake", 4, 3, 1.1f, {"Dragon", "Unknown", "None", "Fox"}),
                              petRow(3, "blue_bird", 2, 7, 1.5f, {"Bird"})});
    }
    // The asset registry is reached through static calls and outlives a fixture object, so an
    // asset registered by one test is cleared here to keep it from later ones.
    void TearDown() override {
        ConfigAssets::Clear();
        GameRulesTest::TearDown();
    }

    DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PetModelTest, APetNotOwnedReadsLevelOneWithItsStoredShards) {
    data().SetPetShard("fire_drake", 3);
    const auto model = DBHelper::GetPetModelByNamecode("fire_drake");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_NameCode, PetNameCode::fire_drake);
    EXPECT_EQ(model->m_Rarity, ItemRarity::Legendary);
    EXPECT_EQ(model->m_Level, 1);
    EXPECT_FALSE(model->m_Unlocked);
    EXPECT_FALSE(model->m_Equiped);
    EXPECT_EQ(model->m_Shard, 3);
    EXPECT_EQ(model->m_RequireShard, 5);
    EXPECT_FLOAT_EQ(model->m_ASPD, 1.1f);
    // Level 1, rarity 4: the rank-3 ratio and the owned effect at level 1.
    EXPECT_DOUBLE_EQ(model->m_AtkRatio, 42.0);
    // With level 1 and rarity 4 the owned effect is 0.01*1 + 4 = 4.01, and the ratio above is 2*1
    // + 10*4 = 42.
    EXPECT_DOUBLE_EQ(model->m_OwnedAtk, 4.01);
    EXPECT_EQ(model->atk_ratio_formula, std::optional<std::string>("2 * level + 10 * rarity"));
    // No hero stats have an ATK yet.
    EXPECT_DOUBLE_EQ(model->m_Atk, 0.0);
}

TEST_F(PetModelTest, TheMaximumLevelNeedsNoShardsAndFusesFromFive) {
    // At level 100 the requirement drops to 0, yet none of the shard counts allows an upgrade, so
    // comparing shards with the requirement is not enough to decide it. Fusing has its own
    // threshold of 5: 4 shards fail, 5 pass.
    data().SetPetLevel("white_chicken", 100);
    struct Case {
        int32_t shards;
        bool canFuse;
    } cases[] = {{0, false}, {4, false}, {5, true}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shards);
        data().SetPetShard("white_chicken", c.shards);
        const auto model = DBHelper::GetPetModelByNamecode("white_chicken");
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->m_Unlocked);
        EXPECT_EQ(model->m_RequireShard, 0);
        EXPECT_FALSE(model->CanUpgrade());
        EXPECT_EQ(model->CanFuse(), c.canFuse);
    }
}

TEST_F(PetModelTest, ALevelAboveTheMaximumReadsTheMaximumAndIsLoweredInTheRecord) {
    data().SetPetLevel("white_chicken", 120);
    // The order counts: this read through DBHelper cuts 120 to 100 and writes the result back,
    // which the next line then sees in the record itself.
    EXPECT_EQ(DBHelper::GetPetLevel("white_chicken"), 100);
    EXPECT_EQ(data().GetPetLevel("white_chicken"), 100);
    const auto model = DBHelper::GetPetModelByNamecode("white_chicken");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_Level, 100);
}

TEST_F(PetModelTest, AMissingRankFormulaGivesTheEmptyTextAndZero) {
    const auto bird = DBHelper::GetPetModelByNamecode("blue_bird");
    ASSERT_NE(bird, nullptr);
    // The formula is present but empty, not std::nullopt, and it evaluates to 0.
    EXPECT_EQ(bird->atk_ratio_formula, std::optional<std::string>(""));
    EXPECT_DOUBLE_EQ(bird->m_AtkRatio, 0.0);
    PetModel broken;
    // One text stops after an operator, the other after an opening bracket. Both have to come out
    // as 0, not as an exception.
    broken.atk_ratio_formula = "level *";
    broken.owned_effect_formula = "(";
    EXPECT_DOUBLE_EQ(broken.CalcAtkRatio(), 0.0);
    EXPECT_DOUBLE_EQ(broken.CalcOwnedEffect(), 0.0);
}

TEST_F(PetModelTest, OnlyTheTextsThatNameAClassBecomeClasses) {
    const auto drake = DBHelper::GetPetModelByNamecode("fire_drake");
    ASSERT_NE(drake, nullptr);
    // "Unknown" and "None" are dropped without leaving gaps, and the remaining classes keep the
    // row's order.
    EXPECT_EQ(drake->pet_class, (std::vector<PetClass>{PetClass::Dragon, PetClass::Fox}));
}

TEST_F(PetModelTest, TheLightModelCarriesLevelsAndShardsButNoFormulas) {
    data().SetPetLevel("fire_drake", 7);
    data().SetPetShard("fire_drake", 6);
    const RecordList<DBPet> rows = DBHelper::GetListDBPet();
    const auto light = DBHelper::GetPetModelByNamecodeForCheckFuse("fire_drake", rows);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->m_Level, 7);
    EXPECT_TRUE(light->m_Unlocked);
    EXPECT_EQ(light->m_Shard, 6);
    EXPECT_EQ(light->m_RequireShard, 5);
    // The 6 shards cover the 5 required at level 7, so the upgrade check works on the light model.
    // The row holds an attack speed of 1.1, but the light model leaves it at 0.
    EXPECT_TRUE(light->CanUpgrade());
    EXPECT_FALSE(light->atk_ratio_formula.has_value());
    EXPECT_TRUE(light->pet_class.empty());
    EXPECT_FLOAT_EQ(light->m_ASPD, 0.0f);
    EXPECT_EQ(DBHelper::GetPetModelByNamecodeForCheckFuse("no_such_pet", rows), nullptr);
}

TEST_F(PetModelTest, APetWithoutARowIsTheStoredAssetCopiedForEachCaller) {
    auto stored = std::make_shared<PetModel>();
    // phoenix has no row in the table, so its model can come only from this asset, registered
    // under the path built from "Pet" and the name.
    stored->m_NameCode = PetNameCode::phoenix;
    stored->m_Level = 42;
    stored->m_AtkRatio = 3.5;
    ConfigAssets::Register<PetConfig>(ConfigAssets::Path("Pet", "phoenix"),
                                      std::make_shared<const PetConfig>(PetConfig{stored}));
    const auto first = DBHelper::GetPetModelByNamecode("phoenix");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Level, 42);
    EXPECT_DOUBLE_EQ(first->m_AtkRatio, 3.5);
    // If callers shared the stored object, this write would turn level 42 into 1 for the next
    // lookup as well.
    first->m_Level = 1;
    EXPECT_EQ(DBHelper::GetPetModelByNamecode("phoenix")->m_Level, 42) << "a caller's change stays its own";
    EXPECT_EQ(DBHelper::GetPetModelByNamecode("no_such_pet"), nullptr);
}

TEST_F(PetModelTest, EnhanceAllHasWorkForShardsCoveringALevelOrAFuseWithANextPet) {
    EXPECT_FALSE(DBHelper::CanEnhanceAllPet()) << "no shards";
    data().SetPetShard("fire_drake", 5);
    EXPECT_TRUE(DBHelper::CanEnhanceAllPet()) << "a pet not owned counts at level 1";
    // Four shards are one short of a level, so fire_drake drops out and blue_bird alone decides
    // the next result. Its 10 shards would be enough for a fuse.
    data().SetPetShard("fire_drake", 4);
    data().SetPetLevel("blue_bird", 100);
    data().SetPetShard("blue_bird", 10);
    EXPECT_FALSE(DBHelper::CanEnhanceAllPet()) << "the last pet at the maximum has nothing to fuse into";
    data().SetPetLevel("white_chicken", 100);
    data().SetPetShard("white_chicken", 5);
    EXPECT_TRUE(DBHelper::CanEnhanceAllPet());
    // The levels stay in place, but without the shard map there is nothing to spend, and the check
    // has to cope with the empty optional.
    data().shard_pet.reset();
    EXPECT_FALSE(DBHelper::CanEnhanceAllPet());
}

TEST_F(PetModelTest, TheAccessorsCreateTheirMissingMapsAndSave) {
    data().shard_pet.reset();
    data().list_owned_pet.reset();
    data().equiped_pet.reset();
    // These three reads meet empty optionals, answer 0 or false and leave a map behind, which is
    // why has_value() is checked only afterwards.
    EXPECT_EQ(DBHelper::GetPetShard("fire_drake"), 0);
    EXPECT_FALSE(DBHelper::IsPetUnlock("fire_drake"));
    EXPECT_FALSE(DBHelper::IsPetEquiped("fire_drake"));
    EXPECT_TRUE(data().shard_pet.has_value());
    EXPECT_TRUE(data().list_owned_pet.has_value());
    EXPECT_TRUE(data().equiped_pet.has_value());
    data().SetPetEquiped(2, "fire_drake");
    EXPECT_TRUE(DBHelper::IsPetEquiped("fire_drake"));
    EXPECT_EQ(DBHelper::GetListDBPetByRarity(ItemRarity::Rare).size(), 1u);
    EXPECT_EQ(DBHelper::GetPetMaxLevelConfig(), 100);
}

TEST_F(PetModelTest, TheLocalEnhanceRaisesOneLevelWhenTheShardsPay) {
    struct Case {
        // A level costs 5 shards, so 12 at level 5 leave 7. Four shards change nothing, 5 at level
        // 99 reach the maximum and leave 0, and at level 100 the 9 shards stay unspent.
        int32_t level, shards, levelAfter, shardsAfter;
    } cases[] = {{5, 12, 6, 7}, {5, 4, 5, 4}, {99, 5, 100, 0}, {100, 9, 100, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data().SetPetLevel("white_chicken", c.level);
        data().SetPetShard("white_chicken", c.shards);
        PetUtils::EnhancePet("white_chicken");
        EXPECT_EQ(data().GetPetLevel("white_chicken"), c.levelAfter);
        EXPECT_EQ(data().GetPetShard("white_chicken"), c.shardsAfter);
    }
    PetUtils::EnhancePet("red_cat");
    EXPECT_EQ(data().GetPetLevel("red_cat"), 1) << "a pet without shards becomes owned at its level";
}

TEST(PetFormulaCacheTest, OneTextCompiledForEachVariableOrderKeepsItsOwnOrder) {
    // The caches are shared by the whole process, so they are emptied before and after to keep
    // formulas of other tests apart from this one.
    MyUtils::ResetFormulaCaches();
    const auto levelFirst = MyUtils::ParsePetFunc("level - rarity", {"level", "rarity"});
    // Arguments are bound by position. {10, 3} means level 10 and rarity 3 in the first order,
    // giving 7, but rarity 10 and level 3 in this one, giving 3 - 10 = -7. A cache keyed by the
    // text alone would return the first function for both.
    const auto rarityFirst = MyUtils::ParsePetFunc("level - rarity", {"rarity", "level"});
    EXPECT_DOUBLE_EQ((*levelFirst)({10.0, 3.0}), 7.0);
    EXPECT_DOUBLE_EQ((*rarityFirst)({10.0, 3.0}), -7.0);
    EXPECT_DOUBLE_EQ((*MyUtils::ParsePetFunc("level - rarity", {"level", "rarity"}))({10.0, 3.0}), 7.0);
    MyUtils::ResetFormulaCaches();
}

}  // namespace
