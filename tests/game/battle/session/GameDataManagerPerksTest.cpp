// Covers the run's perk catalogue and pools: the level-up offers (slot rule, maxed perks, evolutions first,
// passives from the third offer, the potion fallback, the weighted form), the other offer queries and
// recording a chosen perk with stacking, slot limits and evolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/WeaponType.h"

namespace {

using runstate::PerkRow;
using PerkList = GameDataManager::PerkList;

// Eight actives, three passives, an evolution of MagicBall needing Boomerang and HermesWings, a potion,
// two gold supplies, a gear perk, a hero-unique perk and a perk of a later world.
std::vector<PerkRow> fixturePerks() {
    // Row order matters, because tests compare whole name lists in table order. A row with just a
    // name is an active that stacks to 5. The last three rows must not reach the catalogue: one is
    // a gear perk, one is hero-unique and one belongs to world 9. That leaves 15 of the 18.
    return {
        {"MagicBall", "ActiveSkill", 5, 0, "", "BallOfDestruction"},
        {"MysticalArrow"},
        {"Boomerang", "ActiveSkill", 5, 0, "", "BallOfDestruction"},
        {"Axe"},
        {"Cross"},
        {"Mjolnir"},
        {"Chakram"},
        {"Torch"},
        {"HermesWings", "PassiveSkill", 0, 5},
        {"MagicalMagnet", "PassiveSkill", 0, 5},
        {"IronAnvil", "PassiveSkill", 0, 5},
        {"BallOfDestruction", "ActiveSkill", 5, 0, "MagicBall,Boomerang,HermesWings"},
        {"HealingPotion", "Supply", 0},
        {"Gold100", "Supply", 0},
        {"Gold1000", "Supply", 0},
        {"ArrowRain", "ActiveSkill", 5, 0, "", "", 1, true},
        {"BountyShip", "ActiveSkill", 5, 0, "", "", 1, false, true},
        {"Brick", "ActiveSkill", 5, 0, "", "", 9},
    };
}

// Keeps order and duplicates, so comparing two results also checks the order of the perks.
std::vector<std::string> names(const PerkList& perks) {
    std::vector<std::string> out;
    for (const auto& perk : perks)
        out.push_back(perk->m_NameCode);
    return out;
}

bool contains(const PerkList& perks, const std::string& name) {
    return std::any_of(perks.begin(), perks.end(),
                       [&](const auto& perk) { return perk->m_NameCode == name; });
}

class PerksTest : public runstate::RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        setPerks(fixturePerks());
        // The level-up, weapon and possible-perk queries give no value without a hero in battle,
        // so one must stand there first.
        makeHero();
    }

    // A run copy of the table's perk at that level, as AddPerk would hold it.
    static std::shared_ptr<PerkModel> held(const std::string& name, int32_t level) {
        // Built from the table and not taken from the catalogue, so giving it a level leaves the
        // catalogue's perk alone. The name must be in the current table, as the result is used
        // unchecked.
        auto perk = DBHelper::GetPerkModelByNameCode(name);
        perk->currentStacking = level;
        return perk;
    }

    // Tells two outcomes apart: no value at all means there is no battle hero and fails the test,
    // while an empty list is a valid offer with nothing in it.
    static PerkList offer() {
        const auto drawn = GameDataManager::GetRandomPerkForLevelUp();
        EXPECT_TRUE(drawn);
        return drawn.value_or(PerkList{});
    }

    // Gives the catalogue's own object, not a copy, or null when the name is not catalogued. The
    // refresh makes the answer follow the current table and replaces nothing the run holds.
    std::shared_ptr<PerkModel> catalogued(const std::string& name) {
        manager->RefreshListPerks();
        // Searches the full list, because the selectable pools lack evolutions and tests ask for
        // BallOfDestruction here.
        for (const auto& perk : manager->m_ListAllPerks)
            if (perk->m_NameCode == name) return perk;
        return nullptr;
    }
};

