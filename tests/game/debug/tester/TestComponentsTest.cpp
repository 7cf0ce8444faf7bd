// Covers the test blocks and components: the enemy-count switch and amount, the test-build container, the
// time-scale setter and the grant test, whose equipment items never reach the inventory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/debug/tester/TestComponents.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Fixture with a signed-in offline player and an empty canvas on which the tests build single
// blocks, without the tester panel around them.
class TestComponentsTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        gameData = OfflineMgr::InitData("test-components-player");
        canvas = engine::ui::createCanvas("TestCanvas");
    }
    // The flags and the time scale are static and outlive the test, so they are put back here.
    // Without this an override or a changed scale would carry over into later tests in the same
    // process.
    void TearDown() override {
        Constants::TEST_ENEMY_AMOUNT = false;
        Constants::EDIT_ENEMY_AMOUNT = 1;
        Constants::TEST_MODE = false;
        engine::Time::setTimeScale(1.0f);
        RewardUiTest::TearDown();
    }

    std::shared_ptr<DBGameData> gameData;
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(TestComponentsTest, TheEnemyCountSwitchAndAmountSetTheOverrideFlags) {
    UITestEnemyCount* block = UITestEnemyCount::Build(&canvas->gameObject());
    run(0.1);
    EXPECT_TRUE(block->panelLock->activeSelf()) << "covered while off";
    ASSERT_TRUE(driver.click("m_ToggleSetEnemyAmount"));
    run(0.1);
    EXPECT_TRUE(Constants::TEST_ENEMY_AMOUNT);
    EXPECT_FALSE(block->panelLock->activeSelf());
    struct Case {
        const char* text;
        // The cases run in order and share state, as rejected text keeps the previous amount:
        // "abc" leaves 1, the empty text leaves 3, and 2147483648, one above the int32 maximum,
        // leaves 0. Surrounding blanks are accepted.
        int32_t amount;
    } cases[] = {{"abc", 1}, {"3", 3}, {"", 3}, {" 0 ", 0}, {"2147483648", 0}};
    for (const Case& c : cases) {
        block->txtAmount->setText(c.text);
        ASSERT_TRUE(driver.click("BtnSetEnemyAmount"));
        run(0.05);
        EXPECT_EQ(Constants::EDIT_ENEMY_AMOUNT, c.amount) << '"' << c.text << '"';
    }
    // The same toggle is clicked a second time, which turns the override off and covers the amount
    // again.
    ASSERT_TRUE(driver.click("m_ToggleSetEnemyAmount"));
    run(0.1);
    EXPECT_FALSE(Constants::TEST_ENEMY_AMOUNT);
    EXPECT_TRUE(block->panelLock->activeSelf());
}

TEST_F(TestComponentsTest, TheChapterListHoldsEveryChapterRowInTableOrder) {
    UITestChapter* empty = UITestChapter::Build(&canvas->gameObject());
    // A marker option: it must survive a load that finds no rows, and be gone after one that does.
    empty->dropdown->addOptions(std::vector<std::string>{"kept"});
    empty->LoadChapters();
    ASSERT_EQ(empty->dropdown->options().size(), 1u) << "no rows: the list stays";
    RecordList<DBChapter> rows;
    for (const char* code : {"1_1_1", "1_1_2", "2_3_5"}) {
        auto row = std::make_shared<DBChapter>();
        // The size is read before the push, so the ids are 1, 2 and 3.
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->name_code = code;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    empty->LoadChapters();
    std::vector<std::string> names;
    for (const auto& option : empty->dropdown->options())
        names.push_back(option.text);
    // The marker "kept" is missing here, so a load with rows replaces the options rather than
    // adding to them.
    EXPECT_EQ(names, (std::vector<std::string>{"1_1_1", "1_1_2", "2_3_5"}));
    EXPECT_EQ(empty->listDBChapter.size(), 3u);
    empty->dropdown->setValue(2);
    // Index 2 is a valid row, so what is left out is the battle. Both the direct call and the
    // button click must return without one.
    empty->OnClickStart();  // no battle runs: nothing starts
    ASSERT_TRUE(driver.click("BtnStartChapter"));
}

TEST_F(TestComponentsTest, TheTestContainerShowsOnlyInATestBuildWithTestMode) {
    engine::GameObject* plain = engine::GameObject::create("PlainBuild");
    plain->addComponent<UITest>();
    run(0.05);
    EXPECT_FALSE(plain->activeSelf());
    // Set after the first container has already hidden itself; the second container starts with
    // the flag on.
    Constants::TEST_MODE = true;
    engine::GameObject* testing = engine::GameObject::create("TestBuild");
    testing->addComponent<UITest>();
    run(0.05);
    // The expectation holds in both kinds of build: in a release build the container stays hidden
    // even with test mode on.
    EXPECT_EQ(testing->activeSelf(), !Constants::IS_RELEASE_BUILD);
}

TEST_F(TestComponentsTest, ThePerkNamesAreReadAgainOnEveryEnableAndNeedAHero) {
    engine::GameObject* object = engine::GameObject::create("NoHero");
    auto* names = object->addComponent<TestPerk>();
    // A stale name that the next enable has to clear. With no hero to read from, the list ends up
    // empty instead of keeping it.
    names->m_ListPerk = {"Old"};
    object->setActive(false);
    object->setActive(true);
    EXPECT_TRUE(names->m_ListPerk.empty());
    EXPECT_FALSE(names->m_Hero);
}

TEST_F(TestComponentsTest, TheTimeScaleSetterStartsFromTheCurrentScale) {
    // Set before the component exists, so that 0.5 can only come from the engine's scale at start.
    engine::Time::setTimeScale(0.5f);
    auto* setter = engine::GameObject::create("TimeScale")->addComponent<TestTimeScale>();
    run(0.05);
    EXPECT_FLOAT_EQ(setter->m_TimeScale, 0.5f);
    setter->m_TimeScale = 2.0f;
    // Changing the field is not the step under test; this call is what must pass the value on to
    // the engine.
    setter->SetupTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TestComponentsTest, TheGrantTestAddsGoldAndRubyButNoEquipment) {
    RecordList<DBEquipment> gear;
    for (const char* code : {"sword", "Gloves_archer_1"}) {
        auto row = std::make_shared<DBEquipment>();
        row->id = static_cast<int32_t>(gear.size()) + 1;
        row->name_code = code;
        row->type = "weapon";
        gear.push_back(row);
    }
    DBHelper::SaveConfigs(gear);
    auto current = DBHelper::GetGameData();
    const double gold = current->gold;
    const double ruby = current->ruby;
    const auto owned = current->data->list_owned_equipment;
    engine::GameObject::create("Grant")->addComponent<TestAddGold>()->AddGold(500);
    // Read again after the grant, so the checks see the stored data rather than a possibly
    // outdated pointer.
    current = DBHelper::GetGameData();
    EXPECT_EQ(current->gold, gold + 500);
    // Ruby goes up by 100 while gold goes up by the argument, 500.
    EXPECT_EQ(current->ruby, ruby + 100);
    EXPECT_EQ(current->data->list_owned_equipment, owned) << "the equipment rows are not kept";
    // Both equipment rows do reach this static list, though the player's inventory stays as it
    // was.
    EXPECT_EQ(TestReadDataRandom::listGachaBox.size(), 2u);
    // The list is static, so its entries would otherwise still be there for the next test.
    TestReadDataRandom::listGachaBox.clear();
}

}  // namespace
