// The process-wide store service and the desktop store stand-in with its ledger file.
#include "platform/store/Store.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/tasks/Scheduler.h"

namespace platform {
namespace {

// Imitates a store: products are requested, purchases charged, and the results handed to a
// listener. A charge is written to a JSON ledger before the listener hears of it, and stays
// unfinished until the listener answers Complete or finishTransaction is called. A successful
// initialisation with a live listener replays what is unfinished, so a purchase survives a
// restart. Answers go through the scheduler rather than from inside the request, and clear() makes
// the queued ones void. Queued scripts can fail, hold or silence a request.
std::shared_ptr<Store>& installed() {
    static std::shared_ptr<Store> service;
    static const engine::ResetEntry reset("installed store", engine::ResetStage::Services,
                                          [] { service.reset(); });
    return service;
}

// The number in a stand-in transaction id, "standin-12-5f3a09c1" (or "standin-12" of older ledgers); 0 for
// any other id.
int64_t numberOf(const std::string& transactionId) {
    constexpr std::string_view prefix = "standin-";
    if (transactionId.rfind(prefix, 0) != 0) return 0;
    int64_t number = 0;
    const char* begin = transactionId.data() + prefix.size();
    const char* end = transactionId.data() + transactionId.size();
    const auto [ptr, ec] = std::from_chars(begin, end, number);
    // The number must end the id or be followed by a dash: "standin-12-5f" gives 12 and
    // "standin-12x" gives 0. A number too large for 64 bits also gives 0. The end is tested first,
    // so the character is read only when there is one.
    return ec == std::errc() && (ptr == end || *ptr == '-') ? number : 0;
}

// A random part for transaction ids, so numbering that starts again (a ledger set aside, another install)
// never repeats an id the player's file already holds.
std::string uniquePart() {
    std::random_device device;
    // One draw fills the high 32 bits and the other the low 32. The clock is mixed in because the
    // standard allows a random_device that repeats its sequence.
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device() ^
                           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return fmt::format("{:016x}", value);
}

}  // namespace

double StorePrice::value() const {
    // Units count the smallest decimal step: 499 units with 2 decimals are 4.99. The result is a
    // rounded double; text() gives the exact form.
    return static_cast<double>(units) / std::pow(10.0, decimals);
}

std::optional<StorePrice> StorePrice::parse(std::string_view text) {
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // A dot needs digits on both sides, so "4." and ".5" are refused while "4" is accepted.
    if (whole.empty() || (dot != std::string_view::npos && fraction.empty()) || fraction.size() > 9)
        return std::nullopt;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // An empty fraction passes the digit test, which lets whole numbers through; a second dot
    // fails it. Nine digits at most on each side keep the joined number to 18, within the range of
    // a 64-bit integer.
    if (!digits(whole) || !digits(fraction) || whole.size() > 9) return std::nullopt;
    // Joining the parts drops the dot without going through floating point: "4.99" becomes 499
    // with 2 decimals, and "1.50" becomes 150 with 2, so its last zero is kept.
    std::string all(whole);
    all += fraction;
    StorePrice price;
    std::from_chars(all.data(), all.data() + all.size(), price.units);
    price.decimals = static_cast<int32_t>(fraction.size());
    return price;
}

std::string StorePrice::text() const {
    std::string digits = std::to_string(units);
    if (decimals <= 0) return digits;
    const size_t places = static_cast<size_t>(decimals);
    // Pads with zeros until one digit is left before the dot: 5 units with 2 decimals go from "5"
    // to "005" and then to "0.05".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, ".");
    return digits;
}

StoreSettings& StoreSettings::current() {
    static StoreSettings settings;
    // The reset assigns into the same object, so references to the settings stay valid.
    static const engine::ResetEntry reset("store settings", engine::ResetStage::Services,
                                          [] { settings = StoreSettings(); });
    return settings;
}

const char* StoreStandIn::mode() const {
    return StoreSettings::current().sandbox ? "store stand-in (sandbox)" : "store stand-in";
}

std::filesystem::path StoreStandIn::ledgerPath() const {
    // Read from the settings at each call, so a changed path counts from the next ledger access.
    const auto& configured = StoreSettings::current().ledgerFile;
    return configured.empty() ? engine::folders().dataDir / "store" / "ledger.json" : configured;
}

void StoreStandIn::loadLedger() {
    const std::filesystem::path file = ledgerPath();
    // The ledger is read once per path; a different configured path discards the rows in memory
    // and loads that file.
    if (ledgerLoaded_ && loadedFrom_ == file) return;
    ledger_.clear();
    lastNumber_ = 0;
    // Marked as loaded before the read, so a missing or unreadable file counts as an empty ledger
    // and is not tried again at each access.
    ledgerLoaded_ = true;
    loadedFrom_ = file;
    const std::optional<std::string> bytes = engine::readWholeFile(file);
    if (!bytes) return;
    const nlohmann::json rows = nlohmann::json::parse(*bytes, nullptr, false);
    // Parsing without exceptions yields a discarded value for broken text, so this one test covers
    // both malformed JSON and JSON of another shape.
    if (!rows.is_array()) {
        // Set aside whole, so the next charge cannot write over what it held.
        std::filesystem::path aside = file;
        aside += ".unreadable";
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        engine::log::error(
            "{}: the ledger {} does not read; it is kept as {}{} and no transaction is replayed", mode(),
            file.string(), aside.string(), ec ? " (not moved: " + ec.message() + ")" : "");
        return;
    }
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        Charge charge;
        charge.purchase.productId = row.value("product_id", "");
        charge.purchase.receipt = row.value("receipt", "");
        charge.purchase.transactionId = row.value("transaction_id", "");
        charge.purchase.price = row.value("price", 0.0);
        charge.purchase.isoCode = row.value("iso_code", "");
        charge.finished = row.value("finished", false);
        // A row without an id could not be finished later, so it is left out.
        if (charge.purchase.transactionId.empty()) continue;
        // Keeps the highest number seen, so after ids numbered 3 and 7 the next charge gets 8. Ids
        // of another form count as 0 and change nothing.
        lastNumber_ = std::max(lastNumber_, numberOf(charge.purchase.transactionId));
        ledger_.push_back(std::move(charge));
    }
}

