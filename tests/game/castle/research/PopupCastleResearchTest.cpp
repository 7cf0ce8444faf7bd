// Covers the research popup over the home scene with the real rules and a real save file: binding the 24
// node widgets and the first selection, the detail panel's values, last level and lock, the enhance button's
// refusals and start, completing a research whose time ran out, the skip and the one-second timer, a table
// with an unknown node, the back key, and a screenshot of the popup on the shipped table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/castle/research/ResearchType.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/CastleFeaturePopups.h"
#include "game/screens/castle/PopupCastleResearch.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/ui/Toast.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// Three levels let a node be seen unstarted, under way and at its end; the "0/3" labels and the
// 2/3 bar share below depend on this number.
constexpr int32_t kResearchPopupLevels = 3;

// Every node with three levels of 100, 200 and 300 souls and 10, 20 and 30 minutes; ImprovedCooking's bonus
// is a share (0.155 at level 1), ShovelBox's a number of shovels.
RecordList<DBResearch> researchPopupRows(const std::vector<std::string>& types) {
    RecordList<DBResearch> rows;
    for (const std::string& type : types)
        for (int32_t level = 1; level <= kResearchPopupLevels; ++level) {
            // Ids run on across types, since the row is added after its id is taken: the first
            // type gets 1 to 3, the second starts at 4.
            auto row = std::make_shared<DBResearch>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            // The same type_level form that running() builds for a stored research, so both name
            // the same row.
            row->namecode = type + "_" + std::to_string(level);
            row->type = type;
            const bool shovels = type == "ShovelBox";
            row->boost = shovels ? "ShovelLimit" : "HP";
            row->level = level;
            // ShovelBox gives 2, 4 and 6; the others give 0.155, 0.5 and 0.75. The odd 0.155 shows
            // that the popup keeps one decimal of a percentage, as "+15.5%".
            row->value = shovels ? 2.0f * static_cast<float>(level) : (level == 1 ? 0.155f : 0.25f * level);
            row->value_type = shovels ? "number" : "percent";
            row->cost = 100 * level;
            row->research_time = 10.0f * static_cast<float>(level);
            rows.push_back(row);
        }
    return rows;
}

// The names come in the order of the enum's entries, and the rows are saved in that order. The
// first test relies on it when it casts a widget's index to ResearchType.
std::vector<std::string> researchPopupAllNodes() {
    std::vector<std::string> names;
    for (const auto& entry : EnumNames<ResearchType>::entries)
        names.emplace_back(entry.name);
    return names;
}

std::string researchPopupText(const engine::Handle<engine::ui::Text>& label) {
    return label.get() != nullptr ? label->text() : std::string("<none>");
}

// Looks at the whole parent chain, so a part that is itself active under a hidden panel counts as
// hidden. A null part counts as hidden too: where a test expects false, this doesn't prove that
// the part exists.
bool researchPopupShown(const engine::GameObject* part) {
    return part != nullptr && part->activeInHierarchy();
}

