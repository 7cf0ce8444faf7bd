// Covers the reward sequence: reveal, then hero celebration, then the home notices, its answer; a grant
// without data or without heroes; sequences asked at once taking turns; a reveal hidden by other means;
// and the chest reveal's close with and without flying icons.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RewardUiFixture.h"
#include "engine/tasks/Scheduler.h"
#include "game/home/SceneHome.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Starts reward sequences as tasks and steps them by clicking OK and running short stretches of
// time. sequence() awaits ShowReward and stores the answer, while the close callback, the replaced
// notice check and the end of the task each append to `events`, so the list gives their order. The
// notice check is installed globally and finds the running test through live(); SetUp installs it,
// and TearDown puts the home scene's own check back and releases the popups. Between steps the
// cases ask which popup is open and which widgets it shows.
class RewardShowerTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        home = SceneHome::getInstance();
        // The home screen's wake-up makes the count effects, which fly a reveal's currencies before it
        // answers; these cases reveal without flying icons unless they install their own.
        CountFXManager::RevealFlyingRewards() = nullptr;
        live() = this;
        recordNotices();
    }
    // The home screen's notice check, noted in `events` where the sequence asks for it.
    static RewardShowerTest*& live() {
        static RewardShowerTest* test = nullptr;
        return test;
    }
    static void recordNotices() {
        ScreenCalls::HomeChecksNotices.install([] {
            // live() is null outside a test, and a check made then is dropped.
            if (RewardShowerTest* test = live()) test->events.push_back("notices");
        });
    }
    void TearDown() override {
        ScreenCalls::HomeChecksNotices.install([] {
            if (SceneHome* live = SceneHome::Instance()) live->CheckNotiFeatures();
        });
        live() = nullptr;
        CountFXManager::RevealFlyingRewards() = nullptr;
        // Released before the base class tears down, so that the next case does not find a popup
        // left by this one.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        if (PopupUnlockHero2* heroes = PopupUnlockHero2::Instance()) heroes->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    static std::shared_ptr<DBPlayerHero> hero(const char* code) {
        auto row = std::make_shared<DBPlayerHero>();
        row->hero_name_code = code;
        return row;
    }

    // Runs a sequence; its answer lands in `out`, and "done" is noted.
    engine::Task<void> sequence(RewardShower shower, bool showAllItem, std::optional<OpenNextAction>& out) {
        // `shower` is a by-value parameter, so it lives in the coroutine's frame across
        // suspensions. `out` is a reference: the caller's optional must outlive the task, and it
        // stays empty until the sequence has answered.
        out = co_await shower.ShowReward(showAllItem, [this] { events.push_back("closed"); });
        events.push_back("done");
    }

    static PopupChestOpen2& chest() {
        PopupChestOpen2* live = PopupChestOpen2::Instance();
        // Throws because the fatal gtest assertions cannot be used in a function that returns a
        // value.
        if (live == nullptr) throw std::logic_error("no chest reveal");
        return *live;
    }

    bool open(const char* name) {
        engine::GameObject* object = driver.find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    // Widgets waiting to be destroyed can still be found among the children, so they are left out;
    // otherwise a second reveal could be counted together with the first one's widgets.
    std::vector<ItemReward*> revealed() {
        std::vector<ItemReward*> shown;
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance())
            if (engine::GameObject* items = reveal->listItems.get())
                for (ItemReward* widget : items->getComponentsInChildren<ItemReward>())
                    if (!widget->gameObject().isDestroyPending()) shown.push_back(widget);
        return shown;
    }

    SceneHome* home = nullptr;
    std::vector<std::string> events;
};

