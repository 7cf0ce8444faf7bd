// Covers the hero record: normalizing, copies that share their lists, applying stats, the damage bonus,
// equipment of owned and unowned heroes, the derived copy with and without its configuration row, and the
// promotion bonus.
#include <gtest/gtest.h>

#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/HeroUtils.h"

namespace {

// The level is raised to at least 1 and has no upper limit here, as 12 stays 12. The promotion is
// held between 0 and 5, so 7 becomes 5 and -2 becomes 0.
TEST(HeroModelTest, NormalizeClampsLevelAndPromotion) {
    struct Case {
        int32_t level, promotion, wantLevel, wantPromotion;
    } cases[] = {{0, 7, 1, 5}, {3, -2, 3, 0}, {5, 0, 5, 0}, {-4, 1, 1, 1}, {12, 5, 12, 5}};
    for (const Case& c : cases) {
        HeroModel hero;
        hero.m_Level = c.level;
        hero.m_Promotion = c.promotion;
        hero.Normalize();
        EXPECT_EQ(hero.m_Level, c.wantLevel) << c.level;
        EXPECT_EQ(hero.m_Promotion, c.wantPromotion) << c.promotion;
    }
}

TEST(HeroModelTest, ADefaultSkinIsAddedOnceAndClonesShareTheList) {
    HeroModel hero;
    hero.m_Name = "Knight name";
    hero.m_NameCode = "Knight";
    auto gold = std::make_shared<HeroSkin>();
    gold->m_NameCode = "gold";
    hero.m_ListSkins->push_back(gold);
    // The original is never normalized itself. It has two skins afterwards because the copy holds
    // the same list object, so changing the list of one hero changes it for the other.
    auto copy = hero.Clone();  // normalizes the copy: the default skin goes into the shared list
    ASSERT_EQ(hero.m_ListSkins->size(), 2u);
    EXPECT_EQ((*hero.m_ListSkins)[0]->m_NameCode, "default");
    EXPECT_EQ((*hero.m_ListSkins)[0]->m_HeroNameCode, "Knight");
    // Normalizing also writes the hero's name into skins that were already in the list.
    EXPECT_EQ(gold->m_HeroName, "Knight name");
    // A second pass finds the default skin and adds none, so the size stays at 2.
    copy->Normalize();
    EXPECT_EQ(hero.m_ListSkins->size(), 2u);
    // Smart pointers compare by address, so these checks prove shared objects and not just equal
    // contents.
    EXPECT_EQ(copy->m_MainStat, hero.m_MainStat);
    EXPECT_EQ(copy->m_ListGear, hero.m_ListGear);
    EXPECT_EQ(copy->m_HeroSkills, hero.m_HeroSkills);
}

TEST(HeroModelTest, StatsGoToTheirFieldsAndTheBonusIsNeverNegative) {
    HeroModel hero;
    hero.ApplyMainStatHero(HeroMainStat::ATK, 12);
    hero.ApplyMainStatHero(HeroMainStat::HP, 300);
    hero.ApplyMainStatHero(HeroMainStat::ASPD, 1.25);
    hero.ApplyMainStatHero(HeroMainStat::TripleShotChance, 0.5);
    // Taken after the four stats were applied, so any difference later on comes from the next two
    // calls, whose stats have no field to go to.
    const HeroModel before = hero;
    hero.ApplyMainStatHero(HeroMainStat::SkillCooldown, 9);
    hero.ApplyMainStatHero(HeroMainStat::Power, 9);
    EXPECT_EQ(hero.m_Dmg, 12);
    EXPECT_EQ(hero.m_MaxHP, 300);
    EXPECT_EQ(hero.m_ASPD, 1.25f);
    EXPECT_EQ(hero.m_TripleShotChance, 0.5f);
    EXPECT_EQ(hero.m_CritDmg, before.m_CritDmg);
    EXPECT_EQ(hero.m_HealthRegen, before.m_HealthRegen);

    struct Case {
        double bonus, skill;
        bool isSkill;
        double expected;
    } cases[] = {{-0.3, 0.1, true, 0}, {0.2, -0.5, true, 0.2}, {0.2, 0.3, true, 0.5}, {0.2, 0.3, false, 0.2}};
    // A negative skill bonus is dropped before adding, so 0.2 with -0.5 stays 0.2. The sum is then
    // held at 0 or above: -0.3 + 0.1 gives 0. Without the skill flag the skill part does not
    // count.
    for (const Case& c : cases) {
        hero.m_BonusDmg = c.bonus;
        hero.m_SkillDmg = c.skill;
        EXPECT_NEAR(hero.CalculateDmgBonusRatio(c.isSkill), c.expected, 1e-12);
    }
}

TEST(HeroModelTest, PromotionValueInSinglePrecision) {
    // The expected value repeats the calculation in float, in the same order, so that it can be
    // compared exactly. The next line checks it against 0.6 with a tolerance.
    EXPECT_EQ(HeroUtils::GetHeroPromotionValue(ItemRarity::Rare, 4), 3 * 0.05f * 4);
    EXPECT_NEAR(HeroUtils::GetHeroPromotionValue(ItemRarity::Rare, 4), 0.6, 1e-6);
    EXPECT_EQ(HeroUtils::GetHeroPromotionValue(ItemRarity::Common, 0), 0.0f);
}

// Stores one hero configuration and one equipment row whose weapon points to an existing item and
// whose boots point to none.
class HeroRecordTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        makeGuest();
        DBHelper::SaveConfigs(
            RecordList<DBHeroConfig>{herotest::heroConfig(1, "Knight", {}, 2, std::string("Whirl"))});
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = "item-1";
        item->e_name_code = "sword";
        item->level = 4;
        DBHelper::AddNewItem(item);
        auto equipment = std::make_shared<DBPlayerEquipment>();
        equipment->uid = "eq-1";
        equipment->playerUid = "player-1";
        equipment->weapon = "item-1";
        equipment->boots = "missing-item";
        DBHelper::AddNewItem(equipment);
    }
};