class PopupCastleResearchTest : public hometest::HomeSceneFixture {
protected:
    // Each test starts from 24 nodes with three levels each, 72 rows. A test that needs another
    // table saves its own over this one before it calls open().
    void SetUp() override {
        HomeSceneFixture::SetUp();
        DBHelper::SaveConfigs(researchPopupRows(researchPopupAllNodes()));
    }
    // The popups are reached through static instances, so they are removed here, ahead of the base
    // fixture's teardown, instead of being left for the next test. Instance() is checked for null
    // because a test may never have opened the shortage or graveyard popup.
    void TearDown() override {
        if (PopupCastleResearch* popup = PopupCastleResearch::Instance()) popup->RemovePopup();
        if (PopupNotEnoughResource2* popup = PopupNotEnoughResource2::Instance()) popup->RemovePopup();
        if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    // Fetches the record anew at each call, so the helpers built on it need no pointer kept from
    // set-up.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static void setLevel(const std::string& type, int32_t level) { data().SetResearchLevel(type, level); }
    // A stored research of the node's next level started `ago` seconds ago, taking `seconds`.
    static void running(const std::string& type, int32_t level, double ago, double seconds) {
        data().SetResearchPerk(type + "_" + std::to_string(level), type, level,
                               engine::Clock::Now() - engine::TimeSpan::FromSeconds(ago), seconds);
    }

    // Loads the home scene just when there is none, so a test may call loadHome() first, change
    // the record or the features, and then open the popup over that same scene. Returns null if
    // the scene or the popup can't be had, which the callers assert on. The short run lets the
    // frames after Show() pass before labels are read.
    PopupCastleResearch* open() {
        if (SceneHome::Instance() == nullptr && loadHome() == nullptr) return nullptr;
        PopupCastleResearch* popup = PopupCastleResearch::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.1);
        return popup;
    }
    static ResearchItem* item(PopupCastleResearch* popup, ResearchType type) {
        return popup->ItemOf(EnumToString(type));
    }
    // Calls the selection handler directly, with the enum value as the widget index. Selecting the
    // node that is already selected refreshes nothing, so after a direct change to the record a
    // test must call UpdateUI() as well.
    void select(PopupCastleResearch* popup, ResearchType type) {
        popup->OnSelectResearch(static_cast<int32_t>(type));
        run(0.1);
    }
    // The toast on screen, or "" without one.
    static std::string toastText() {
        // The text counts just while the toast is showing; otherwise the words of an earlier,
        // hidden toast could pass for a new one.
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() ? researchPopupText(toast->txt) : std::string();
    }
    static void clearToast() {
        if (Toast* toast = Toast::getInstance()) toast->forceHideToast();
    }
    // One second is longer than the 0.75 s a progress bar needs, so the picture shows the bars at
    // their final share. A failed write ends this function and marks the test as failed.
    void screenshot(const char* name) {
        run(1.0);
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 720, 1280, error)) << error;
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(PopupCastleResearchTest, TheFirstShowingBindsTheTreeAndSelectsTheFirstNodeWhichATapLeavesAsItIs) {
    // Set before the popup opens, since the labels are filled on showing. 40 is below the first
    // level's cost of 100, which gives the grey enhance button.
    data().research_material = 40;
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listResearchItem.size(), 24u);
    for (size_t i = 0; i < popup->listResearchItem.size(); ++i) {
        const ResearchItem* node = popup->listResearchItem[i].get();
        SCOPED_TRACE(i);
        EXPECT_EQ(node->researchType, static_cast<ResearchType>(i)) << "widget order is table order";
        EXPECT_EQ(researchPopupText(node->txtLevel), "0/3");
        // With all levels at 0 the first node alone is open. The grey effect is the reverse of
        // IS_UNLOCK, so the two checks must flip together.
        EXPECT_EQ(node->IS_UNLOCK, i == 0) << "only the first tier is open";
        EXPECT_EQ(node->uIEffect->enabled(), i != 0) << "a locked node is greyed";
    }
    EXPECT_EQ(popup->selected_index, 0);
    EXPECT_FALSE(popup->first_load);
    EXPECT_TRUE(researchPopupShown(item(popup, ResearchType::ImprovedCooking)->bgSelected.get()));
    EXPECT_EQ(researchPopupText(popup->txtResearchName), "Improved Cooking");
    // Level 0 has no row in the table, yet the panel must show a current value of zero next to the
    // 0.155 of level 1.
    EXPECT_EQ(researchPopupText(popup->txtDetailOld), "Value +0.0%");
    EXPECT_EQ(researchPopupText(popup->txtDetailNew), "Value +15.5%");
    EXPECT_EQ(researchPopupText(popup->txtResearchTime), "10m");
    EXPECT_EQ(researchPopupText(popup->txtPrice), "100");
    EXPECT_EQ(researchPopupText(popup->txtResearchMaterial), "40");
    EXPECT_EQ(popup->imgBtnEnhance->sprite(), GameUtils::LoadButtonGreen(false).value_or(""))
        << "40 souls of 100";
    EXPECT_FALSE(researchPopupShown(popup->btnMax.get()));
    EXPECT_FALSE(researchPopupShown(&popup->imgBtnLocked->gameObject()));

    // Tapping the selected node changes nothing, so a new soul count stays unshown; another node refreshes.
    data().research_material = 500;
    ASSERT_TRUE(driver.click("ResearchItem_ImprovedCooking"));
    engine.step(kFrame);
    EXPECT_EQ(popup->selected_index, 0);
    EXPECT_EQ(researchPopupText(popup->txtResearchMaterial), "40");
    ASSERT_TRUE(driver.click("ResearchItem_Acceleration"));
    engine.step(kFrame);
    EXPECT_EQ(popup->selected_index, 1);
    EXPECT_EQ(researchPopupText(popup->txtResearchMaterial), "500");
    EXPECT_FALSE(researchPopupShown(item(popup, ResearchType::ImprovedCooking)->bgSelected.get()));
    EXPECT_TRUE(researchPopupShown(&popup->imgBtnLocked->gameObject())) << "Acceleration is locked";
    EXPECT_FALSE(popup->selectedResearchItem->uIEffect->enabled()) << "the detail icon is never greyed";

    // Out-of-range selections are clamped.
    popup->OnSelectResearch(99);
    EXPECT_EQ(popup->selected_index, 23);
    popup->OnSelectResearch(-4);
    EXPECT_EQ(popup->selected_index, 0);

    // The progress bar reaches its share over 0.75 s.
    setLevel("ImprovedCooking", 2);
    popup->UpdateUI();
    run(1.0);
    EXPECT_NEAR(item(popup, ResearchType::ImprovedCooking)->progressBar->fillAmount(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(item(popup, ResearchType::ImprovedCooking)->bg->sprite(), ResearchItem::kBgIng);

    // The back key closes the popup.
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(researchPopupShown(&popup->gameObject()));
}

TEST_F(PopupCastleResearchTest, TheDetailPanelShowsNumbersPercentagesAndTheLastLevelWithoutANextStep) {
    // Stored before open(), so the very first showing has to cope with a node that has no next
    // row. Level 3 is worth 0.25 * 3 = 0.75, shown as 75.0%.
    setLevel("ImprovedCooking", 3);
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    // At its last level: the max marker, no price, time or next value.
    EXPECT_EQ(researchPopupText(popup->txtDetailOld), "Value +75.0%");
    EXPECT_EQ(researchPopupText(popup->txtDetailNew), "");
    EXPECT_TRUE(researchPopupShown(popup->btnMax.get()));
    EXPECT_FALSE(researchPopupShown(popup->panelDetailNew.get()));
    EXPECT_FALSE(researchPopupShown(popup->researchTime.get()));
    EXPECT_FALSE(researchPopupShown(&popup->imgBtnEnhance->gameObject()));
    EXPECT_FALSE(researchPopupShown(&popup->imgBtnSkipResearch->gameObject()));
    EXPECT_EQ(item(popup, ResearchType::ImprovedCooking)->bg->sprite(), ResearchItem::kBgMax);
    // With its predecessor at 3, Acceleration is open; in the first test, with all levels at 0, it
    // was locked.
    EXPECT_TRUE(item(popup, ResearchType::Acceleration)->IS_UNLOCK);

    // A number bonus shows whole: ShovelBox (locked) at 0, next 2.
    select(popup, ResearchType::ShovelBox);
    EXPECT_EQ(researchPopupText(popup->txtDetailOld), "Value +0");
    EXPECT_EQ(researchPopupText(popup->txtDetailNew), "Value +2");
    EXPECT_TRUE(researchPopupShown(&popup->imgBtnLocked->gameObject()));
    EXPECT_TRUE(researchPopupShown(&popup->imgBtnEnhance->gameObject()));
}

TEST_F(PopupCastleResearchTest, EnhanceRefusesWhileAnyResearchRunsOnALockedNodeAndWithoutSoulsThenStarts) {
    ASSERT_NE(loadHome(), nullptr);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Graveyard);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Castle);
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    // The order of the cases matters. The shortage popup stays open once shown, so the case that
    // opens it comes last; placed earlier, it would break the check of the cases after it. The
    // step after the loop also needs it open.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ResearchType selected;
        std::string toast;
        bool shortagePopup;
    } cases[] = {
        {"a research of another node runs, past its time", [] { running("MonsterCommunity", 1, 900, 600); },
         ResearchType::ImprovedCooking, "Researching MonsterCommunity", false},
        {"a locked node", [] {}, ResearchType::ShovelBox, "Need prerequisite research", false},
        {"too few souls", [] { data().research_material = 99; }, ResearchType::ImprovedCooking,
         "Not enough material", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plenty of souls and no stored research before each arrange step, so that each refusal
        // has a single cause. The order counts: the last case lowers the souls to 99 after this
        // reset.
        data().research_material = 1000;
        data().RemoveResearchPerk();
        c.arrange();
        select(popup, c.selected);
        // The first case selects the node that is already selected, which refreshes nothing, so
        // what arrange wrote reaches the popup through this call.
        popup->UpdateUI();
        // Without this the toast of the case before could still be showing and be taken for the
        // answer to this click.
        clearToast();
        popup->OnClickEnhance();
        EXPECT_EQ(toastText(), c.toast);
        PopupNotEnoughResource2* shortage = PopupNotEnoughResource2::Instance();
        const bool shown = shortage != nullptr && researchPopupShown(&shortage->gameObject());
        EXPECT_EQ(shown, c.shortagePopup);
        if (shown) {
            ASSERT_TRUE(shortage->Current().has_value());
            EXPECT_EQ(shortage->Current()->resourceType, RewardType::research_material);
            EXPECT_EQ(shortage->Current()->targetGameFeature, "Graveyard");
            EXPECT_EQ(shortage->Current()->rewardCount, 0);
            EXPECT_FALSE(shortage->EnableAdReward);
        }
        // A refusal must leave no trace: the level stays at 0, and no reminder waits under the id
        // that the successful start further down fills.
        EXPECT_EQ(data().GetResearchLevel("ImprovedCooking"), 0);
        EXPECT_FALSE(platform::localNotificationsStandIn().pendingOf(1019).has_value());
    }
    // The shortage popup's go-to opens the graveyard from the castle tab and hides this popup.
    PopupNotEnoughResource2::Instance()->OnClickGotoGameFeature();
    run(0.3);
    EXPECT_FALSE(researchPopupShown(&popup->gameObject()));
    EXPECT_EQ(SceneHome::Instance()->m_CurHomeSubScreen, HomeSubScreen::Castle);
    ASSERT_NE(PopupCastleGraveyard::Instance(), nullptr);
    EXPECT_TRUE(researchPopupShown(&PopupCastleGraveyard::Instance()->gameObject()));
    PopupCastleGraveyard::Instance()->Hide();

    // Enough souls: the research is stored, the souls taken and the reminder scheduled.
    data().RemoveResearchPerk();
    data().research_material = 150;
    popup->Show();
    select(popup, ResearchType::ImprovedCooking);
    popup->OnClickEnhance();
    run(0.1);
    ASSERT_NE(data().researching_perk, nullptr);
    EXPECT_EQ(data().researching_perk->type, "ImprovedCooking");
    EXPECT_EQ(data().researching_perk->level, 1);
    EXPECT_EQ(data().research_material, 50);
    EXPECT_TRUE(platform::localNotificationsStandIn().pendingOf(1019).has_value());
    EXPECT_TRUE(researchPopupShown(popup->researchingPanel.get()));
    EXPECT_EQ(researchPopupText(popup->txtResearching), "Researching Improved Cooking");
    EXPECT_EQ(researchPopupText(popup->txtCurrentResearchTime), "10m");
    // The record in memory has been checked; this looks at the stored one, which must hold the
    // same research and the lowered soul count.
    const auto stored = storedProgress();
    ASSERT_NE(stored->researching_perk, nullptr);
    EXPECT_EQ(stored->researching_perk->type, "ImprovedCooking");
    EXPECT_EQ(stored->research_material, 50);
}