TEST_F(PerksTest, TheCatalogueHoldsEachUnlockedTypeOnceWithoutGearOrHeroPerks) {
    manager->RefreshListPerks();
    EXPECT_EQ(names(manager->m_ListAllPerks),
              (std::vector<std::string>{"MagicBall", "MysticalArrow", "Boomerang", "Axe", "Cross", "Mjolnir",
                                        "Chakram", "Torch", "HermesWings", "MagicalMagnet", "IronAnvil",
                                        "BallOfDestruction", "HealingPotion", "Gold100", "Gold1000"}));
    // The pools leave out evolutions.
    EXPECT_FALSE(contains(manager->m_ListAllPerksCanSelect, "BallOfDestruction"));
    // After a plain refresh with nothing held or excluded, the level-up pool equals the selectable
    // one, in the same order.
    EXPECT_EQ(names(manager->m_ListPerksForLevelUp), names(manager->m_ListAllPerksCanSelect));
    // Despite its name this query counts the evolution too: 15 perks, against the 14 in
    // m_ListAllPerksCanSelect.
    EXPECT_EQ(GameDataManager::GetAllPerkCanSelect().size(), manager->m_ListAllPerks.size());
}

TEST_F(PerksTest, OnlyTheHerosOwnWeaponIsAmongTheWeaponPerks) {
    // IronMace has its category in lower case and must still count as a weapon.
    setPerks({{"Crossbow", "Weapon"}, {"OldSword", "Weapon"}, {"IronMace", "weapon"}, {"Axe"}});
    manager->m_CurHero = std::make_shared<HeroModel>();
    // Cached perk data is dropped so that the refresh works from the rows just set.
    manager->m_CacheImagePerks.clear();
    manager->m_CachePerkData.clear();
    manager->RefreshListPerks();
    // A hero without a weapon falls back to Crossbow. OldSword and IronMace stay out, while the
    // ordinary active Axe is unaffected.
    EXPECT_EQ(names(manager->m_ListAllPerksCanSelect), (std::vector<std::string>{"Crossbow", "Axe"}));

    manager->m_CurHero->m_Weapon = std::make_shared<EquipmentModel>();
    manager->m_CurHero->m_Weapon->m_NameCode = "IronMace";
    manager->RefreshListPerks();
    EXPECT_EQ(names(manager->m_ListAllPerksCanSelect), (std::vector<std::string>{"IronMace", "Axe"}));

    // The weapon perks other than the held one.
    manager->m_ListPerks = {held("OldSword", 1)};
    // This query goes by what is held, not by the hero's weapon: Crossbow is listed although the
    // hero carries IronMace.
    const auto weapons = GameDataManager::GetAllWeaponPerk();
    ASSERT_TRUE(weapons);
    EXPECT_EQ(names(*weapons), (std::vector<std::string>{"Crossbow", "IronMace"}));
}

TEST_F(PerksTest, SixHeldActivesAreOfferedOnlyAsUpgrades) {
    // Six actives fill the slots. Each is below level 5, so all of them can still be upgraded,
    // while Chakram and Torch have no slot left to go to.
    manager->m_ListPerks = {held("MagicBall", 1), held("MysticalArrow", 2), held("Boomerang", 1),
                            held("Axe", 3),       held("Cross", 1),         held("Mjolnir", 4)};
    const std::set<std::string> heldNames = {"MagicBall", "MysticalArrow", "Boomerang",
                                             "Axe",       "Cross",         "Mjolnir"};
    const std::set<std::string> passives = {"HermesWings", "MagicalMagnet", "IronAnvil"};
    // 0 stands for the first offer, without passives, and 5 for a later one, where passives may
    // join. Passives do not use the active slots.
    for (int32_t times : {0, 5}) {
        manager->m_PerkSelectTimes = times;
        // Offers are random, so the rule is checked over many draws.
        for (int i = 0; i < 40; ++i)
            for (const auto& perk : offer()) {
                const bool allowed =
                    heldNames.count(perk->m_NameCode) || (times > 1 && passives.count(perk->m_NameCode));
                EXPECT_TRUE(allowed) << perk->m_NameCode << " at offer " << times;
            }
    }
    // A seventh active is not recorded.
    const auto before = names(manager->m_ListPerks);
    // The slot limit also holds in AddPerk itself, not just in what is offered.
    manager->AddPerk(catalogued("Torch"));
    EXPECT_EQ(names(manager->m_ListPerks), before);
}

