// Covers the ruby confirmation: the quantity shown from 1 in thousands groups and hidden below, the message
// without an item and the background hidden, a copy of the item with its chest kind, continue and close each
// answering once (the first answer wins, also over a removal), and the price in red when rubies fall short.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Each test runs as player p1 with 300 rubies. Most call Show directly and read the popup's
// widgets; the answer tests go through ask, which waits on ShowAsync as a caller would.
class PopupConfirmRubyTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        // The stored player id and the record's playerUid are both p1, so the ruby count saved
        // below belongs to the current player.
        engine::preferences().SetString("game_player_id", "p1");
        auto gameData = DBGameData::NewGameData();
        gameData->playerUid = "p1";
        gameData->ruby = 300;
        DBHelper::SaveGameData(gameData, true);
    }
    // Gives a request with a fixed colour and text code, so a test varies only the quantity and
    // the price.
    static UI::Common::ConfirmItemData confirm(int32_t quantity, int32_t ruby) {
        UI::Common::ConfirmItemData data;
        data.quantity = quantity;
        data.ruby = ruby;
        data.bgColor = "3A84E2";
        data.text_code = "buy_level_msg";
        return data;
    }
    // A shop card with a gold chest, and the way to build one like it.
    ConfirmRubyItem chestCard() {
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Shop");
        ChestAnimation* chest = ChestAnimation::Create(&canvas->gameObject(), "Card", {0, 0}, {200, 200});
        chest->ShowAnim("ChestGold");
        ConfirmRubyItem item;
        item.item = &chest->gameObject();
        // The copy is built without calling ShowAnim, so a chest kind found on it later must have
        // been carried over from the card by the popup.
        item.makeCopy = [](engine::GameObject* parent) {
            return &ChestAnimation::Create(parent, "CardCopy", {0, 0}, {200, 200})->gameObject();
        };
        return item;
    }
    // Starts ShowAsync; its answer lands in `out`.
    static engine::Task<void> ask(std::optional<ConfirmRubyItem> item, UI::Common::ConfirmItemData data,
                                  std::vector<bool>& out) {
        // The task holds `out` by reference across the wait, so the caller's vector must outlive
        // it. Each finished ShowAsync adds one entry, which lets a test count answers as well as
        // read them.
        const bool answer = co_await PopupConfirmRuby::ShowAsync(std::move(item), data);
        out.push_back(answer);
    }
    // An empty handle counts as hidden, and so does a text that is active itself but sits under an
    // inactive parent.
    static bool shown(const engine::Handle<engine::ui::Text>& text) {
        return text.get() != nullptr && text->gameObject().activeInHierarchy();
    }
};

TEST_F(PopupConfirmRubyTest, TheQuantityShowsFromOneGroupedByThousandsAndHidesBelow) {
    // A null text means the quantity is hidden, as for 0 and -2. 999 has no separator, 1234 has
    // one and 1000000 has two.
    struct Case {
        int32_t quantity;
        const char* text;
    } cases[] = {{0, nullptr}, {-2, nullptr},   {1, "1"},
                 {999, "999"}, {1234, "1,234"}, {1000000, "1,000,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        PopupConfirmRuby* popup = PopupConfirmRuby::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show(std::nullopt, confirm(c.quantity, 10), nullptr);
        EXPECT_EQ(shown(popup->txtQuantity), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(popup->txtQuantity->text(), c.text);
        }
    }
}

TEST_F(PopupConfirmRubyTest, WithoutAnItemTheMessageShowsAndTheBackgroundHides) {
    PopupConfirmRuby* popup = PopupConfirmRuby::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(std::nullopt, confirm(3, 10), nullptr);
    EXPECT_TRUE(shown(popup->txtMsg));
    EXPECT_EQ(popup->txtMsg->text(), "buy_level_msg") << "the text code without a translation";
    ASSERT_NE(popup->bg.get(), nullptr);
    EXPECT_FALSE(popup->bg->gameObject().activeSelf());
    // The colour is applied even though the background is hidden.
    EXPECT_EQ(popup->bg->color(), MyUtils::ParseColor("3A84E2"));
}

TEST_F(PopupConfirmRubyTest, AnItemIsCopiedBesideTheBackgroundWithItsChestKind) {
    PopupConfirmRuby* popup = PopupConfirmRuby::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(chestCard(), confirm(1, 10), nullptr);
    EXPECT_TRUE(popup->bg->gameObject().activeSelf());
    EXPECT_FALSE(shown(popup->txtMsg));
    engine::GameObject* holder = popup->objectHolder.get();
    ASSERT_NE(holder, nullptr);
    ChestAnimation* copy = holder->getComponentInChildren<ChestAnimation>(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_ChestType, "ChestGold");
    // Checks the animation playing on track 0 as well as the stored kind, so the copy must also be
    // started and not just labelled.
    EXPECT_EQ(copy->skelGraphic->state().getCurrent(0).animationName(), "idle_chest_2");
    // The copy is placed with x and y only, so this depth must come from the popup.
    EXPECT_FLOAT_EQ(copy->gameObject().transform().localPosition().z, 1.0f);
}

TEST_F(PopupConfirmRubyTest, ContinueAnswersTrueAndCloseFalseEachOnce) {
    for (const bool proceed : {true, false}) {
        SCOPED_TRACE(proceed);
        std::vector<bool> answers;
        engine::spawn(ask(std::nullopt, confirm(1, 10), answers));
        // The short run lets the popup open before the click; no answer may arrive until a button
        // is pressed.
        run(0.1);
        ASSERT_TRUE(answers.empty());
        ASSERT_TRUE(driver.click(proceed ? "BtnContinue" : "BtnClose"));
        run(0.1);
        // Comparing the whole vector checks both the value and that there is exactly one answer.
        EXPECT_EQ(answers, std::vector<bool>{proceed});
        EXPECT_EQ(PopupConfirmRuby::Instance(), nullptr) << "the popup is removed";
    }
}

TEST_F(PopupConfirmRubyTest, TheBackKeyClosesWithFalse) {
    std::vector<bool> answers;
    engine::spawn(ask(std::nullopt, confirm(1, 10), answers));
    run(0.1);
    // The Escape key stands for the back key and must give the same answer as the close button.
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(PopupConfirmRubyTest, ThePriceIsRedWhenThePlayerHoldsLess) {
    struct Case {
        int32_t price;
        // The player holds 300, so a price of 300 can still be paid and stays white; 301 is the
        // first that turns red.
        const char* colour;
    } cases[] = {{299, "FFFFFF"}, {300, "FFFFFF"}, {301, "FF0000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        PopupConfirmRuby* popup = PopupConfirmRuby::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show(std::nullopt, confirm(1, c.price), nullptr);
        EXPECT_EQ(popup->txtRuby->text(), std::to_string(c.price));
        EXPECT_EQ(popup->txtRuby->color(), MyUtils::ParseColor(c.colour));
    }
}

}  // namespace