TEST_F(PopupCastleResearchTest, AResearchPastItsTimeBlocksEnhancingUntilItsNodeIsSelectedWhichCompletesIt) {
    ASSERT_NE(loadHome(), nullptr);
    // Three finished levels open the next node and also count in the research total that the quest
    // reads below.
    setLevel("ImprovedCooking", 3);
    data().research_material = 1000;
    data().quest_queue->type = QuestQueueType::ResearchUpgrade;
    // Starting from 0 tells a total from a step: one finished research would add 1, while the
    // expected 4 is ImprovedCooking's 3 levels plus Acceleration's new one.
    data().quest_queue->current_progress = 0;
    // Acceleration's first level ran out while the popup was closed.
    running("Acceleration", 1, 1200, 600);
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    // Another node's selection must leave the finished research alone. 1000 souls would pay for
    // the level, so the grey button comes from the stored research and not from the price.
    select(popup, ResearchType::MonsterCommunity);
    EXPECT_EQ(popup->imgBtnEnhance->sprite(), GameUtils::LoadButtonGreen(false).value_or(""))
        << "a research is stored";
    clearToast();
    popup->OnClickEnhance();
    EXPECT_EQ(toastText(), "Researching Acceleration");
    EXPECT_EQ(data().research_material, 1000);
    EXPECT_EQ(data().GetResearchLevel("Acceleration"), 0);

    // Read just before the completing selection, so the check is on the difference and needs no
    // assumption about what the slot already holds.
    const double hpBefore = GameDataManager::getInstance()->m_HeroMainStat.hp_research->value;
    // Selecting the node does the whole completion: the stored research goes, the level rises, and
    // the widget, the quest and the hero's stat follow without a click on enhance.
    select(popup, ResearchType::Acceleration);
    EXPECT_EQ(data().researching_perk, nullptr);
    EXPECT_EQ(data().GetResearchLevel("Acceleration"), 1);
    EXPECT_EQ(researchPopupText(item(popup, ResearchType::Acceleration)->txtLevel), "1/3");
    EXPECT_EQ(data().quest_queue->current_progress, 4) << "the research total";
    // The row holds a float, so the expected gain is 0.155f widened to double; the literal 0.155
    // would differ by far more than the tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(GameDataManager::getInstance()->m_HeroMainStat.hp_research->value,
                     hpBefore + static_cast<double>(0.155f));
    EXPECT_TRUE(researchPopupShown(&popup->imgBtnEnhance->gameObject()));
    EXPECT_FALSE(researchPopupShown(popup->researchingPanel.get()));
    EXPECT_EQ(researchPopupText(popup->txtDetailOld), "Value +15.5%");
}

