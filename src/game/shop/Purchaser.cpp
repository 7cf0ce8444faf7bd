// Store initialisation, prices, purchase requests and the once-only grant of charged transactions.
#include "game/shop/Purchaser.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/Folders.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/JsonForm.h"
#include "game/database/StoreLedger.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TrackingCalls.h"
#include "game/shop/GachaManager.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/PurchaseCalls.h"
#include "game/shop/PurchaseRewardUtils.h"

using DataServices::API::Response::BaseRewardResponse;

namespace {

// Installed with the store purchases, which every program with a shop links, so the grant is linked in.
const UpCallInstall rewardsPurchases(TrackingCalls::PurchaseRewarded, &PurchaseRewardUtils::UpdatePurchase);

// The grants by product id, shared by all Purchaser objects and created on first use. The reset
// entry is registered with the map, so the Services stage empties it.
std::map<std::string, Purchaser::Grant>& grants() {
    static std::map<std::string, Purchaser::Grant> registered;
    static const engine::ResetEntry reset("purchase grants", engine::ResetStage::Services,
                                          [] { registered.clear(); });
    return registered;
}

// Forwards the store's calls while the service lives.
class Listener final : public platform::StoreListener {
public:
    // Holds a handle and not a plain pointer, because the store may keep the listener longer than
    // the service lives; each call checks the handle first.
    explicit Listener(Purchaser* purchaser) : self_(purchaser) {}
    void onInitialized() override {
        if (Purchaser* live = self_.get()) live->OnInitialized();
    }
    void onInitializeFailed(const std::string& reason, const std::string& message) override {
        if (Purchaser* live = self_.get()) live->OnInitializeFailed(reason, message);
    }
    platform::ProcessingResult processPurchase(const platform::StorePurchase& purchase) override {
        if (Purchaser* live = self_.get()) return live->ProcessPurchase(purchase);
        // With the service gone nobody can grant the purchase, so the store is told to keep it.
        return platform::ProcessingResult::Pending;
    }
    void onPurchaseFailed(const platform::StoreProduct& product, const std::string& reason) override {
        if (Purchaser* live = self_.get()) live->OnPurchaseFailed(product, reason);
    }

private:
    engine::Handle<Purchaser> self_;
};

// Sets only the message; callers add the product id where they know it.
PurchaseResult failure(std::string message) {
    PurchaseResult result;
    result.message = std::move(message);
    return result;
}

// Used by both grant paths, Replay and CompleteShopPurchase, so a replayed charge carries the same
// data as a direct one.
PurchaseItemData itemDataOf(const platform::StorePurchase& purchase) {
    return PurchaseItemData(purchase.productId, purchase.receipt, purchase.price, purchase.isoCode,
                            purchase.transactionId);
}

// The shop row and offer a replay of the product grants: the recorded intent, else the product's first
// catalogue row with, for a "Fuse" row, one opening of its box.
std::pair<std::shared_ptr<DBShopItem>, std::shared_ptr<OfferData>> shopGrantOf(const std::string& productId) {
    std::shared_ptr<DBShopItem> item;
    std::shared_ptr<OfferData> offer;
    if (const auto intent = StoreLedger::GetIntent(productId)) {
        item = DBHelper::GetShopByNameCode(intent->item_code);
        // Without a stored offer the pointer stays null, which means that the card's own content
        // is granted.
        if (item && intent->offer_json && !intent->offer_json->empty()) {
            offer = std::make_shared<OfferData>();
            JsonForm::ReadTextInto(*intent->offer_json, *offer);
        }
    }
    // Reached without an intent, and also when the intent's item code no longer finds a row.
    if (!item) {
        for (const auto& row : DBHelper::GetListShopItems()) {
            if (row && row->data && row->data->iap_id.value_or("") == productId) {
                item = row;
                break;
            }
        }
    }
    // Covers a "Fuse" row from either source, recorded or looked up, as long as no offer came with
    // it.
    if (item && !offer && item->cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND)
        offer = GachaManager::OpenGachaBox(item->box, 1, 0);
    return {item, offer};
}

// The fallback for an empty GrantPurchase slot. Its null reply counts as not granted, so the
// transaction is not finished.
engine::Task<Purchaser::Reply> noGrant() {
    co_return nullptr;
}

// Takes its purchase by value: the coroutine outlives the caller's argument.
engine::Task<Purchaser::Reply> grantShopProduct(PurchaseItemData data) {
    const auto [item, offer] = shopGrantOf(data.iap_id);
    if (!item) {
        engine::log::error("IAP: no shop row sells {}; the transaction stays pending", data.iap_id);
        co_return nullptr;
    }
    // The row, offer and data are locals of this coroutine, so they stay alive until the awaited
    // grant has ended.
    auto granting = PurchaseCalls::GrantPurchase.callOr(noGrant(), data, *item, offer);
    Purchaser::Reply reply = co_await granting;
    co_return reply;
}

}  // namespace

