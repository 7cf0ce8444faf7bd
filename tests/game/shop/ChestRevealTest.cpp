// Covers the chest reveal headless with the fixed step: rows one by one with next and skip all, a single row
// alone with its name and rarity, the delay without a chest, openings in a row, the close with flying icons
// answering once, a delayed close that leaves a newer opening alone, a reward without rows, the rarity
// burst, the icon tooltip and a screenshot in mid-animation; the older reveal's icons, buttons and answers;
// and the chest art by kind with its reward event raised once per opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/shop/PopupChestOpen.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Plays the newer chest reveal through the UI driver, advancing time with run() and reading back
// what is on screen. The popup is a shared instance that successive openings reuse, so many tests
// check that one opening leaves nothing behind for the next. Answers reach the fixture through
// callbacks, and the flying icons and the analytics log are static state, which is why set-up and
// teardown reset them.
class ChestRevealTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        CountFXManager::RevealFlyingRewards() = nullptr;
        // crashReports() counts over the whole log, so events from an earlier test would be added
        // to this one's total.
        sentanalytics::Clear();
    }
    void TearDown() override {
        // The hook is static and a test may store a lambda in it that refers to its own locals, so
        // it has to go before those locals could be used again.
        CountFXManager::RevealFlyingRewards() = nullptr;
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) {
            reveal->actionNext = nullptr;  // it answers into this fixture, which goes before the engine
            reveal->onClose = nullptr;
            // Released while the engine is still up, and after the callbacks are cut, so that
            // closing it cannot call back into the test.
            reveal->ReleaseInstance();
        }
        RewardUiTest::TearDown();
    }

    // Gold, ruby, hero material, relic material and hero stone: five rows.
    static std::shared_ptr<ChestResultData> fiveRows() {
        auto grant = std::make_shared<ChestResultData>();
        grant->gold = 100;
        grant->ruby = 10;
        grant->hero_material = 5;
        grant->relic_material = 2;
        grant->hero_stone = 3;
        return grant;
    }

    // Opens a reveal; each answer is added to `answers`.
    PopupChestOpen2& open(std::shared_ptr<const ChestResultData> data, bool showAll, const std::string& chest,
                          std::vector<OpenNextAction>* into = nullptr) {
        PopupChestOpen2* popup = PopupChestOpen2::getInstance();
        EXPECT_NE(popup, nullptr);
        // The callback keeps the raw `into` pointer for as long as the popup may answer, so the
        // vector must outlive the popup; with null the answers are dropped. The same instance
        // serves later calls, which lets a test start one opening on top of another.
        popup->ShowAnimReveal(
            "result", std::move(data), showAll,
            [into](OpenNextAction action) {
                if (into != nullptr) into->push_back(action);
            },
            1000, chest, nullptr);
        return *popup;
    }

    // Collects the icons now in the list, in row order, and gives an empty list when there is no
    // popup or no item holder. Icons waiting to be destroyed are skipped: a click replaces the row
    // at once, and the old icon can remain a child until the engine removes it, which would make
    // one row count as two.
    std::vector<ItemReward*> icons() {
        std::vector<ItemReward*> shown;
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance())
            if (engine::GameObject* items = reveal->listItems.get())
                for (ItemReward* widget : items->getComponentsInChildren<ItemReward>())
                    if (!widget->gameObject().isDestroyPending()) shown.push_back(widget);
        return shown;
    }
    // Looks at the whole parent chain, so a button that is itself active but sits under a hidden
    // holder counts as not shown. An object that cannot be found gives false as well.
    bool shown(const char* name) {
        engine::GameObject* object = driver.find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // The placeholder keeps an object without text apart from one whose text is empty.
    std::string text(const char* name) { return driver.text(name).value_or("<none>"); }

    // Answers of the openings; members, since the popup answers again when the engine goes.
    std::vector<OpenNextAction> answers, laterAnswers;
    int closes = 0;
    static size_t crashReports() {
        size_t n = 0;
        for (const auto& event : sentanalytics::Events())
            if (event.name == "Error Crash") ++n;
        return n;
    }
};

