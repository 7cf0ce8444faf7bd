// Covers the error display: messages by code with their digits as fallback, the buy-gold and buy-ruby
// follow-ups, log-out codes, the retry choice, and each message keeping its own code for its OK.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "game/screens/shop/PopupBuyGold.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"

namespace {

using Reply = DataServices::API::Response::BaseResponse;

// Feeds hand-made server replies to the error display and checks which popup opens and what its
// buttons run. This helper builds a reply from a code and the missing amounts; ShowError then
// either opens a buy offer with that amount or queues a PopupMessage. The tests read the message
// through Pending() and press buttons through the UI driver or PopupMessage directly. Code and
// callback live in static members of ErrorMgr, so the fixture clears them before each test.
std::shared_ptr<Reply> reply(int32_t code, int32_t goldNeed = 0, int32_t rubyNeed = 0) {
    auto response = std::make_shared<Reply>();
    response->error_code = code;
    response->gold_need = goldNeed;
    response->ruby_need = rubyNeed;
    return response;
}

class ErrorMgrTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        ErrorMgr::saved_error_code = 0;
        ErrorMgr::callbackAction = nullptr;
    }
    // Returns the front message, or a marker when none is pending, so a missing message fails as a
    // readable text difference.
    std::string message() {
        const auto& shown = PopupMessage::Pending();
        return shown.empty() ? "<none>" : shown.front().msg;
    }
};

TEST_F(ErrorMgrTest, MissingGoldOpensTheBuyGoldOfferWithTheAmount) {
    // The key shortage code belongs to this group too: it leads to the gold offer, not to a
    // message.
    for (int32_t code : {ErrorCode::SHOP_NOT_ENOUGH_KEY, ErrorCode::MERCHANT_NOT_ENOUGH_GOLD,
                         ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD}) {
        std::vector<BuyGoldResult> outcomes;
        // The second argument is the plain OK callback, unused here; the third receives the result
        // of the offer.
        ErrorMgr::ShowError(reply(code, 1250), nullptr, [&](BuyGoldResult r) { outcomes.push_back(r); });
        PopupBuyGold* offer = PopupBuyGold::Instance();
        ASSERT_NE(offer, nullptr) << code;
        EXPECT_TRUE(offer->gameObject().activeSelf());
        EXPECT_EQ(offer->gold_need, 1250);
        // The label is read only after a frame has run with the offer open.
        engine.runFrames(1);
        EXPECT_EQ(driver.text("TxtGold"), "1250");
        EXPECT_TRUE(PopupMessage::Pending().empty());
        ASSERT_TRUE(driver.click("BtnClose"));
        // Closing reports Cancel exactly once, and the offer is gone straight afterwards.
        EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Cancel});
        EXPECT_EQ(PopupBuyGold::Instance(), nullptr) << "removed";
        engine.runFrames(1);
    }
}

TEST_F(ErrorMgrTest, MissingRubyOpensTheBuyRubyOfferButOtherShortagesGetAMessage) {
    ErrorMgr::ShowError(reply(ErrorCode::CHEST_NOT_ENOUGH_RUBY, 0, 40), nullptr, nullptr, true);
    PopupBuyRuby* offer = PopupBuyRuby::Instance();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ruby_need, 40);
    EXPECT_TRUE(offer->ingame);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    // Unlike the gold offer after its close button, this popup is only hidden, so the pointer can
    // still be read below.
    offer->Hide();

    // This shortage is not among the buy-ruby codes, so it gets an ordinary message and the offer
    // stays hidden.
    ErrorMgr::ShowError(reply(ErrorCode::REVIVE_RUBY_NOT_ENOUGH));
    EXPECT_FALSE(offer->gameObject().activeSelf());
    EXPECT_EQ(message(), "Not enough rubies to revive.");
    EXPECT_EQ(PopupMessage::Pending().front().title, "NOTICE");
    EXPECT_EQ(PopupMessage::Pending().front().lbMiddle, "OK");
}

