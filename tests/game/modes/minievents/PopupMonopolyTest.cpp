// Covers the dice board's popup headless on the fixed step: a 6 walking slot by slot past 19 with the figure
// turning, a special step back (the landing, its toast, then the step), the skip with every pending grant in
// one display, a close refused while a roll plays and the refill loop after it, the home fight's camera and
// the refill toast, the roll button's look, the new-day check on show,
// the die picker, and a screenshot of the board with the hero mirrored on the first ten slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/modes/monopoly/MonopolySpinPanel.h"
#include "game/screens/modes/monopoly/PopupChooseDice.h"
#include "game/screens/modes/monopoly/PopupMonopoly.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/ui/Toast.h"

namespace {

// Twenty rows: plain slots with these kinds placed; a reward, lucky or jackpot slot k pays 100 x (k + 1)
// gold.
RecordList<DBMiniEventMonopolySpin> monopolyPopupRows(
    const std::vector<std::pair<int32_t, std::string>>& placed) {
    // The slot number indexes this vector directly, so a placed slot must be 0 to 19. If a slot is
    // listed twice, the later kind wins.
    std::vector<std::string> kinds(20, "None");
    for (const auto& [slot, kind] : placed)
        kinds[static_cast<size_t>(slot)] = kind;
    RecordList<DBMiniEventMonopolySpin> rows;
    for (int32_t k = 0; k < 20; ++k) {
        const std::string& kind = kinds[static_cast<size_t>(k)];
        // Start, Special and None slots pay nothing and get an empty reward list. With the gold
        // rule, a Reward on slot 2 pays 300 and one on slot 6 pays 700, so the gold a test reads
        // back tells which slot paid.
        const bool pays = kind == "Reward" || kind == "Lucky" || kind == "Jackpot";
        const std::string rewards =
            pays ? R"([{"item_type":"gold","amount":)" + std::to_string(100 * (k + 1)) + "}]"
                 : std::string("[]");
        auto row = std::make_shared<DBMiniEventMonopolySpin>();
        // Row ids count from 1 while slot numbers count from 0, so the row for slot 19 has id 20.
        // The numbers go in unquoted and the kind goes in quoted.
        JsonForm::ReadTextInto(R"({"id":)" + std::to_string(k + 1) + R"(,"slot_number":)" +
                                   std::to_string(k) + R"(,"slot_type":")" + kind + R"(","rewards":)" +
                                   rewards + "}",
                               *row);
        rows.push_back(row);
    }
    return rows;
}

// Builds one chest of the board's progress track: reaching the goal is worth 50 ruby. The index
// doubles as the row id, so chests of one set need different indexes.
std::shared_ptr<DBMiniEventReward> monopolyPopupChest(int32_t index, int32_t goal) {
    auto row = std::make_shared<DBMiniEventReward>();
    JsonForm::ReadTextInto(R"({"id":)" + std::to_string(index) + R"(,"index":)" + std::to_string(index) +
                               R"(,"mini_event_name_code":"mini_event_monopoly","category":"Progress",)"
                               R"("show_reward_item":1,"goal":)" +
                               std::to_string(goal) + R"(,"rewards":[{"item_type":"ruby","amount":50}]})",
                           *row);
    return row;
}

// Shared setup and probes for the board tests. A test writes its config and stored board state
// first, then calls open(), because showing the popup puts the hero on the stored slot. It then
// steps frames with run() or playOut() and reads the panel.
class PopupMonopolyTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        adtest::startAds();
        for (const GameFeature feature : {GameFeature::SpecialEvent, GameFeature::Monopoly})
            GameFeaturesUtils::SetUnlockFeature(feature);
        // Uses up today's new-day check before the test body runs. A slot or point total that a
        // test stores before open() then survives the check made on show, which would otherwise
        // reset it to 0.
        DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly);
    }
    void TearDown() override {
        // A test can end with a reward display still open. Its callbacks are cleared before the
        // release, so that nothing from the board can run or open a further display during
        // teardown.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) {
            reveal->actionNext = nullptr;
            reveal->onClose = nullptr;
            reveal->ReleaseInstance();
        }
        if (PopupChooseDice* picker = PopupChooseDice::Instance()) picker->RemovePopup();
        if (PopupMonopoly* popup = PopupMonopoly::Instance()) {
            // A test that stops early may leave a roll playing. The skip ends it and drops the
            // queued steps before the popup that owns the panel is removed.
            if (MonopolySpinPanel* board = popup->monopolySpinPanel.get()) board->SkipMovement();
            popup->RemovePopup();
        }
        // The base teardown comes last, so the popups are gone before the scene they were shown
        // in.
        HomeSceneFixture::TearDown();
    }

    // Saves the slot rows and three chests with goals 10, 30 and 60, then shows the popup and runs
    // a few frames. Returns null when the popup can't be created, which is why callers assert on
    // the result before using it.
    MonopolySpinPanel* open(const std::vector<std::pair<int32_t, std::string>>& placed) {
        DBHelper::SaveConfigs(monopolyPopupRows(placed));
        DBHelper::SaveConfigs(RecordList<DBMiniEventReward>{
            monopolyPopupChest(1, 10), monopolyPopupChest(2, 30), monopolyPopupChest(3, 60)});
        PopupMonopoly* popup = PopupMonopoly::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.1);
        return popup->monopolySpinPanel.get();
    }
    // Gives a reference into the stored game data, not a copy, so a test can both seed the board
    // through it and read what a roll has saved.
    static MonopolyData& board() { return *DBHelper::GetGameData()->data->mini_event_monopoly_data; }
    // The figure's turn about the vertical axis: 180 degrees on slots 0 to 9 and 0 on slots 10 to
    // 19.
    static float turnOf(const MonopolySpinPanel& panel) {
        return panel.playerGO->transform().localRotationY();
    }
    static engine::Vec2 heroAt(const MonopolySpinPanel& panel) {
        return panel.playerGO->getComponent<engine::ui::RectTransform>()->anchoredPosition();
    }
    // Returns an empty string when no toast is showing, so one comparison checks both that a toast
    // is up and what it says.
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        if (toast == nullptr || !toast->IsShowing() || !toast->txt) return "";
        return toast->txt->text();
    }
    // The display's instance can exist while hidden, so it counts as open only when it is active
    // in the hierarchy.
    static PopupChestOpen2* reveal() {
        PopupChestOpen2* popup = PopupChestOpen2::Instance();
        return popup != nullptr && popup->gameObject().activeInHierarchy() ? popup : nullptr;
    }
    // Frames until the roll has played out (at most `seconds`); `each` runs after every frame.
    void playOut(MonopolySpinPanel& panel, const std::function<void()>& each = {}, double seconds = 20) {
        // The time limit keeps a roll that never finishes from hanging the run. The callback also
        // sees the frame in which the roll ends, since the flag is tested again only after it has
        // run.
        for (double t = 0; t < seconds && panel.isPlayingAnimation; t += kFrame) {
            engine.step(kFrame);
            if (each) each();
        }
    }
};

