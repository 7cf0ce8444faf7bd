// Covers the shipped pets and skills over the home scene: owning and enhancing them raises the hero's attack
// and power by the shipped owned-effect formulas (with the screens' owned-effect texts and a screenshot of
// the pet screen), also when a fuse makes the next one owned, and an equipped shipped pet hits in the story
// fight for the hero's attack times the shipped ratio of its rank.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/ShippedConfigRows.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/loadout/PetModel.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/loadout/UILoadoutSkill.h"
#include "game/screens/loadout/UIPet.h"

namespace {

// Checks the pet and skill boosts with expected numbers computed from the same rows and formulas
// that were saved for the game, so no boost is hard-coded here. Each test writes levels into the
// player's record first, then opens home with the stats loaded, and only then reads base attack
// and power. From there it acts through a live screen and compares attack, power and label text,
// or follows an equipped pet into the running fight. The formulas list is shared: setConfig hands
// it to the game and shipped() evaluates it for the expectation.
class ShippedPetSkillTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        petRows = shippedrows::Read<DBPet>("DBPet");
        skillRows = shippedrows::Read<DBSkill>("DBSkill");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // empty table.
        ASSERT_FALSE(petRows.empty());
        ASSERT_FALSE(skillRows.empty());
        DBHelper::SaveConfigs(petRows);
        DBHelper::SaveConfigs(skillRows);
        // Both groups of formulas are gathered into one list before the single setConfig call. The
        // list stays a member because shipped() searches it later.
        formulas = shippedrows::ConfigStartingWith("pet_");
        for (const auto& row : shippedrows::ConfigStartingWith("skill_"))
            formulas.push_back(row);
        setConfig(formulas);
        // Unlocking here, before any test calls loadHome, means the home scene opens with these
        // features already available.
        for (GameFeature feature : {GameFeature::Pet, GameFeature::Pet1, GameFeature::Pet2, GameFeature::Pet3,
                                    GameFeature::Skill, GameFeature::SummonSkill, GameFeature::Skill1})
            GameFeaturesUtils::SetUnlockFeature(feature);
    }

    // Opens home with the stats the start-up loads before the home screen.
    void loadHomeWithStats() {
        // The scene has to be up before the stats are loaded. Tests write their levels before
        // calling this, because the first attack they compare is the one loaded here.
        ASSERT_NE(loadHome(), nullptr);
        GameDataManager::GetRunning()->LoadHeroMainStat();
    }
    // Steps one frame after the click so the screen can come up. The result may be null, so
    // callers assert on it before use.
    UIPet* openPets() {
        SceneHome::Instance()->OnClickPet();
        engine.step(kFrame);
        return UIPet::Live();
    }
    // Needs two stages: the loadout screen gets 0.2 seconds to open before its skill tab can be
    // clicked by name. A missed click is recorded as a failure but does not stop the helper, so
    // callers still check the returned pointer for null.
    UILoadoutSkill* openSkills() {
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        EXPECT_TRUE(driver.click("TabNameLoadoutSkill"));
        engine.step(kFrame);
        return UILoadoutSkill::Live();
    }

    // The shipped formula of that name at that level and rarity, as the models evaluate it.
    double shipped(const std::string& name, int32_t level, int32_t rarity) const {
        // Linear search by exact name; the first match is used.
        for (const auto& [key, value] : formulas)
            if (key == name) {
                EXPECT_TRUE(value && !value->empty()) << name;
                // The order of these names must match the order of the arguments below: level
                // first, rarity second. Swapping one list alone would evaluate the formula with
                // the two values exchanged.
                const std::vector<std::string> variables{"level", "rarity"};
                return (*MyUtils::ParseFunc(value.value_or(""), variables))(
                    {static_cast<double>(level), static_cast<double>(rarity)});
            }
        // A missing formula marks the test as failed without stopping it; the 0 only lets the
        // caller's arithmetic finish.
        ADD_FAILURE() << "the package ships no " << name;
        return 0;
    }
    // Returns a reference into a row owned by petRows, so it is valid only while that list keeps
    // the row. An unknown code throws, which gtest reports as a failure of the test.
    const DBPet& pet(const std::string& code) const {
        for (const auto& row : petRows)
            if (row->namecode == code) return *row;
        throw std::runtime_error("no shipped pet row " + code);
    }
    int32_t skillRarity(const std::string& code) const {
        for (const auto& row : skillRows)
            if (row->namecode == code) return row->rarity;
        throw std::runtime_error("no shipped skill row " + code);
    }
    // The result is a fraction of base attack: 0.05 stands for 5 percent. Level comes from the
    // caller, rarity from the saved row.
    double petOwned(const std::string& code, int32_t level) const {
        return shipped("pet_owned_effect", level, pet(code).rarity);
    }
    double skillOwned(const std::string& code, int32_t level) const {
        return shipped("skill_owned_effect", level, skillRarity(code));
    }
    // The pet's rank picks the formula, while level and rarity are its inputs. A pet of rank 2 is
    // evaluated with "pet_atk_ratio_2".
    double petRatio(const std::string& code, int32_t level) const {
        return shipped("pet_atk_ratio_" + std::to_string(pet(code).rank), level, pet(code).rarity);
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static HeroMainStatModel& heroStats() { return GameDataManager::GetRunning()->m_HeroMainStat; }
    static double atk() { return heroStats().GetHeroMainStat(HeroMainStat::ATK); }
    // An empty handle yields a visible marker, so a missing label shows up as a text mismatch
    // instead of a null dereference.
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Turns the fraction into the label's percent: 0.05 is passed to the abbreviation as 5.
    static std::string ownedText(double fraction) {
        return "ATK +" + AbbrevationUtils::AbbreviateNumber(fraction * 100, 2, 1, 3) + "%";
    }
    // Attack and power as the built-in formulas give them: power counts attack twice.
    void expectAttack(const char* what, double expected, double powerBesideAttack) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(atk(), expected, 1e-9);
        // With an expected attack of 15, power has to be powerBesideAttack + 30. The tolerance is
        // wider than for attack because the sum is larger and attack enters it doubled.
        EXPECT_NEAR(heroStats().current_power, powerBesideAttack + 2 * expected, 1e-6);
        // The player's record must hold exactly the power the stats show, so this comparison has
        // no tolerance.
        EXPECT_EQ(data().hero_power, heroStats().current_power);
    }

    RecordList<DBPet> petRows;
    RecordList<DBSkill> skillRows;
    gamerules::ConfigRows formulas;
    // Built from the engine and input of the base fixture, which C++ constructs before the members
    // of this class.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(ShippedPetSkillTest, OwnedShippedPetsRaiseAttackAndPowerByTheirFormulaAndAnEnhanceFollows) {
    data().SetPetLevel("white_chicken", 1);
    data().SetPetLevel("blue_bird", 3);
    loadHomeWithStats();
    UIPet* screen = openPets();
    ASSERT_NE(screen, nullptr);
    const double base = heroStats().baseATK;
    ASSERT_EQ(base, 10) << "a new player at upgrade level 1";
    EXPECT_GT(petOwned("white_chicken", 1), 0);
    // Both sides use level 3, so the difference comes from the pets and not from their levels.
    EXPECT_GT(petOwned("blue_bird", 3), petOwned("white_chicken", 3)) << "a rarer pet gives more";

    // Effects of several pets are added before they multiply the base. With 0.02 and 0.05 a base
    // of 10 becomes 10 * 1.07 = 10.7.
    double owned = petOwned("white_chicken", 1) + petOwned("blue_bird", 3);
    // The part of power that does not come from attack is measured, not computed. Reusing the same
    // value after the enhance proves that power moved by twice the attack gain and by nothing
    // else.
    const double besideAttack = heroStats().current_power - 2 * atk();
    expectAttack("two pets owned", base * (1 + owned), besideAttack);
    EXPECT_EQ(text(screen->m_SumOwnedEffect), ownedText(owned));

    data().SetPetShard("blue_bird", 20);
    // The shards were written straight to the player's record, so the screen's item is updated
    // before its model is handed to the enhance.
    screen->UpdatePetItem("blue_bird", true, -1);
    screen->OnClickEnhancePet(screen->GetPetModel("blue_bird"));
    // The level is read back because one enhance may raise it by more than one. The new
    // expectation is built from whatever level was reached.
    const int32_t level = data().GetPetLevel("blue_bird");
    ASSERT_GT(level, 3);
    owned = petOwned("white_chicken", 1) + petOwned("blue_bird", level);
    expectAttack("the blue bird enhanced", base * (1 + owned), besideAttack);
    EXPECT_EQ(text(screen->m_SumOwnedEffect), ownedText(owned));

    run(3);  // the power notice has gone
    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "home-pet-screen-shipped.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
}