TEST_F(ChestRevealTest, FiveRowsComeOneByOneThenTheFullListWithTheCloseButton) {
    ASSERT_EQ(BaseRewardData::GetListItemRewardData(fiveRows().get(), false).size(), 5u);
    PopupChestOpen2& reveal = open(fiveRows(), false, "");
    // Long enough to pass the delay of a fifth of a second, after which the first row is taken
    // from the queue and 4 remain.
    run(0.3);
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(icons()[0]->data.type, BaseRewardData::GetListItemRewardData(fiveRows().get(), false)[0].type);
    EXPECT_EQ(text("TxtNext"), "4");
    EXPECT_TRUE(shown("BtnSkipAll"));
    EXPECT_TRUE(shown("BtnNext"));
    EXPECT_FALSE(shown("BtnOk"));
    // Four clicks bring rows two to five and count 3, 2, 1, 0. Clicks act at once, so no time has
    // to pass between them. At 0 the last row is still shown alone, and it takes one more click to
    // reach the full list and the close button.
    for (int left = 3; left >= 0; --left) {
        ASSERT_TRUE(driver.click("BtnNext"));
        ASSERT_EQ(icons().size(), 1u);
        EXPECT_EQ(text("TxtNext"), std::to_string(left));
        EXPECT_FALSE(shown("BtnOk"));
    }
    EXPECT_EQ(icons()[0]->data.type, BaseRewardData::GetListItemRewardData(fiveRows().get(), false)[4].type);
    ASSERT_TRUE(driver.click("BtnNext"));
    EXPECT_EQ(icons().size(), 5u);
    EXPECT_TRUE(reveal.isShowAll);
    EXPECT_TRUE(shown("BtnOk"));
    EXPECT_FALSE(shown("BtnSkipAll"));
    EXPECT_FALSE(shown("BtnNext"));
    EXPECT_FALSE(shown("TxtInfo"));
    EXPECT_EQ(crashReports(), 0u);
}

TEST_F(ChestRevealTest, SkipAllInTheMiddleShowsEverythingAndEmptiesTheQueue) {
    PopupChestOpen2& reveal = open(fiveRows(), false, "");
    run(0.3);
    ASSERT_TRUE(driver.click("BtnNext"));
    EXPECT_EQ(text("TxtNext"), "3");
    ASSERT_TRUE(driver.click("BtnSkipAll"));
    // The rows not yet shown must leave the queue, or a later Next would go on revealing them one
    // by one over the full list.
    EXPECT_TRUE(reveal._queueRewardData.empty());
    EXPECT_EQ(icons().size(), 5u);
    EXPECT_TRUE(shown("BtnOk"));
    EXPECT_FALSE(shown("BtnSkipAll"));
    // Next has nothing left to do once everything shows.
    reveal.ClickNext();
    EXPECT_EQ(icons().size(), 5u);
}

TEST_F(ChestRevealTest, TheFullListPopsInAFiftiethOfASecondApart) {
    open(fiveRows(), true, "");
    // The rewards appear at 0.2 s and the icons start 0.02 s apart, so at 0.25 s the first has
    // grown for 0.05 s and the second for 0.03 s. The fifth starts at 0.28 s and still has scale
    // 0.
    run(0.25);
    const std::vector<ItemReward*> all = icons();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_TRUE(shown("BtnOk"));
    EXPECT_FALSE(shown("BtnNext"));
    // The pop-ins start in turn: the first icon has grown furthest, the last not started.
    std::vector<float> scales;
    for (ItemReward* icon : icons())
        scales.push_back(icon->gameObject().transform().localScale().x);
    EXPECT_GT(scales[0], scales[1]);
    EXPECT_GT(scales[1], 0.0f);
    EXPECT_FLOAT_EQ(scales[4], 0.0f);
    // Enough for the last pop-in to finish, so every icon must stand at exactly full size.
    run(0.6);
    for (ItemReward* icon : icons())
        EXPECT_FLOAT_EQ(icon->gameObject().transform().localScale().x, 1.0f);
}

