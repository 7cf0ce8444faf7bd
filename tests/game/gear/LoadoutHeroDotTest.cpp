// Covers the hero level-up red dot of the loadout: the level-up material, the walk over the player's heroes
// in list order, and heroes with no next level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/HeroTestSupport.h"
#include "game/rules/LoadoutDots.h"

namespace {

// Seeds two hero configs and a short run of upgrade rows over a guest record, so a test only has
// to vary the owned heroes and the material count.
class LoadoutHeroDotTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
        DBHelper::SaveConfigs(
            RecordList<DBHeroConfig>{herotest::heroConfig(1, "Knight"), herotest::heroConfig(2, "Archer")});
        // Levels 2 to 5 have rows; level 5 has no next level.
        RecordList<DBHeroUpgrade> rows;
        // The id repeats the level, and exp runs from 100 at level 2 to 250 at level 5. Adding a
        // level 6 row would give the level 5 heroes in the cases a next level and turn their
        // expected results around.
        for (int32_t level = 2; level <= 5; ++level) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = level * 50;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    // The test changes hero_material through this pointer without saving, so it has to be the same
    // record that the dot rule reads.
    std::shared_ptr<DBGameData> gameData;
};

// The last two cases belong together: Knight at 5 finds no row for level 6, yet the walk must go
// on to Archer at 3, whose row 4 exists.
TEST_F(LoadoutHeroDotTest, TheDotNeedsMaterialAndSomeHeroWithANextLevel) {
    struct HeroAt {
        const char* code;
        int32_t level;
    };
    struct Case {
        const char* name;
        int32_t material;
        std::vector<HeroAt> heroes;
        bool dot;
    } cases[] = {
        {"no hero", 3, {}, false},
        {"a hero that can level without material", 0, {{"Knight", 2}}, false},
        {"a hero that can level with one material", 1, {{"Knight", 2}}, true},
        {"the only hero has no next level", 3, {{"Knight", 5}}, false},
        {"the first hero has no next level, the second has", 3, {{"Knight", 5}, {"Archer", 3}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordList<DBPlayerHero> heroes;
        for (const HeroAt& hero : c.heroes)
            heroes.push_back(herotest::playerHero(std::string("uid-") + hero.code, hero.code, hero.level));
        // The cases rely on this replacing the earlier list, otherwise Knight at 2 would still
        // light the dot in the later case with Knight at 5.
        setPlayerHeroes(heroes);
        gameData->data->hero_material = c.material;
        EXPECT_EQ(LoadoutDots::ShouldShowNotiLevelUpHero(), c.dot);
    }
}

}  // namespace
