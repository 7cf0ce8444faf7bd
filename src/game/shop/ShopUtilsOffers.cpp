// Which catalogue rows the shop and the home menu show, by purchase limit, condition and time window.
#include <string>

#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/server/GameConfigManager.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopOfferUtils.h"
#include "game/shop/ShopUtils.h"

namespace {

// A row without data, or with max_buy 0, has no limit, and its purchase count is not even looked
// up. With max_buy 2 the row shows at 0 and 1 purchases and is gone at 2.
bool boughtOut(const DBShopItem& item) {
    const int32_t maxBuy = item.data ? item.data->max_buy : 0;
    return maxBuy >= 1 && DBHelper::GetShopBuy(item.name_code.value_or("")) >= maxBuy;
}

// Read afresh on each call, so the key follows the current fuse offer; it is empty while there is
// none.
std::string currentFuseKey() {
    return OfferFuseMgr::offer_fuse ? OfferFuseMgr::offer_fuse->equipmentKey : std::string();
}

void logCheck(const DBShopItem& item, const std::string& kind) {
    SimpleLog::Log("Check shop offer", kind, item.a_cond.value_or(""), item.e_cond.value_or(""));
}

// The condition kinds both places share: whether the row's condition holds and its window is open.
bool conditionShows(const DBShopItem& item, const std::string& kind) {
    const std::string a_cond = item.a_cond.value_or("");
    const std::string e_cond = item.e_cond.value_or("");
    bool holds = false;
    // The kinds are compared exactly. "Fuse" returns from its own branch because its window is
    // keyed by the fuse item, while the other kinds pass an empty key and share the window check
    // at the end.
    if (kind == "Spent")
        holds = ShopOfferUtils::CheckSpend(a_cond, e_cond);
    else if (kind == "Achievement")
        holds = ShopOfferUtils::CheckAchievement(a_cond, e_cond);
    else if (kind == "Level")
        holds = ShopOfferUtils::CheckLevel(a_cond, e_cond);
    else if (kind == OfferFuseMgr::FUSE_OFFER_COND)
        return OfferFuseMgr::CanShowShopOffer(item) &&
               ShopOfferUtils::CheckTimeAvail(true, item, currentFuseKey());
    else
        return false;
    // The order matters: CheckTimeAvail is told that the condition passed and may store now as the
    // window's start. Calling it before `holds` is known would start the window of an offer the
    // player has not earned.
    return holds && ShopOfferUtils::CheckTimeAvail(true, item, "");
}

}  // namespace

bool ShopUtils::CanShowShopItem(const DBShopItem& item) {
    if (boughtOut(item)) return false;
    const std::string kind = item.cond_type.value_or("");
    // Returns before any window check, so a start time or duration on a row without a kind has no
    // effect here.
    if (kind.empty()) return true;
    logCheck(item, kind);
    return conditionShows(item, kind);
}

bool ShopUtils::CanShowMenuOfferItem(const DBShopItem& item) {
    // Stands before the test for an empty kind, so that hero offers without a condition are held
    // back too.
    if (!GameConfigManager::IsUnlockHeroList() && ShopOfferUtils::IsHeroOffer(item)) return false;
    if (boughtOut(item)) return false;
    const std::string kind = item.cond_type.value_or("");
    if (kind.empty()) return true;
    // Also keeps the menu from starting an offer's window outside the season event, since
    // conditionShows is not reached.
    if (SeasonEventManager::CheckSeasonEvent() != SeasonEventStatus::Available) return false;
    logCheck(item, kind);
    // Answered here because conditionShows rejects this kind, which is also what keeps it out of
    // the shop.
    if (kind == "Suggest") {
        const auto gameData = DBHelper::GetGameData();
        const int32_t level = gameData ? gameData->level : 0;
        return level >= DBHelper::GetConfigInt("shop_shard_level_show", 4);
    }
    return conditionShows(item, kind);
}

ShopOfferTime ShopUtils::GetTimeOffer(const DBShopItem& item) {
    // The key must be chosen as conditionShows chooses it; otherwise the countdown would read a
    // different stored start from the one that decides whether the row shows.
    const bool fuseRow = item.cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND;
    const OfferTimeWindow window = ShopOfferUtils::GetTimeOffer(item, fuseRow ? currentFuseKey() : "");
    return {window.open, window.start, window.end};
}