TEST_F(PopupCastleResearchTest, ASkipUnderAMinuteIsFreeAndTheTimerCompletesTheShownResearch) {
    ASSERT_NE(loadHome(), nullptr);
    // No rubies at all, so a skip can succeed just when its price is 0.
    DBHelper::GetGameData()->ruby = 0;
    // Started 541 seconds ago, so 59 of 600 are left. The price counts whole minutes, here none,
    // hence the free skip with its green button.
    running("ImprovedCooking", 1, 600 - 59, 600);
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(researchPopupShown(&popup->imgBtnSkipResearch->gameObject()));
    EXPECT_FALSE(researchPopupShown(&popup->imgBtnEnhance->gameObject()));
    EXPECT_EQ(researchPopupText(popup->txtSkipPrice), "0");
    EXPECT_EQ(popup->imgBtnSkipResearch->sprite(), GameUtils::LoadButtonGreen(true).value_or(""));
    ASSERT_TRUE(driver.click("btnSkipResearch"));
    engine.step(kFrame);
    EXPECT_EQ(data().researching_perk, nullptr);
    EXPECT_EQ(data().GetResearchLevel("ImprovedCooking"), 1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 0);
    EXPECT_EQ(researchPopupText(item(popup, ResearchType::ImprovedCooking)->txtLevel), "1/3");

    // Five minutes left and no rubies: the grey skip does nothing.
    running("ImprovedCooking", 2, 0, 300);
    popup->UpdateUI();
    EXPECT_EQ(researchPopupText(popup->txtSkipPrice), "50");
    EXPECT_EQ(popup->imgBtnSkipResearch->sprite(), GameUtils::LoadButtonGreen(false).value_or(""));
    popup->OnClickSkipResearch();
    ASSERT_NE(data().researching_perk, nullptr);

    // Three seconds left: the popup's one-second timer counts down and completes it.
    running("ImprovedCooking", 2, 297, 300);
    popup->UpdateUI();
    EXPECT_EQ(researchPopupText(popup->txtCurrentResearchTime), "0m3s");
    // run() plays frames, while the game's time is moved by hand. 3 - 1.5 leaves 1.5 seconds,
    // shown as 1, and the second of frames gives the popup's timer its turn to update the label.
    clock->advanceSeconds(1.5);
    run(1.0);
    EXPECT_EQ(researchPopupText(popup->txtCurrentResearchTime), "0m1s");
    // Now half a second past the end. Nothing is tapped or selected here, so the completion has to
    // come from the timer.
    clock->advanceSeconds(2);
    run(1.0);
    EXPECT_EQ(data().researching_perk, nullptr);
    EXPECT_EQ(data().GetResearchLevel("ImprovedCooking"), 2);
}

