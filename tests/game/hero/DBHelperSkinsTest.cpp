// Covers the skin accessors over a real database file: the buyable list and its notice, the unlock and
// shard properties, the worn-skin map, the summon pool, exact name-code matching and the lists per hero
// and weapon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/SkinTestSupport.h"

namespace {

// Works on six skins whose fields are name code, type (0 for a hero skin, 1 for a weapon skin),
// hero, rarity and place. The rows include near misses for the filters: a null place, a lower-case
// "summon", and a weapon skin sharing Knight with two hero skins.
class DBHelperSkinsTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        makeGuest();
        skintest::saveSkins({{"knight_gold", 0, "Knight", 3, "Summon"},
                             {"knight_dark", 0, "Knight", 4, "Shop"},
                             {"archer_forest", 0, "Archer", 2, "ShopSummonEvent"},
                             {"wizard_frost", 0, "Wizard", 3, std::nullopt},
                             {"pirate_captain", 0, "Pirate", 4, "summon"},
                             {"sword_flame", 1, "Knight", 3, "Summon"}});
    }

    // Keeps the order of the rows, so the list comparisons check order as well as content.
    static std::vector<std::string> codes(const RecordList<DBSkin>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->name_code.value_or("<none>"));
        return out;
    }
};

TEST_F(DBHelperSkinsTest, AnUnconfiguredPriceListsTheSkinAsBuyableAndTurnsTheNoticeOn) {
    // Rarity 3 and 4 have prices; rarity 2 has none and reads -1, which any balance covers.
    setConfig({{"skin_cost_3", "5"}, {"skin_cost_4", "9"}});
    // With a balance of 0 the prices 5 and 9 are out of reach, while archer_forest's -1 still
    // counts as covered.
    DBHelper::SetSkinButton(0);
    EXPECT_EQ(codes(DBHelper::GetListSkinCanBuy()), std::vector<std::string>{"archer_forest"});
    EXPECT_TRUE(DBHelper::ShouldShowSkinNoti());
    EXPECT_TRUE(DBHelper::ShouldShowSkinNoti("archer_forest"));
    EXPECT_FALSE(DBHelper::ShouldShowSkinNoti("knight_gold"));

    // A balance of 5 covers the rarity-3 skins; an unlocked one is never listed.
    DBHelper::SetSkinButton(5);
    DBHelper::SetSkinUnlocked("wizard_frost");
    // A price equal to the balance is enough, and rarity 4 at 9 stays out. The place does not
    // limit this list, since knight_gold and sword_flame are marked only "Summon", and weapon
    // skins are listed too.
    EXPECT_EQ(codes(DBHelper::GetListSkinCanBuy()),
              (std::vector<std::string>{"knight_gold", "archer_forest", "sword_flame"}));

    // Now rarity 2 has a price as well, so archer_forest loses its -1 and nothing is within the
    // balance of 5.
    setConfig({{"skin_cost_2", "50"}, {"skin_cost_3", "50"}, {"skin_cost_4", "50"}});
    EXPECT_TRUE(DBHelper::GetListSkinCanBuy().empty());
    EXPECT_FALSE(DBHelper::ShouldShowSkinNoti());
}

TEST_F(DBHelperSkinsTest, TheUnlockPropertyCountsOnlyAnIntegerAboveZero) {
    struct Case {
        const char* stored;
        bool unlocked;
    } cases[] = {{"0", false}, {"x", false}, {"", false}, {"-1", false}, {"1", true}, {"2", true}};
    for (const Case& c : cases) {
        // The raw property is written directly, which allows values that SetSkinUnlocked would not
        // store. Text that is not a number reads as locked, and "2" counts as much as "1".
        DBHelper::SetUserProperty("skin_knight_gold_ul", c.stored);
        EXPECT_EQ(DBHelper::IsSkinUnlocked("knight_gold"), c.unlocked) << '"' << c.stored << '"';
    }
    EXPECT_FALSE(DBHelper::IsSkinUnlocked("knight_dark")) << "never written";
    DBHelper::SetSkinUnlocked("knight_dark");
    EXPECT_EQ(DBHelper::GetUserProperty("skin_knight_dark_ul", ""), "1");

    EXPECT_EQ(DBHelper::GetSkinShard("knight_dark"), 0);
    DBHelper::SetSkinShard("knight_dark", 7);
    EXPECT_EQ(DBHelper::GetUserProperty("skin_knight_dark_shard", ""), "7");
    EXPECT_EQ(DBHelper::GetSkinShard("knight_dark"), 7);
    // Without a configured amount the requirement reads -1. The rarity picks the key, so rarity 3
    // reads "skin_shard_3".
    EXPECT_EQ(DBHelper::SkinShardRequire(3), -1);
    setConfig({{"skin_shard_3", "12"}});
    EXPECT_EQ(DBHelper::SkinShardRequire(3), 12);
}