TEST_F(PerksTest, AMaxedPerkWithItsEvolutionReadyPutsTheEvolutionFirst) {
    // Both active conditions stand at their top level of 5. For the passive condition, level 1 of
    // 5 is enough.
    manager->m_ListPerks = {held("MagicBall", 5), held("Boomerang", 5)};
    manager->m_ListPassivePerks = {held("HermesWings", 1)};
    for (int i = 0; i < 30; ++i) {
        const PerkList drawn = offer();
        // The evolution takes one of the three places in the offer; it is not an extra fourth.
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0]->m_NameCode, "BallOfDestruction");
        EXPECT_FALSE(contains(drawn, "MagicBall"));  // maxed
        EXPECT_FALSE(contains(drawn, "Boomerang"));
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const auto& p) { return p->IsEvolved(); }), 1);
    }
    // The lucky wheel lands on held perks that are not maxed, then on the evolution.
    EXPECT_EQ(names(GameDataManager::GetPerkForLuckyWheel()),
              (std::vector<std::string>{"HermesWings", "BallOfDestruction"}));
}

TEST_F(PerksTest, AnActiveConditionAtLevelFourBlocksTheEvolution) {
    // One level short: Boomerang at 4 of 5 is enough to hold the evolution back, even with the
    // other two conditions met.
    manager->m_ListPerks = {held("MagicBall", 5), held("Boomerang", 4)};
    manager->m_ListPassivePerks = {held("HermesWings", 1)};
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(contains(offer(), "BallOfDestruction"));
    const auto before = names(manager->m_ListPerks);
    // AddPerk checks the conditions again for itself, so handing it the evolution directly changes
    // neither the held perks nor their levels.
    manager->AddPerk(catalogued("BallOfDestruction"));
    EXPECT_EQ(names(manager->m_ListPerks), before);
    EXPECT_EQ(manager->m_ListPerks[1]->currentStacking, 4);
}

TEST_F(PerksTest, PassivesAreOfferedFromTheThirdOfferOn) {
    const std::set<std::string> passives = {"HermesWings", "MagicalMagnet", "IronAnvil"};
    // Reports whether a passive turned up in 60 offers made at the given count. Offers are drawn
    // at random, so a single one would prove little either way.
    const auto passiveSeen = [&](int32_t times) {
        manager->m_PerkSelectTimes = times;
        bool seen = false;
        for (int i = 0; i < 60; ++i)
            for (const auto& perk : offer())
                seen = seen || passives.count(perk->m_NameCode) > 0;
        return seen;
    };
    // The count starts at 0, so 0 and 1 are the first two offers and 2 is the third.
    EXPECT_FALSE(passiveSeen(0));
    EXPECT_FALSE(passiveSeen(1));
    EXPECT_TRUE(passiveSeen(2));

    // When no active can be offered the first pick may be passive.
    manager->m_ListPerks = {held("MagicBall", 5), held("MysticalArrow", 5), held("Boomerang", 5),
                            held("Axe", 5),       held("Cross", 5),         held("Mjolnir", 5)};
    manager->m_PerkSelectTimes = 2;
    const PerkList drawn = offer();
    // An empty offer would let the loop below pass without checking anything.
    ASSERT_FALSE(drawn.empty());
    for (const auto& perk : drawn)
        EXPECT_TRUE(passives.count(perk->m_NameCode)) << perk->m_NameCode;
}

TEST_F(PerksTest, APotionOnlyCatalogueOffersThePotion) {
    setPerks({{"HealingPotion", "Supply", 0}, {"Gold100", "Supply", 0}});
    manager->m_CachePerkData.clear();
    // The potion comes once and does not fill all three places, and Gold100 is not used to fill
    // them.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(names(offer()), (std::vector<std::string>{"HealingPotion"}));
    // Without a potion there is nothing to offer.
    setPerks({{"Gold100", "Supply", 0}});
    manager->m_CachePerkData.clear();
    // The hero is still there, so the result is an empty list and not a missing value.
    EXPECT_TRUE(offer().empty());
}

