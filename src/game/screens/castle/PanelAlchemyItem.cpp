// The alchemy shop tab.
#include "game/screens/castle/PanelAlchemyItem.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/ui/Toast.h"

namespace {

// Keeps the shop tab in step with the offers stored in the player's progress. Enabling the tab
// runs the day check, copies the stored list, binds widgets to the offers by index and refreshes
// the countdown; a timer that rearms itself then repeats the countdown. Once less than a second
// remains, a delayed renewal resets the stored list and rebinds the widgets. A tap on an offer
// checks the balance and the sold flag before OfflineLogic makes the purchase, and onBought
// reports success to the owner.
constexpr int kColumns = 3;

int32_t luminousHeld() {
    const DBUserProperty* data = DBHelper::GetProgress();
    return data != nullptr ? data->luminous : 0;
}

std::vector<std::shared_ptr<AlchemyShopModel>> storedShop() {
    const DBUserProperty* data = DBHelper::GetProgress();
    // This copies the vector but not the offers: the models are shared with the stored list. The
    // copy does not follow a reset, so callers read it again after ResetAlchemyDaily.
    return data != nullptr && data->alchemy_daily_shop ? *data->alchemy_daily_shop
                                                       : std::vector<std::shared_ptr<AlchemyShopModel>>{};
}

// The widget's place in the grid of the holder.
engine::Vec2 cellOf(size_t index) {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    // Subtracting 1 centres three columns around the holder, so it is tied to kColumns. Index 4
    // gives column 1, row 1: x is 0 and y is one cell height plus 12 below the first row.
    return {(column - 1.0f) * (AlchemyShopItem::kWidth + 12.0f), -row * (AlchemyShopItem::kHeight + 12.0f)};
}

}  // namespace

void PanelAlchemyItem::onEnable() {
    // The day check comes first so that the list read next already reflects it.
    DBHelper::CheckAlchemyNewTime();
    LoadData();
    LoadListShopItem();
    UpdateTime();
    // armTimer schedules its own successor, so calling it again while a chain runs would double
    // the updates.
    if (first_load) {
        first_load = false;
        armTimer();
    }
}

void PanelAlchemyItem::armTimer() {
    // The callback runs later, when the tab may be gone, so it goes through a handle instead of a
    // raw pointer.
    const engine::Handle<PanelAlchemyItem> self(this);
    callDelayed(
        kTimerSeconds, engine::TimeKind::Real,
        [self] {
            if (PanelAlchemyItem* live = self.get()) {
                live->UpdateTime();
                live->armTimer();
            }
        },
        "alchemy_shop_time");
}

void PanelAlchemyItem::LoadData() {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    if (!data->alchemy_daily_shop || data->alchemy_daily_shop->empty()) DBHelper::ResetAlchemyDaily();
    listAlchemyShopModel = storedShop();
}

void PanelAlchemyItem::LoadListShopItem() {
    if (listAlchemyShopModel.empty()) return;
    const engine::Handle<PanelAlchemyItem> self(this);
    for (size_t i = 0; i < listAlchemyShopModel.size(); ++i) {
        // A widget is reused by index; a handle whose widget is gone gives null, and its slot is
        // refilled in place so that indexes still match the offers.
        AlchemyShopItem* item = i < listShopItem.size() ? listShopItem[i].get() : nullptr;
        if (item != nullptr) {
            item->gameObject().setActive(true);
        } else {
            engine::GameObject* holder = shopItemHolder.get();
            if (holder == nullptr) return;
            item = AlchemyShopItem::Create(holder);
            engine::ui::ensureRect(item->gameObject()).setAnchoredPosition(cellOf(i));
            if (i < listShopItem.size())
                listShopItem[i] = item;
            else
                listShopItem.emplace_back(item);
        }
        item->SetReward(listAlchemyShopModel[i]);
        item->onClickBuy = [self](AlchemyShopItem* tapped) {
            if (PanelAlchemyItem* live = self.get()) live->OnClickBuy(tapped);
        };
        item->gameObject().setName(fmt::format("AlchemyShopItem{0}", i));
        if (engine::ui::Button* buy = item->btnBuy.get())
            buy->gameObject().setName(fmt::format("BtnAlchemyShopItem{0}", i));
    }
    // Surplus widgets are hidden and kept for a longer list: going from 8 offers to 6 hides
    // indexes 6 and 7.
    for (size_t i = listAlchemyShopModel.size(); i < listShopItem.size(); ++i)
        if (AlchemyShopItem* extra = listShopItem[i].get()) extra->gameObject().setActive(false);
    // Prices come last because UpdatePrice skips widgets that are inactive or have no offer yet.
    UpdatePrice();
}

void PanelAlchemyItem::UpdateTime() {
    const double remaining = DBHelper::GetNextDayTimeRemainInSeconds();
    // Waiting a full second puts the reset past midnight: with 0.4 s remaining it runs about 0.6 s
    // into the new day.
    if (remaining < 1.0) {
        const engine::Handle<PanelAlchemyItem> self(this);
        callDelayed(
            1.0, engine::TimeKind::Real,
            [self] {
                if (PanelAlchemyItem* live = self.get()) live->renewAtMidnight();
            },
            "alchemy_shop_renew");
    }
    if (engine::ui::Text* label = txtTimeRemain.get())
        label->setText(MyUtils::FormatTimeSecondsSimple(static_cast<int>(remaining)));
}

void PanelAlchemyItem::renewAtMidnight() {
    DBHelper::ResetAlchemyDaily();
    listAlchemyShopModel = storedShop();
    LoadListShopItem();
}

void PanelAlchemyItem::UpdatePrice() {
    const int32_t held = luminousHeld();
    for (const auto& handle : listShopItem) {
        AlchemyShopItem* item = handle.get();
        if (item == nullptr || !item->gameObject().activeSelf() || !item->alchemyShopModel) continue;
        // The comparison is strict, so holding exactly the price keeps the label white.
        if (engine::ui::Text* price = item->txtPrice.get())
            price->setColor(held < item->alchemyShopModel->price ? engine::Color::fromRgba8(255, 72, 72)
                                                                 : engine::Color::white());
    }
}

void PanelAlchemyItem::OnClickBuy(AlchemyShopItem* item) {
    if (item == nullptr || !item->alchemyShopModel) return;
    AlchemyShopModel& offer = *item->alchemyShopModel;
    if (luminousHeld() < offer.price) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast(
                LanguageUtils::GetLocalizeShort("not_enough_luminous", LanguageCategory::Alchemy),
                kToastSeconds, ToastType::Info);
        return;
    }
    if (offer.is_sold) {
        item->SetSold(true);
        return;
    }
    // Any result other than 1 leaves the offer unsold on screen and skips onBought.
    if (OfflineLogic::BuyAlchemyShopItem(offer)->success != 1) return;
    item->SetSold(true);
    // Prices are not recoloured here; that is left to the callback.
    if (onBought) onBought();
}
