// The connection gate: reachability through the platform, the question through the message-box layer.
#include "game/server/InternetHelper.h"

#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsDevice.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/NoticeCalls.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"

namespace {

// Upper case of the ASCII letters; other bytes (letters of other scripts included) stay as they are.
std::string upper(std::string text) {
    // Works byte by byte: 'r' (114) becomes 114 - 97 + 65 = 82, 'R'. The bytes of multi-byte UTF-8
    // characters lie outside 'a' to 'z', so translated text is not damaged.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// Only stores the two values; nothing is checked or run until CheckInternet is called.
void InternetHelper::Init(int32_t type, std::function<void()> byPassAction) {
    require_type = type;
    ByPassRequireAction = std::move(byPassAction);
}

// With the key unset the default 1 leaves the decision to the device check; a configured 0 returns
// true without that check being made.
bool InternetHelper::CanPlayWithNoInternet(const std::string& configKey) {
    return MyFirebase::GetRemoteConfigInt(configKey, 1) == 0 || MyUtils::CheckInternet();
}

void InternetHelper::CheckInternet() {
    // Comes first because RetryInternet leaves the busy overlay up, and both outcomes below need
    // it gone.
    NoticeCalls::HidesLoading.callIfAny();
    if (require_type < 1 || MyUtils::CheckInternet()) {
        PlayAnyway();
        return;
    }
    AskActiveInternet(require_type);
}

// The event is logged on every ask, so each failed retry counts again.
void InternetHelper::AskActiveInternet(int32_t requireType) {
    TkGameLog::LogEvent(TkGameLogCode::show_ask_internet);
    AskInternetMessage message = BuildAskMessage(requireType);
    if (ShowAskMessage) {
        ShowAskMessage(message);
    } else if (message.buttons.size() == 1) {
        // The single-button form, reached for every requireType other than 1.
        NoticeCalls::ShowsMessage.callIfAny(message.text, message.title, message.buttons[0].label,
                                            message.buttons[0].action, message.disableHide);
    } else {
        // Reading buttons[1] relies on BuildAskMessage returning one or two buttons, never none.
        NoticeCalls::ShowsChoice.callIfAny(message.text, message.title, message.buttons[0].label,
                                           message.buttons[0].action, message.buttons[1].label,
                                           message.buttons[1].action, message.disableHide);
    }
}

AskInternetMessage InternetHelper::BuildAskMessage(int32_t requireType) {
    AskInternetMessage message;
    message.title = upper(LanguageUtils::GetLocalizeShort("notice", LanguageCategory::Default));
    message.text = LanguageUtils::GetLocalizeString(
        "ask_internet", "Please turn on your internet connection for the game to load more resources!",
        LanguageCategory::Default);
    // The message box may keep the button actions longer than this component lives, so each action
    // tests this check before touching the object.
    const engine::AliveCheck alive = aliveCheck();
    auto retry = [this, alive] {
        if (alive()) RetryInternet();
    };
    const std::string retryLabel = upper(LanguageUtils::GetLocalizeShort("retry", LanguageCategory::Default));
    message.buttons.push_back({retryLabel, retry});
    if (requireType == 1) {
        message.buttons.push_back(
            {LanguageUtils::GetLocalizeShort("play_anyway", LanguageCategory::Default), [this, alive] {
                 if (alive()) PlayAnyway();
             }});
        message.disableHide = true;
    }
    return message;
}

// The action is kept after it runs, so a later successful check runs it again.
void InternetHelper::PlayAnyway() {
    if (ByPassRequireAction) ByPassRequireAction();
}

void InternetHelper::RetryInternet() {
    NoticeCalls::ShowsLoading.callIfAny("Loading...");
    // Closes the retry loop: after the wait CheckInternet either lets play go on or asks again.
    // The alive check is handed over because the component may be destroyed during that second.
    CallFuncDelay::CallFunc(
        1.0f, true, [this] { CheckInternet(); }, aliveCheck());
}
