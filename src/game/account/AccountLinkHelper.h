// The link of a provider account to the playing player, as a settings popup starts it: pending uploads
// pushed, the provider chosen and signed in (Apple within its time-out), the account linked at the server
// (a save conflict settled in its popup), and the outcome handled. "pref_logging_fb" is 1 from the start
// to each of the flow's ends, and every end hides the busy overlay. What the popup does at each end comes
// in as callbacks, so the flow runs on when the popup is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tasks/Task.h"
#include "game/server/LoginData.h"

class AccountLinkHelper {
public:
    // The popup's part of each end; an empty callback does nothing. `fromApple` marks the ends of an Apple
    // sign-in, which come through its own completion step.
    struct Ends {
        // The server linked the account; with `needReload` the account's save is to replace the device's.
        std::function<void(bool needReload, bool fromApple)> linked;
        // The server has no player for the account: the account was linked locally.
        std::function<void(bool fromApple)> linkedLocally;
        // The message of a refused link (not the invalid sign-in's, which is always ErrorMgr's); empty: a
        // box titled "ERROR" with the code's text.
        std::function<void(int32_t errorCode)> showError;
    };

    static constexpr const char* kLoggingFb = "pref_logging_fb";
    static constexpr int32_t kFbTokenInvalid = 123;
    static constexpr int32_t kNoPlayer = 8;

    // The whole flow; a failure on its way still ends it (logged, with the error message).
    static engine::Task<void> Link(Ends ends);
    // The completion step of an Apple sign-in (none: it failed or timed out).
    static engine::Task<void> LinkAppleRecord(std::optional<ExternalModules::LoginManager::LoginData> record,
                                              Ends ends);
};
