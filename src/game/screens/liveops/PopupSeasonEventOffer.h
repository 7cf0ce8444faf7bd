// The season event's offer popup: the event's shop offers not yet bought out, each with its box contents
// and its price, bought through the shop's purchase flow, with a countdown to the event's end.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/SingletonPopup.h"

// One offer: its box contents, and a store-price button, an ad button or none, by its price unit.
class SeasonEventOfferItem : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 200.0f;
    static SeasonEventOfferItem* Create(engine::GameObject* parent);

    void SetOffer(const DBShopItem& shopItem);
    void UpdateUI() {}
    void OnClickBuy();

    DBShopItem dbShopItem;
    engine::Handle<GachaBoxItem> gachaBoxItem;
    engine::Handle<engine::ui::Button> btnAd;
    engine::Handle<engine::ui::Button> btnBuy;
    engine::Handle<engine::ui::Text> txtChance;
    engine::Handle<engine::ui::Text> txtPrice;
    std::function<void(const DBShopItem&)> onClickBuy;
};

class PopupSeasonEventOffer : public SingletonPopup<PopupSeasonEventOffer> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SeasonEvent/PopupSeasonEventOffer";
    static constexpr const char* kObjectName = "PopupSeasonEventOffer";
    static constexpr const char* kCategory = "SeasonEventOffers";

    // The live popup shown; else built behind the loading overlay and shown.
    static void ShowSeasonEventOffer();
    static PopupSeasonEventOffer* getInstance();
    static engine::GameObject* BuildTemplate();

    void Show() override;
    // Without a running event the popup hides; otherwise the title and the rows, built once.
    void InitPopup();
    // Each row shows while its item is below its purchase limit.
    void UpdateUI();
    void CheckRemainTime();
    void OnClickBuy(const DBShopItem& shopItem);

    // The shop's purchase helper (ShopHelper).
    engine::Handle<engine::Component> shopHelper;
    std::vector<engine::Handle<SeasonEventOfferItem>> listOffer;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtTimer;
    engine::Handle<engine::GameObject> offerHolder;
    bool first_load = true;

protected:
    void onEnable() override;

private:
    engine::Task<void> GenListOffer();

    std::optional<engine::RoutineId> building_;
    // Bumped on each enable so the countdown of an earlier showing stops.
    uint64_t countdownRun_ = 0;
};
