// Covers the pets and companions of a fight: equipped pets by slot under their anchors with the hero as
// master, slots outside the anchors skipped, the pets switched off, one slot rebuilt, and companion heroes
// placed one per anchor, unhittable, still and striking with the player's attack.
#include <gtest/gtest.h>

#include "game/battle/session/BattleFixture.h"
#include "game/battle/session/CompanionHeroController.h"
#include "game/database/DBService.h"
#include "game/database/records/HeroTables.h"

namespace {

// SetUp writes the same three pet rows into both the database service and the helper's memory
// cache, so a lookup by name code finds the same pet whichever of the two it reads. The manager
// also needs its battle controller before any load.
class PetBattleManagerTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        RecordList<DBPet> rows;
        int32_t id = 1;
        for (const char* code : {"white_chicken", "red_cat", "blue_bird"}) {
            auto row = std::make_shared<DBPet>();
            row->id = id++;
            row->namecode = code;
            // Two attacks a second, from which the first test expects a cooldown of 1 / 2 = 0.5
            // seconds.
            row->aspd = 2.0f;
            rows.push_back(row);
        }
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        pets->m_BattleController = controller;
    }

    void equip(const std::vector<std::pair<int32_t, std::string>>& slots) {
        auto& equipped = DBHelper::GetGameData()->data->equiped_pet;
        // A fresh map replaces whatever was equipped before, so after this call only the listed
        // slots hold a code and a test need not clear the earlier ones.
        equipped.emplace();
        for (const auto& [slot, code] : slots)
            equipped->set(slot, code);
    }

    // Step the engine before counting: a destroyed pet stays under its anchor until the pending
    // destruction runs, so an earlier count could include both the old pet and its replacement.
    int childrenOf(int slot) const {
        return pets->m_PetHolders[static_cast<size_t>(slot)]->transform().childCount();
    }
};

