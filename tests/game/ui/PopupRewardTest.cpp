// Covers the summon result popup: widgets per shard or per kind, the sounds by count, the staggered pop-in in
// real time, the summon buttons by mode and ruby, the summon actions, the open-popup count, the waiter's
// answer, a headless screenshot of five rewards, and the full 35 result's layout on a phone screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LivePart.h"
#include "RewardUiFixture.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpritePictures.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutAudit.h"
#include "game/database/GameDataStore.h"
#include "game/home/SceneHome.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupReward.h"
#include "game/ui/UiSound.h"

namespace {

using gameui::live;

// Gives rewards to the summon result popup with ShowAnimReveal and reads back its widgets, sounds,
// buttons and pixels. A reveal fills the grid in the next frame, not in the call, so tests run
// step() or a longer run() before they look at widgets(). Which buttons can be pressed depends on
// the ruby in the saved game data, so setRuby() comes before the reveal. The popup is one shared
// instance that several tests reveal again and again, and TearDown releases it so that its state
// does not reach the next test.
class PopupRewardTest : public gameui::RewardUiTest {
protected:
    void TearDown() override {
        // Instance() may be null here, as in a test that failed before its first reveal, so the
        // release is conditional.
        if (PopupReward* popup = PopupReward::Instance()) popup->ReleaseInstance();
        // The time scale is static, and the paused test leaves it at 0. Without the reset the next
        // test would start with scaled time standing still.
        engine::Time::setTimeScale(1.0f);
        RewardUiTest::TearDown();
    }

    PopupReward& popup() {
        PopupReward* made = PopupReward::getInstance();
        // Throwing ends the test with a readable message instead of a null dereference in one of
        // the many callers.
        if (made == nullptr) throw std::logic_error("no reward popup");
        return *made;
    }

    // The widgets shown in the grid, in order.
    std::vector<ItemReward*> widgets() {
        std::vector<ItemReward*> shown;
        // A widget marked for destruction can still be found in the tree, so it is left out.
        // Otherwise a second reveal within one test could be counted together with the widgets of
        // the one before. A missing grid gives an empty list.
        if (engine::GameObject* items = popup().listItems.get())
            for (ItemReward* widget : items->getComponentsInChildren<ItemReward>(true))
                if (!widget->gameObject().isDestroyPending()) shown.push_back(widget);
        return shown;
    }

    static void setRuby(double ruby) {
        // The preferences and the saved record get the same id, "p1", so that the stored ruby
        // belongs to the current player.
        engine::preferences().SetString("game_player_id", "p1");
        std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
        data->playerUid = "p1";
        data->ruby = ruby;
        DBHelper::SaveGameData(data, true);
    }

    // A dead handle counts as hidden. The check takes in the parents too, so a button in a
    // switched-off row is hidden even if it is active itself.
    bool visible(const engine::Handle<engine::ui::Button>& button) {
        const engine::ui::Button* live = button.get();
        return live != nullptr && live->gameObject().activeInHierarchy();
    }
    // Looks at interactable alone: a button that is hidden but could be pressed still counts as
    // enabled.
    bool enabled(const engine::Handle<engine::ui::Button>& button) {
        const engine::ui::Button* live = button.get();
        return live != nullptr && live->interactable();
    }