TEST_F(PopupMonopolyTest, ASixFromSixteenWalksEverySlotToTwoAndTurnsPastNineteen) {
    // The position in the list is the die face and the number is its weight. Only the sixth entry
    // has any weight, so the roll is always 6: 16 + 6 = 22, which wraps round the 20 slots to 2.
    setConfig({{"mini_game_monopoly_dice_rate", "0|0|0|0|0|1"}});
    board().current_slot = 16;
    MonopolySpinPanel* panel = open({{2, "Reward"}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_currentSlot, 16);
    EXPECT_EQ(turnOf(*panel), 0.0f);
    panel->OnClickRollDice();
    // The stored slot jumps to the target on the click, while the panel's own slot follows step by
    // step. The two differ until the walk ends.
    EXPECT_EQ(board().current_slot, 2) << "stored at once";
    EXPECT_TRUE(panel->isPlayingAnimation);
    EXPECT_TRUE(panel->txtSkip->gameObject().activeSelf());
    EXPECT_FALSE(panel->txtSpin->gameObject().activeSelf());

    std::vector<int32_t> walked;
    std::vector<float> turns;
    int32_t framesOnTheWay = 0;
    playOut(*panel, [&] {
        // Many frames pass on one slot, so a slot is recorded only when it changes. The starting
        // slot 16 is left out, which leaves just the six steps.
        if (walked.empty() || walked.back() != panel->_currentSlot) {
            if (panel->_currentSlot != 16) {
                walked.push_back(panel->_currentSlot);
                turns.push_back(turnOf(*panel));
            }
        }
        // Counts frames on the five slots between start and landing: 17, 18, 19, 0 and 1. More
        // than 25 in total means an average above five a slot, so the hero doesn't jump.
        if (panel->_currentSlot != 16 && panel->_currentSlot != 2) ++framesOnTheWay;
    });
    EXPECT_EQ(walked, (std::vector<int32_t>{17, 18, 19, 0, 1, 2}));
    // The turn changes exactly at the wrap from 19 to 0, in the same frame as the slot, and holds
    // from there on.
    EXPECT_EQ(turns, (std::vector<float>{0.0f, 0.0f, 0.0f, 180.0f, 180.0f, 180.0f}));
    EXPECT_GT(framesOnTheWay, 5 * 5) << "several frames a slot";
    EXPECT_FALSE(panel->isPlayingAnimation);
    EXPECT_EQ(heroAt(*panel), MonopolySpinPanel::SlotPosition(2));
    EXPECT_TRUE(panel->txtSpin->gameObject().activeSelf());
    // The landing's grant shows once the hero is there.
    ASSERT_NE(reveal(), nullptr);
    EXPECT_EQ(reveal()->_data->gold, 300);
}

TEST_F(PopupMonopolyTest, ASpecialStepBackShowsTheLandingThenTheToastThenTheStep) {
    // A list may be shorter than six faces: here only face 2 has weight. From slot 0 the hero
    // lands on the special slot 2, and with these special rates the outcome is one step back to 1.
    setConfig({{"mini_game_monopoly_dice_rate", "0|1"}, {"monopoly_special_rate", "0|0"}});
    MonopolySpinPanel* panel = open({{1, "Reward"}, {2, "Special"}});
    ASSERT_NE(panel, nullptr);
    panel->OnClickRollDice();
    EXPECT_EQ(board().current_slot, 1) << "stored: one step back from the special slot";
    // Slot 2 is special and adds no grant. The single pending one belongs to slot 1, and it is
    // already queued before the hero has moved.
    ASSERT_EQ(panel->_listSlotRewardData.size(), 1u);

    // What the player sees frame by frame: the hero's slot and the toast.
    std::vector<std::string> seen;
    playOut(*panel, [&] {
        // Joins slot and toast into one label, so the order of both can be checked as a single
        // sequence.
        const std::string now = std::to_string(panel->_currentSlot) + (toastText().empty() ? "" : " toast");
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    });
    // "2 toast" before "1 toast" proves that the message appears while the hero still stands on
    // the special slot, and that the step back follows it.
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "2 toast", "1 toast"}));
    EXPECT_EQ(toastText(), "You've had bad luck, take one step backward!");
    ASSERT_NE(reveal(), nullptr) << "the reward of the slot stepped back to";
    EXPECT_EQ(reveal()->_data->gold, 200);
}