TEST_F(PetBattleManagerTest, PetsOfSlotsZeroAndTwoStandUnderTheirAnchorsAndSlotSevenIsSkipped) {
    // Four cases in one set: two plain slots, slot 7 beyond the manager's range, and slot 3, which
    // is equipped with an empty code and must stay as empty as a slot that was never set.
    equip({{0, "white_chicken"}, {2, "red_cat"}, {7, "blue_bird"}, {3, ""}});
    pets->LoadEquipedPet();
    engine.step(kFrame);

    ASSERT_TRUE(pets->m_ListPets[0]);
    ASSERT_TRUE(pets->m_ListPets[2]);
    EXPECT_FALSE(pets->m_ListPets[1]);
    EXPECT_FALSE(pets->m_ListPets[3]);
    EXPECT_FALSE(pets->m_ListPets[4]);
    EXPECT_EQ(childrenOf(0), 1);
    EXPECT_EQ(childrenOf(1), 0);
    EXPECT_EQ(childrenOf(2), 1);
    EXPECT_EQ(childrenOf(3), 0);
    PetController* chicken = pets->m_ListPets[0].get();
    EXPECT_EQ(chicken->gameObject().name(), "white_chicken");
    EXPECT_EQ(chicken->transform().localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(chicken->m_Hero.get(), fighter);
    EXPECT_TRUE(chicken->IS_ACTIVE);
    EXPECT_FLOAT_EQ(chicken->m_AtkCooldown, 0.5f);

    // Loading again rebuilds the same set.
    pets->LoadEquipedPet();
    engine.step(kFrame);
    EXPECT_EQ(childrenOf(0), 1);
    EXPECT_EQ(childrenOf(2), 1);
}

TEST_F(PetBattleManagerTest, APetsAttackIsTheRunsHeroAtkTimesItsRanksRatioFormula) {
    // The formula text is evaluated with the pet's own values. The expected ratio 0.5 is level 1 x
    // 0.5 + rarity 0, and the attack is then 120 x 0.5 = 60. Both the formula and the hero's
    // attack are set before the load, since the model is worked out while loading.
    setConfig({{"pet_atk_ratio_0", "level * 0.5 + rarity"}});
    GameDataManager* run = GameDataManager::getInstance();
    run->m_HeroMainStat.hero_main_stat.set(HeroMainStat::ATK, 120);
    equip({{0, "white_chicken"}});
    pets->LoadEquipedPet();
    engine.step(kFrame);
    ASSERT_TRUE(pets->m_ListPets[0]);
    const auto& model = pets->m_ListPets[0]->m_PetModel;
    ASSERT_TRUE(model);
    EXPECT_DOUBLE_EQ(model->m_AtkRatio, 0.5);
    EXPECT_DOUBLE_EQ(model->m_Atk, 60);

    // Without an ATK entry the attack keeps its value (0 on a new model).
    run->m_HeroMainStat.hero_main_stat.erase(HeroMainStat::ATK);
    EXPECT_DOUBLE_EQ(DBHelper::GetPetModelByNamecode("white_chicken")->m_Atk, 0);
}

TEST_F(PetBattleManagerTest, ASlotWithoutAnAnchorIsSkipped) {
    // Only slots 0 and 1 keep an anchor. Slot 3 is still a valid index in the pet list, so the
    // manager has to check the number of anchors separately before it reads one.
    pets->m_PetHolders.resize(2);
    equip({{1, "white_chicken"}, {3, "red_cat"}});
    pets->LoadEquipedPet();
    engine.step(kFrame);
    EXPECT_TRUE(pets->m_ListPets[1]);
    EXPECT_FALSE(pets->m_ListPets[3]);
}

TEST_F(PetBattleManagerTest, PetsSwitchedOffLeaveEveryAnchorAndSlotEmpty) {
    equip({{0, "white_chicken"}, {2, "red_cat"}});
    pets->LoadEquipedPet();
    engine.step(kFrame);
    // Pets are loaded first and switched off afterwards, so this shows that a load with the flag
    // off also removes the pets already standing and does more than refuse new ones.
    pets->IS_ACTIVE = false;
    pets->LoadEquipedPet();
    engine.step(kFrame);
    for (int slot = 0; slot < PetBattleManager::kSlotCount; ++slot) {
        EXPECT_FALSE(pets->m_ListPets[static_cast<size_t>(slot)]);
        EXPECT_EQ(childrenOf(slot), 0);
    }
}

TEST_F(PetBattleManagerTest, UpdatingAnUnequippedSlotRemovesItsPetAndLeavesTheOthersRunning) {
    equip({{0, "white_chicken"}, {1, "red_cat"}, {2, "blue_bird"}});
    pets->LoadEquipedPet();
    engine.step(kFrame);
    // The handle is taken before the update. Comparing it afterwards shows that the pet in slot 0
    // is the very same object, which a check for some pet in the slot could not tell from a
    // rebuilt one.
    const engine::Handle<PetController> first = pets->m_ListPets[0];
    // The saved data changes first and UpdatePetSlot then brings the scene in line with it. In the
    // other order the slot would be rebuilt from the old entry.
    DBHelper::GetGameData()->data->RemovePetEquiped(1);
    pets->UpdatePetSlot(1);
    engine.step(kFrame);
    EXPECT_FALSE(pets->m_ListPets[1]);
    EXPECT_EQ(childrenOf(1), 0);
    EXPECT_EQ(pets->m_ListPets[0].get(), first.get());
    EXPECT_TRUE(pets->m_ListPets[2]);

    // Equipping it again from the pet screens brings a pet back into the slot.
    DBHelper::GetGameData()->data->SetPetEquiped(1, "red_cat");
    pets->UpdatePetSlot(1);
    engine.step(kFrame);
    ASSERT_TRUE(pets->m_ListPets[1]);
    EXPECT_EQ(pets->m_ListPets[1]->gameObject().name(), "red_cat");
}

TEST_F(PetBattleManagerTest, ThreeCompanionsForTwoAnchorsPlaceTwoThatStrikeWithThePlayersAttack) {
    GameDataManager* run = GameDataManager::getInstance();
    // Read before the companions load, so the value they are compared with is the player's own
    // attack. The two placed models have levels 10 and 30, yet both must strike with this same
    // number.
    const double playerAtk = run->m_HeroMainStat.GetHeroMainStat(HeroMainStat::ATK);
    std::vector<std::shared_ptr<HeroModel>> models;
    for (int i = 0; i < 3; ++i) {
        auto model = std::make_shared<HeroModel>();
        model->m_HeroConfigId = i % 2 == 0 ? 1 : 2;
        model->m_NameCode = i % 2 == 0 ? "Knight" : "Archer";
        model->m_Level = 10 + i * 20;
        models.push_back(model);
    }
    companions->LoadListHero(models);
    engine.step(kFrame);
    ASSERT_EQ(companions->m_ListHeroes.size(), 2u);
    // The model list is cut to the two anchors as well, so index i means the same companion in the
    // models, the heroes and the holders.
    ASSERT_EQ(companions->m_ListHeroModel.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        HeroController* companion = companions->m_ListHeroes[i].get();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(&companion->transform().parent()->gameObject(), companions->m_ListHeroHolder[i].get());
        EXPECT_FALSE(companion->CAN_HITTED);
        EXPECT_FALSE(companion->CanHitted());
        EXPECT_EQ(companion->m_MoveSpeed, 0.0f);
        EXPECT_DOUBLE_EQ(companion->m_HeroDataCurrent->m_Dmg, playerAtk);
        EXPECT_NE(companion->gameObject().getComponent<CompanionHeroController>(), nullptr);
    }
    EXPECT_EQ(companions->m_ListHeroes[1]->gameObject().name(), "Archer");

    companions->ClearListHero();
    engine.step(kFrame);
    EXPECT_TRUE(companions->m_ListHeroes.empty());
    EXPECT_EQ(companions->m_ListHeroHolder[0]->transform().childCount(), 0);
}

}  // namespace