namespace Utils {

const std::map<std::string, std::string>& CurrencyCodeMapper::SymbolsByCode() {
    // The file is read once, on first use. If that read fails, the empty table is kept and later
    // calls do not try again.
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> symbols;
        const auto file = engine::folders().packageDir / "Data" / "currency_symbols.json";
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Parsing without exceptions yields a discarded value for bad text. That is no object, so
        // a missing file and broken JSON both end in the error branch below.
        const OrderedJson rows = OrderedJson::parse(text.str(), nullptr, false);
        if (!rows.is_object()) {
            engine::log::error("IAP: the currency symbols {} do not read", file.string());
            return symbols;
        }
        for (const auto& [code, symbol] : rows.items())
            if (symbol.is_string()) symbols.emplace(code, symbol.get<std::string>());
        return symbols;
    }();
    return table;
}

// An unknown code gives an empty string, which callers can show as no symbol.
std::string CurrencyCodeMapper::GetSymbol(const std::string& code) {
    const auto& table = SymbolsByCode();
    const auto it = table.find(code);
    return it == table.end() ? std::string() : it->second;
}

}  // namespace Utils

std::vector<std::string> Purchaser::getListConfig(const std::string& name) {
    std::vector<std::string> list;
    const std::shared_ptr<DBGameConfig> row = DBHelper::GetGameConfigByName(name);
    const std::string value = row ? row->value.value_or("") : std::string();
    size_t start = 0;
    // The bound includes the end so that the last piece is handled too. For "a,,b" the starts are
    // 0, 2 and 3, giving "a", nothing and "b"; the next start, 5, ends the loop.
    while (start <= value.size()) {
        // Without a further comma, find returns npos, and min turns that into the end of the text.
        const size_t comma = std::min(value.find(',', start), value.size());
        // An empty id would register a product the store cannot have.
        if (comma > start) list.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    return list;
}

// The counter only rises, so a removed listener's id is not handed out again. Keep the id, as
// RemoveInitializeListener needs it.
int Purchaser::AddInitializeListener(InitializeListener listener) {
    initListeners_.emplace_back(++nextListenerId_, std::move(listener));
    return nextListenerId_;
}

void Purchaser::RemoveInitializeListener(int id) {
    std::erase_if(initListeners_, [id](const auto& entry) { return entry.first == id; });
}

// May be called repeatedly: it does nothing once the store is ready or while an answer is awaited.
// After a failure both flags are false, so the next call starts over.
void Purchaser::Init() {
    engine::log::info("IAP: Init purchaser");
    if (initialized_) return;
    if (initializing_) {
        engine::log::info("IAP: an initialisation waits for the store's answer");
        return;
    }
    try {
        productConsumable = getListConfig("iap_consumable");
        // The shop's own products are added to the configured ones, each id once, so a product
        // named in both places is not requested twice.
        for (const std::string& id : DBHelper::GetListShopItemsIAP())
            if (std::find(productConsumable.begin(), productConsumable.end(), id) == productConsumable.end())
                productConsumable.push_back(id);
        productNonConsumable = getListConfig("iap_non_comsumable");
        productSubscription = getListConfig("iap_subscription");
        // Grants must be registered before the store starts, since a charge delivered during
        // initialisation is looked up among them by Replay.
        RegisterShopGrants();
        // Set before the request: if the store answers within the call, OnInitialized clears the
        // flag, and setting it afterwards would block later calls of Init.
        initializing_ = true;
        InitializePurchasing();
    } catch (const std::exception& e) {
        // An exception means that no answer is awaited, so the flag is lowered and Init can be
        // tried again.
        initializing_ = false;
        engine::log::error("IAP: init fail: {}", e.what());
    }
}

void Purchaser::RegisterShopGrants() {
    // A product that already has a grant keeps it, so one set through RegisterGrant is not
    // replaced by the general shop grant.
    for (const std::string& id : DBHelper::GetListShopItemsIAP())
        if (!grants().contains(id)) grants().emplace(id, &grantShopProduct);
}

void Purchaser::InitializePurchasing() {
    std::vector<platform::StoreProductRequest> products;
    for (const std::string& id : productConsumable)
        products.push_back({id, platform::ProductType::Consumable});
    for (const std::string& id : productNonConsumable) {
        engine::log::info("IAP: add product - {}", id);
        products.push_back({id, platform::ProductType::NonConsumable});
    }
    for (const std::string& id : productSubscription) {
        engine::log::info("IAP: add product - {}", id);
        products.push_back({id, platform::ProductType::Subscription});
    }
    // The listener is also kept as a member, so it stays alive while this object holds it.
    listener_ = std::make_shared<Listener>(this);
    platform::store().initialize(std::move(products), listener_);
}

void Purchaser::OnInitialized() {
    engine::log::info("IAP: OnInitialized: PASS");
    // Both flags change before the listeners run, so a listener can already ask for prices or
    // start a purchase.
    initializing_ = false;
    initialized_ = true;
    // The loop runs over a copy because a listener may add or remove listeners, which would
    // invalidate iterators into the member. One removed during the loop is still called this time.
    const auto listeners = initListeners_;
    for (const auto& [id, listener] : listeners)
        if (listener) listener(IAPInitializeResult(true, "Ok"));
    engine::notifications().PostNotification("OnPurchaserInitSuccess");
}

void Purchaser::OnInitializeFailed(const std::string& reason, const std::string& message) {
    engine::log::warn("IAP: OnInitializeFailed InitializationFailureReason:{}", reason);
    initializing_ = false;
    initialized_ = false;
    // Copied for the same reason as in OnInitialized. Listeners get the store's message, or the
    // reason when the message is empty.
    const auto listeners = initListeners_;
    for (const auto& [id, listener] : listeners)
        if (listener) listener(IAPInitializeResult(false, message.empty() ? reason : message));
    engine::notifications().PostNotification("OnPurchaserInitFail");
}

std::string Purchaser::GetProductPrice(const std::string& productId) {
    std::string text;
    if (initialized_) {
        if (const auto product = platform::store().product(productId)) {
            text = product->localizedPriceString;
            engine::log::info("IAP: localize : {}, {}", productId, text);
        } else {
            engine::log::info("IAP: Null Product {}", productId);
        }
    } else {
        engine::log::info("IAP: Initialized failed");
    }
    // The saved price steps in whenever the store gave no text: not initialised, product unknown,
    // or an empty price string.
    if (!text.empty()) return text;
    return GamePlayerPrefs::GetString("iap_price_" + productId, "");
}

std::string Purchaser::GetProductPrice(const std::string& productId, const std::string& defaultPrice) {
    std::string text = GetProductPrice(productId);
    // The default is the last resort, after the store's text and the saved price.
    return text.empty() ? defaultPrice : text;
}

// Returns 0 when the store is not ready or does not know the product, so 0 has to be read as no
// price available.
double Purchaser::GetProductPriceNumber(const std::string& productId) {
    if (!initialized_) return 0;
    const auto product = platform::store().product(productId);
    return product ? product->localizedPrice.value() : 0;
}

std::string Purchaser::GetProductPriceTitle(const std::string& productId) {
    if (!initialized_) return {};
    const auto product = platform::store().product(productId);
    // The symbol comes from the product's currency code, so it is empty for an unknown product and
    // for a code missing from the table.
    return product ? Utils::CurrencyCodeMapper::GetSymbol(product->isoCurrencyCode) : std::string();
}

// Runs one request at a time. A refusal calls the callback before this method returns false; after
// true, the callback runs once, through Answer, on a charge, a failure or the timeout.
bool Purchaser::BuyProductID(const std::string& productId,
                             std::function<void(const PurchaseResult&)> callback) {
    // Captures the callback by reference, so it may only be used before the callback is moved into
    // the request below.
    const auto report = [&](const char* message) {
        if (callback) callback(failure(message));
        return false;
    };
    if (request_) {
        engine::log::warn("IAP: BuyProductID: FAIL. {} waits for the store", request_->productId);
        return report(kInProgress);
    }
    if (!initialized_) {
        engine::log::warn("IAP: BuyProductID FAIL. Not initialized.");
        // The refused attempt starts an initialisation, so a later tap can succeed.
        Init();
        return report(kNotInitialized);
    }
    const std::optional<platform::StoreProduct> product = platform::store().product(productId);
    if (!product || !product->availableToPurchase) {
        engine::log::warn("IAP: BuyProductID: FAIL. {}", kNotAvailable);
        return report(kNotAvailable);
    }
    engine::log::info("IAP: Purchasing product asychronously: '{}'", product->id);
    // Keeps the store's own id beside the requested one, because the store's answers are matched
    // by it. The request is stored before the purchase starts, so an answer arriving within that
    // call finds it.
    request_ = Request{++requestNumber_, productId, product->storeSpecificId, std::move(callback)};
    engine::Handle<Purchaser> self(this);
    // The number ties the timer to this request. If request 1 is answered and request 2 is open
    // when the first timer fires, 2 differs from 1 and the timer does nothing.
    const uint64_t number = request_->number;
    engine::Scheduler::current().callDelayed(
        requestTimeoutSeconds, engine::TimeKind::Real,
        [self, number] {
            Purchaser* live = self.get();
            if (live == nullptr || !live->request_ || live->request_->number != number) return;
            engine::log::warn("IAP: {} was not answered in time; a later answer is granted on its own",
                              live->request_->productId);
            // The timeout is reported as a failure with the pending text. Answer then clears the
            // request, so a charge arriving later goes to Replay.
            PurchaseResult pending = failure(kPending);
            pending.productId = live->request_->storeSpecificId;
            live->Answer(pending);
        },
        engine::DelayedCallOptions().ownedBy([self] { return self.get() != nullptr; }));
    platform::store().purchase(productId);
    return true;
}

engine::Task<PurchaseResult> Purchaser::BuyProductAsync(const std::string& productId) {
    engine::CompletionSource<PurchaseResult> source;
    // The task is taken before the purchase starts, as a refusal sets the result within the call;
    // the caller then gets a task that is already complete.
    engine::Task<PurchaseResult> result = source.task();
    BuyProductID(productId, [source](const PurchaseResult& outcome) mutable { source.setResult(outcome); });
    return result;
}

void Purchaser::Answer(const PurchaseResult& result) {
    if (!request_) return;
    // The callback is moved out and the request cleared before it runs, so it can start the next
    // purchase itself. Otherwise that purchase would be refused as still in progress.
    auto callback = std::move(request_->callback);
    request_.reset();
    if (callback) callback(result);
}

// Needs an initialised store on a platform that supports restoring; otherwise it only logs. The
// callback passed on reports nothing to the caller.
void Purchaser::RestorePurchases() {
    if (!initialized_) {
        engine::log::warn("IAP: RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!platform::store().restoreSupported()) {
        engine::log::warn("IAP: RestorePurchases FAIL. Not supported on this platform. Current = {}",
                          platform::store().platformName());
        return;
    }
    engine::log::info("IAP: RestorePurchases started ...");
    platform::store().restoreTransactions([](bool result) {
        engine::log::info(
            "IAP: RestorePurchases continuing: {}. If no further messages, no purchases available to "
            "restore.",
            result ? "True" : "False");
    });
}

// Notes which card and offer a product is bought for. The fuse offer is saved as it stands now,
// since a later CheckFuseItem may replace or clear it before the charge is granted.
void Purchaser::RecordIntent(const std::string& productId, const DBShopItem& item) {
    DBStoreIntent intent;
    intent.product_id = productId;
    intent.item_code = item.name_code;
    if (item.cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND && OfferFuseMgr::offer_fuse)
        if (const auto offer = OfferFuseMgr::offer_fuse->GetOfferData())
            intent.offer_json = JsonForm::ToText(*offer);
    StoreLedger::SaveIntent(intent);
}

void Purchaser::RegisterGrant(const std::string& productId, Grant grant) {
    // Replaces an earlier grant of the same product, unlike RegisterShopGrants, which leaves it in
    // place.
    grants()[productId] = std::move(grant);
}

void Purchaser::UnregisterGrant(const std::string& productId) {
    grants().erase(productId);
}

// Answers Pending on every path; a transaction is closed only through FinishTransaction, after its
// grant. A charge that is interrupted in between thus stays open at the store.
platform::ProcessingResult Purchaser::ProcessPurchase(const platform::StorePurchase& purchase) {
    engine::log::info("IAP: Complete: receipt {}, price {}, currency {}, transaction {}",
                      purchase.receipt.empty() ? "no" : "yes", purchase.price, purchase.isoCode,
                      purchase.transactionId);
    // Tested before anything else: a transaction already in the ledger is only finished and not
    // granted a second time.
    if (StoreLedger::IsGranted(purchase.transactionId)) {
        engine::log::info("IAP: {} was granted before; it is finished", purchase.transactionId);
        FinishTransaction(purchase.transactionId);
        return platform::ProcessingResult::Pending;
    }
    // The charge belongs to the open request, so its result goes to the buyer's callback. Nothing
    // is granted here; CompleteShopPurchase does that and finishes the transaction.
    if (request_ && request_->storeSpecificId == purchase.productId) {
        PurchaseResult result;
        result.success = true;
        result.message = "OK";
        result.productId = purchase.productId;
        result.receipt = purchase.receipt;
        result.price = purchase.price;
        result.isoCurrencyCode = purchase.isoCode;
        result.transactionId = purchase.transactionId;
        Answer(result);
        return platform::ProcessingResult::Pending;
    }
    // Without a matching request, as after a timeout or a restart, the registered grant is used.
    Replay(purchase);
    return platform::ProcessingResult::Pending;
}

void Purchaser::Replay(const platform::StorePurchase& purchase) {
    const auto grant = grants().find(purchase.productId);
    if (grant == grants().end()) {
        engine::log::warn("IAP: no grant is registered for {}; {} stays pending", purchase.productId,
                          purchase.transactionId);
        return;
    }
    // The insert fails if this transaction is already being granted, so a second delivery during
    // the wait starts no second grant.
    if (!granting_.insert(purchase.transactionId).second) return;
    engine::Handle<Purchaser> self(this);
    // The lambda captures nothing and takes its data by value: parameters are copied into the
    // coroutine, while captures would die with the closure once this method returns.
    auto run = [](engine::Handle<Purchaser> owner, Grant grantOf,
                  platform::StorePurchase charged) -> engine::Task<void> {
        Reply reply;
        // An exception leaves the reply null, so it ends in the same branch as a refused grant.
        try {
            const PurchaseItemData data = itemDataOf(charged);
            auto granting = grantOf(data);
            reply = co_await granting;
        } catch (const std::exception& e) {
            engine::log::error("IAP: the grant of {} failed: {}", charged.transactionId, e.what());
        }
        // Removed on success and failure alike, so a failed transaction can be tried again when
        // the store delivers it anew. The handle is checked because the service may have gone
        // during the wait.
        if (Purchaser* live = owner.get()) live->granting_.erase(charged.transactionId);
        // Only a reply with success 1 closes the transaction; a null reply or another value leaves
        // it open.
        if (reply && reply->success == 1) {
            FinishTransaction(charged.transactionId);
        } else {
            engine::log::error("IAP: {} ({}) was not granted; it stays pending at the store",
                               charged.productId, charged.transactionId);
        }
    };
    auto task = run(self, grant->second, purchase);
    engine::Scheduler::current().spawn(std::move(task));
}

void Purchaser::OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason) {
    engine::log::warn("IAP: OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                      product.storeSpecificId, reason);
    // A failure of another product does not end the open request, which keeps waiting for its own
    // answer or the timeout.
    if (!request_ || request_->storeSpecificId != product.storeSpecificId) return;
    PurchaseResult result;
    result.message = reason;
    result.productId = product.storeSpecificId;
    result.price = product.localizedPrice.value();
    result.isoCurrencyCode = product.isoCurrencyCode;
    Answer(result);
}

void Purchaser::FinishTransaction(const std::string& transactionId) {
    platform::store().finishTransaction(transactionId);
}

// Takes the purchase and card by value, since the coroutine suspends and the caller's objects may
// be gone when it resumes.
engine::Task<Purchaser::Reply> Purchaser::CompleteShopPurchase(platform::StorePurchase purchase,
                                                               DBShopItem item) {
    const PurchaseItemData data = itemDataOf(purchase);
    std::shared_ptr<OfferData> offer;
    if (const auto intent = StoreLedger::GetIntent(purchase.productId)) {
        // The recorded offer is used only if it was made for this very card. If two cards sell one
        // product and the intent names the other, the offer stays null and the card's own content
        // is granted.
        if (intent->item_code == item.name_code && intent->offer_json && !intent->offer_json->empty()) {
            offer = std::make_shared<OfferData>();
            JsonForm::ReadTextInto(*intent->offer_json, *offer);
        }
    }
    auto granting = PurchaseCalls::GrantPurchase.callOr(noGrant(), data, item, offer);
    Reply reply = co_await granting;
    if (reply && reply->success == 1) {
        FinishTransaction(purchase.transactionId);
    } else {
        // Logs -1 when there was no reply at all, and the reply's own code otherwise.
        engine::log::error("IAP: {} was not granted (error {}); it stays pending at the store",
                           purchase.productId, reply ? reply->error_code : -1);
    }
    co_return reply;
}

// Rebuilds the store's purchase from the result given to the buyer's callback. It is no coroutine
// itself: the result is read before the other overload starts, so the reference need not outlive
// this call.
engine::Task<Purchaser::Reply> Purchaser::CompleteShopPurchase(const PurchaseResult& result,
                                                               DBShopItem item) {
    platform::StorePurchase purchase;
    purchase.productId = result.productId;
    purchase.receipt = result.receipt;
    purchase.transactionId = result.transactionId;
    purchase.price = result.price;
    purchase.isoCode = result.isoCurrencyCode;
    return CompleteShopPurchase(std::move(purchase), std::move(item));
}