TEST_F(PopupMonopolyTest, ASkipPutsTheHeroOnTheStoredSlotAndShowsEveryPendingGrantTogether) {
    // Only face 3 has weight, so the two rolls go from 0 to 3 and from 3 to 6. Their grants are
    // 400 and 700 gold.
    setConfig({{"mini_game_monopoly_dice_rate", "0|0|1"}});
    MonopolySpinPanel* panel = open({{3, "Reward"}, {6, "Reward"}});
    ASSERT_NE(panel, nullptr);
    // The first roll plays out; its display stays open.
    panel->OnClickRollDice();
    playOut(*panel);
    ASSERT_NE(reveal(), nullptr);
    EXPECT_EQ(reveal()->_data->gold, 400);
    // The grant stays in the pending list while its display is open. The combined amount further
    // down depends on that.
    ASSERT_EQ(panel->_listSlotRewardData.size(), 1u);

    // The second is skipped on its way.
    panel->OnClickRollDice();
    run(1.0);
    // One second is too short for three slots, so the next click comes in the middle of the walk.
    // While a roll plays, the roll button skips it and starts no new one.
    ASSERT_TRUE(panel->isPlayingAnimation);
    EXPECT_NE(panel->_currentSlot, 6);
    panel->OnClickRollDice();
    EXPECT_FALSE(panel->isPlayingAnimation);
    EXPECT_EQ(panel->_currentSlot, 6);
    EXPECT_EQ(heroAt(*panel), MonopolySpinPanel::SlotPosition(6));
    // The steps not yet taken must be dropped along with the jump. Any left in the stack would
    // move the hero past slot 6 in the frames run next.
    EXPECT_TRUE(panel->actionStack.empty());
    EXPECT_EQ(turnOf(*panel), 180.0f);
    run(1.0);
    EXPECT_EQ(panel->_currentSlot, 6) << "nothing walks on";

    // The first display closes; the combined one follows with both grants.
    reveal()->ClickOk();
    run(1.0);
    ASSERT_NE(reveal(), nullptr);
    // The first grant was still pending when its display closed, so the second display holds both:
    // 1100 gold.
    EXPECT_EQ(reveal()->_data->gold, 400 + 700);
    reveal()->ClickOk();
    run(1.0);
    // The list empties only after the combined display is closed.
    EXPECT_TRUE(panel->_listSlotRewardData.empty());
    EXPECT_EQ(DBHelper::GetGameData()->data->mini_event_monopoly_data->current_slot, 6);
}