TEST_F(DBHelperSkinsTest, TheWornSkinMapGivesTheDefaultLookWithoutAnEntry) {
    auto progress = DBHelper::GetGameData()->data;
    // Starts from a save with no map at all: reading must cope with that, and the first write must
    // create it.
    progress->skins.reset();
    EXPECT_EQ(DBHelper::GetUserSkin("Knight"), "") << "no map";
    DBHelper::SetUserSkin("Archer", "archer_forest");
    ASSERT_TRUE(progress->skins) << "the map is created";
    EXPECT_EQ(DBHelper::GetUserSkin("Knight"), "") << "no entry";
    EXPECT_EQ(DBHelper::GetUserSkin("Archer"), "archer_forest");
    EXPECT_EQ(DBHelper::GetUserSkin("archer"), "") << "letter case matters";

    // The hero is taken from the skin's own row, so knight_dark lands under "Knight" without the
    // caller naming a hero.
    DBHelper::UpdateUserSkin(*DBHelper::GetSkinByNameCode(std::string("knight_dark")));
    EXPECT_EQ(DBHelper::GetUserSkin("Knight"), "knight_dark");
    DBHelper::ClearSkin("Knight");
    EXPECT_EQ(DBHelper::GetUserSkin("Knight"), "");
    // Clearing one hero leaves the others' entries alone.
    EXPECT_EQ(DBHelper::GetUserSkin("Archer"), "archer_forest");
}

TEST_F(DBHelperSkinsTest, NameCodesMatchExactlyAndTheSummonPoolTakesSummonAnywhereInThePlace) {
    // "ShopSummonEvent" qualifies because it contains "Summon". The match respects letter case, so
    // pirate_captain's "summon" is left out, as are the "Shop" row and the one with no place.
    EXPECT_EQ(codes(DBHelper::GetListSkinsForGachaBox()),
              (std::vector<std::string>{"knight_gold", "archer_forest", "sword_flame"}));

    // Each failing code differs in one way: letter case, a trailing space, empty text or no value.
    // The lookup answers null for all of them.
    struct Case {
        std::optional<std::string> code;
        bool found;
    } cases[] = {{std::string("knight_gold"), true},
                 {std::string("Knight_Gold"), false},
                 {std::string("knight_gold "), false},
                 {std::string(""), false},
                 {std::nullopt, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DBHelper::GetSkinByNameCode(c.code) != nullptr, c.found) << c.code.value_or("<none>");

    EXPECT_EQ(DBHelper::GetSkinType("sword_flame"), 1);
    EXPECT_EQ(DBHelper::GetSkinType("knight_gold"), 0);
    // An unknown code gives -1 because 0 is already the type of a hero skin.
    EXPECT_EQ(DBHelper::GetSkinType("Sword_Flame"), -1) << "not catalogued";
    EXPECT_EQ(DBHelper::GetAllSkin().size(), 6u);
}

TEST_F(DBHelperSkinsTest, HeroAndWeaponListsTakeTheirTypeAndTheExactItemCode) {
    // "Knight" is the item code of both hero and weapon rows, so only the type keeps sword_flame
    // out of this list and the other two out of the next.
    EXPECT_EQ(codes(DBHelper::GetListSkinForHeros("Knight")),
              (std::vector<std::string>{"knight_gold", "knight_dark"}));
    EXPECT_EQ(codes(DBHelper::GetListSkinForWeapon("Knight")), std::vector<std::string>{"sword_flame"});
    EXPECT_TRUE(DBHelper::GetListSkinForHeros("knight").empty());
    // Archer has a hero skin but no weapon skin, so a matching code with the wrong type yields an
    // empty list.
    EXPECT_TRUE(DBHelper::GetListSkinForWeapon("Archer").empty());
}

}  // namespace