TEST_F(PerksTest, WithoutABattleHeroTheHeroQueriesGiveNone) {
    engine::destroy(&InGameManager::GetRandomHeroes()->gameObject());
    // The step lets the destroyed hero leave the scene before the queries look for it.
    engine.step(0.02);
    // These checks are on the optional itself: the queries return no value, which callers can tell
    // from an empty list.
    EXPECT_FALSE(GameDataManager::GetRandomPerkForLevelUp());
    EXPECT_FALSE(GameDataManager::GetAllPossiblePerk());
    EXPECT_FALSE(GameDataManager::GetAllWeaponPerk());
    // Without a hero the call returns before it selects a weapon perk, so the selection stays at
    // None.
    manager->InitWeaponPerk(WeaponType::Crossbow);
    EXPECT_EQ(manager->m_SelectedWeaponPerk, PerkType::None);
}

TEST_F(PerksTest, TheWeightedFormNeverReturnsAnExcludedPerk) {
    const PerkList exclude = {catalogued("MagicBall")};
    for (int i = 0; i < 40; ++i) {
        // The second argument is the size of the offer and the third lists the perks to leave out.
        const PerkList drawn = GameDataManager::GetRandomPerkForLevelUp(1, 3, exclude);
        EXPECT_EQ(drawn.size(), 3u);
        EXPECT_FALSE(contains(drawn, "MagicBall"));
        // The exclusion also shows in the manager: the level-up pool lacks MagicBall after the
        // draw, until the next refresh puts it back.
        EXPECT_FALSE(contains(manager->m_ListPerksForLevelUp, "MagicBall"));
    }
    manager->RefreshListPerks();
    EXPECT_TRUE(contains(manager->m_ListPerksForLevelUp, "MagicBall"));
}

TEST_F(PerksTest, TheSameSeedGivesTheSameOffers) {
    // A count above 1 brings passives into play, so their random picks are covered too.
    manager->m_PerkSelectTimes = 3;
    const auto draw = [&] {
        // Reseeding inside the lambda starts both runs from the same random state.
        engine::random().reseed(99);
        std::vector<std::string> all;
        for (int i = 0; i < 8; ++i) {
            // The two forms take turns on one random stream, so an extra or missing random number
            // in one would shift the offers that follow.
            for (const auto& name : names(offer()))
                all.push_back(name);
            for (const auto& name : names(GameDataManager::GetRandomPerkForLevelUp(1, 2, {})))
                all.push_back(name);
        }
        return all;
    };
    const auto first = draw();
    // The second run starts with the pools as the first left them, so equal results also show that
    // earlier offers do not influence later ones.
    EXPECT_EQ(draw(), first);
}

TEST_F(PerksTest, AnEvolutionTakesTheSlotOfItsFirstActiveConditionAndRemovesTheOthers) {
    // The conditions sit at positions 1 and 3, with unrelated perks around them, to show which
    // slot is reused and that the others keep their order.
    manager->m_ListPerks = {held("Torch", 2), held("MagicBall", 5), held("Axe", 1), held("Boomerang", 5)};
    manager->m_ListPassivePerks = {held("HermesWings", 1)};
    manager->AddPerk(catalogued("BallOfDestruction"));
    // The evolution replaces MagicBall at position 1 and Boomerang is taken out of position 3, so
    // four held actives become three and one slot is free again.
    EXPECT_EQ(names(manager->m_ListPerks), (std::vector<std::string>{"Torch", "BallOfDestruction", "Axe"}));
    // The evolution starts at level 1 and does not inherit the 5 of its conditions.
    EXPECT_EQ(manager->m_ListPerks[1]->currentStacking, 1);
    EXPECT_NE(manager->m_ListPerks[1], catalogued("BallOfDestruction"));  // the run's own copy
    // A passive condition is needed but not used up.
    EXPECT_EQ(names(manager->m_ListPassivePerks), (std::vector<std::string>{"HermesWings"}));
    // The two used actives are no longer held at level 5, so the rule for maxed perks cannot be
    // what bars them. Holding their evolution must keep them out, or they could come back as new
    // perks.
    for (int i = 0; i < 30; ++i) {
        const PerkList drawn = offer();
        EXPECT_FALSE(contains(drawn, "MagicBall"));
        EXPECT_FALSE(contains(drawn, "Boomerang"));
    }
}

