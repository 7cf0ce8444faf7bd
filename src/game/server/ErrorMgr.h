// Turns a failed reply into what the player sees: the localised message of its error code in a message
// box, or the buy-gold / buy-ruby offer when the failure is a shortage of either. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/server/BaseResponse.h"
#include "game/server/NoticeCalls.h"

class ErrorMgr {
public:
    using BaseResponse = DataServices::API::Response::BaseResponse;

    // The code most recently shown or looked up; -1 when the last failure had no reply.
    static inline int32_t saved_error_code = 0;
    // What the OK button of the last error message runs.
    static inline std::function<void()> callbackAction;

    static void ShowError(const std::shared_ptr<BaseResponse>& response,
                          std::function<void()> callback = nullptr,
                          std::function<void(BuyGoldResult)> buyGoldCallback = nullptr,
                          bool isIngame = false);
    static void ShowErrorCode(int32_t error_code);
    // A choice between leaving (`okCallBack`) and trying again (`retryCallBack`); a log-out code gets the
    // one-button message instead.
    static void ShowWithRetry(const std::shared_ptr<BaseResponse>& response,
                              std::function<void()> retryCallBack, std::function<void()> okCallBack);

    // The localised text of the code (its digits when there is none); records the code.
    static std::string getErrorCodeString(int32_t error_code);
    static bool ShouldBuyGold(int32_t error_code);
    static bool ShouldBuyRuby(int32_t error_code);
    static bool ShouldLogout(int32_t error_code);
    static bool ErrorNotEnoughResource(RewardType resourceType, int32_t error_code);

    // The OK button of the messages of ShowError and ShowErrorCode: runs the callback of the message it
    // belongs to, unless its code is a log-out code.
    static void ClickOk();
};