TEST_F(RewardShowerTest, RevealThenHeroesThenNoticesThenTheAnswer) {
    auto grant = std::make_shared<BaseRewardData>();
    grant->gold = 100;
    grant->heroes.set("Knight", 1);
    // `heroes` feeds the reveal and `unlock_heros` the celebration: Archer, in the second only,
    // gets no widget in the reveal but does get a turn in the hero popup.
    grant->unlock_heros = RecordList<DBPlayerHero>{hero("Knight"), hero("Archer")};
    std::optional<OpenNextAction> answer;
    engine::spawn(sequence(RewardShower(grant, true), true, answer));
    run(0.1);
    EXPECT_EQ(playing(sounds().sfx_shop_open_chest), 1);
    run(0.2);  // the rewards appear a fifth of a second after the opening
    ASSERT_TRUE(open("PopupChestOpen2"));
    EXPECT_FALSE(open("PopupUnlockHero2"));
    EXPECT_EQ(revealed().size(), 2u);  // the hero and the gold
    const ChestResultData* record = chest()._data.get();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->disableGoToChest);

    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.3);
    EXPECT_FALSE(open("PopupChestOpen2"));
    ASSERT_TRUE(open("PopupUnlockHero2"));
    EXPECT_EQ(driver.text("TxtName"), "KNIGHT");
    // The close callback runs as the reveal ends, while the notices wait until the last hero is
    // dismissed.
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(driver.click("BtnOk"));  // the next hero
    run(0.1);
    EXPECT_EQ(driver.text("TxtName"), "ARCHER");
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.3);
    EXPECT_FALSE(open("PopupUnlockHero2"));
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "notices", "done"}));
    EXPECT_EQ(answer, OpenNextAction::None);
}

TEST_F(RewardShowerTest, WithoutDataItAnswersAtOnceAndOpensNothing) {
    std::optional<OpenNextAction> answer;
    engine::spawn(sequence(RewardShower(nullptr, true), true, answer));
    // Checked before any frame runs: without data the whole task finishes inside spawn().
    EXPECT_EQ(answer, OpenNextAction::None);
    run(0.3);
    EXPECT_FALSE(open("PopupChestOpen2"));
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(RewardShowerTest, AGrantWithoutHeroesShowsOnlyTheReveal) {
    // A hero list that was not set and one that is set but empty must both skip the celebration.
    for (const bool emptyList : {false, true}) {
        SCOPED_TRACE(emptyList);
        events.clear();
        auto grant = std::make_shared<BaseRewardData>();
        grant->ruby = 10;
        if (emptyList) grant->unlock_heros = RecordList<DBPlayerHero>{};
        std::optional<OpenNextAction> answer;
        engine::spawn(sequence(RewardShower(grant, false), false, answer));
        run(0.3);
        const ChestResultData* record = chest()._data.get();
        ASSERT_NE(record, nullptr);
        // Both flags are false here, and the record leaves the way to the chest open; the first
        // case passes true for both and expects it disabled.
        EXPECT_FALSE(record->disableGoToChest);
        EXPECT_TRUE(driver.click("BtnOk"));
        run(0.3);
        EXPECT_FALSE(open("PopupUnlockHero2"));
        EXPECT_EQ(answer, OpenNextAction::None);
        EXPECT_EQ(events, (std::vector<std::string>{"closed", "notices", "done"}));
    }
}

TEST_F(RewardShowerTest, SkippingTheChestGoesStraightToTheHeroes) {
    auto grant = std::make_shared<BaseRewardData>();
    grant->unlock_heros = RecordList<DBPlayerHero>{hero("Knight")};
    RewardShower shower(grant, true);
    // Set before the call, because sequence() takes a copy of the shower.
    shower.disableChest = true;
    std::optional<OpenNextAction> answer;
    engine::spawn(sequence(shower, true, answer));
    run(0.3);
    EXPECT_FALSE(open("PopupChestOpen2"));
    EXPECT_TRUE(open("PopupUnlockHero2"));
    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.1);
    EXPECT_EQ(answer, OpenNextAction::None);
}

TEST_F(RewardShowerTest, TwoSequencesAskedAtOnceTakeTurns) {
    auto first = std::make_shared<BaseRewardData>();
    first->gold = 1;
    first->unlock_heros = RecordList<DBPlayerHero>{hero("Knight")};
    auto second = std::make_shared<BaseRewardData>();
    second->ruby = 2;
    second->hero_stone = 3;
    std::optional<OpenNextAction> firstAnswer;
    std::optional<OpenNextAction> secondAnswer;
    engine::spawn(sequence(RewardShower(first, true), true, firstAnswer));
    // Both tasks are started before any frame runs, so the second has to queue behind the first.
    engine::spawn(sequence(RewardShower(second, true), true, secondAnswer));
    run(0.3);
    // One widget, for the gold: a hero listed only in `unlock_heros` adds none.
    ASSERT_EQ(revealed().size(), 1u);
    EXPECT_EQ(revealed()[0]->data.type, RewardType::gold);
    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.3);
    // The second waits for the first one's heroes, not only its reveal.
    EXPECT_TRUE(open("PopupUnlockHero2"));
    EXPECT_FALSE(open("PopupChestOpen2"));
    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.3);
    EXPECT_EQ(firstAnswer, OpenNextAction::None);
    EXPECT_FALSE(secondAnswer.has_value());
    ASSERT_TRUE(open("PopupChestOpen2"));
    ASSERT_EQ(revealed().size(), 2u);
    // The hero stones come before the ruby although the ruby was set first: the reveal has its own
    // order.
    EXPECT_EQ(revealed()[0]->data.type, RewardType::hero_stone);
    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.3);
    EXPECT_EQ(secondAnswer, OpenNextAction::None);
}