TEST_F(PerksTest, PicksStackUpToTheTopLevelAndSuppliesAreNotHeld) {
    const auto axe = catalogued("Axe");
    // The first pick records the perk at level 1 and the fifth brings it to 5. The last two change
    // nothing.
    for (int i = 0; i < 7; ++i)
        manager->AddPerk(axe);
    ASSERT_EQ(manager->m_ListPerks.size(), 1u);
    EXPECT_EQ(manager->m_ListPerks[0]->currentStacking, 5);
    EXPECT_EQ(axe->currentStacking, 0);  // the catalogue's perk is never given a level
    // The perk passed in has level 0 itself, so the answer must come from the held perk of the
    // same type. Torch is not held and therefore not full.
    EXPECT_TRUE(GameDataManager::CheckIsFullStack(*axe));
    EXPECT_FALSE(GameDataManager::CheckIsFullStack(*catalogued("Torch")));

    // Passives stack in the same way but in a list of their own.
    manager->AddPerk(catalogued("IronAnvil"));
    manager->AddPerk(catalogued("IronAnvil"));
    ASSERT_EQ(manager->m_ListPassivePerks.size(), 1u);
    EXPECT_EQ(manager->m_ListPassivePerks[0]->currentStacking, 2);

    // A supply leaves both lists as they were and takes no slot.
    manager->AddPerk(catalogued("HealingPotion"));
    EXPECT_EQ(manager->m_ListPerks.size(), 1u);
    EXPECT_EQ(manager->m_ListPassivePerks.size(), 1u);
}

TEST_F(PerksTest, TheWeaponPerkIsRecordedOnceUnlessAnEvolutionHoldsIt) {
    setPerks({{"Crossbow", "Weapon", 5, 0, "", "RepeaterCrossbow"},
              {"RepeaterCrossbow", "Weapon", 5, 0, "Crossbow"},
              {"MagicStaff", "Weapon"}});
    manager->m_CachePerkData.clear();
    // The run's hero model is gone, which shows that the weapon perk follows from the argument.
    manager->m_CurHero.reset();
    manager->InitWeaponPerk(WeaponType::MagicStaff);
    EXPECT_EQ(names(manager->m_ListPerks), (std::vector<std::string>{"MagicStaff"}));
    EXPECT_EQ(manager->m_SelectedWeaponPerk, PerkType::MagicStaff);
    // Unlike a repeated AddPerk, a second call does not raise the level.
    manager->InitWeaponPerk(WeaponType::MagicStaff);
    EXPECT_EQ(manager->m_ListPerks[0]->currentStacking, 1);

    // RepeaterCrossbow has Crossbow as its condition, so holding it counts as already having the
    // weapon.
    manager->m_ListPerks = {held("RepeaterCrossbow", 1)};
    manager->InitWeaponPerk(static_cast<WeaponType>(42));  // another value: Crossbow
    EXPECT_EQ(names(manager->m_ListPerks), (std::vector<std::string>{"RepeaterCrossbow"}));
    // The selection names the base weapon even though no perk was added for it.
    EXPECT_EQ(manager->m_SelectedWeaponPerk, PerkType::Crossbow);
}