TEST_F(PopupMonopolyTest, AClosePlayingARollDoesNothingAndAfterItStartsTheRefill) {
    // With no slots placed, every slot is plain, so no reward display or special step can get in
    // the way whatever face is rolled.
    MonopolySpinPanel* panel = open({});
    ASSERT_NE(panel, nullptr);
    PopupMonopoly* popup = PopupMonopoly::Instance();
    panel->OnClickRollDice();
    ASSERT_TRUE(panel->isPlayingAnimation);
    // Cleared by hand so that a true value later can only come from the popup's close. The refused
    // close must leave it false.
    MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::Monopoly] = false;
    popup->Hide();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::Monopoly]);
    playOut(*panel);
    popup->Hide();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::Monopoly])
        << "one token below the cap";
}

TEST_F(PopupMonopolyTest, TheHomeFightsCameraIsOffWhileShownAndARefillToastsAndRefreshes) {
    // The camera belongs to the fight in the home scene, so that scene has to be loaded before the
    // popup is shown.
    ASSERT_NE(loadHome(), nullptr);
    const InGameBase* root = InGameBase::instance.get();
    ASSERT_NE(root, nullptr);
    const engine::Camera* camera = root->m_CameraController->m_MainCamera.get();
    ASSERT_NE(camera, nullptr);
    // The camera must be on beforehand, or finding it off after open() would prove nothing.
    ASSERT_TRUE(camera->enabled());
    MonopolySpinPanel* panel = open({});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(camera->enabled());

    // This is a reference to the stored event state. Writing to it doesn't redraw the panel, hence
    // the explicit UpdateUI call after the token count is set to 0.
    auto& state = **DBHelper::GetGameData()->data->mini_event_data->get("mini_event_monopoly");
    state.mini_event_token = 0;
    panel->UpdateUI();
    EXPECT_EQ(panel->txtTokenCount->text(), "0");
    EXPECT_TRUE(panel->iconWatchAd->activeSelf()) << "an ad roll is next";
    EXPECT_FALSE(panel->iconToken->activeSelf());
    EXPECT_EQ(panel->imgBtnRoll->sprite(), "Images/UI/btn_emerald");
    const engine::GameObject* notice = panel->btnRoll->findDescendant("icon_notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf()) << "no token, no notice";
    state.mini_event_token = 1;
    // The token is set to 1 without calling UpdateUI, so the new count, icon and button picture
    // can only come from the panel's handler. The handler runs inside the post, as no frame is
    // stepped before the checks.
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN);
    EXPECT_EQ(toastText(), "You've just got a free daily token!");
    EXPECT_EQ(panel->txtTokenCount->text(), "1");
    EXPECT_TRUE(panel->iconToken->activeSelf());
    EXPECT_EQ(panel->imgBtnRoll->sprite(), "Images/UI/btn_green");
    EXPECT_TRUE(notice->activeSelf());

    PopupMonopoly::Instance()->Hide();
    EXPECT_TRUE(camera->enabled());
    // Hidden, the board no longer listens.
    Toast::getInstance()->forceHideToast();
    // The old toast was hidden first, so an empty text here means that this second post raised no
    // new one.
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN);
    EXPECT_EQ(toastText(), "");
}

TEST_F(PopupMonopolyTest, ShowingOnANewDayResetsTheBoardAndPutsTheHeroOnTheStart) {
    board().current_slot = 12;
    board().total_dice_point = 40;
    MonopolySpinPanel* panel = open({});
    ASSERT_NE(panel, nullptr);
    // Still the same day as the check in SetUp, so the seeded slot and points are shown unchanged.
    EXPECT_EQ(panel->_currentSlot, 12);
    EXPECT_EQ(panel->txtTotalDicePoint->text(), "40");
    PopupMonopoly::Instance()->Hide();
    // Moves the game clock one day on while the popup is hidden. The reset is then due the next
    // time it is shown.
    clock->advance(engine::TimeSpan(1, 0, 0, 0));
    PopupMonopoly::Instance()->Show();
    run(0.1);
    // The reset reaches both the stored data and the panel that was already built: the hero
    // returns to slot 0, the points to 0 and the tokens to 2.
    EXPECT_EQ(board().current_slot, 0);
    EXPECT_EQ(panel->_currentSlot, 0);
    EXPECT_EQ(heroAt(*panel), MonopolySpinPanel::SlotPosition(0));
    EXPECT_EQ(panel->txtTotalDicePoint->text(), "0");
    EXPECT_EQ(panel->txtTokenCount->text(), "2");
}