TEST_F(RewardShowerTest, ARevealHiddenByOtherMeansAnswersNone) {
    auto grant = std::make_shared<BaseRewardData>();
    grant->gold = 5;
    std::optional<OpenNextAction> answer;
    engine::spawn(sequence(RewardShower(grant, true), true, answer));
    run(0.3);
    ASSERT_TRUE(open("PopupChestOpen2"));
    // Hides the popup without its button. The awaiting sequence must still be resumed, or it would
    // hold its turn for good.
    chest().Hide();
    run(0.1);
    EXPECT_EQ(answer, OpenNextAction::None);
    EXPECT_EQ(events, (std::vector<std::string>{"notices", "done"}));  // the close action is the OK button's
}

TEST_F(RewardShowerTest, AfterFlyingIconsStartTheRevealAnswersAQuarterSecondLater) {
    std::vector<RewardType> flown;
    CountFXManager::RevealFlyingRewards() = [&](const std::vector<ItemReward*>& widgets) {
        for (ItemReward* widget : widgets)
            flown.push_back(widget->data.type);
        // True reports that icons are flying, which makes the reveal stay open a little before it
        // answers.
        return true;
    };
    auto grant = std::make_shared<BaseRewardData>();
    grant->gold = 5;
    grant->ruby = 1;
    std::optional<OpenNextAction> answer;
    engine::spawn(sequence(RewardShower(grant, true), true, answer));
    run(0.3);
    EXPECT_TRUE(driver.click("BtnOk"));
    EXPECT_EQ(flown, (std::vector<RewardType>{RewardType::gold, RewardType::ruby}));
    // 0.15 s falls short of the 0.25 s wait; the next 0.3 s brings the total to 0.45 s, past it.
    run(0.15);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(open("PopupChestOpen2"));
    run(0.3);
    EXPECT_EQ(answer, OpenNextAction::None);
    EXPECT_FALSE(open("PopupChestOpen2"));
}

TEST_F(RewardShowerTest, AFaultInsideTheSequenceFaultsItsTaskAndFreesTheTurn) {
    // The notice check comes after the reveal and before the answer, so the exception is thrown
    // while the sequence still holds its turn.
    ScreenCalls::HomeChecksNotices.install([] { throw std::runtime_error("notices failed"); });
    auto grant = std::make_shared<BaseRewardData>();
    grant->gold = 5;
    grant->unlock_heros = RecordList<DBPlayerHero>{};
    bool faulted = false;
    // The lambda captures nothing: a coroutine's captures live in the closure object, which may go
    // before the task ends, while its parameters are kept in the coroutine's frame.
    auto guarded = [](std::shared_ptr<BaseRewardData> reward, bool& out) -> engine::Task<void> {
        try {
            co_await RewardShower(std::move(reward), true).ShowReward(true, nullptr);
        } catch (const std::runtime_error&) {
            out = true;
        }
    };
    engine::spawn(guarded(grant, faulted));
    run(0.3);
    EXPECT_TRUE(driver.click("BtnOk"));
    run(0.3);
    EXPECT_TRUE(faulted);

    // Replaces the throwing check, which would fault the next sequence too once it got that far.
    recordNotices();
    std::optional<OpenNextAction> answer;
    engine::spawn(sequence(RewardShower(grant, true), true, answer));
    run(0.3);
    EXPECT_TRUE(open("PopupChestOpen2"));  // the next sequence is not held up
}

}  // namespace