TEST_F(ChestRevealTest, OneRowShowsAloneWithItsNameItsRarityAndTheCloseButton) {
    auto grant = std::make_shared<ChestResultData>();
    auto gear = std::make_shared<DBPlayerEquipmentItem>();
    gear->rarity = static_cast<int32_t>(ItemRarity::Rare);
    // One piece of gear makes one row. With nothing to step through, the reveal goes straight to
    // its end state: close button, name and rarity, without Next or Skip all.
    grant->equipments.push_back(gear);
    open(grant, false, "");
    run(0.3);
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_TRUE(shown("BtnOk"));
    EXPECT_FALSE(shown("BtnSkipAll"));
    EXPECT_FALSE(shown("BtnNext"));
    ASSERT_TRUE(shown("TxtInfo"));
    EXPECT_EQ(text("TxtInfo"), icons()[0]->GetNameTitle());
    EXPECT_FALSE(text("TxtInfo").empty());
    ASSERT_TRUE(shown("TxtRarity"));
    EXPECT_EQ(text("TxtRarity"), "Rare");
    auto* rarity = driver.find<engine::ui::Text>("TxtRarity");
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(rarity->color(), GameUtils::GetColorOfRarity(ItemRarity::Rare));
    EXPECT_EQ(crashReports(), 0u);

    // A row that is not gear has no rarity.
    auto gold = std::make_shared<ChestResultData>();
    gold->gold = 50;
    // Opens on the same popup that just showed the rare gear, so the rarity text has to be hidden
    // actively and not merely left unset.
    open(gold, false, "");
    run(0.3);
    EXPECT_TRUE(shown("TxtInfo"));
    EXPECT_FALSE(shown("TxtRarity"));
}

TEST_F(ChestRevealTest, WithoutAChestTheRewardsAppearAfterAFifthOfASecondOfRealTime) {
    engine::GameObject* chest = nullptr;
    PopupChestOpen2& reveal = open(fiveRows(), false, "");
    if (ChestAnimation* figure = reveal.chestAnimation.get()) chest = &figure->gameObject();
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->activeSelf());
    engine::GameObject* items = reveal.listItems.get();
    ASSERT_NE(items, nullptr);
    // At 0.15 s the delay is still running: the list is hidden and the counter reads 5, so no row
    // has been taken yet. The next step reaches 0.25 s, past the 0.2 s mark.
    run(0.15);
    EXPECT_FALSE(items->activeSelf());
    EXPECT_EQ(text("TxtNext"), "5");
    run(0.1);
    EXPECT_TRUE(items->activeSelf());
    EXPECT_EQ(icons().size(), 1u);

    // Real time: a paused game does not hold the rewards back.
    engine::Time::setTimeScale(0.0f);
    open(fiveRows(), false, "");
    run(0.3);
    // The time scale is global, so it goes back to 1 before the checks and does not slow later
    // tests. The items pointer from the first opening still holds because the popup was reused.
    engine::Time::setTimeScale(1.0f);
    EXPECT_TRUE(items->activeSelf());
    EXPECT_EQ(icons().size(), 1u);
}

TEST_F(ChestRevealTest, TwoOpeningsInARowRevealAlikeAtTheChestsEvent) {
    // The second pass repeats the first on the same popup. A chest event or counter left over from
    // the first opening would change the row count or add an answer.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        answers.clear();
        PopupChestOpen2& reveal = open(fiveRows(), false, "ChestGold", &answers);
        ASSERT_NE(reveal.chestAnimation.get(), nullptr);
        EXPECT_TRUE(reveal.chestAnimation->gameObject().activeSelf());
        // The chest raises its event between 0.4 s and 0.7 s, so this stop is before it and the
        // next one after it.
        run(0.4);
        EXPECT_TRUE(icons().empty()) << "the rewards wait for the chest's event";
        run(0.3);
        ASSERT_EQ(icons().size(), 1u);
        EXPECT_EQ(text("TxtNext"), "4");
        // Another second gives a repeated event or a second timer time to act; either would take
        // one more row and turn the 4 into 3.
        run(1.0);
        EXPECT_EQ(text("TxtNext"), "4") << "the reveal step runs once per opening";
        ASSERT_TRUE(driver.click("BtnSkipAll"));
        ASSERT_TRUE(driver.click("BtnOk"));
        // No time passes between the click and this check: with the flying hook left empty, the
        // answer arrives within the click itself.
        EXPECT_EQ(answers, std::vector<OpenNextAction>{OpenNextAction::None});
    }
}