TEST_F(ShippedPetSkillTest, OwnedShippedSkillsRaiseAttackAndPowerByTheirFormulaOnTopOfThePets) {
    data().SetSkillLevel("axe", 2);
    data().SetSkillLevel("meteorite", 1);
    data().SetPetLevel("red_cat", 2);
    loadHomeWithStats();
    UILoadoutSkill* tab = openSkills();
    ASSERT_NE(tab, nullptr);
    const double base = heroStats().baseATK;
    const double pets = petOwned("red_cat", 2);
    EXPECT_GT(skillOwned("axe", 2), 0);
    // Compared at level 1 on both sides, although the axe is owned at level 2, so that level plays
    // no part.
    EXPECT_GT(skillOwned("meteorite", 1), skillOwned("axe", 1)) << "a rarer skill gives more";

    // Each source is a factor of its own.
    double skills = skillOwned("axe", 2) + skillOwned("meteorite", 1);
    const double besideAttack = heroStats().current_power - 2 * atk();
    // Skills add up among themselves, pets likewise, and the two sums multiply. With 0.2 from
    // skills and 0.1 from pets a base of 10 gives 10 * 1.2 * 1.1 = 13.2, not 10 * 1.3 = 13.
    expectAttack("skills and a pet owned", base * (1 + skills) * (1 + pets), besideAttack);
    EXPECT_EQ(text(tab->m_SumOwnedEffeect), ownedText(skills));

    data().SetSkillShard("axe", 20);
    tab->UpdateSkillItem("axe", true, -1);
    tab->OnClickEnhanceSkill(tab->GetSkillModel("axe"));
    const int32_t level = data().GetSkillLevel("axe");
    ASSERT_GT(level, 2);
    skills = skillOwned("axe", level) + skillOwned("meteorite", 1);
    // The pet factor is unchanged here, so the whole gain must come from the axe's new level.
    expectAttack("the axe enhanced", base * (1 + skills) * (1 + pets), besideAttack);
    EXPECT_EQ(text(tab->m_SumOwnedEffeect), ownedText(skills));
}