TEST_F(PopupMonopolyTest, TheDiePickerTakesFacesOneToSixAndConfirmsOnlyAChoice) {
    PopupChooseDice* picker = PopupChooseDice::getInstance();
    ASSERT_NE(picker, nullptr);
    std::vector<int32_t> chosen;
    picker->onClickChooseDice = [&chosen](int32_t face) { chosen.push_back(face); };
    picker->Show();
    // Lists the faces whose outline is lit. The outlines are indexed from 0 and the faces from 1,
    // so index 3 means face 4.
    const auto outlined = [picker] {
        std::vector<int32_t> shown;
        for (size_t i = 0; i < picker->choosingOutline.size(); ++i)
            if (picker->choosingOutline[i]->activeSelf()) shown.push_back(static_cast<int32_t>(i) + 1);
        return shown;
    };
    EXPECT_TRUE(outlined().empty());
    picker->OnClickChoose();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(picker->gameObject().activeSelf()) << "no face chosen: nothing happens";
    // Values just above and just below the valid faces, and -1, which also marks that nothing is
    // chosen. None of them may count as a choice.
    for (const int32_t ignored : {7, 0, -1}) {
        picker->OnClickDice(ignored);
        EXPECT_EQ(picker->currentNumber, -1);
    }
    picker->OnClickDice(4);
    EXPECT_EQ(outlined(), std::vector<int32_t>{4});
    // An invalid face must not clear an earlier choice either: 4 stays selected and outlined.
    picker->OnClickDice(7);
    EXPECT_EQ(picker->currentNumber, 4);
    EXPECT_EQ(outlined(), std::vector<int32_t>{4});
    picker->OnClickChoose();
    // The callback has run exactly once, with the face itself and not its index. The earlier
    // confirm without a choice added nothing.
    EXPECT_EQ(chosen, std::vector<int32_t>{4});
    EXPECT_FALSE(picker->gameObject().activeSelf());
}

TEST_F(PopupMonopolyTest, AScreenshotShowsTheTwentySlotsTheMirroredHeroAndTheRewardTrack) {
    // Set before the popup opens, so that the layout, the draw list and the screenshot all use the
    // same 640 by 1280 size.
    engine::Screen::setSize(640, 1280);
    board().current_slot = 4;
    board().total_dice_point = 18;
    MonopolySpinPanel* panel = open({{0, "Start"},
                                     {1, "Reward"},
                                     {3, "Reward"},
                                     {4, "Special"},
                                     {6, "Lucky"},
                                     {7, "Reward"},
                                     {10, "Jackpot"},
                                     {11, "Reward"},
                                     {14, "Special"},
                                     {15, "Lucky"},
                                     {16, "Reward"},
                                     {19, "Reward"}});
    ASSERT_NE(panel, nullptr);
    run(0.5);
    ASSERT_EQ(panel->monopolySlots.size(), 20u);
    EXPECT_EQ(heroAt(*panel), MonopolySpinPanel::SlotPosition(4));
    EXPECT_EQ(turnOf(*panel), 180.0f);
    ASSERT_TRUE(panel->playerAnim);

    // The figure's pictures are drawn flipped on slots 0 to 9 and as they are on 10 to 19.
    const auto figureFlips = [this] {
        // Builds the frame's draw commands without writing a picture, then keeps the flip flag of
        // each sprite whose name begins with "Knight/". Searching backwards from position 0
        // matches a prefix only.
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {640, 1280}, list);
        std::vector<bool> flips;
        for (const engine::DrawCommand& c : list.commands())
            if (c.op == engine::DrawOp::Sprite && list.string(c).rfind("Knight/", 0) == 0)
                flips.push_back(list.spriteOptions(c).flipX);
        return flips;
    };
    const std::vector<bool> mirrored = figureFlips();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(mirrored.empty());
    for (const bool flipped : mirrored)
        EXPECT_TRUE(flipped);

    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "monopoly-board.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    // Reading the file back shows that it was written as a decodable image of the requested width.
    const std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640);

    // No roll is playing here. The skip still puts the hero on the stored slot, which makes it a
    // quick way to move him to 12, where the figure is no longer turned.
    board().current_slot = 12;
    panel->SkipMovement();
    EXPECT_EQ(turnOf(*panel), 0.0f);
    for (const bool flipped : figureFlips())
        EXPECT_FALSE(flipped);
}

}  // namespace