TEST_F(ChestRevealTest, ClosingWithGoldAndRubyHidesAQuarterSecondLaterAndAnswersNoneOnce) {
    std::vector<RewardType> flown;
    // Returning true tells the popup that icons are in flight, which is what makes it wait before
    // hiding. The recorded types also show that the widgets are handed over in row order.
    CountFXManager::RevealFlyingRewards() = [&flown](const std::vector<ItemReward*>& widgets) {
        for (ItemReward* widget : widgets)
            flown.push_back(widget->data.type);
        return true;
    };
    auto grant = std::make_shared<ChestResultData>();
    grant->gold = 5;
    grant->ruby = 1;
    PopupChestOpen2* reveal = PopupChestOpen2::getInstance();
    ASSERT_NE(reveal, nullptr);
    reveal->ShowAnimReveal(
        "result", grant, true, [this](OpenNextAction action) { answers.push_back(action); }, 1000, "",
        [this] { ++closes; });
    run(0.3);
    ASSERT_TRUE(driver.click("BtnOk"));
    // The close callback runs at the click, while the answer and the hiding wait for the flight.
    // The two signals are therefore counted separately.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(flown, (std::vector<RewardType>{RewardType::gold, RewardType::ruby}));
    // The first 0.15 s ends before the quarter-second wait is over, the second brings the total to
    // 0.3 s. The extra press in between must neither restart the wait nor add an answer.
    run(0.15);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(reveal->gameObject().activeSelf());
    reveal->ClickOk();  // a second press while closing does nothing
    run(0.15);
    EXPECT_EQ(answers, std::vector<OpenNextAction>{OpenNextAction::None});
    EXPECT_FALSE(reveal->gameObject().activeSelf());
    EXPECT_EQ(closes, 1);
    // The popup has already closed, so hiding it again must not repeat the answer.
    reveal->Hide();
    run(0.3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ChestRevealTest, ADelayedCloseLeavesAnOpeningStartedMeanwhileAlone) {
    CountFXManager::RevealFlyingRewards() = [](const std::vector<ItemReward*>&) { return true; };
    std::vector<OpenNextAction>& first = answers;
    std::vector<OpenNextAction>& second = laterAnswers;
    open(fiveRows(), true, "", &first);
    run(0.3);
    ASSERT_TRUE(driver.click("BtnOk"));
    // Starts while the first close is still waiting. The first opener gets its answer now, since
    // its callback is about to be replaced.
    PopupChestOpen2& reveal = open(fiveRows(), false, "", &second);
    EXPECT_EQ(first, std::vector<OpenNextAction>{OpenNextAction::None});
    // Covers both the rest of the first close, due a quarter of a second after the click, and the
    // 0.2 s delay of the new opening. The old timer must not hide the popup, answer the second
    // opener or answer the first again.
    run(0.5);
    EXPECT_TRUE(reveal.gameObject().activeSelf());
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(icons().size(), 1u);
    EXPECT_EQ(text("TxtNext"), "4");
}

TEST_F(ChestRevealTest, TheAwaitedRevealAnswersNone) {
    std::optional<OpenNextAction> answer;
    // The reward is taken by value so that the coroutine frame owns it across the wait. The answer
    // is written through a reference, so the caller's variable has to outlive the task.
    auto wait = [](std::shared_ptr<const ChestResultData> data,
                   std::optional<OpenNextAction>& out) -> engine::Task<void> {
        out =
            co_await PopupChestOpen2::ShowAnimRevealAsync("result", std::move(data), true, 1000, "", nullptr);
    };
    engine::spawn(wait(fiveRows(), answer));
    run(0.3);
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(driver.click("BtnOk"));
    // Gives the scheduler time to resume the waiting task, which stores the answer after the popup
    // has given it.
    run(0.1);
    EXPECT_EQ(answer, OpenNextAction::None);
}

TEST_F(ChestRevealTest, ARewardWithoutRowsIsReportedAndStillCloses) {
    // An empty grant makes no rows. The reveal reports this once and stays open without a close
    // button; pressing Next then moves on to the empty full list, where the close button appears,
    // so the player is not stuck.
    PopupChestOpen2& reveal = open(std::make_shared<ChestResultData>(), false, "", &answers);
    run(0.3);
    EXPECT_EQ(crashReports(), 1u);
    EXPECT_TRUE(reveal.gameObject().activeSelf());
    EXPECT_FALSE(shown("BtnOk"));
    ASSERT_TRUE(driver.click("BtnNext"));
    EXPECT_TRUE(icons().empty());
    ASSERT_TRUE(shown("BtnOk"));
    ASSERT_TRUE(driver.click("BtnOk"));
    EXPECT_EQ(answers, std::vector<OpenNextAction>{OpenNextAction::None});
}

TEST_F(ChestRevealTest, TheRarityBurstPlaysForUncommonRareAndEpicOnly) {
    PopupChestOpen2& reveal = open(fiveRows(), true, "");
    engine::SkeletonGraphic* effect = reveal.animChestOpenEffect.get();
    ASSERT_NE(effect, nullptr);
    struct Case {
        ItemRarity rarity;
        // The special flag changes the name for Epic, giving Epic_S, but not for Rare. Common and
        // Legendary have no burst, marked here by a null name.
        bool special;
        const char* animation;
    } cases[] = {
        {ItemRarity::UnCommon, false, "UnCommon"}, {ItemRarity::Rare, true, "Rare"},
        {ItemRarity::Epic, false, "Epic"},         {ItemRarity::Epic, true, "Epic_S"},
        {ItemRarity::Common, false, nullptr},      {ItemRarity::Legendary, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        // Stops and hides the effect before each case; otherwise the burst of the previous row
        // could satisfy this one, or make a rarity without a burst look as if it played.
        effect->state().clearTrack(0);
        effect->gameObject().setActive(false);
        reveal.ShowChestOpenEffect(c.rarity, c.special);
        if (c.animation == nullptr) {
            EXPECT_FALSE(effect->gameObject().activeSelf());
            continue;
        }
        EXPECT_TRUE(effect->gameObject().activeSelf());
        engine::TrackEntry entry = effect->state().getCurrent(0);
        ASSERT_TRUE(entry.valid());
        EXPECT_EQ(entry.animationName(), c.animation);
        // The burst must play once and stop. The attachment check below also ties the picture to
        // the animation, for example burst_Epic_S for Epic_S.
        EXPECT_FALSE(entry.loop());
        EXPECT_EQ(effect->skeleton().attachment("burst"), std::string("burst_") + c.animation);
    }
}

TEST_F(ChestRevealTest, AnIconWithInfoShowsItInTheTooltip) {
    open(fiveRows(), true, "");
    run(0.3);
    ASSERT_FALSE(icons().empty());
    ItemReward* gold = icons()[0];
    gold->ClickItem();
    UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::Instance();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->gameObject().activeSelf());
}

TEST_F(ChestRevealTest, AScreenshotInMidRevealShowsTheChestOneRowAndTheNextAndSkipButtons) {
    open(fiveRows(), false, "ChestGold");
    // Well past the chest's event, so the chest is open and the first row has had time to pop in,
    // while the remaining rows keep Next and Skip all on screen.
    run(1.2);
    ASSERT_EQ(icons().size(), 1u);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "chest-reveal.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // Drops the lowest byte of the pixel, the alpha, and leaves 0xRRGGBB for the comparisons
    // below.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // The open gold chest above the row (the reference screen is this size: points are pixels), the skip
    // (orange) and next (blue) buttons below it, the red count badge on next.
    int gold = 0;
    // Samples every second pixel in both directions, 135 x 120 = 16200 points, and asks for more
    // than 200 with strong red, fairly strong green and little blue. Counting a colour range
    // tolerates shading and small shifts that an exact pixel would not.
    for (int y = 640 - 470; y < 640 - 200; y += 2)
        for (int x = 200; x < 440; x += 2) {
            const uint32_t c = rgb(x, y);
            if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 140 && (c & 0xFF) < 90) ++gold;
        }
    EXPECT_GT(gold, 200) << "the gold chest";
    // The screen centre is (320, 640), so the two probes fall at (110, 1060) and (370, 1060), each
    // 80 pixels left of a point 130 from the centre line. The flat button colours are compared
    // exactly.
    EXPECT_EQ(rgb(320 - 130 - 80, 640 + 420), 0xD68030u) << "skip all";
    EXPECT_EQ(rgb(320 + 130 - 80, 640 + 420), 0x3A84E2u) << "next";
    // The row's icon pops in at the centre.
    EXPECT_NE(rgb(320, 640 + 10 - 100), rgb(20, 640)) << "the revealed row";
}