TEST_F(PerksTest, ARandomListNeverReadsPastTheCatalogue) {
    std::vector<PerkRow> ten;
    // Brick has no world set here, unlike in the fixture table, so all ten rows reach the
    // catalogue.
    for (const char* name : {"MagicBall", "MysticalArrow", "Boomerang", "Axe", "Cross", "Mjolnir", "Chakram",
                             "Torch", "Brick", "FireDrake"})
        ten.push_back({name});
    setPerks(ten);
    manager->m_CachePerkData.clear();
    manager->RefreshListPerks();
    // The count is limited at both ends: 50 gives the 10 there are, and 0 and -2 give an empty
    // list.
    struct Case {
        int32_t count;
        size_t expected;
    } cases[] = {{50, 10}, {10, 10}, {3, 3}, {0, 0}, {-2, 0}};
    for (const Case& c : cases) {
        const PerkList drawn = GameDataManager::GetRandomPerkList(c.count);
        EXPECT_EQ(drawn.size(), c.expected) << c.count;
        const std::vector<std::string> drawnNames = names(drawn);
        // As many distinct names as perks means that no perk was drawn twice.
        EXPECT_EQ(std::set<std::string>(drawnNames.begin(), drawnNames.end()).size(), c.expected);
    }
}

TEST_F(PerksTest, TheOtherQueriesOfTheCatalogue) {
    manager->RefreshListPerks();
    const PerkList gold = GameDataManager::GetPerkForLuckyWheelGold();
    // The potion is a supply as well, but this wheel takes just the gold ones.
    EXPECT_EQ(names(gold), (std::vector<std::string>{"Gold100", "Gold1000"}));
    EXPECT_NE(gold[0], catalogued("Gold100"));  // copies

    const auto possible = GameDataManager::GetAllPossiblePerk();
    ASSERT_TRUE(possible);
    // With nothing held, the evolution is the one catalogued perk missing, which leaves 14 of the
    // 15.
    EXPECT_EQ(names(*possible),
              (std::vector<std::string>{"MagicBall", "MysticalArrow", "Boomerang", "Axe", "Cross", "Mjolnir",
                                        "Chakram", "Torch", "HermesWings", "MagicalMagnet", "IronAnvil",
                                        "HealingPotion", "Gold100", "Gold1000"}));
    // Nothing held: the lucky wheel has nothing to land on.
    EXPECT_TRUE(GameDataManager::GetPerkForLuckyWheel().empty());
    // Both queries give no value here, even with a hero in battle and a full catalogue.
    EXPECT_FALSE(GameDataManager::GetRandomPerkForAngel(1, 3));
    EXPECT_FALSE(GameDataManager::GetRandomPerkForAds(1, 3));
}

TEST_F(PerksTest, PerkDataComesAsFreshCopiesAndUnknownCodesAreAskedAgain) {
    const auto a = GameDataManager::GetPerkData("Axe");
    const auto b = GameDataManager::GetPerkData("Axe");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The level belongs to each copy, so a caller may change it without touching the other.
    a->currentStacking = 3;
    EXPECT_EQ(b->currentStacking, 0);
    // This compares pointers: a change made to a stat list through one copy would show in the
    // other.
    EXPECT_EQ(a->m_ActivePerkStats, b->m_ActivePerkStats);  // the lists are shared

    EXPECT_FALSE(GameDataManager::GetPerkData("Unknown"));
    // A failed lookup still leaves an entry under its code. That entry must not count as a final
    // answer, as the lookup after the table change shows.
    EXPECT_EQ(manager->m_CachePerkData.count("Unknown"), 1u);
    setPerks({{"Unknown"}});
    EXPECT_TRUE(GameDataManager::GetPerkData("Unknown"));
    // LoadPerkConfig reads the current table and does not fall back on the Axe cached above.
    EXPECT_TRUE(GameDataManager::LoadPerkConfig("Axe") == nullptr);  // the table was replaced
    EXPECT_TRUE(GameDataManager::LoadPerkConfig("Unknown"));
}

TEST_F(PerksTest, ACatalogueBuiltAfterARestoreStillHoldsEveryPerk) {
    // A saved run restored at start-up looks perks up before any refresh.
    ASSERT_TRUE(GameDataManager::GetPerkData("Axe"));
    manager->RefreshListPerks();
    // Axe was cached by the lookup above. A refresh that skipped cached codes would end with 14
    // perks.
    EXPECT_EQ(manager->m_ListAllPerks.size(), 15u);
}