    void step() { engine.runFrames(1); }
};

TEST_F(PopupRewardTest, ShardsShowOneWidgetPerUnitInRandomOrderWithThe11SummonSound) {
    popup().ShowAnimReveal("summon_pet_{0}", shards({{"white_chicken", 4}, {"axe", 5}, {"boar", 2}}), true,
                           nullptr, true, false, 1000);
    // With one widget per unit the call itself makes no sound; in the per-kind reveal below, the
    // chest is already heard at this point.
    EXPECT_EQ(playing(sounds().sfx_shop_open_chest), 0);
    EXPECT_FALSE(live(popup().listItems).activeSelf());  // shown at the next frame
    step();
    EXPECT_TRUE(live(popup().listItems).activeSelf());
    const std::vector<ItemReward*> shown = widgets();
    ASSERT_EQ(shown.size(), 11u);
    // Counting by code keeps the check independent of the random order: 4 + 5 + 2 makes the 11
    // widgets. A widget without a code would land under the empty key and fail the comparison.
    std::map<std::string, int> perCode;
    for (ItemReward* widget : shown) {
        EXPECT_EQ(widget->data.count, 1);
        ++perCode[widget->data.e_name_code.value_or("")];
    }
    EXPECT_EQ(perCode, (std::map<std::string, int>{{"white_chicken", 4}, {"axe", 5}, {"boar", 2}}));
    EXPECT_EQ(playing(sounds().sfx_summon_11), 1);
    EXPECT_EQ(playing(sounds().sfx_shop_open_chest), 0);
    EXPECT_EQ(popup()._queueRewardCount, 3);  // the entries of the reveal, one per kind
}

TEST_F(PopupRewardTest, WithoutShardsOneWidgetPerKindAndTheChestSoundTwice) {
    popup().ShowAnimReveal("summon_pet", shards({{"white_chicken", 4}, {"axe", 5}, {"boar", 2}}), false,
                           nullptr, false, false, 1000);
    EXPECT_EQ(playing(sounds().sfx_shop_open_chest), 1);
    step();
    const std::vector<ItemReward*> shown = widgets();
    ASSERT_EQ(shown.size(), 3u);
    // One widget now stands for a whole kind, so the number moves into its text, and the order is
    // that of the grant.
    EXPECT_EQ(live(shown[0]->txtCount).text(), "4");
    EXPECT_EQ(live(shown[1]->txtCount).text(), "5");
    EXPECT_EQ(live(shown[2]->txtCount).text(), "2");
    // The first chest sound came from the call and the second from the frame that filled the grid.
    // One frame is too short for the first to end, so both are counted.
    EXPECT_EQ(playing(sounds().sfx_shop_open_chest), 2);
    EXPECT_FALSE(live(popup().listBtnSummon).activeSelf());
}

TEST_F(PopupRewardTest, TheSoundFollowsTheNumberOfWidgets) {
    // Here just the exact counts 11 and 35 have a sound of their own. 10, one short of a summon,
    // and 0 fall back to the chest.
    struct Case {
        int32_t units;
        const char* sound;
    } cases[] = {{11, "sfx_summon_11"},
                 {35, "sfx_summon_35"},
                 {10, "sfx_shop_open_chest"},
                 {0, "sfx_shop_open_chest"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        auto grant = std::make_shared<BaseRewardData>();
        // For 0 units the grant stays without any shard entry, instead of holding one with a count
        // of 0.
        if (c.units > 0) grant->shards.set("axe", ShardEntry{"skill", c.units, 1});
        popup().ShowAnimReveal("summon", grant, true, nullptr, true, false, 1000);
        step();
        EXPECT_EQ(widgets().size(), static_cast<size_t>(c.units));  // an empty reward shows an empty grid
        int heard = 0;
        // All three clips are checked and one may be heard, so the right sound played together
        // with a wrong one fails as well.
        for (const auto& clip :
             {sounds().sfx_summon_11, sounds().sfx_summon_35, sounds().sfx_shop_open_chest})
            if (playing(clip) > 0) {
                ++heard;
                EXPECT_EQ(clip->name, c.sound);
            }
        EXPECT_EQ(heard, 1);
        // Without the wait, the clip of this case would still be playing in the next one and raise
        // its count to two.
        run(0.5);  // the one-shot ends
    }
}

TEST_F(PopupRewardTest, WidgetsPopInOneAfterAnotherInRealTimeWhilePaused) {
    // At scale 0 scaled time does not move, so any growth seen below must be driven by real time.
    engine::Time::setTimeScale(0.0f);
    popup().ShowAnimReveal("summon", shards({{"axe", 11}}), true, nullptr, true, false, 1000);
    step();
    const std::vector<ItemReward*> shown = widgets();
    ASSERT_EQ(shown.size(), 11u);
    auto scale = [](ItemReward* widget) { return widget->transform().localScale().x; };
    EXPECT_FLOAT_EQ(scale(shown.back()), 0.0f);
    // At 0.15 s the first widget has passed full size while the last has not begun. At 0.35 s the
    // last is about 0.15 s into its own growth, and at 0.65 s all of them have to rest at scale 1.
    run(0.15);
    EXPECT_GT(scale(shown.front()), 1.0f);       // on its way to 1.3
    EXPECT_FLOAT_EQ(scale(shown.back()), 0.0f);  // starts at 0.2 s
    run(0.2);
    EXPECT_GT(scale(shown.back()), 0.5f);
    run(0.3);  // settled by 0.6 s
    for (ItemReward* widget : shown)
        EXPECT_FLOAT_EQ(scale(widget), 1.0f);
}

TEST_F(PopupRewardTest, ButtonsFollowTheModeAndTheRubyHeld) {
    setConfig("price_summon_35", "not a number");  // the default 1500 serves
    // The values sit on both sides of each price: 499 and 500 for the 11 summon, 1499 and 1500 for
    // the 35 summon. A balance equal to the price is enough, and the automatic summon needs as
    // much as the 35 one.
    struct Case {
        double ruby;
        bool summon11;
        bool summon35;
    } cases[] = {{499, false, false}, {500, true, false}, {1499, true, false}, {1500, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ruby);
        setRuby(c.ruby);
        // The same popup is revealed again in each pass, so the buttons must be judged afresh
        // against the ruby just saved, not kept from the pass before.
        popup().ShowAnimReveal("summon", shards({{"axe", 11}}), true, nullptr, true, false, 1000);
        step();
        EXPECT_TRUE(visible(popup().btnSummon11));
        EXPECT_TRUE(visible(popup().btnSummon35));
        EXPECT_TRUE(visible(popup().btnAutoSummon));
        EXPECT_TRUE(visible(popup().btnClose));
        EXPECT_FALSE(visible(popup().btnCancelAutoSummon));
        EXPECT_EQ(enabled(popup().btnSummon11), c.summon11);
        EXPECT_EQ(enabled(popup().btnSummon35), c.summon35);
        EXPECT_EQ(enabled(popup().btnAutoSummon), c.summon35);
    }
    // The sixth argument, true, selects the automatic mode, in which cancelling is the one choice
    // left.
    popup().ShowAnimReveal("auto_summon", shards({{"axe", 11}}), true, nullptr, true, true, 1000);
    step();
    EXPECT_TRUE(visible(popup().btnCancelAutoSummon));
    for (const auto* hidden :
         {&popup().btnSummon11, &popup().btnSummon35, &popup().btnAutoSummon, &popup().btnClose})
        EXPECT_FALSE(visible(*hidden));
    // The mode can change without a new reveal, and the buttons follow within the call, before
    // another frame runs.
    popup().UpdateBtn(false);
    EXPECT_FALSE(visible(popup().btnCancelAutoSummon));
    for (const auto* shown :
         {&popup().btnSummon11, &popup().btnSummon35, &popup().btnAutoSummon, &popup().btnClose})
        EXPECT_TRUE(visible(*shown));
}

TEST_F(PopupRewardTest, SummonButtonsRunTheShopsActionsUntilThePopupCloses) {
    // 5000 is above both prices, so none of the three summon buttons is disabled when it is
    // clicked.
    setRuby(5000);
    popup().ShowAnimReveal("summon", shards({{"axe", 11}}), true, nullptr, true, false, 1000);
    int summons11 = 0;
    int summons35 = 0;
    int autos = 0;
    popup().onClickSummon11 = [&] { ++summons11; };
    popup().onClickSummon35 = [&] { ++summons35; };
    popup().onClickAutoSummon = [&] { ++autos; };
    // The pop-in of 11 widgets is over by about 0.6 s, so the clicks meet a popup at rest.
    run(0.8);
    EXPECT_TRUE(driver.click("BtnSummon11"));
    EXPECT_TRUE(driver.click("BtnSummon35"));
    EXPECT_TRUE(driver.click("BtnAutoSummon"));
    EXPECT_EQ(summons11, 1);
    EXPECT_EQ(summons35, 1);
    EXPECT_EQ(autos, 1);
    EXPECT_TRUE(driver.click("BtnClose"));
    EXPECT_FALSE(popup().gameObject().activeSelf());
    // Closing switches the popup off but keeps the object, so it also has to drop the actions.
    // These lambdas refer to local counters of this test and must not be called once it has ended.
    EXPECT_FALSE(popup().onClickSummon11);
    EXPECT_FALSE(popup().onClickSummon35);
    EXPECT_FALSE(popup().onClickAutoSummon);
    popup().OnClickSummon11();  // no action: nothing happens
    EXPECT_EQ(summons11, 1);
}

// The biggest summon result on a 720 x 1280 screen, in both button modes: every widget, button and price
// whole on the screen, none covering another's text, each text readable over what lies behind it.
TEST_F(PopupRewardTest, AThirtyFiveSummonResultIsWholeAndReadableOnTheScreen) {
    // The audit, the backdrop and the screenshot below use this same size; a different one would
    // measure a layout that is not the one on the screen.
    engine::Screen::setSize(720, 1280);
    setRuby(5000);
    popup().ShowAnimReveal("summon", shards({{"axe", 35}}), true, nullptr, true, false, 1000);
    // The wait lets 35 staggered widgets finish popping in, since a widget still growing would
    // give a wrong rectangle.
    run(1.5);
    ASSERT_EQ(widgets().size(), 35u);
    // The reveal is made once and the loop swaps just the buttons, so both modes are measured over
    // the same 35 widgets.
    for (const bool autoSummon : {false, true}) {
        SCOPED_TRACE(autoSummon ? "automatic summon" : "summon buttons");
        popup().UpdateBtn(autoSummon);
        // The changed buttons get a frame to be laid out before anything is drawn or measured.
        step();
        EXPECT_EQ(visible(popup().btnClose), !autoSummon);
        EXPECT_EQ(visible(popup().btnCancelAutoSummon), autoSummon);
        std::string error;
        const std::optional<engine::RgbImage> backdrop =
            engine::ui::renderBackdrop(engine.world(), {720, 1280}, error);
        ASSERT_TRUE(backdrop.has_value()) << error;
        engine::ui::AuditOptions options;
        options.screen = {720, 1280};
        // The options hold a plain pointer, so the backdrop must stay alive until the audit below
        // is done. It is drawn anew for each mode because the buttons differ.
        options.backdrop = &*backdrop;
        // ADD_FAILURE does not stop the test, so a single run lists every finding of both modes.
        for (const engine::ui::AuditFinding& finding : engine::ui::auditLayout(popup().gameObject(), options))
            ADD_FAILURE() << engine::ui::auditKindName(finding.kind) << " " << finding.nodePath << ": "
                          << finding.detail;
        // No button lies over a reward (the audit judges texts, not pictures under a button).
        for (const auto* button : {&popup().btnSummon11, &popup().btnSummon35, &popup().btnAutoSummon,
                                   &popup().btnCancelAutoSummon, &popup().btnClose}) {
            if (!visible(*button)) continue;
            const engine::ui::Rect face = engine::ui::ensureRect(live(*button).gameObject()).screenRect();
            for (ItemReward* widget : widgets()) {
                const engine::ui::Rect covered =
                    face.intersect(engine::ui::ensureRect(widget->gameObject()).screenRect());
                // An overlap needs at least one pixel in both directions to count: 0.5 x 80 is a
                // touching edge and passes, 5 x 5 fails.
                EXPECT_TRUE(covered.width < 1.0f || covered.height < 1.0f)
                    << live(*button).gameObject().name() << " covers a reward by " << covered.width << " x "
                    << covered.height << " px";
            }
        }
        // Each mode has its own file name, so the second picture does not replace the first.
        const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) /
                                           (autoSummon ? "popup-reward-35-auto.png" : "popup-reward-35.png");
        EXPECT_TRUE(engine::writeScreenshot(engine, shot, 720, 1280, error)) << error;
    }
}

TEST_F(PopupRewardTest, ARevealOverTheOpenPopupCountsItOnce) {
    SceneHome* home = SceneHome::getInstance();
    UiSound::SetPopupSound([] { SoundConfig::getInstance()->PlaySoundPopup(); });
    popup().ShowAnimReveal("summon", shards({{"axe", 11}}), true, nullptr, true, false, 1000);
    // The second reveal finds the popup already open, so it must neither raise the count nor play
    // the sound again. Counted twice, the single Hide() below would leave 1 behind instead of 0.
    popup().ShowAnimReveal("summon", shards({{"axe", 11}}), true, nullptr, true, false, 1000);
    EXPECT_EQ(home->GetPopupCount(), 1);
    EXPECT_EQ(playing(sounds().sfx_popup), 1);
    // The sound hook is static and would otherwise stay set for the tests that follow.
    UiSound::SetPopupSound(nullptr);
    popup().Hide();
    EXPECT_EQ(home->GetPopupCount(), 0);
}

TEST_F(PopupRewardTest, TheWaitingRevealAnswersNoneWhenThePopupCloses) {
    std::optional<OpenNextAction> answer;
    // The grant is passed by value so that the coroutine's own frame keeps it alive while it
    // waits. The answer is written when the wait ends, so an empty optional means that the reveal
    // is still waiting.
    auto wait = [](std::shared_ptr<BaseRewardData> grant,
                   std::optional<OpenNextAction>& out) -> engine::Task<void> {
        out = co_await PopupReward::ShowAnimRevealAsync("summon_pet", std::move(grant), false, 1000);
    };
    engine::spawn(wait(shards({{"axe", 2}}), answer));
    run(0.5);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(driver.click("BtnClose"));
    run(0.1);
    EXPECT_EQ(answer, OpenNextAction::None);

    // Hidden by other means, and replaced by a newer reveal: each waiter still gets its answer.
    std::optional<OpenNextAction> hidden;
    engine::spawn(wait(shards({{"axe", 2}}), hidden));
    run(0.1);
    // This bypasses both the close button and Hide(), so the answer has to come from the object
    // being switched off.
    popup().gameObject().setActive(false);
    run(0.1);
    EXPECT_EQ(hidden, OpenNextAction::None);
    std::optional<OpenNextAction> replaced;
    std::optional<OpenNextAction> newer;
    // The two waits start back to back on the one popup. The second reveal takes it over, which
    // ends the first wait with None, while the second goes on waiting for its own close.
    engine::spawn(wait(shards({{"axe", 2}}), replaced));
    engine::spawn(wait(shards({{"axe", 3}}), newer));
    run(0.1);
    EXPECT_EQ(replaced, OpenNextAction::None);
    EXPECT_FALSE(newer.has_value());
}

TEST_F(PopupRewardTest, ScreenshotShowsFiveRewardFrames) {
    auto grant = std::make_shared<BaseRewardData>();
    grant->gold = 2500;
    grant->ruby = 40;
    grant->hero_upgrade = 3;
    grant->graveyard_shovel = 2;
    grant->daily_quest_token = 5;
    popup().ShowAnimReveal("reward", grant, false, nullptr, false, false, 1000);
    // The pixel positions worked out below hold for widgets at their final scale, so the pop-in
    // has to be over.
    run(1.0);
    const std::vector<ItemReward*> shown = widgets();
    ASSERT_EQ(shown.size(), 5u);

    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-reward-five.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 640);
    ASSERT_EQ(image->height, 1280);
    // Compares red, green and blue and ignores the lowest byte. Each may differ by 2 from the
    // rounded expectation: a wanted 0.5 becomes 128, so 126 to 130 pass.
    auto near = [](uint32_t rgba, engine::Color expected) {
        auto channel = [](uint32_t value, float wanted) {
            return std::abs(static_cast<int>(value & 0xFF) - static_cast<int>(wanted * 255.0f + 0.5f)) <= 2;
        };
        return channel(rgba >> 24, expected.r) && channel(rgba >> 16, expected.g) &&
               channel(rgba >> 8, expected.b);
    };
    // Compares two packed pixels in the same way, but allows a difference of 24 a channel, as a
    // picture drawn at another size seldom matches its texture exactly.
    auto nearPixel = [](uint32_t drawn, uint32_t expected) {
        for (int shift = 8; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((drawn >> shift) & 0xFF) -
                         static_cast<int>((expected >> shift) & 0xFF)) > 24)
                return false;
        return true;
    };
    // Each frame shows along its left edge, outside the icon: its picture, or its rarity's placeholder
    // colour.
    int framesSeen = 0;
    float lastX = -1.0f;
    for (ItemReward* widget : shown) {
        const std::optional<engine::Vec2> centre = driver.centerOf(widget->gameObject());
        ASSERT_TRUE(centre.has_value());
        EXPECT_GT(centre->x, lastX);  // one row, left to right
        lastX = centre->x;
        // Half the frame's drawn width, with kSize taken at 0.7. The sample then lies 4 pixels
        // inside the left edge, clear of the icon in the middle.
        const float half = ItemReward::kSize * 0.7f * 0.5f;
        const int x = static_cast<int>(centre->x - half + 4.0f);
        // The centre is measured upwards from the bottom and image rows downwards from the top, so
        // a centre at 900 is read in row 380.
        const int y = 1280 - static_cast<int>(centre->y);
        const std::string box(live(widget->normalBg).sprite());
        // With a picture for this frame the pixel is compared with its texture, and without one
        // with the placeholder colour, so the test works with or without the art.
        if (const std::shared_ptr<const engine::Sprite> picture = engine::spritePictures().find(box)) {
            // A framed picture: the pixel is one of its left border's at mid-height.
            const engine::Image& pixels = *picture->texture;
            const int row = static_cast<int>(picture->rect.y + picture->rect.h * 0.5f);
            // A narrow or missing border still gives 8 columns to try. Scaling makes it uncertain
            // which column ends up under the sample, so a match with any of them will do.
            const int columns = std::max(8, static_cast<int>(picture->border.left));
            for (int column = 0; column < columns; ++column)
                if (nearPixel(image->at(x, y), pixels.at(static_cast<int>(picture->rect.x) + column, row))) {
                    ++framesSeen;
                    // Stopping at the first match keeps each widget to one count, so the total of
                    // 5 below means that no frame was missed.
                    break;
                }
        } else if (near(image->at(x, y), engine::placeholderColor(box))) {
            ++framesSeen;
        }
    }
    EXPECT_EQ(framesSeen, 5);
    EXPECT_EQ(live(shown[0]->txtCount).text(), "3");     // hero upgrades come first
    EXPECT_EQ(live(shown[2]->txtCount).text(), "2500");  // then gold
}

}  // namespace
