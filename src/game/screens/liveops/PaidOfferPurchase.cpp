// The store side of a paid progress offer.
#include "game/screens/liveops/PaidOfferPurchase.h"

#include <fmt/format.h>

#include <utility>

#include "engine/log/Log.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/shop/PurchaseMessages.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"

namespace PaidOfferPurchase {

namespace {

void showMessage(const std::string& message) {
    PopupMessage::Show(message, "", "OK", nullptr, false);
}

void showPending() {
    showMessage(LanguageUtils::GetLocalizeString(PurchaseMessages::kPendingCode, PurchaseMessages::kPending,
                                                 LanguageCategory::Shop));
}

}  // namespace

engine::Task<Granted> BuyAndGrant(std::string iapId, std::string logName, Grant grant) {
    SimpleLog::Log("Click purchase", iapId);
    PopupLoading::Show("Loading");
    engine::Task<PurchaseResult> asking = Purchaser::getInstance()->BuyProductAsync(iapId);
    const PurchaseResult result = co_await std::move(asking);
    SimpleLog::Log(fmt::format("PurchaseResult: success {}, message \"{}\", product {}, transaction {}",
                               result.success, result.message, result.productId, result.transactionId));
    if (!result.success) {
        PopupLoading::Hide();
        // A request that timed out may still be charged; that charge is granted when the store sends it.
        if (result.message == Purchaser::kPending)
            showPending();
        else
            showMessage(PurchaseMessages::kFailed);
        co_return nullptr;
    }
    const PurchaseItemData data(result.productId, result.receipt, result.price, result.isoCurrencyCode,
                                result.transactionId);
    Granted reply = grant(data);
    PopupLoading::Hide();
    if (!reply || reply->success != 1) {
        // The money is taken: the transaction stays pending at the store, to be granted at a later start.
        engine::log::error("{}: {} was charged but not applied (error {}); it stays pending", logName, iapId,
                           reply ? reply->error_code : -1);
        showPending();
        co_return nullptr;
    }
    Purchaser::FinishTransaction(result.transactionId);
    co_return reply;
}

}  // namespace PaidOfferPurchase
