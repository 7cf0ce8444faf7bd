// Covers the tester data panel: the number parse with blanks and signs, overwrites widened to the stored
// type, the dungeon-key entry made for a new mode, the mini-event entry never made, the fragment buttons'
// order, the refresh of the fields and the header after a set.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/render/Screenshot.h"
#include "game/account/OfflineMgr.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/MiniEventTables.h"
#include "game/debug/tester/UITestGame.h"
#include "game/debug/tester/UITestGameData.h"
#include "game/home/UIHeader.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Fixture that opens the panel's data layout through its button and drives it by row name. Tests
// change the stored data directly or through a field, then compare the two.
class UITestGameDataTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        OfflineMgr::InitData("data-panel-player");
        UITestGame* panel = UITestGame::getInstance();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        panel->Expand();
        run(0.1);
        ASSERT_TRUE(driver.click("BtnGameData"));
        run(0.1);
        // Read after the click and a run, when the layout is open. A fatal failure in SetUp keeps
        // the test body from running with a null layout.
        layout = panel->m_LayoutTestGameData.get();
        ASSERT_NE(layout, nullptr);
    }
    // Fetches the stored data on each call, so a check after a set does not depend on an older
    // pointer.
    static std::shared_ptr<DBGameData> data() { return DBHelper::GetGameData(); }
    // Types `text` into the field and presses its set button.
    void setField(const char* row, const std::string& text) {
        // The row name makes both object names: "Gold" gives EdtGold and BtnSetGold. A fatal
        // failure here leaves this helper but not the test that called it.
        auto* field = driver.find<engine::ui::InputField>(std::string("Edt") + row);
        ASSERT_NE(field, nullptr) << row;
        field->setText(text);
        ASSERT_TRUE(driver.click(std::string("BtnSet") + row)) << row;
        run(0.05);
    }
    std::string fieldText(const char* row) const {
        auto* field = driver.find<engine::ui::InputField>(std::string("Edt") + row);
        // The marker tells a missing field from one that is empty.
        return field ? field->text() : "<none>";
    }

    UITestGameData* layout = nullptr;
};

