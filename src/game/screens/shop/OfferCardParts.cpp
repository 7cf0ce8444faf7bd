// The parts the package card and the offer card share.
#include "game/screens/shop/OfferCardParts.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperCurrency.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/ShopUtils.h"

namespace OfferCardParts {

// Fills the texts, preview, countdown and key price of a shop card from its table row. A row with
// the fuse condition takes its gear name and preview from the shared OfferFuseMgr::offer_fuse
// while one exists; IsCurrentFuse guards each use of that pointer. The functions keep no state, so
// a card calls them again to refresh.
bool IsCurrentFuse(const DBShopItem& row) {
    return row.cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND && OfferFuseMgr::offer_fuse != nullptr;
}

void FillOffer(const DBShopItem& row, const engine::Handle<engine::ui::Text>& name,
               const engine::Handle<engine::ui::Text>& desc, const engine::Handle<GachaBoxItem>& preview) {
    const bool fuse = IsCurrentFuse(row);
    ShopCardParts::SetText(name, ShopCardParts::NameOf(row));
    const std::string text = ShopCardParts::NameOf(row, "_desc");
    if (fuse) {
        const std::string gear =
            LanguageUtils::GetLocalizeShort(OfferFuseMgr::offer_fuse->itemNameCode, LanguageCategory::Shop);
        ShopCardParts::SetText(desc, ShopTexts::FillSlots(text, {gear}));
    } else {
        ShopCardParts::SetText(desc, text);
    }
    if (GachaBoxItem* box = preview.get()) {
        // A fuse row with no current offer falls back to the box named in its own row.
        if (fuse)
            box->ShowOfferData(OfferFuseMgr::offer_fuse->GetOfferData());
        else
            box->ShowGachaBox(row.box.value_or(""));
    }
}

void ShowEndCountdown(const DBShopItem& row, const engine::Handle<engine::GameObject>& group,
                      const engine::Handle<engine::ui::Text>& text) {
    const ShopOfferTime window = ShopUtils::GetTimeOffer(row);
    ShopCardParts::Show(group, window.ending);
    // Without an end time the group is hidden and the text keeps its old value.
    if (!window.ending) return;
    // Counts whole minutes: 90 seconds left gives 1, and anything under a minute gives 0. A passed
    // end is negative and becomes 0.
    const double minutes = std::floor((window.end - engine::Clock::Now()).TotalMinutes());
    const int32_t left = minutes < 0 ? 0 : static_cast<int32_t>(std::min(minutes, 2147483647.0));
    ShopCardParts::SetText(
        text, ShopTexts::FillSlots(LanguageUtils::GetLocalizeShort("end_in", LanguageCategory::Default),
                                   {MyUtils::FormatTimeDayOrHour(left)}));
}

bool KeyPrice(const std::string& unit, int32_t keyNeed, std::string& text) {
    // False means the unit is not a key and text is untouched, so the caller must format the price
    // itself. With 3 gold keys held and 10 needed, text becomes "3/10".
    if (unit != "key_gold" && unit != "key_silver") return false;
    text = std::to_string(DBHelper::GetKey(unit == "key_gold" ? "gold" : "silver")) + "/" +
           std::to_string(keyNeed);
    return true;
}

}  // namespace OfferCardParts
