// Covers the red dots of the loadout over a saved guest: which gear types take part, the upgrade and fuse
// thresholds with the successor row and entries without a row, the better-gear comparison by HP or ATK,
// the free skill and pet slots, the mastery gate and the pets kept out of the loadout dot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentUtils.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillModel.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"
#include "game/rules/LoadoutDots.h"

namespace {

// Builds small gear, skill, pet and mastery tables in which row order matters, because the fuse
// rule looks for a row after the owned one. Tests then write levels, shards and equipped names
// straight into the guest's record and ask the rules for their answer.
class LoadoutRedDotsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // Equipped effect in (level, rarity): the level x 10, so a higher level is a better item.
        setConfig({{"gear_equipped_effect_1", "level*10"}, {"gear_owned_effect", "level"}});
        makeGuest();
        RecordList<DBEquipment> gear;
        // Weapons sword then axe (the last weapon row), armors vest then plate (the last armor row), a belt.
        for (const auto& [code, type] : {std::pair{"sword", "weapon"},
                                         {"axe", "weapon"},
                                         {"vest", "armor"},
                                         {"plate", "armor"},
                                         {"strap", "belt"}}) {
            auto row = std::make_shared<DBEquipment>();
            // The size is read before the push, so ids run from 1 in list order: sword 1, axe 2,
            // vest 3, plate 4, strap 5. Reordering the list changes which item has a successor
            // within its type.
            row->id = static_cast<int32_t>(gear.size()) + 1;
            row->name_code = code;
            row->type = type;
            row->rank = 1;
            gear.push_back(row);
        }
        DBHelper::SaveConfigs(gear);
        RecordList<DBSkill> skills;
        // Here axe_throw gets id 1 and meteor id 2, which makes meteor the skill without a
        // successor.
        for (const char* code : {"axe_throw", "meteor"}) {
            auto row = std::make_shared<DBSkill>();
            row->id = static_cast<int32_t>(skills.size()) + 1;
            row->namecode = code;
            skills.push_back(row);
        }
        DBHelper::SaveConfigs(skills);
        RecordList<DBPet> pets;
        // Likewise white_chicken comes first and fire_dragon is the last pet row.
        for (const char* code : {"white_chicken", "fire_dragon"}) {
            auto row = std::make_shared<DBPet>();
            row->id = static_cast<int32_t>(pets.size()) + 1;
            row->namecode = code;
            pets.push_back(row);
        }
        DBHelper::SaveConfigs(pets);
        // A single common node with cost 1 is enough for the mastery dot: any positive number of
        // common points can pay for it while it is below level 5.
        auto node = std::make_shared<DBMastery>();
        node->id = 1;
        node->mastery_id = "common_1";
        node->type = "common";
        node->max_level = 5;
        node->cost = 1;
        DBHelper::SaveConfigs(RecordList<DBMastery>{node});
    }

    void TearDown() override {
        // Registered configs are held statically, not by the fixture, so a record such as
        // comet_shower would otherwise remain for the tests that run afterwards.
        ConfigAssets::Clear();
        GameRulesTest::TearDown();
    }

    // Dereferences the current record without a null check, so it may be used only after
    // makeGuest. It returns a reference, which lets tests change the record in place.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    // Sets level and shards but equips nothing. That matters because an owned item whose type has
    // nothing equipped already lights the gear dot.
    static void own(const std::string& code, int32_t level, int32_t shards) {
        data().SetEquipmentLevel(code, level);
        data().SetEquipmentShard(code, shards);
    }
};