TEST_F(ShippedPetSkillTest, AFuseThatMakesTheNextPetOrSkillOwnedRaisesAttackAtOnce) {
    // Level 100 with five shards is the starting point for a fuse, for the pet and the skill
    // alike. Neither red_cat nor magic_coin is given a level, so each can become owned only
    // through the fuse.
    data().SetPetLevel("brown_snail", 100);
    data().SetPetShard("brown_snail", 5);
    data().SetSkillLevel("axe", 100);
    data().SetSkillShard("axe", 5);
    loadHomeWithStats();
    const double base = heroStats().baseATK;
    const double snail = petOwned("brown_snail", 100);
    const double axe = skillOwned("axe", 100);
    // Taken once before both fuses and used for all three checks, so a change in any other part of
    // power would show up.
    const double besideAttack = heroStats().current_power - 2 * atk();
    expectAttack("before the fuses", base * (1 + axe) * (1 + snail), besideAttack);

    UIPet* screen = openPets();
    ASSERT_NE(screen, nullptr);
    screen->OnClickFusePet(screen->GetPetModel("brown_snail"));
    ASSERT_EQ(data().GetPetLevel("red_cat"), 1) << "the fuse gave the next pet its first shard";
    // The snail keeps its full effect after the fuse, which spends shards and not its level. The
    // cat's level 1 effect is added to it.
    const double pets = snail + petOwned("red_cat", 1);
    EXPECT_EQ(text(screen->m_SumOwnedEffect), ownedText(pets));
    expectAttack("the snail fused into the cat", base * (1 + axe) * (1 + pets), besideAttack);

    UILoadoutSkill* tab = openSkills();
    ASSERT_NE(tab, nullptr);
    tab->OnClickFuseSkill(tab->GetSkillModel("axe"));
    ASSERT_EQ(data().GetSkillLevel("magic_coin"), 1) << "the fuse gave the next skill its first shard";
    const double skills = axe + skillOwned("magic_coin", 1);
    EXPECT_EQ(text(tab->m_SumOwnedEffeect), ownedText(skills));
    // The pet sum from the first fuse is still part of the expectation, so the second fuse must
    // not drop what the first one gained.
    expectAttack("the axe fused into the magic coin", base * (1 + skills) * (1 + pets), besideAttack);
}

