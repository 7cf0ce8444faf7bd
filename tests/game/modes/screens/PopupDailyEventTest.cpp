// Covers the daily-event popup over the home scene, headless: the Boss Raid panel's free, paid, unaffordable
// and used-up plays with their start events, the Gold Mine play, a start the connection rule refuses (nothing
// changes), a daily Boss Raid won in the home fight (paid by the daily-event rule, keys kept, read back from
// the file), the back key and a screenshot of both panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/EnumNames.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/SideModeTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/modes/BossRaidUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/modes/PopupDailyEvent.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;

// The refusal test compares this with the shown message for exact equality, so even a small change
// to the game's wording makes it fail.
constexpr const char* kDailyEventNoInternet = "Please connect your device to internet and try again.";

// Loads the table's JSON from the source tree's assets/db folder, so the popup tests run on the
// shipped prices and level rows. A price change there, such as the 100 rubies for a second Boss
// Raid play, has to be carried into the expectations below.
template <class T>
RecordList<T> dailyEventShippedRows(const char* table) {
    std::ifstream in(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / (std::string(table) + ".json"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RecordList<T> rows;
    JsonForm::ReadTextInto(text, rows);
    return rows;
}

// Null counts as hidden, so the result of Instance() can be passed in without a check first.
bool dailyEventShown(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeSelf();
}

// The dot is found by name below the button. A missing object gives the same answer as a hidden
// one, so a false result alone does not prove that the dot exists.
bool dailyEventDot(const engine::Handle<engine::ui::Button>& button) {
    const engine::GameObject* dot = button->gameObject().findDescendant("icon_notice");
    return dot != nullptr && dot->activeSelf();
}

// Returns empty text when there is no box, when it is hidden or when it has no label, so a
// comparison with an expected message fails instead of reading through null.
std::string dailyEventMessage() {
    PopupMessage* box = PopupMessage::getInstance();
    return box != nullptr && box->gameObject().activeSelf() && box->m_LbMsg ? box->m_LbMsg->text() : "";
}

// Each test follows the same path: setPlays() writes the player's state, open() brings up the
// popup from the home screen, a panel's OnClickPlay() asks for a start, and run() lets the scene
// advance before anything is checked. Results are read from the player record, the recorded
// analytics events and the fight controller.
class PopupDailyEventTest : public hometest::HomeLoadedFixture {
protected:
    // The base class comes first because the rows, config and player data below are written into
    // what it has loaded.
    void SetUp() override {
        HomeLoadedFixture::SetUp();
        RecordList<DBDungeon> rows;
        int32_t id = 0;
        // The ids count up from 1, so BossRaid becomes row 1 with a daily_key of 2 and GoldRush
        // row 2 with a daily_key of 3.
        for (const auto& [mode, daily] :
             {std::pair{GameMode::BossRaid, 2}, std::pair{GameMode::GoldRush, 3}}) {
            auto row = std::make_shared<DBDungeon>();
            row->id = ++id;
            row->name_code = EnumToString(mode);
            row->daily_key = daily;
            row->max_level = 10;
            row->time = 90;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        DBHelper::SaveConfigs(dailyEventShippedRows<DBBossRaid>("DBBossRaid"));
        DBHelper::SaveConfigs(dailyEventShippedRows<DBGoldRush>("DBGoldRush"));
        // The boss raid's unlock rule holds; both features count as unlocked already, so no unlock flow runs.
        setConfig({{"BossRaid_unlock_by_quest_queue", "0"}});
        auto current = DBHelper::GetGameData();
        current->data->SetUnlockedFeature(GameFeature::DailyEvent);
        current->data->SetUnlockedFeature(GameFeature::BossRaid);
        // Later tests expect exactly these two keys after a daily play, which shows that daily
        // plays are counted apart from dungeon keys.
        current->data->SetDungeonKey(GameMode::BossRaid, 2);
        DBHelper::SaveGameData(current, false);
        // Today's refill is done: each test sets the plays it needs.
        BossRaidUtils::SetBossRaidTime();
        GoldMineUtils::SetGoldMineTime();
        // A start is refused while offline under the default config, so the connection has to be
        // up for every test that expects a play to begin.
        setOnline(true);
        // Drops whatever the setup recorded, because the tests count start events exactly.
        sentanalytics::Clear();
    }
    // The connection state lives outside the fixture, so it is put back to offline here and does
    // not carry over into the next test.
    void TearDown() override {
        setOnline(false);
        HomeLoadedFixture::TearDown();
    }

    static void setOnline(bool online) {
        platform::reachabilityStandIn().set(online
                                                ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : platform::NetworkReachability::NotReachable);
    }
    // The first two numbers are plays left today, not plays used, with Gold Mine before Boss Raid.
    // Every test calls this before open(), so the panels are built from the new values.
    static void setPlays(int32_t goldMine, int32_t bossRaid, double rubies) {
        auto current = DBHelper::GetGameData();
        current->data->gold_mine_play_time = goldMine;
        current->data->boss_raid_play_time = bossRaid;
        current->ruby = rubies;
        DBHelper::SaveGameData(current, false);
    }
    // Turns the whole player row into text, so comparing two results catches a change in any
    // written field and not just in rubies or play counts.
    static std::string record() { return JsonForm::ToText(*DBHelper::GetGameData()); }
    // Goes through the home screen's own click handler. The check is an EXPECT, so a popup that
    // failed to show is reported but the pointer is still returned.
    PopupDailyEvent* open() {
        home->OnClickDailyEvent();
        run(0.1);
        PopupDailyEvent* popup = PopupDailyEvent::Instance();
        EXPECT_TRUE(dailyEventShown(popup));
        return popup;
    }
    // Returns copies in the order they were recorded, leaving out other event names, so the result
    // stays valid after the recorded list is cleared.
    static std::vector<sentanalytics::Event> started() {
        std::vector<sentanalytics::Event> events;
        for (const auto& event : sentanalytics::Events())
            if (event.name == "daily_event_start") events.push_back(event);
        return events;
    }
};

TEST_F(PopupDailyEventTest, BossRaidPlaysAreFreeFirstThenCostRubiesAndStopWhenUsedUp) {
    // With two plays a day, a start's number is 2 - left + 1: two left gives start 1 and one left
    // gives start 2. On the refused rows startBy and startCount are never read, because the loop
    // moves on before reaching them.
    struct Case {
        const char* name;
        int32_t left;
        double rubies;
        bool starts;
        const char* startBy;
        int32_t startCount;
        double rubiesAfter;
    };
    const Case cases[] = {
        {"every play left: free", 2, 0, true, "free", 1, 0},
        {"one left, 99 rubies: refused", 1, 99, false, "", 0, 99},
        {"one left, 150 rubies: paid", 1, 150, true, "ruby", 2, 50},
        {"none left", 0, 500, false, "", 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have switched the home fight to a Boss Raid, so the battle is set up
        // afresh before the popup is opened again.
        InGameBase::instance->SetupBattle();
        run(0.1);
        // All cases share one test, so without this the single-event check would also count the
        // starts of earlier cases.
        sentanalytics::Clear();
        if (PopupBuyRuby* buy = PopupBuyRuby::Instance()) buy->Hide();
        setPlays(2, c.left, c.rubies);
        PopupDailyEvent* popup = open();
        BossRaidMode* raid = popup->bossRaidMode.get();
        ASSERT_TRUE(dailyEventShown(raid));
        // Only the first play of the day is free. The ruby price therefore shows for one play left
        // and also for none left.
        EXPECT_EQ(raid->txtStart->gameObject().activeSelf(), c.left == 2) << "the free-start label";
        EXPECT_EQ(raid->btnPlayAds->activeSelf(), c.left != 2) << "the ruby price";
        // The colour and the dot follow the plays left and ignore the rubies: with one play left
        // and 99 rubies the button is still green, and the refusal comes only on the click.
        EXPECT_EQ(raid->imgPlay->sprite(), c.left > 0 ? "Images/UI/btn_green" : "Images/UI/btn_gray");
        EXPECT_EQ(dailyEventDot(raid->btnPlay), c.left > 0);
        EXPECT_EQ(raid->txtPlayTimes->text(), "Challenge left : " + std::to_string(c.left));
        if (c.left == 1) {
            EXPECT_EQ(raid->txtRubyPrice->text(), "100");
        }
        // Taken after the popup has opened, so anything that opening it writes is not mistaken for
        // an effect of the click.
        const std::string before = record();

        raid->OnClickPlay();
        run(0.1);
        if (!c.starts) {
            EXPECT_EQ(record(), before) << "nothing spent or counted";
            EXPECT_TRUE(started().empty());
            if (c.left == 0) {
                EXPECT_EQ(Toast::getInstance()->txt->text(), "Chances used up");
                EXPECT_TRUE(dailyEventShown(popup));
            } else {
                EXPECT_EQ(ErrorMgr::saved_error_code, ErrorCode::RUBY_NOT_ENOUGH);
                PopupBuyRuby* buy = PopupBuyRuby::Instance();
                ASSERT_TRUE(dailyEventShown(buy));
                // The price is 100 and the player has 99, so the shop is asked for the 1 that is
                // missing and not for the full price.
                EXPECT_EQ(buy->ruby_need, 1);
                ASSERT_TRUE(buy->_callback);
                // Runs the follow-up by hand, with no purchase made, to check only that it closes
                // the daily popup.
                buy->_callback();
                EXPECT_FALSE(dailyEventShown(popup)) << "the follow-up hides the popup";
            }
            popup->Hide();
            continue;
        }
        EXPECT_FALSE(dailyEventShown(popup));
        const auto current = DBHelper::GetGameData();
        EXPECT_EQ(current->data->boss_raid_play_time, c.left - 1);
        EXPECT_DOUBLE_EQ(current->ruby, c.rubiesAfter);
        EXPECT_EQ(current->data->GetDungeonKey(GameMode::BossRaid), 2) << "daily plays are not keys";
        // The flag must be set only for the paid start, here the case with one play left and 150
        // rubies, which ends with 50.
        EXPECT_EQ(GameDataManager::getInstance()->m_IsDailyRubyRun, std::string(c.startBy) == "ruby");
        const auto events = started();
        ASSERT_EQ(events.size(), 1u);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"event_type", "BossRaid"},
            {"start_by", c.startBy},
            {"start_count", std::to_string(c.startCount)},
            {"max_count", "2"},
            {"total_start_count", std::to_string(c.startCount)},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(sentanalytics::Param(events[0], name), value) << name;
        // Plays, rubies and the event are settled within the first 0.1 seconds, while the change
        // of the fight's mode is checked only after a further 1.1.
        run(1.1);
        EXPECT_EQ(controller->m_GameMode, GameMode::BossRaid);
        EXPECT_TRUE(controller->m_IsDailyEventRun);
        EXPECT_EQ(controller->m_Level, 1) << "the best level";
    }
}

TEST_F(PopupDailyEventTest, AGoldMinePlayIsFreeAndAUsedUpPanelIsGreyWithoutADot) {
    // One Gold Mine play and no Boss Raid play put a playable panel and a used-up one side by side
    // in a single popup.
    setPlays(1, 0, 0);
    PopupDailyEvent* popup = open();
    GoldMineMode* mine = popup->goldMineMode.get();
    EXPECT_EQ(mine->txtName->text(), "Gold Mine");
    EXPECT_EQ(mine->txtPlayTimes->text(), "Challenge left : 1");
    EXPECT_TRUE(dailyEventDot(mine->btnPlay));
    EXPECT_EQ(popup->bossRaidMode->imgPlay->sprite(), "Images/UI/btn_gray");
    EXPECT_FALSE(dailyEventDot(popup->bossRaidMode->btnPlay));

    mine->OnClickPlay();
    run(0.1);
    EXPECT_FALSE(dailyEventShown(popup));
    EXPECT_EQ(DBHelper::GetGameData()->data->gold_mine_play_time, 0);
    const auto events = started();
    ASSERT_EQ(events.size(), 1u);
    // Two daily plays by "gold_mine_daily_play"'s default: one was used before, this is the second.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"event_type", "GoldRush"}, {"start_by", "free"}, {"start_count", "2"}, {"max_count", "2"}})
        EXPECT_EQ(sentanalytics::Param(events[0], name), value) << name;
    run(1.1);
    EXPECT_EQ(controller->m_GameMode, GameMode::GoldRush);
    EXPECT_TRUE(controller->m_IsDailyEventRun);
    // The second Gold Mine play of the day is still free, unlike the second Boss Raid play, so no
    // ruby run may be flagged.
    EXPECT_FALSE(GameDataManager::getInstance()->m_IsDailyRubyRun);

    // Only the battle is reset, not the plays. The one play was spent above, so the reopened panel
    // has 1 - 1 = 0 left.
    InGameBase::instance->SetupBattle();
    run(0.1);
    popup = open();
    EXPECT_EQ(popup->goldMineMode->imgPlay->sprite(), "Images/UI/btn_gray");
    EXPECT_FALSE(dailyEventDot(popup->goldMineMode->btnPlay));
    popup->goldMineMode->OnClickPlay();
    run(0.1);
    EXPECT_EQ(Toast::getInstance()->txt->text(), "Chances used up");
    EXPECT_TRUE(dailyEventShown(popup));
}

TEST_F(PopupDailyEventTest, AStartTheConnectionRuleRefusesKeepsRubiesAndPlaysAndShowsTheMessage) {
    setOnline(false);  // and "endless_require_internet" keeps its default 1
    // One raid play left and 150 rubies would be a paid start if online, so a refusal that came
    // too late would show as lost rubies or a lost play.
    setPlays(2, 1, 150);
    PopupDailyEvent* popup = open();
    const std::string before = record();
    for (DailyEventModePanel* panel :
         std::vector<DailyEventModePanel*>{popup->bossRaidMode.get(), popup->goldMineMode.get()}) {
        // Without this, the message left by the first panel could satisfy the check for the
        // second.
        PopupMessage::ClearPending();
        // The click handler is called on the concrete panel type. The list holds just these two
        // types, so whatever is not the raid panel can be cast to the Gold Mine one.
        if (auto* raid = dynamic_cast<BossRaidMode*>(panel))
            raid->OnClickPlay();
        else
            static_cast<GoldMineMode*>(panel)->OnClickPlay();
        run(0.1);
        EXPECT_EQ(dailyEventMessage(), kDailyEventNoInternet);
        EXPECT_EQ(record(), before);
        EXPECT_TRUE(dailyEventShown(popup));
    }
    EXPECT_TRUE(started().empty());
    // Waits as long as the successful starts are given to change the mode, so a delayed start
    // would be noticed as well.
    run(1.1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
}

TEST_F(PopupDailyEventTest, ADailyBossRaidWonInTheHomeFightPaysThroughTheDailyRuleAndKeepsTheKeys) {
    // Two plays left makes this start free, so the 30 rubies should stay 30 to the end: nothing is
    // charged and no level reward is added.
    setPlays(2, 2, 30);
    open()->bossRaidMode->OnClickPlay();
    run(1.1);
    ASSERT_EQ(controller->m_GameMode, GameMode::BossRaid);
    const auto before = DBHelper::GetGameData();
    // Gold and wins are copied out as plain numbers, because the row behind the pointer may itself
    // be changed by the fight.
    const double gold = before->gold;
    const int32_t wins = before->data->GetGamePlayCount(GameMode::BossRaid, 1)->m_WinCount;
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    // The payout is in whole coins, so the collected amount is cut down and not rounded: 12.7
    // collected would pay 12.
    const double coins = std::trunc(GameDataManager::getInstance()->m_CoinCollected);

    const auto after = DBHelper::GetGameData();
    EXPECT_DOUBLE_EQ(after->ruby, 30) << "no level reward";
    EXPECT_DOUBLE_EQ(after->gold, gold + coins) << "the run's coins";
    EXPECT_EQ(after->data->GetGamePlayCount(GameMode::BossRaid, 1)->m_WinCount, wins + 1);
    // The checks in the loop run only for matching events, so this flag is what makes the test
    // fail when no end event was sent at all.
    bool ended = false;
    for (const auto& event : sentanalytics::Events()) {
        if (event.name != "daily_event_end") continue;
        ended = true;
        EXPECT_EQ(sentanalytics::Param(event, "complete_type"), "win");
        EXPECT_EQ(sentanalytics::Param(event, "start_count"), "1");
    }
    EXPECT_TRUE(ended);
    // The home fight returns to story mode some time after the win, so the scene runs on before
    // the mode is checked.
    run(2.1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_FALSE(controller->m_IsDailyEventRun);

    const auto stored = storedProgress();
    EXPECT_EQ(stored->GetDungeonKey(GameMode::BossRaid), 2);
    // Two plays were left and one was used.
    EXPECT_EQ(stored->boss_raid_play_time, 1);
    EXPECT_EQ(stored->GetDungeonBestLevel(GameMode::BossRaid), 1);
}

TEST_F(PopupDailyEventTest, TheBackKeyClosesThePopupAndAScreenshotShowsBothPanels) {
    // The two play counts differ so that each panel's text can be told apart. One raid play left
    // also puts the price of 100 on the button, where two left would show the free label.
    setPlays(2, 1, 40);
    PopupDailyEvent* popup = open();
    run(0.5);
    const fs::path shotFile = fs::path(::testing::TempDir()) / "daily-event.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shotFile, 360, 640, error)) << error;
    EXPECT_TRUE(engine::readImage(shotFile, error)) << error;
    // The picture is only checked for being readable. What it should say is checked on a draw list
    // built at the same 360 by 640 size.
    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<std::string> texts;
    // Text with an opacity of one half or less is left out, so a label that is present but faded
    // does not count as shown.
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
            texts.emplace_back(frame.string(command));
    for (const char* text : {"Daily Events", "Gold Mine", "Boss Raid", "Challenge left : 2",
                             "Challenge left : 1", "100", "Play"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    // Sends the key through the input system instead of calling Hide(), so the popup's own
    // handling of the back key is tested.
    engine::ui::UiDriver driver{engine, input, kFrame};
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_FALSE(dailyEventShown(popup));
}

}  // namespace