// The gear dot is the result of three rules, so each case is arranged to let one of them decide.
// Shard cases equip the item under test to silence the better-gear rule, and comparison cases give
// zero shards to silence upgrade and fuse.
TEST_F(LoadoutRedDotsTest, TheGearDotFollowsTheUpgradeFuseAndBetterGearRulesOfWeaponsAndArmors) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool gear_dot;
    } cases[] = {
        {"nothing owned", [] {}, false},
        {"only belts owned, upgradable and not equipped", [] { own("strap", 5, 50); }, false},
        {"level 99 with the next level's shards",
         [] {
             // Without the equip call below, the empty weapon slot alone would give true and the
             // shard count would prove nothing.
             own("sword", 99, 5);
             data().SetEquippedEquipment("weapon", "sword");
         },
         true},
        {"level 99 short of shards",
         [] {
             // One shard fewer than the passing case, which pins the threshold for this step at
             // exactly 5.
             own("sword", 99, 4);
             data().SetEquippedEquipment("weapon", "sword");
         },
         false},
        {"level 100 with 5 shards and a next weapon row",
         [] {
             // At level 100 the fuse rule takes over from the upgrade rule. The sword passes
             // because the axe row follows it among the weapons.
             own("sword", 100, 5);
             data().SetEquippedEquipment("weapon", "sword");
         },
         true},
        {"level 100 with 5 shards on the last weapon row",
         [] {
             // Same level and shards as the sword case, but no weapon row follows the axe. The
             // false result also shows that level 100 no longer counts as upgradable.
             own("axe", 100, 5);
             data().SetEquippedEquipment("weapon", "axe");
         },
         false},
        {"owned gear with nothing equipped for the type", [] { own("vest", 3, 0); }, true},
        {"an owned armor of higher HP than the equipped one",
         [] {
             // With the effect at level*10 the vest gives 30 and the plate 40, so the unequipped
             // plate is better.
             own("vest", 3, 0);
             own("plate", 4, 0);
             data().SetEquippedEquipment("armor", "vest");
         },
         true},
        {"an owned weapon equal to the equipped one",
         [] {
             // Both weapons give 40. A tie must not light the dot, so the comparison has to be
             // strict.
             own("sword", 4, 0);
             own("axe", 4, 0);
             data().SetEquippedEquipment("weapon", "sword");
         },
         false},
        {"the equipped armor is the best one",
         [] {
             // The reverse of the earlier armor case: the equipped 40 is compared with an owned
             // 30, and owning a weaker item is no reason for a dot.
             own("vest", 3, 0);
             own("plate", 4, 0);
             data().SetEquippedEquipment("armor", "plate");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one guest, so levels, shards and equipped names are all replaced by
        // empty maps before arrange runs. A sword left equipped or an axe left owned would change
        // the answer of a later case.
        data().list_owned_equipment.emplace();
        data().shard_equipment.emplace();
        data().equipped_equipemnt.emplace();
        c.arrange();
        EXPECT_EQ(EquipmentUtils::ShouldShowNotiGear(), c.gear_dot);
    }
}

// Levels and shards lie far above the thresholds, so a false answer can come only from the missing
// successor row. Both the form that fetches its own data and the list form are checked for
// weapons.
TEST_F(LoadoutRedDotsTest, TheLastGearSkillAndPetRowsNeverPassTheFuseTest) {
    own("axe", 150, 50);
    own("plate", 150, 50);
    data().SetSkillLevel("meteor", 150);
    data().SetSkillShard("meteor", 50);
    data().SetPetLevel("fire_dragon", 100);
    data().SetPetShard("fire_dragon", 50);
    const auto gameData = DBHelper::GetGameData();
    EXPECT_FALSE(EquipmentUtils::CanFuseEquipment(EquipmentType::weapon));
    EXPECT_FALSE(EquipmentUtils::CanFuseEquipment(EquipmentType::armor));
    const auto weapons = DBHelper::GetEquipmentByType("weapon");
    // The owned map is built from the record at the time of the call, so it is built again further
    // down once the sword has been added.
    EXPECT_FALSE(EquipmentUtils::CanFuseEquipment(
        gameData, EquipmentUtils::GetOwnedGearOfType(data(), weapons), weapons, EquipmentType::weapon));
    EXPECT_FALSE(LoadoutDots::CanFuseSkill());
    EXPECT_FALSE(LoadoutDots::CanFusePet());

    // The rows before them do pass with the same level and shards.
    own("sword", 150, 50);
    // The maxed last rows stay owned. The walk therefore has to pass over an entry without a
    // successor and still find the one that has it.
    data().SetSkillLevel("axe_throw", 150);
    data().SetSkillShard("axe_throw", 50);
    data().SetPetLevel("white_chicken", 100);
    data().SetPetShard("white_chicken", 50);
    EXPECT_TRUE(EquipmentUtils::CanFuseEquipment(EquipmentType::weapon));
    // The record pointer was fetched before the sword was added, yet this form must see the new
    // shards, so it has to refer to the live record and not to a snapshot.
    EXPECT_TRUE(EquipmentUtils::CanFuseEquipment(
        gameData, EquipmentUtils::GetOwnedGearOfType(data(), weapons), weapons, EquipmentType::weapon));
    EXPECT_TRUE(LoadoutDots::CanFuseSkill());
    EXPECT_TRUE(LoadoutDots::CanFusePet());
}

// An entry missing from the tables can still resolve through a registered config. The skill form
// that fetches its own lists accepts that, while the skill list form skips the entry. Both pet
// forms accept it, and a name with neither row nor config fails everywhere.
TEST_F(LoadoutRedDotsTest, AnEntryWithoutARowPassesTheSuccessorTestExceptInTheGearAndSkillListForms) {
    // Built-in records stand in for a skill and a pet the tables have no row for.
    ConfigAssets::Register<SkillConfig>(
        ConfigAssets::Path("Skill", "comet_shower"),
        std::make_shared<const SkillConfig>(SkillConfig{std::make_shared<const SkillModel>()}));
    auto phoenix = std::make_shared<PetModel>();
    phoenix->m_NameCode = PetNameCode::phoenix;
    // Level and shards on the built-in model match the values written to the record below, so the
    // result does not depend on which of the two is read.
    phoenix->m_Level = 100;
    phoenix->m_Shard = 5;
    phoenix->m_Unlocked = true;
    ConfigAssets::Register<PetConfig>(ConfigAssets::Path("Pet", "phoenix"),
                                      std::make_shared<const PetConfig>(PetConfig{phoenix}));
    const auto gameData = DBHelper::GetGameData();
    const auto skills = DBHelper::GetListDBSkill();
    const auto pets = DBHelper::GetListDBPet();
    // Builds an owned map with exactly one entry, so the list forms cannot pass because of
    // something else the guest owns. It carries levels only; shards are set on the record.
    const auto ownedOnly = [](const std::string& code, int32_t level) {
        EquipmentUtils::OwnedLevels owned;
        owned.set(code, level);
        return owned;
    };
    struct Case {
        const char* name;
        const char* code;
        bool fuse;       // the form that fetches its own lists
        bool list_fuse;  // the list form
    } skillCases[] = {
        {"a skill with a built-in record", "comet_shower", true, false},
        {"a skill with neither row nor record", "ghost_skill", false, false},
    };
    for (const Case& c : skillCases) {
        SCOPED_TRACE(c.name);
        // Drops the skill of the previous case. Otherwise comet_shower would still be owned and
        // would make the ghost_skill case pass.
        data().list_owned_skill.emplace();
        data().SetSkillLevel(c.code, 100);
        data().SetSkillShard(c.code, 5);
        EXPECT_EQ(LoadoutDots::CanFuseSkill(), c.fuse);
        // The tables hold just axe_throw and meteor, so the list form finds no row for
        // comet_shower and answers false where the call above answers true.
        EXPECT_EQ(LoadoutDots::CanFuseSkill(gameData, ownedOnly(c.code, 100), skills), c.list_fuse);
    }
    const Case petCases[] = {
        {"a pet with a built-in record", "phoenix", true, true},
        {"a pet with neither row nor record", "ghost_pet", false, false},
    };
    for (const Case& c : petCases) {
        SCOPED_TRACE(c.name);
        // Clears phoenix before the ghost_pet case for the same reason as in the skill loop.
        data().list_owned_pet.emplace();
        data().SetPetLevel(c.code, 100);
        data().SetPetShard(c.code, 5);
        EXPECT_EQ(LoadoutDots::CanFusePet(), c.fuse);
        EXPECT_EQ(LoadoutDots::CanFusePet(gameData, pets, ownedOnly(c.code, 100)), c.list_fuse);
    }
    // A gear entry the type's rows do not hold is skipped by the list form.
    own("sword", 100, 5);
    // The same sword entry is tried against two row lists. Among vest and plate it has no row and
    // is skipped; among the weapons it is found with the axe after it, so the fuse passes.
    const auto armors = DBHelper::GetEquipmentByType("armor");
    EXPECT_FALSE(
        EquipmentUtils::CanFuseEquipment(gameData, ownedOnly("sword", 100), armors, EquipmentType::armor));
    const auto weapons = DBHelper::GetEquipmentByType("weapon");
    EXPECT_TRUE(
        EquipmentUtils::CanFuseEquipment(gameData, ownedOnly("sword", 100), weapons, EquipmentType::weapon));
}

// The count is a plain difference that may go below zero, and the dot needs it to be positive.
// Unlocked slots come from the feature flags, equipped names from the slot map.
TEST_F(LoadoutRedDotsTest, FreeSlotsCountUnlockedSlotsMinusEquippedNames) {
    for (const GameFeature slot : {GameFeature::Skill1, GameFeature::Skill2, GameFeature::Skill3,
                                   GameFeature::Skill4, GameFeature::Skill5, GameFeature::Skill6})
        GameFeaturesUtils::SetUnlockFeature(slot);
    // Starts from an empty map, so the names counted below are just the ones set here. The same
    // name in four slots counts four times.
    data().equiped_skill.emplace();
    for (int32_t slot = 0; slot < 4; ++slot)
        data().equiped_skill->set(slot, "axe_throw");
    data().equiped_skill->set(4, std::string());  // an empty text is an empty slot
    // Six slots are unlocked and four hold a name, while the empty text in slot 4 is not counted:
    // 6 - 4 = 2.
    EXPECT_EQ(LoadoutDots::GetEmptyEquippedSkillSlot(), 2);
    EXPECT_TRUE(LoadoutDots::ShouldShowNotiSkill());
    // Overwrites the empty text in slot 4 and fills 5 to 7, which makes eight names: 6 - 8 = -2.
    // The result is not clamped, so a caller must test for more than zero and not for non-zero.
    for (int32_t slot = 4; slot < 8; ++slot)
        data().equiped_skill->set(slot, "meteor");
    EXPECT_EQ(LoadoutDots::GetEmptyEquippedSkillSlot(), -2);
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiSkill()) << "more equipped than slots is no free slot";

    GameFeaturesUtils::SetUnlockFeature(GameFeature::Pet1);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Pet2);
    data().equiped_pet.emplace();
    data().equiped_pet->set(0, "white_chicken");
    // Two unlocked pet slots minus one name leaves 1, and the form that is handed the record has
    // to agree.
    EXPECT_EQ(LoadoutDots::GetEmptyEquippedPetSlot(), 1);
    EXPECT_EQ(LoadoutDots::GetEmptyEquippedPetSlot(DBHelper::GetGameData()), 1);
}