TEST(UITestGameDataParse, AcceptsSigned32BitDecimalsWithBlanksOnly) {
    struct Case {
        const char* text;
        // No value means the text is refused; the bounds are tested on both sides, 2147483647
        // accepted and 2147483648 refused.
        std::optional<int32_t> value;
    } cases[] = {{"7", 7},
                 {"  -5 ", -5},
                 {"+12", 12},
                 {"\t2147483647\n", 2147483647},
                 {"-2147483648", INT32_MIN},
                 {"2147483648", std::nullopt},
                 {"-2147483649", std::nullopt},
                 {"abc", std::nullopt},
                 {"", std::nullopt},
                 {" ", std::nullopt},
                 {"1,000", std::nullopt},
                 {"1.5", std::nullopt},
                 {"+-3", std::nullopt},
                 {"- 3", std::nullopt},
                 {"12a", std::nullopt},
                 {"99999999999999999999999", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(UITestGameData::ParseValue(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(UITestGameDataTest, GoldTakesOnlyWhole32BitNumbers) {
    data()->gold = 100;
    struct Case {
        const char* text;
        double gold;
    } cases[] = {
        {"abc", 100}, {"2147483648", 100}, {"-5", -5}, {" 2147483647 ", 2147483647.0}, {"", 2147483647.0}};
    // The order matters, as refused text must leave the previous value: 100 survives the first two
    // cases, and the last one keeps 2147483647. That number is exact in a double, so plain
    // equality works.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setField("Gold", c.text);
        EXPECT_EQ(data()->gold, c.gold);
    }
}

TEST_F(UITestGameDataTest, ValuesAreWidenedToTheirStoredTypes) {
    // Fails the build, not the run, if the stored type changes; the panel parses 32 bits and this
    // field holds 64.
    static_assert(std::is_same_v<decltype(DBUserProperty::research_material), int64_t>);
    setField("Souls", "7");
    EXPECT_EQ(data()->data->research_material, int64_t{7});
    setField("Ruby", "-3");
    EXPECT_EQ(data()->ruby, -3.0);
    setField("Relicmaterial", "2147483647");
    EXPECT_EQ(data()->data->relic_material, 2147483647.0);
    setField("Level", "12");
    EXPECT_EQ(data()->level, 12);
    setField("TNT", "4");
    EXPECT_EQ(data()->data->graveyard_TNT, 4);
}

TEST_F(UITestGameDataTest, AKeyForANewModeGetsAnEntry) {
    // A reference to the stored member itself, so the checks after the set see a container or an
    // entry that the panel made.
    auto& keys = data()->data->keys;
    // The container may not exist yet, hence the test before each use. Removing the entry makes
    // sure the set has to create it.
    if (keys) keys->erase("TyrantDragon");
    ASSERT_FALSE(keys && keys->contains("TyrantDragon"));
    setField("KeyTyrantD", "3");
    ASSERT_TRUE(keys && keys->contains("TyrantDragon"));
    EXPECT_EQ(*keys->get("TyrantDragon"), 3);
    EXPECT_EQ(fieldText("KeyTyrantD"), "3");
}

TEST_F(UITestGameDataTest, AMiniEventTokenNeedsTheEntryAndNeverMakesIt) {
    auto& events = data()->data->mini_event_data;
    // The container is made here so that only the entry is missing, which is the case under test.
    if (!events) events.emplace();
    events->erase(MiniEventNameCode(MiniEventType::WhackAMole));
    // The test keeps its own pointer to this entry, and the last check reads the new token through
    // it; the panel has to change this object in place.
    auto dice = std::make_shared<MiniEventData>();
    dice->mini_event_token = 1;
    events->set(MiniEventNameCode(MiniEventType::Monopoly), dice);

    setField("Moletoken", "9");
    EXPECT_FALSE(events->contains(MiniEventNameCode(MiniEventType::WhackAMole)));
    // The 9 is just the typed text still standing in the field. The explicit UpdateUI below reads
    // the data again and shows 0 for the missing entry.
    EXPECT_EQ(fieldText("Moletoken"), "9") << "no refresh after a refused set";
    layout->UpdateUI();
    EXPECT_EQ(fieldText("Moletoken"), "0");

    setField("Dicetoken", "6");
    EXPECT_EQ(dice->mini_event_token, 6);
}

TEST_F(UITestGameDataTest, FragmentButtonsThreeAndFourSetMagicianAndWarrior) {
    struct Case {
        const char* row;
        const char* heroClass;
        // Four different counts, so two swapped classes would show up as wrong numbers.
        int32_t count;
    } cases[] = {{"FragArcher", "Archer", 11},
                 {"FragAssassin", "Assassin", 12},
                 {"FragMagician", "Magician", 13},
                 {"FragWarrior", "Warrior", 14}};
    // All four are set before any is checked, so a button that overwrote another class's count
    // would be noticed.
    for (const Case& c : cases)
        setField(c.row, std::to_string(c.count));
    for (const Case& c : cases)
        EXPECT_EQ(data()->data->GetAlchemyFragment(c.heroClass), c.count) << c.heroClass;
    const auto before = data()->data->GetAlchemyFragment("Warrior");
    // The ids run from 1 to 4, so 0 and 5 lie just outside on either side.
    layout->SetFragment(0);
    layout->SetFragment(5);
    EXPECT_EQ(data()->data->GetAlchemyFragment("Warrior"), before) << "unknown ids do nothing";
}

TEST_F(UITestGameDataTest, ASetRefreshesTheFieldsAndTheHeader) {
    UIHeader* header = UIHeader::getInstance();
    ASSERT_NE(header, nullptr);
    // Written straight to the data, so the field still shows the old value until setting gold
    // refreshes the whole layout.
    data()->data->luminous = 40;
    setField("Gold", "777");
    EXPECT_EQ(fieldText("Luminous"), "40") << "every field is read again";
    ASSERT_TRUE(header->m_LbGold);
    // A search rather than an exact match, so the header may put other text around the number.
    EXPECT_NE(header->m_LbGold->text().find("777"), std::string::npos) << header->m_LbGold->text();
}

TEST_F(UITestGameDataTest, ScreenshotShowsTheDataLayout) {
    data()->gold = 1234;
    // The direct change above does not reach the fields by itself; without this call the picture
    // and the check would show the old gold.
    layout->UpdateUI();
    run(0.1);
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "tester-panel-game-data.png", 640, 1280, error))
        << error;
    EXPECT_EQ(fieldText("Gold"), "1234");
    EXPECT_NE(driver.find("BtnBack"), nullptr);
    EXPECT_EQ(driver.find("LayoutMain"), nullptr);
}

TEST_F(UITestGameDataTest, UpdateShardNumWritesTheHeroShards) {
    auto& shards = data()->data->hero_shards;
    if (!shards) shards.emplace();
    shards->set("Knight", 25);
    // The Luminous field is borrowed as a place to write to; the method fills whichever field it
    // is given.
    auto* field = driver.find<engine::ui::InputField>("EdtLuminous");
    ASSERT_NE(field, nullptr);
    layout->UpdateShardNum("Knight", field);
    EXPECT_EQ(field->text(), "25");
    // An unknown hero and an empty name both give 0, replacing the 25 written before, so no old
    // count stays in the field.
    layout->UpdateShardNum("Nobody", field);
    EXPECT_EQ(field->text(), "0");
    layout->UpdateShardNum("", field);
    EXPECT_EQ(field->text(), "0");
    // There is nothing to compare here: the call passes if it returns with no field to write to.
    layout->UpdateShardNum("Knight", nullptr);
}

}  // namespace