void StoreStandIn::saveLedger() {
    // Writes the whole ledger, not just the changed row, so the rows must have been loaded first;
    // newCharge and finishTransaction both do so.
    nlohmann::json rows = nlohmann::json::array();
    for (const Charge& charge : ledger_)
        rows.push_back({{"transaction_id", charge.purchase.transactionId},
                        {"product_id", charge.purchase.productId},
                        {"receipt", charge.purchase.receipt},
                        {"price", charge.purchase.price},
                        {"iso_code", charge.purchase.isoCode},
                        {"finished", charge.finished}});
    std::string error;
    if (!engine::writeFileAtomic(ledgerPath(), rows.dump(1), error))
        throw std::runtime_error("the store ledger was not written: " + error);
}

void StoreStandIn::later(std::function<void()> step) {
    // The step remembers the generation it was queued in. clear() raises the counter, so a step
    // queued earlier does nothing when its turn comes.
    const int generation = generation_;
    engine::Scheduler::current().callDelayed(0, engine::TimeKind::Real, [this, generation, step] {
        if (generation == generation_) step();
    });
}

void StoreStandIn::initialize(std::vector<StoreProductRequest> products,
                              std::weak_ptr<StoreListener> listener) {
    // The request and the listener are replaced at once, even when the script then leaves the call
    // unanswered.
    requested_ = std::move(products);
    ++initializations_;
    listener_ = std::move(listener);
    InitScript script;
    if (!initScripts_.empty()) {
        script = std::move(initScripts_.front());
        initScripts_.pop_front();
    }
    if (script.kind == InitScript::Kind::Silent) {
        engine::log::info("{}: the initialisation is not answered", mode());
        return;
    }
    later([this, script] {
        // Locking once keeps the listener alive through the callbacks below. The reference held
        // between calls is weak, so the store does not prolong its life.
        const auto answered = listener_.lock();
        if (script.kind == InitScript::Kind::Fail) {
            initialized_ = false;
            known_.clear();
            if (answered) answered->onInitializeFailed(script.reason, script.message);
            return;
        }
        known_.clear();
        for (const StoreProductRequest& request : requested_) {
            const auto sold = std::find_if(catalogue_.begin(), catalogue_.end(),
                                           [&](const StoreProduct& p) { return p.id == request.id; });
            if (sold != catalogue_.end()) {
                // Catalogue data is copied, but the type comes from the request.
                StoreProduct product = *sold;
                product.type = request.type;
                known_.push_back(std::move(product));
            } else if (StoreSettings::current().sandbox && !request.id.empty()) {
                // In the sandbox an id missing from the catalogue still becomes a product;
                // otherwise it is left out, and the count logged below is smaller.
                StoreProduct product;
                product.id = product.storeSpecificId = request.id;
                product.type = request.type;
                product.isoCurrencyCode = "USD";
                known_.push_back(std::move(product));
            }
        }
        // Set before the callback, so that product() already answers inside onInitialized.
        initialized_ = true;
        engine::log::info("{}: initialised with {} of {} products", mode(), known_.size(), requested_.size());
        if (!answered) return;
        answered->onInitialized();
        // Comes after onInitialized, so the listener knows the store is ready before old purchases
        // arrive.
        replayUnfinished();
    });
}

