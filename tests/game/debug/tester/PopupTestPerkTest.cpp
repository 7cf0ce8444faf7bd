// Covers the test perk popup over the home scene's fight: every perk still open is offered, one card each,
// the cards follow the offer's size, and the showing pauses and its hiding resumes the fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/database/records/SkillTables.h"
#include "game/debug/tester/PopupTestPerk.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Gives each test a running home fight with exactly five open perks, a number the test's counts
// rely on.
class PopupTestPerkTest : public homebattletest::HomeBattleTest {
protected:
    void SetUp() override {
        HomeBattleTest::SetUp();
        // The home scene is loaded before savePerks, which works on the run's GameDataManager. A
        // failure here is fatal in SetUp, so the test body is not run.
        ASSERT_NE(loadHome(), nullptr);
        savePerks({"MagicBall", "MysticalArrow", "Boomerang", "Axe", "Cross"});
        InGameManager::IS_ON_GAME = true;
    }
    // These flags are static and would outlive the test, including one that stopped with the popup
    // still open.
    void TearDown() override {
        InGameManager::IS_ON_GAME = false;
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        HomeBattleTest::TearDown();
    }
    // Replaces the perk and chance tables, then rebuilds the run's list from them. Ids are the
    // size before the insertion plus one, so five codes get 1 to 5 in both tables.
    static void savePerks(const std::vector<std::string>& codes) {
        RecordList<DBPerk> rows;
        RecordList<DBPerkChance> chances;
        for (const std::string& code : codes) {
            rows.push_back(runstate::perkRow(runstate::PerkRow{code}, static_cast<int32_t>(rows.size()) + 1));
            auto chance = std::make_shared<DBPerkChance>();
            chance->id = static_cast<int32_t>(chances.size()) + 1;
            chance->perk = code;
            // The map has to be assigned before the next line dereferences data to write into it.
            chance->data = OrderedMap<std::string, int32_t>();
            (*chance->data)["0"] = 10;
            chances.push_back(chance);
        }
        DBHelper::SaveConfigs(rows);
        DBHelper::SaveConfigs(chances);
        GameDataManager* run = GameDataManager::getInstance();
        // The cache and both lists go before the refresh, so nothing from an earlier table is left
        // among the offered perks.
        run->m_CachePerkData.clear();
        run->m_ListPerks.clear();
        run->m_ListPassivePerks.clear();
        run->RefreshListPerks();
    }
    // Tests activity in the hierarchy, so a card under a hidden popup does not count even if it is
    // active itself. Empty entries are skipped.
    static size_t activeCards(const PopupTestPerk& popup) {
        size_t count = 0;
        for (const auto& card : popup.m_ListItemPerks)
            if (card && card->gameObject().activeInHierarchy()) ++count;
        return count;
    }
};

TEST_F(PopupTestPerkTest, OffersEveryOpenPerkAndPausesTheFightWhileShown) {
    // Taken before the popup exists, as the independent figure that its offer is compared with.
    const auto open = GameDataManager::GetAllPossiblePerk();
    ASSERT_TRUE(open);
    ASSERT_EQ(open->size(), 5u);
    PopupTestPerk* popup = PopupTestPerk::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupTestPerk::getInstance(), popup) << "one popup";
    // Captured by reference in the second callback, which must run once, on hiding, and not on
    // showing.
    int hidden = 0;
    popup->Show(
        nullptr, [&] { ++hidden; }, nullptr);
    // Lets some time pass so the showing can take effect before the pause and the cards are
    // checked.
    run(0.2);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(popup->m_ListPerks.size(), 5u);
    EXPECT_EQ(popup->m_NumberPerk, 5);
    EXPECT_EQ(activeCards(*popup), 5u);

    // A smaller offer removes the surplus cards; a larger one makes the missing ones.
    popup->m_ListPerks.resize(2);
    // The offer was cut to two by hand, so the refresh must drop three of the five cards.
    // LoadPerks then fetches the full offer again and brings the cards back to five.
    popup->UpdateUI(true);
    EXPECT_EQ(popup->m_ListItemPerks.size(), 2u);
    popup->LoadPerks();
    EXPECT_EQ(popup->m_ListItemPerks.size(), 5u);

    popup->Hide();
    // The callback, the end of the pause and the switched-off object are checked only after the
    // hiding has had time to finish.
    run(0.2);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