TEST_F(ErrorMgrTest, UnknownCodesShowTheirDigitsAndNoReplyShowsMinusOne) {
    ErrorMgr::ShowErrorCode(4242);
    EXPECT_EQ(message(), "4242");
    EXPECT_EQ(ErrorMgr::saved_error_code, 4242);
    // With an empty table no code has a text, so a null reply, treated as code -1, must fall back
    // to its digits.
    LocalizationTable::getInstance().LoadFromText("{}");
    ErrorMgr::ShowError(nullptr);
    EXPECT_EQ(message(), "-1");
    EXPECT_EQ(ErrorMgr::saved_error_code, -1);
    EXPECT_EQ(PopupBuyGold::Instance(), nullptr);
}

TEST_F(ErrorMgrTest, OkRunsTheCallbackExceptForLogOutCodes) {
    int runs = 0;
    ErrorMgr::ShowError(reply(ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE), [&] { ++runs; });
    EXPECT_TRUE(PopupMessage::ClickMiddle());
    EXPECT_EQ(runs, 0);

    ErrorMgr::ShowError(reply(ErrorCode::HERO_LEVEL_MAX), [&] { ++runs; });
    // The popup needs its opening animation behind it before a click on its button is tried.
    run(0.4);  // popped in
    EXPECT_TRUE(driver.click("BtnMiddle"));
    EXPECT_EQ(runs, 1);
    // The stored callback is not cleared by the first OK, so a direct ClickOk() runs it a second
    // time.
    ErrorMgr::ClickOk();
    EXPECT_EQ(runs, 2);
}

TEST_F(ErrorMgrTest, EachOpenMessageKeepsItsOwnCodeForItsOk) {
    int runs = 0;
    ErrorMgr::ShowError(reply(ErrorCode::HERO_LEVEL_MAX), [&] { ++runs; });
    // A screen asks for the text of a log-out code while the message is open.
    EXPECT_EQ(ErrorMgr::getErrorCodeString(ErrorCode::TOKEN_INVALID),
              "Your session has expired. Please log in again.");
    EXPECT_TRUE(PopupMessage::ClickMiddle());
    // If OK went by the code looked up last, it would see TOKEN_INVALID, treat it as a log-out and
    // skip the callback, leaving the count at 0.
    EXPECT_EQ(runs, 1);
}

TEST_F(ErrorMgrTest, RetryOffersLeavingOrTryingAgain) {
    int retries = 0;
    int exits = 0;
    // A null reply is no log-out code, so the player gets the choice of two buttons and no middle
    // one.
    ErrorMgr::ShowWithRetry(
        nullptr, [&] { ++retries; }, [&] { ++exits; });
    engine.runFrames(1);
    EXPECT_EQ(driver.text("BtnLeft"), "Exit");
    EXPECT_EQ(driver.text("BtnRight"), "Retry");
    EXPECT_EQ(driver.text("Title"), "Notice");
    EXPECT_EQ(driver.find("BtnMiddle"), nullptr);
    run(0.5);
    EXPECT_TRUE(driver.click("BtnRight"));
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(exits, 0);

    // A log-out code takes the choice away: there is a single OK, and it runs neither callback, so
    // the counts stay at 1 and 0.
    ErrorMgr::ShowWithRetry(
        reply(ErrorCode::TOKEN_INVALID), [&] { ++retries; }, [&] { ++exits; });
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().lbMiddle, "OK");
    EXPECT_TRUE(PopupMessage::ClickMiddle());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(exits, 0);
}

// Raw numbers tie the test to the values themselves. The first three sets each get one code that
// belongs and one that does not; the resource check gets only a code that is no gold shortage.
TEST_F(ErrorMgrTest, CodeSets) {
    EXPECT_TRUE(ErrorMgr::ShouldBuyGold(508));
    EXPECT_FALSE(ErrorMgr::ShouldBuyGold(100));
    EXPECT_TRUE(ErrorMgr::ShouldBuyRuby(1301));
    EXPECT_FALSE(ErrorMgr::ShouldBuyRuby(1900));
    EXPECT_TRUE(ErrorMgr::ShouldLogout(5));
    EXPECT_FALSE(ErrorMgr::ShouldLogout(8));
    EXPECT_FALSE(ErrorMgr::ErrorNotEnoughResource(RewardType::gold, 7));
}

}  // namespace