void StoreStandIn::replayUnfinished() {
    loadLedger();
    // Collected in a list of its own because answering can finish a transaction or start a new
    // charge, and a charge added to the ledger would invalidate a loop running over it.
    std::vector<StorePurchase> unfinished;
    for (const Charge& charge : ledger_)
        if (!charge.finished) unfinished.push_back(charge.purchase);
    for (const StorePurchase& purchase : unfinished) {
        engine::log::info("{}: hands over the unfinished transaction {}", mode(), purchase.transactionId);
        answerCompleted(purchase);
    }
}

std::optional<StoreProduct> StoreStandIn::product(const std::string& id) const {
    // Until an initialisation has succeeded no product is known, whatever the catalogue holds.
    if (!initialized_) return std::nullopt;
    for (const StoreProduct& p : known_)
        if (p.id == id) return p;
    return std::nullopt;
}

StorePurchase StoreStandIn::newCharge(const std::string& productId) {
    // Loading comes first because it sets the last number used; without it, numbering would ignore
    // the ids in the file.
    loadLedger();
    const std::optional<StoreProduct> sold = product(productId);
    Charge charge;
    // The purchase carries the store's own id, which can differ from the one asked for. An id that
    // product() does not know is charged under its own name at price 0 in USD.
    charge.purchase.productId = sold ? sold->storeSpecificId : productId;
    charge.purchase.transactionId = "standin-" + std::to_string(++lastNumber_) + "-" + uniquePart();
    charge.purchase.receipt = "receipt-" + charge.purchase.transactionId;
    charge.purchase.price = sold ? sold->localizedPrice.value() : 0;
    charge.purchase.isoCode = sold && !sold->isoCurrencyCode.empty() ? sold->isoCurrencyCode : "USD";
    ledger_.push_back(charge);
    // Saved before the purchase is returned, so a caller announces only charges the file holds; a
    // failed write throws instead.
    saveLedger();
    return charge.purchase;
}

StorePurchase StoreStandIn::charge(const std::string& productId) {
    return newCharge(productId);
}

void StoreStandIn::answerCompleted(const StorePurchase& purchase) {
    const auto listener = listener_.lock();
    // With no listener the charge stays unfinished and waits for a later replay.
    if (!listener) return;
    // An answer other than Complete leaves the transaction open until finishTransaction is called
    // with its id.
    if (listener->processPurchase(purchase) == ProcessingResult::Complete)
        finishTransaction(purchase.transactionId);
}

