// Error display.
#include "game/server/ErrorMgr.h"

#include <algorithm>
#include <utility>

#include "game/resources/LanguageUtils.h"
#include "game/server/ErrorCode.h"
#include "game/server/NoticeCalls.h"

namespace {

// Sorts a failed reply by its error code and shows the matching notice. ShowError tries the gold
// set first, then the ruby set, and otherwise opens a message box; ShowWithRetry offers a choice
// unless the code is a log-out code. The notices go out through NoticeCalls, so no dialog is built
// here. The latest code and callback are also kept in the class's statics, which ClickOk reads,
// while each message box carries its own copies.
constexpr int32_t kBuyGold[] = {ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD,
                                ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD, ErrorCode::SHOP_NOT_ENOUGH_GOLD,
                                ErrorCode::SHOP_NOT_ENOUGH_KEY, ErrorCode::ROOM_NOT_ENOUGH_GOLD};
// Tested after the gold set, so a code placed in both would get the gold offer.
constexpr int32_t kBuyRuby[] = {ErrorCode::RUBY_NOT_ENOUGH,
                                ErrorCode::CHEST_NOT_ENOUGH_RUBY,
                                ErrorCode::SHOP_NOT_ENOUGH_RUBY,
                                ErrorCode::MERCHANT_NOT_ENOUGH_RUBY,
                                ErrorCode::ROOM_RUBY_NOT_ENABLE,
                                ErrorCode::ROOM_NOT_ENOUGH_RUBY,
                                ErrorCode::DAILY_MISSION_NOT_ENOUGH_RUBY,
                                ErrorCode::ASSIGNMENT_RUBY_NOT_ENOUGH,
                                ErrorCode::HOLDFAST_BOOST_NOT_ENOUGH_RUBY};
// In this code these values do two things: they keep an OK button from running its callback and
// they replace the retry choice with a plain message.
constexpr int32_t kLogout[] = {ErrorCode::AUTHENTICATION_ERROR, ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE,
                               ErrorCode::TOKEN_INVALID, ErrorCode::PLAYER_NOT_FOUND};

// N is deduced from the array itself, so a set can grow without a count to update.
template <size_t N>
bool inSet(const int32_t (&set)[N], int32_t code) {
    return std::find(std::begin(set), std::end(set), code) != std::end(set);
}

int32_t codeOf(const std::shared_ptr<ErrorMgr::BaseResponse>& response) {
    // A null reply, such as one that could not be parsed, counts as code -1.
    return response ? response->error_code : -1;
}

std::string noticeTitle() {
    return LanguageUtils::GetLocalizeShort("notice", LanguageCategory::Default);
}

// The OK action of one message: it tests the code and runs the callback that message was shown with, so
// a later error (or a text lookup) cannot change what an open message's OK does.
std::function<void()> okFor(int32_t code, std::function<void()> callback) {
    return [code, callback = std::move(callback)] {
        if (!ErrorMgr::ShouldLogout(code) && callback) callback();
    };
}

}  // namespace

std::string ErrorMgr::getErrorCodeString(int32_t error_code) {
    // Looking up a text also changes the state ClickOk tests, so this is not a pure query.
    saved_error_code = error_code;
    const std::string digits = std::to_string(error_code);
    // The digits serve as both key and fallback: code 1203 without a text is shown as "1203".
    return LanguageUtils::GetLocalizeString(digits, digits, LanguageCategory::ErrorCode);
}

bool ErrorMgr::ShouldBuyGold(int32_t error_code) {
    return inSet(kBuyGold, error_code);
}

bool ErrorMgr::ShouldBuyRuby(int32_t error_code) {
    return inSet(kBuyRuby, error_code);
}

bool ErrorMgr::ShouldLogout(int32_t error_code) {
    return inSet(kLogout, error_code);
}

bool ErrorMgr::ErrorNotEnoughResource(RewardType /*resourceType*/, int32_t /*error_code*/) {
    return false;
}

void ErrorMgr::ShowError(const std::shared_ptr<BaseResponse>& response, std::function<void()> callback,
                         std::function<void(BuyGoldResult)> buyGoldCallback, bool isIngame) {
    const int32_t code = codeOf(response);
    saved_error_code = code;
    // Copied, not moved, because the message box at the end still needs the callback.
    callbackAction = callback;
    const std::string text = getErrorCodeString(code);
    if (ShouldBuyGold(code)) {
        // Only buyGoldCallback goes to this offer; the general callback stays in callbackAction.
        // The shortfall comes from the reply, with 0 when there is none.
        NoticeCalls::OffersGold.callIfAny(response ? response->gold_need : 0, std::move(buyGoldCallback));
        return;
    }
    if (ShouldBuyRuby(code)) {
        NoticeCalls::OffersRuby.callIfAny(response ? response->ruby_need : 0, isIngame, callbackAction);
        return;
    }
    // The message box shows its title upper-cased.
    NoticeCalls::ShowsMessage.callIfAny(text, noticeTitle(), "OK", okFor(code, std::move(callback)), false);
}

void ErrorMgr::ShowErrorCode(int32_t error_code) {
    const std::string text = getErrorCodeString(error_code);
    // Drops the callback of an earlier message, so that ClickOk cannot run it for this one.
    callbackAction = nullptr;
    NoticeCalls::ShowsMessage.callIfAny(text, noticeTitle(), "OK", okFor(error_code, nullptr), false);
}

void ErrorMgr::ShowWithRetry(const std::shared_ptr<BaseResponse>& response,
                             std::function<void()> retryCallBack, std::function<void()> okCallBack) {
    const int32_t code = codeOf(response);
    if (response && ShouldLogout(code)) {
        // The retry action is dropped here, and for a log-out code the OK button does not run
        // okCallBack either.
        ShowError(response, std::move(okCallBack), nullptr, false);
        return;
    }
    const std::string text = getErrorCodeString(code);
    // The first button, exit, runs okCallBack and the second runs retryCallBack. A null reply also
    // ends up here, since the log-out test above requires a reply.
    NoticeCalls::ShowsChoice.callIfAny(
        text, noticeTitle(), LanguageUtils::GetLocalizeShort("exit", LanguageCategory::Default),
        std::move(okCallBack), LanguageUtils::GetLocalizeShort("retry", LanguageCategory::Default),
        std::move(retryCallBack), false);
}

void ErrorMgr::ClickOk() {
    // Works from the statics, so it acts on the code and callback stored last, whereas the buttons
    // made by okFor act on their own copies.
    if (!ShouldLogout(saved_error_code) && callbackAction) callbackAction();
}