// ---- the older reveal ----

class OlderChestRevealTest : public gameui::RewardUiTest {
protected:
    // Empties the static hook before the engine goes, so nothing stored there reaches the next
    // test.
    void TearDown() override {
        CountFXManager::RevealFlyingRewards() = nullptr;
        RewardUiTest::TearDown();
    }
    // Gold and ruby are both icons that fly on close, so these grants also exercise the wait
    // before the answer. The flag decides whether the Change button is offered.
    static std::shared_ptr<ChestResultData> gold(bool change) {
        auto grant = std::make_shared<ChestResultData>();
        grant->gold = 40;
        grant->ruby = 2;
        grant->showBtnChange = change;
        return grant;
    }
    bool shown(const char* name) {
        engine::GameObject* object = driver.find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // A static coroutine with the reward held by value: the frame keeps it alive until the popup
    // answers. The referenced answer stays empty until then, which the tests use to see whether
    // the popup is still waiting.
    static engine::Task<void> reveal(std::shared_ptr<const ChestResultData> data,
                                     std::optional<OpenNextAction>& out) {
        out = co_await PopupChestOpen::ShowAnimRevealAsync("open_chest", std::move(data), 1000);
    }
};

TEST_F(OlderChestRevealTest, TheIconsAndButtonsComeAtTheChestsEventAndCloseAnswersNone) {
    std::optional<OpenNextAction> answer;
    engine::spawn(reveal(gold(false), answer));
    // Before the chest's event the list and the buttons are hidden and just the caption shows; the
    // next step, 0.9 s in all, is past the event.
    run(0.1);
    PopupChestOpen* popup = PopupChestOpen::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown("BtnHolder"));
    EXPECT_FALSE(shown("ListItems"));
    EXPECT_TRUE(shown("TxtRewards"));
    EXPECT_EQ(popup->chestAnimation->skelGraphic->state().getCurrent(0).animationName(), "open_chest_1");
    run(0.8);
    EXPECT_TRUE(shown("ListItems"));
    ASSERT_TRUE(shown("BtnHolder"));
    EXPECT_EQ(driver.text("TxtTitle"), "OPEN") << "the default of a title code without a translation";
    EXPECT_FALSE(shown("BtnChange"));
    EXPECT_FALSE(shown("BtnGoToChest"));
    EXPECT_FALSE(shown("BtnOpenAgain"));
    ASSERT_TRUE(driver.click("BtnClose"));
    // Two steps bracket the flight: no answer after 0.15 s, an answer by 0.35 s.
    run(0.15);
    EXPECT_FALSE(answer.has_value()) << "the gold and ruby fly first";
    run(0.2);
    EXPECT_EQ(answer, OpenNextAction::None);
    // Unlike the newer reveal, this popup does not survive its close, so the pointer taken above
    // must not be used from here on.
    EXPECT_EQ(PopupChestOpen::Instance(), nullptr) << "destroyed on close";
}