void StoreStandIn::purchase(const std::string& productId) {
    ++purchaseRequests_;
    PurchaseScript script;
    if (!purchaseScripts_.empty()) {
        script = std::move(purchaseScripts_.front());
        purchaseScripts_.pop_front();
    }
    StoreProduct unknown;
    unknown.id = unknown.storeSpecificId = productId;
    // The failure callback needs a product, so an unknown id gets a bare one carrying just the id.
    const StoreProduct failed = product(productId).value_or(unknown);
    switch (script.kind) {
        case PurchaseScript::Kind::Silent:
            engine::log::info("{}: the purchase of {} is not answered", mode(), productId);
            return;
        case PurchaseScript::Kind::Hold:
            // Nothing is charged yet; the ledger entry is made when releaseHeld() runs.
            held_.push_back(productId);
            return;
        case PurchaseScript::Kind::Cancel:
        case PurchaseScript::Kind::Fail: {
            const std::string reason =
                script.kind == PurchaseScript::Kind::Cancel ? kPurchaseCancelled : script.reason;
            later([this, failed, reason] {
                if (const auto listener = listener_.lock()) listener->onPurchaseFailed(failed, reason);
            });
            return;
        }
        case PurchaseScript::Kind::Succeed:
            break;
    }
    // Charged now and answered later: if the program ends in between, the ledger still holds the
    // purchase as unfinished.
    const StorePurchase charged = newCharge(productId);
    engine::log::info("{}: charged {} for {}", mode(), charged.transactionId, productId);
    later([this, charged] { answerCompleted(charged); });
}

void StoreStandIn::releaseHeld() {
    std::vector<std::string> products;
    // Swapping empties the held list first, so a second release does not charge the same purchases
    // again.
    products.swap(held_);
    for (const std::string& productId : products) {
        const StorePurchase charged = newCharge(productId);
        later([this, charged] { answerCompleted(charged); });
    }
}

void StoreStandIn::finishTransaction(const std::string& transactionId) {
    loadLedger();
    for (Charge& charge : ledger_) {
        // An unknown or already finished id falls through the loop, so finishing twice is harmless
        // and writes nothing.
        if (charge.purchase.transactionId != transactionId || charge.finished) continue;
        charge.finished = true;
        saveLedger();
        engine::log::info("{}: finished {}", mode(), transactionId);
        return;
    }
}

void StoreStandIn::restoreTransactions(std::function<void(bool)> done) {
    // Restoring is answered with false and replays nothing; an empty callback is accepted.
    later([done] {
        if (done) done(false);
    });
}

void StoreStandIn::addProduct(StoreProduct product) {
    if (product.storeSpecificId.empty()) product.storeSpecificId = product.id;
    catalogue_.push_back(std::move(product));
}

std::vector<StoreStandIn::Charge> StoreStandIn::charges() {
    // Loads on demand and returns a copy, which later charges do not alter. The queries below
    // build on it.
    loadLedger();
    return ledger_;
}

std::vector<StorePurchase> StoreStandIn::pendingPurchases() {
    std::vector<StorePurchase> pending;
    for (const Charge& charge : charges())
        if (!charge.finished) pending.push_back(charge.purchase);
    return pending;
}

std::vector<std::string> StoreStandIn::finishedPurchases() {
    std::vector<std::string> finished;
    for (const Charge& charge : charges())
        if (charge.finished) finished.push_back(charge.purchase.transactionId);
    return finished;
}

bool StoreStandIn::isFinished(const std::string& transactionId) {
    for (const Charge& charge : charges())
        if (charge.purchase.transactionId == transactionId) return charge.finished;
    // An id the ledger does not hold counts as not finished.
    return false;
}

void StoreStandIn::clear() {
    // Voids the answers still queued, which would otherwise act on the cleared state.
    ++generation_;
    requested_.clear();
    catalogue_.clear();
    known_.clear();
    initialized_ = false;
    listener_.reset();
    initScripts_.clear();
    purchaseScripts_.clear();
    held_.clear();
    initializations_ = 0;
    purchaseRequests_ = 0;
    // Only memory is cleared: the ledger file stays, and the next access reads it again.
    ledgerLoaded_ = false;
    loadedFrom_.clear();
    ledger_.clear();
    lastNumber_ = 0;
}

StoreStandIn& storeStandIn() {
    static StoreStandIn standIn;
    static const engine::ResetEntry reset("store stand-in", engine::ResetStage::Services,
                                          [] { standIn.clear(); });
    return standIn;
}

Store& store() {
    if (const auto& service = installed()) return *service;
    return storeStandIn();
}

void installStore(std::shared_ptr<Store> service) {
    installed() = std::move(service);
}

}  // namespace platform