TEST_F(PerksTest, ShippedPerksHaveTheirImageObjects) {
    // Both caches are emptied so that the refresh has to fetch the images itself.
    manager->m_CacheImagePerks.clear();
    manager->m_CachePerkData.clear();
    manager->RefreshListPerks();
    const auto image = GameDataManager::GetPerkImg(PerkType::MagicBall);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path(), "Images/Perk/MagicBall");
    EXPECT_FALSE(GameDataManager::GetPerkImg(PerkType::Vaporizer));  // not in the catalogue
}

// Turning a row into a model needs neither the engine nor the manager, so this test runs without
// the fixture.
TEST(PerkModelTest, RowsBecomeModels) {
    DBPerk row;
    row.name_code = "MagicBall";
    // Category names are matched without regard to case.
    row.category = "passiveskill";
    row.perk_cond = "MagicBall, SerpentVenom";
    row.upgrade_info = "HolyBell,Nothing";
    // Levels 2 and 3 are left unset. The model keeps the filled levels alone, so the list has 2
    // entries and an index into it is not a level.
    row.active_lv1 = ActivePerkStat{};
    row.active_lv4 = ActivePerkStat{};
    // The lists have 5, 3 and 4 values, and totalLevel becomes 3, the length of the shortest, so
    // each list has a value for every level. A support name that is not known, such as "odd",
    // turns into bonus_exp.
    row.passive_level_values = PassiveStatData{{{std::string("hp_max"), {1, 2, 3, 4, 5}},
                                                {std::string("odd"), {1, 2, 3}},
                                                {std::nullopt, {1, 2, 3, 4}}}};
    PerkData data;
    data.equipment = 1;
    data.additionalData["radius"] = 2.5f;
    row.data = data;
    const auto perk = DBHelper::GetPerkModelFromDB(row);
    EXPECT_EQ(perk->m_PerkName, PerkType::MagicBall);
    EXPECT_EQ(perk->m_Category, PerkCategory::PassiveSkill);
    // An entry that matches no perk type is not dropped but becomes OldSword, so the list keeps
    // its length. The same happens to "Nothing" among the upgrades.
    EXPECT_EQ(*perk->m_PerkCondition, (std::vector<PerkType>{PerkType::MagicBall, PerkType::OldSword}));
    EXPECT_EQ(*perk->m_ListUpgrade, (std::vector<PerkType>{PerkType::HolyBell, PerkType::OldSword}));
    EXPECT_EQ(perk->m_ActivePerkStats->size(), 2u);
    ASSERT_TRUE(perk->m_PassivePerkStats);
    EXPECT_EQ(perk->m_PassivePerkStats->totalLevel, 3);
    EXPECT_EQ(perk->m_PassivePerkStats->m_Stats[0].m_SupportType, PerkStatSupport::hp_max);
    EXPECT_EQ(perk->m_PassivePerkStats->m_Stats[1].m_SupportType, PerkStatSupport::bonus_exp);
    // The number 1 in the row data becomes a true flag, and the hero flag, which was never set,
    // reads as false.
    EXPECT_TRUE(perk->m_IsFromEquipment);
    EXPECT_FALSE(perk->m_IsHeroUnique);
    EXPECT_FLOAT_EQ(perk->m_Data->at("radius"), 2.5f);
    EXPECT_TRUE(perk->m_TrackId.empty());

    row.category = "Nonsense";
    row.name_code = "Nonsense";
    // Names that are not known fall back to the Weapon category and OldSword and do not fail.
    EXPECT_EQ(DBHelper::GetPerkModelFromDB(row)->m_Category, PerkCategory::Weapon);
    EXPECT_EQ(DBHelper::GetPerkModelFromDB(row)->m_PerkName, PerkType::OldSword);
    // An empty or absent code gives null here and not the OldSword fallback.
    EXPECT_FALSE(DBHelper::GetPerkModelByNameCode(""));
    EXPECT_FALSE(DBHelper::GetPerkModelByNameCode(std::nullopt));
}

}  // namespace