TEST_F(LoadoutRedDotsTest, ALockedMasteryNeverDotsAndPetsStayOutOfTheLoadoutDot) {
    // Stops the test here if the guest already has a dot, since the later changes could then not
    // be traced to the mastery or the pet.
    ASSERT_FALSE(LoadoutDots::ShouldShowNotiLoadout()) << "a fresh guest has nothing to do";
    data().mastery_point_common = 3;
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiMastery()) << "points to spend, feature locked";
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiLoadout());
    // The points were granted before the unlock, so this flag is the one thing that changes
    // between the false and the true answers.
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Mastery);
    EXPECT_TRUE(LoadoutDots::ShouldShowNotiMastery());
    EXPECT_TRUE(LoadoutDots::ShouldShowNotiLoadout());
    // Takes the mastery dot away again; with points left, the loadout dot would be lit and the pet
    // check below could not show that pets are left out.
    data().mastery_point_common = 0;
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiMastery()) << "no points";

    data().SetPetLevel("white_chicken", 7);
    data().SetPetShard("white_chicken", 5);
    EXPECT_TRUE(LoadoutDots::ShouldShowNotiPet());
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiLoadout()) << "the pet dot is asked apart";
}

// This gear is stored as single items with their own uid, unlike the level and shard maps used
// above. Fusing looks for three equal items that are not equipped, and equipping asks only whether
// the slot for the item's type is empty.
TEST_F(LoadoutRedDotsTest, PerItemGearFusesFromThreeEqualItemsAndEquipsIntoEmptySlotsOnly) {
    // Items count as equal by code and rarity, so the swords differ only in uid. They use the same
    // player uid as the equipment record.
    const auto addItem = [](const std::string& uid, const char* code, int32_t rarity) {
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = uid;
        item->playerUid = "player-1";
        item->e_name_code = code;
        item->level = 1;
        item->rarity = rarity;
        DBHelper::AddNewItem(item);
    };
    auto equipment = std::make_shared<DBPlayerEquipment>();
    equipment->uid = "eq-1";
    equipment->playerUid = "player-1";
    // The slot holds an item's uid, not its code, so of the equal swords just this one is
    // equipped. The other slots stay unset.
    equipment->weapon = "w-equipped";
    DBHelper::AddNewItem(equipment);
    addItem("w-equipped", "sword", 2);
    addItem("w-1", "sword", 2);
    addItem("w-2", "sword", 2);
    addItem("a-vest", "vest", 2);
    EXPECT_FALSE(LoadoutDots::CheckCanFuse()) << "two equal items besides the equipped one";
    // The third spare sword completes the set: w-1, w-2 and w-3 count, w-equipped does not.
    addItem("w-3", "sword", 2);
    EXPECT_TRUE(LoadoutDots::CheckCanFuse());
    // The item model takes its rarity from its row (Rare), so the key ends in "rare".
    const auto counts = EquipmentUtils::GetEquipmentCount();
    // A failed lookup must end the test here, because the next line dereferences the pointer.
    ASSERT_NE(counts.get("sword_rare"), nullptr);
    EXPECT_EQ(*counts.get("sword_rare"), 4) << "the count takes every item, the equipped one too";

    // The weapon slot holds another sword: no can-equip dot; the armor slot is empty.
    EXPECT_FALSE(EquipmentUtils::CanEquipEquipment(DBHelper::GetPlayerEquipmentItemByUid("w-1")));
    EXPECT_FALSE(EquipmentUtils::CanEquipEquipment(DBHelper::GetPlayerEquipmentItemByUid("w-equipped")));
    EXPECT_TRUE(EquipmentUtils::CanEquipEquipment(DBHelper::GetPlayerEquipmentItemByUid("a-vest")));
    // The vest is what makes this true, as the armor slot is the empty one with an item to fill
    // it.
    EXPECT_TRUE(LoadoutDots::CanEquipSome());
    // The vest can be equipped and still shows no new mark, so the two answers must not be derived
    // from each other.
    EXPECT_FALSE(EquipmentUtils::CanShowNew(DBHelper::GetPlayerEquipmentItemByUid("a-vest")));
    EXPECT_FALSE(EquipmentUtils::CanShowAllNew());
    EXPECT_TRUE(EquipmentUtils::CanShowOutFit());
}