TEST_F(OlderChestRevealTest, TheChangeButtonShowsWhenAskedAndAnswersChangeItem) {
    std::optional<OpenNextAction> answer;
    engine::spawn(reveal(gold(true), answer));
    run(1.0);
    ASSERT_TRUE(shown("BtnChange"));
    ASSERT_TRUE(driver.click("BtnChange"));
    // A tenth of a second is enough here, although the grant holds gold and ruby: choosing Change
    // answers without the wait that the close button has.
    run(0.1);
    EXPECT_EQ(answer, OpenNextAction::ChangeItem);
    EXPECT_EQ(PopupChestOpen::Instance(), nullptr);
}

TEST_F(OlderChestRevealTest, AChestOfAKindOpensAsThatKindWithoutTheCaption) {
    PopupChestOpen* popup = PopupChestOpen::getInstance();
    ASSERT_NE(popup, nullptr);
    // Naming the kind picks the chest's own opening animation, open_chest_2 for gold, where the
    // plain opening above plays open_chest_1. It also leaves out the rewards caption.
    popup->ShowWithChestAnim("ChestGold", "", gold(false), nullptr, 1000);
    EXPECT_EQ(popup->chestAnimation->skelGraphic->state().getCurrent(0).animationName(), "open_chest_2");
    EXPECT_FALSE(shown("TxtRewards"));
    run(1.0);
    EXPECT_EQ(driver.text("TxtTitle"), "");
    popup->GoToChestClick();
    run(0.1);
    // Going to the chest closes the popup as the close button does, and destroys it too.
    EXPECT_EQ(PopupChestOpen::Instance(), nullptr);
}

// ---- the chest art ----