TEST_F(PopupCastleResearchTest, ATableWithAnUnknownNodeStillOpensWithTheOtherNodesBound) {
    // The unknown type stands between two known ones, so a binding that reserved a widget for it
    // would put Acceleration at index 2 instead of 1. The table is saved before open() because the
    // first showing binds the widgets.
    RecordList<DBResearch> rows = researchPopupRows({"ImprovedCooking", "Mystery", "Acceleration"});
    DBHelper::SaveConfigs(rows);
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(researchPopupShown(&popup->gameObject()));
    EXPECT_EQ(popup->listResearchItem[0]->TypeName(), "ImprovedCooking");
    EXPECT_EQ(popup->listResearchItem[1]->TypeName(), "Acceleration");
    EXPECT_EQ(researchPopupText(popup->listResearchItem[1]->txtLevel), "0/3");
    // Two known nodes fill two widgets; the third has no rows and must not stop the popup from
    // opening.
    EXPECT_TRUE(popup->listResearchItem[2]->dbResearch.empty()) << "unbound";
    EXPECT_EQ(researchPopupText(popup->txtResearchName), "Improved Cooking");
}

TEST_F(PopupCastleResearchTest, AScreenshotShowsTheShippedTreeWithLevelsAndTheDetailPanel) {
    engine::Screen::setSize(720, 1280);
    // Opening the file isn't checked on its own: without it the text is empty, and the row count
    // below can't be reached.
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBResearch.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RecordList<DBResearch> shipped;
    JsonForm::ReadTextInto(text, shipped);
    // 108 rows over 24 nodes means that the nodes differ in their number of levels, as the "0/6"
    // of DuoBlade next to the "3/3" of ImprovedCooking shows.
    ASSERT_EQ(shipped.size(), 108u);
    DBHelper::SaveConfigs(shipped);
    setLevel("ImprovedCooking", 3);
    setLevel("Acceleration", 1);
    data().research_material = 1250;
    // One minute into ten, so the research is still running when the picture is taken and its
    // panel is in view.
    running("MonsterCommunity", 1, 60, 600);
    PopupCastleResearch* popup = open();
    ASSERT_NE(popup, nullptr);
    select(popup, ResearchType::MonsterCommunity);
    // Every widget must have found its rows, so a node name in the shipped table that doesn't
    // match the enum shows up here.
    for (const auto& node : popup->listResearchItem)
        EXPECT_FALSE(node->dbResearch.empty()) << node->gameObject().name();
    EXPECT_EQ(researchPopupText(item(popup, ResearchType::ImprovedCooking)->txtLevel), "3/3");
    EXPECT_EQ(researchPopupText(item(popup, ResearchType::DuoBlade)->txtLevel), "0/6");
    EXPECT_EQ(researchPopupText(popup->txtResearching), "Researching Monster Community");
    screenshot("castle-research.png");
}

}  // namespace