TEST_F(HeroRecordTest, OnlyOwnedHeroesLoadTheirEquippedItems) {
    auto hero = DBHelper::GetHeroByNameCode(std::string("Knight"));
    // The hero is not owned yet: the equipment row itself is attached, but its item ids are not
    // resolved, so the weapon and the gear list stay empty.
    hero->LoadEquipments();
    EXPECT_FALSE(hero->m_Weapon);
    EXPECT_TRUE(hero->m_ListGear->empty());
    ASSERT_TRUE(hero->m_PlayerEquipment);
    EXPECT_EQ(hero->m_PlayerEquipment->weapon, "item-1");

    hero->m_IsUnlock = true;
    hero->LoadEquipments();
    ASSERT_TRUE(hero->m_Weapon);
    EXPECT_EQ(hero->m_Weapon->m_Uid, "item-1");
    EXPECT_EQ(hero->m_Weapon->m_Level, 4);
    // An id without an item leaves the slot empty and adds nothing to the gear list, which
    // therefore holds the weapon alone.
    EXPECT_FALSE(hero->m_Boots);
    EXPECT_EQ(hero->m_ListGear->size(), 1u);
}

TEST_F(HeroRecordTest, DerivedCopyCarriesHealthDataAndUniqueSkill) {
    auto hero = DBHelper::GetHeroByNameCode(std::string("Knight"));
    hero->m_MaxHP = 250;
    // Level 0 marks a hero that is not owned. The derived copy is normalized and so comes out with
    // level 1.
    hero->m_Level = 0;
    hero->m_HeroSkills->push_back({});
    auto copy = hero->CalcStats();
    // Current health starts from the maximum health of the original.
    EXPECT_EQ(copy->m_HP, 250);
    EXPECT_EQ(copy->m_Level, 1);
    ASSERT_TRUE(copy->m_Data);
    EXPECT_EQ(copy->m_Data->unlock_shard, 1);
    EXPECT_EQ(copy->m_HeroSkills->size(), 1u);
    EXPECT_EQ(copy->m_HeroSkills->front().skillLevel, 0);
    EXPECT_EQ(hero->m_HeroSkills, copy->m_HeroSkills);  // one list, shared with the original
}

TEST_F(HeroRecordTest, DerivedCopyWithoutItsConfigurationRow) {
    auto hero = DBHelper::GetHeroByNameCode(std::string("Knight"));
    hero->m_HeroConfigId = 77;  // no such row
    hero->m_MaxHP = 90;
    // Kept for comparison: without a configuration row the copy has to hold on to the data the
    // hero already had.
    auto own = hero->m_Data;
    // Declared outside because the macro runs its statement in a block of its own, and the result
    // is needed after it.
    std::shared_ptr<HeroModel> copy;
    ASSERT_NO_THROW(copy = hero->CalcStats());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_Data, own);
    EXPECT_TRUE(copy->m_HeroSkills->empty());
    EXPECT_EQ(copy->m_HP, 90);
}

}  // namespace
