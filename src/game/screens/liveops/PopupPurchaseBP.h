// The battle pass sold for real money, as a Normal and a Plus offer: each offer's store price and a preview
// of its box, and the purchase through the store, applied once by the pass's rule and then shown.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/SingletonPopup.h"

class PopupPurchaseBP : public SingletonPopup<PopupPurchaseBP> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattlePass/PopupPurchaseBP";
    static constexpr const char* kObjectName = "PopupPurchaseBP";
    static constexpr float kRewardFontSize = 30.0f;
    static PopupPurchaseBP* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    // The offer rows, read again at every showing; null when the configuration has none.
    std::shared_ptr<DBShopItem> shopItemBPNormal, shopItemBPPlus;
    engine::Handle<GachaBoxItem> boxBPNormal, boxBPPlus;
    engine::Handle<engine::ui::Text> txtBPNormalPrice, txtBPPlusPrice;

    void Show() override;
    void Hide() override { SingletonPopup::Hide(); }
    void LoadOffer();
    // Each offer that has a row: its price (the store's, else "$" and the row's price) and its box preview.
    void UpdateUI();
    void OnClickPurchaseBattlePassNormal() { ClickPurchase(BPPurchaseType::Normal); }
    void OnClickPurchaseBattlePassPlus() { ClickPurchase(BPPurchaseType::Plus); }
    // Starts the purchase of the offer; a tap while a purchase runs is ignored.
    void ClickPurchase(BPPurchaseType type);
    bool IsPurchasing() const { return purchasing_; }

private:
    engine::Task<void> Purchase(BPPurchaseType type);
    void ShowOffer(const std::shared_ptr<DBShopItem>& row, const engine::Handle<GachaBoxItem>& box,
                   const engine::Handle<engine::ui::Text>& price);

    bool purchasing_ = false;
};