class ChestArtTest : public gameui::RewardUiTest {
protected:
    // Builds the chest on a canvas of its own, without a popup, so these tests see the animation
    // alone.
    ChestAnimation* chest() {
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        return ChestAnimation::Create(&canvas->gameObject(), "Chest", {0.0f, 0.0f}, {300.0f, 300.0f});
    }
    // Reads track 0, where both the idle and the opening animations play, so starting one replaces
    // the other. The loop flag is optional for callers that need the name alone.
    static std::string playing(ChestAnimation& chest, bool* loop = nullptr) {
        engine::TrackEntry entry = chest.skelGraphic->state().getCurrent(0);
        if (loop != nullptr) *loop = entry.loop();
        return entry.animationName();
    }
};

// Craft has its own opening but shares the idle of the first chest. An unknown kind falls back to
// the first chest's animations, yet m_ChestType keeps the name that was asked for. Idles loop and
// openings do not.
TEST_F(ChestArtTest, IdleAndOpeningAnimationsFollowTheChestKind) {
    ChestAnimation* figure = chest();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->m_ChestType, "ChestWood");
    struct Case {
        const char* kind;
        const char* idle;
        const char* open;
    } cases[] = {
        {"ChestGold", "idle_chest_2", "open_chest_2"},   {"craft", "idle_chest_1", "open_craft"},
        {"ChestSilver", "idle_chest_1", "open_chest_1"}, {"ChestWood", "idle_chest_1", "open_chest_1"},
        {"NoSuchChest", "idle_chest_1", "open_chest_1"}, {"", "idle_chest_1", "open_chest_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        bool loop = false;
        figure->ShowAnim(c.kind);
        EXPECT_EQ(playing(*figure, &loop), c.idle);
        EXPECT_TRUE(loop);
        EXPECT_EQ(figure->m_ChestType, c.kind);
        figure->ShowOpenAnim(c.kind, ItemRarity::Epic);
        EXPECT_EQ(playing(*figure, &loop), c.open);
        EXPECT_FALSE(loop);
    }
}

TEST_F(ChestArtTest, TheChestShowsItsKindClosedThenOpen) {
    ChestAnimation* figure = chest();
    figure->ShowAnim("ChestGold");
    EXPECT_EQ(figure->skelGraphic->skeleton().attachment(ChestAnimation::kChestSlot), "chest_2_closed");
    figure->ShowOpenAnim("craft", ItemRarity::Common);
    EXPECT_EQ(figure->skelGraphic->skeleton().attachment(ChestAnimation::kChestSlot), "craft_closed");
    // The opening starts with the closed picture and swaps to the open one partway through; half a
    // second is past that swap.
    run(0.5);
    EXPECT_EQ(figure->skelGraphic->skeleton().attachment(ChestAnimation::kChestSlot), "craft_open");
}

TEST_F(ChestArtTest, TheItemEventRunsTheOpenersActionOncePerOpening) {
    ChestAnimation* figure = chest();
    std::vector<int> reveals;
    for (int opening = 1; opening <= 3; ++opening) {
        // A new action is set before each opening. The expected 1, 2, 3 shows that each ran once
        // and that no earlier action ran again; a repeat would give a longer list.
        figure->OnAnimEvent = [&reveals, opening] { reveals.push_back(opening); };
        figure->ShowOpenAnim("ChestGold", ItemRarity::Common);
        // Runs well beyond the event, so a second call within the same opening would be caught as
        // well.
        run(1.5);
    }
    EXPECT_EQ(reveals, (std::vector<int>{1, 2, 3}));
    // Another event name is not the reward moment.
    figure->eventName = "other";
    // The third opening's action is still set, so it would add another 3 if the event matched. The
    // size staying at 3 shows that the name is compared before the action runs.
    figure->ShowOpenAnim("ChestGold", ItemRarity::Common);
    run(1.5);
    EXPECT_EQ(reveals.size(), 3u);
}

TEST_F(ChestArtTest, ChangeAlphaKeepsTheColourAndSetsTheOpacity) {
    ChestAnimation* figure = chest();
    // The three channels differ from one another, so a swapped or scaled channel would show, and
    // the opacity starts at 1 so that the change to 0.3 is visible.
    figure->skelGraphic->setColor(engine::Color{0.5f, 0.25f, 1.0f, 1.0f});
    figure->ChangeAlpha(0.3f);
    const engine::Color colour = figure->skelGraphic->color();
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.25f);
    EXPECT_FLOAT_EQ(colour.b, 1.0f);
    EXPECT_FLOAT_EQ(colour.a, 0.3f);
}

}  // namespace