using LoadoutRedDotsNoPlayerTest = gamerules::GameRulesTest;

// Runs on the base fixture, whose set-up creates no guest. The rules must treat a null record as
// nothing to do instead of reading through it.
TEST_F(LoadoutRedDotsNoPlayerTest, WithoutGameDataTheRulesAnswerFalse) {
    // Guards the premise: with a record present, the false answers below could have other causes.
    ASSERT_EQ(DBHelper::GetGameData(), nullptr);
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiLoadout());
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiPet());
    EXPECT_FALSE(EquipmentUtils::ShouldShowNotiGear(EquipmentType::weapon));
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiSkill());
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiLevelUpHero());
    EXPECT_FALSE(LoadoutDots::ShouldShowNotiMastery());
    EXPECT_FALSE(EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon));
    EXPECT_FALSE(EquipmentUtils::CanFuseEquipment(EquipmentType::weapon));
    EXPECT_FALSE(EquipmentUtils::CanEquipBetterGear(EquipmentType::weapon));
    EXPECT_FALSE(LoadoutDots::CanUpgradeSkill());
    EXPECT_FALSE(LoadoutDots::CanFuseSkill());
    EXPECT_FALSE(LoadoutDots::CanUpgradePet());
    EXPECT_FALSE(LoadoutDots::CanFusePet());
    // The list forms handed no record.
    EquipmentUtils::OwnedLevels owned;
    // The owned map is not empty, so the list forms cannot rely on having nothing to walk over.
    owned.set("sword", 100);
    const RecordList<DBEquipment> none;
    EXPECT_FALSE(EquipmentUtils::CanUpgradeEquipment(nullptr, owned, none, EquipmentType::weapon));
    EXPECT_FALSE(EquipmentUtils::CanFuseEquipment(nullptr, owned, none, EquipmentType::weapon));
    EXPECT_FALSE(EquipmentUtils::CanEquipBetterGear(nullptr, owned, none, EquipmentType::weapon));
    EXPECT_FALSE(LoadoutDots::CanUpgradeSkill(nullptr, owned, {}));
    EXPECT_FALSE(LoadoutDots::CanFuseSkill(nullptr, owned, {}));
    // The pet forms take the rows before the owned levels, the reverse of the skill forms, so
    // arguments cannot be copied from one call to the other.
    EXPECT_FALSE(LoadoutDots::CanUpgradePet(nullptr, {}, owned));
    EXPECT_FALSE(LoadoutDots::CanFusePet(nullptr, {}, owned));
    // Zero rather than a negative or special value, which reads as no free slot and keeps the dot
    // off.
    EXPECT_EQ(LoadoutDots::GetEmptyEquippedSkillSlot(), 0);
    EXPECT_EQ(LoadoutDots::GetEmptyEquippedPetSlot(), 0);
    EXPECT_FALSE(LoadoutDots::CheckCanFuse());
    EXPECT_FALSE(LoadoutDots::CanEquipSome());
}

}  // namespace