TEST_F(ShippedPetSkillTest, AnEquippedShippedPetHitsInTheStoryFightForHeroAttackTimesItsRanksRatio) {
    data().SetPetLevel("fire_drake", 2);
    loadHomeWithStats();
    UIPet* screen = openPets();
    ASSERT_NE(screen, nullptr);
    screen->OnClickEquipPet(screen->GetPetModel("fire_drake"));
    engine.step(kFrame);
    ASSERT_NE(controller, nullptr);
    PetBattleManager* pets = controller->petManager.get();
    ASSERT_NE(pets, nullptr);
    // The equipped pet is expected in the first place of the battle's pet list.
    PetController* drake = pets->m_ListPets[0].get();
    ASSERT_NE(drake, nullptr);
    ASSERT_TRUE(drake->m_PetModel);
    EXPECT_EQ(drake->m_PetModel->m_NameCode, PetNameCode::fire_drake);
    const double ratio = petRatio("fire_drake", 2);
    EXPECT_GT(ratio, 0);
    EXPECT_NEAR(drake->m_PetModel->m_AtkRatio, ratio, 1e-12);
    // atk() already contains the owned effect of the drake itself, since it is owned at level 2.
    // With an attack of 12 and a ratio of 0.5 the pet would hit for 6.
    EXPECT_NEAR(drake->m_PetModel->m_Atk, atk() * ratio, 1e-9);
    ASSERT_GT(drake->m_PetModel->m_Atk, 0);

    // The hero deals nothing: whatever the enemies lose is the pet's.
    HeroController* hero = InGameBase::instance->m_Hero.get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->m_HeroDataCurrent);
    hero->m_HeroDataCurrent->m_Dmg = 0;
    // Maps each enemy to its health when first seen. The pointers serve only as keys and are not
    // dereferenced through the map.
    std::map<const EnemyController*, double> seen;
    double lost = 0;
    // Ends at the first loss seen or after 30 seconds of game time, so a pet that never hits fails
    // the check below instead of looping forever.
    for (double t = 0; t < 30 && lost <= 0; t += kFrame) {
        engine.step(kFrame);
        for (const auto& handle : controller->listAliveEnemy) {
            const EnemyController* enemy = handle.get();
            if (enemy == nullptr || !enemy->IS_ALIVE) continue;
            // emplace leaves an existing entry alone, so later frames compare with the first
            // health seen. An enemy first seen at 50 and now at 42 gives a loss of 8.
            const auto [at, added] = seen.emplace(enemy, enemy->m_HP);
            if (!added && enemy->m_HP < at->second) lost = at->second - enemy->m_HP;
        }
    }
    // Separates the two ways to fail: no enemy ever came, or enemies came and the pet did not hurt
    // them.
    EXPECT_FALSE(seen.empty()) << "the fight sent enemies";
    EXPECT_GT(lost, 0) << "the pet's shots hurt";
}

}  // namespace
