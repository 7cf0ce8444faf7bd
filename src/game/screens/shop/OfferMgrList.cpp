// The home offer list of OfferMgr and the update message of a new configuration version.
#include <algorithm>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/OfferItem.h"
#include "game/screens/shop/PopupOffer.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/OfferMgr.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopOfferUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupMessage.h"

namespace {

// Fills the home screen's row of offer buttons and decides when an offer pops up unasked.
// UpdateOfferList rebuilds the buttons and records the rows that got one in homeMenuOfferItems;
// TriggerOffer works from that same list, so the list has to be updated first. Both a click and a
// trigger end in the shared PopupOffer, while "Suggest" rows are listed but open nothing. The
// update message is separate and is limited by a stored version number.
bool isSuggest(const DBShopItem& row) {
    return row.cond_type.value_or("") == OfferItem::kSuggestCond;
}

// A missing row or missing data counts as 0 and so sorts ahead of positive values.
int32_t mmpOf(const std::shared_ptr<DBShopItem>& row) {
    return row && row->data ? row->data->mmp : 0;
}

void sortByMmp(RecordList<DBShopItem>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return mmpOf(a) < mmpOf(b); });
}

void saveGameData() {
    if (const auto gameData = DBHelper::GetGameData()) DBHelper::SaveGameData(gameData, false);
}

}  // namespace

OfferMgr* OfferMgr::Build(engine::GameObject& home, engine::GameObject* parent) {
    auto* offers = home.addComponent<OfferMgr>();
    // A row under the left column of feature buttons.
    engine::GameObject* list = engine::ui::createElement(
        "GridOfferList", parent,
        engine::ui::ElementOptions::at({0.0f, 1.0f}, {0.0f, 0.0f}, {400.0f, 110.0f}));
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*list);
    // With the pivot in the upper left corner, the position below is that of the corner itself.
    // The 400 width holds four 90-wide default buttons with gaps of 8 (4 * 90 + 3 * 8 = 384).
    rect.setPivot({0.0f, 1.0f});
    rect.setAnchoredPosition({8.0f, -540.0f});
    auto* column = list->addComponent<engine::ui::HorizontalLayoutGroup>();
    column->setSpacing(8.0f);
    column->setChildAlignment(engine::ui::Alignment::UpperLeft);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    offers->gridItemList = list;
    return offers;
}

void OfferMgr::UpdateOfferList() {
    homeMenuOfferItems.clear();
    OfferFuseMgr::CheckFuseItem();
    saveGameData();
    RecordList<DBShopItem> offers = ShopOfferUtils::GetHomeMenuOffer();
    sortByMmp(offers);
    // Cut only after sorting, so the rows kept are those with the lowest mmp.
    if (offers.size() > kMaxHomeOffers) offers.resize(kMaxHomeOffers);
    engine::GameObject* list = gridItemList.get();
    if (list == nullptr) return;
    MyUtils::RemoveAllChildrenObject(list);
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return;
    const std::string path =
        offerItemTemplate.empty() ? std::string(OfferItem::kTemplatePath) : offerItemTemplate;
    if (!resources->hasTemplate(path)) resources->registerTemplateOnce(path, &OfferItem::BuildTemplate);
    // The buttons' actions hold a handle rather than this, so a click after the manager is gone
    // does nothing.
    const engine::Handle<OfferMgr> self(this);
    for (const std::shared_ptr<DBShopItem>& row : offers) {
        engine::GameObject* made = resources->instantiate(path, &list->transform());
        OfferItem* button = made != nullptr ? made->getComponent<OfferItem>() : nullptr;
        if (button == nullptr) {
            if (made != nullptr) engine::destroyImmediate(made);
            continue;
        }
        button->SetShopOffer(row);
        button->ClickOffer = [self](const std::shared_ptr<DBShopItem>& clicked) {
            if (OfferMgr* live = self.get()) live->ClickOffer(clicked);
        };
        homeMenuOfferItems.push_back(row);
    }
}

void OfferMgr::ClickOffer(const std::shared_ptr<DBShopItem>& row) {
    if (!row || isSuggest(*row)) return;
    TkGameLog::ClickOffer(row->name_code.value_or(""));
    if (PopupOffer* popup = PopupOffer::getInstance()) popup->Show(row);
}

// Shows at most one offer a call, the first in mmp order that is due, and returns whether one was
// due. An offer with no recorded time is due at once; afterwards its ao gives the wait in minutes,
// which must be exceeded: with a wait of 60, minute 60 is still too early. With an empty ao a
// recorded offer is not due again.
bool OfferMgr::TriggerOffer() {
    sortByMmp(homeMenuOfferItems);
    const engine::DateTime now = engine::Clock::Now();
    for (const std::shared_ptr<DBShopItem>& row : homeMenuOfferItems) {
        if (!row || isSuggest(*row)) continue;
        const std::string code = row->name_code.value_or("");
        const std::optional<engine::DateTime> last = DBHelper::GetOfferPopupTime(code);
        if (last) {
            const std::string again = row->data ? row->data->ao.value_or("") : std::string();
            if (again.empty() || !((now - *last).TotalMinutes() > MyUtils::ParseTime(again))) continue;
        }
        DBHelper::SetOfferPopupTime(code, now);
        saveGameData();
        ShowPopupOffer(row);
        return true;
    }
    return false;
}

void OfferMgr::ShowPopupOffer(const std::shared_ptr<DBShopItem>& row) {
    if (!row) return;
    if (row->cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND) {
        // A second time, under one key for all fuse offers and in UTC, whereas TriggerOffer stores
        // Clock::Now under the offer's own code.
        DBHelper::SetOfferPopupTime(kFusePopupKey, engine::Clock::UtcNow());
        saveGameData();
    }
    if (PopupOffer* popup = PopupOffer::getInstance()) popup->Show(row);
}

void OfferMgr::CheckNewVersionMessage() {
    const std::string message = LanguageUtils::GetLocalizeString("msg_update", "", LanguageCategory::Default);
    if (message.empty()) return;
    if (GamePlayerPrefs::GetInt(kPrefShowUpdateMsg, 0) >= Constants::CONFIG_VERSION) return;
    // Stored before the message shows, so a version's message appears once: a stored 11 with
    // version 12 shows it and stores 12, and the next call stops at 12 >= 12. An empty text
    // returned earlier without storing, so the message can still appear once there is a text.
    GamePlayerPrefs::SetInt(kPrefShowUpdateMsg, Constants::CONFIG_VERSION);
    PopupMessage::Show(message, "Ok", "OK", nullptr, false);
}
