// The alchemy popup the castle hub opens: the luminous held and the daily luminous claim in its header, the
// shop, hero, fragment and exchange tabs with the selected tab's title and description, and the info button.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/castle/PanelAlchemyExchange.h"
#include "game/screens/castle/PanelAlchemyFragment.h"
#include "game/screens/castle/PanelAlchemyHero.h"
#include "game/screens/castle/PanelAlchemyItem.h"
#include "game/ui/SingletonPopup.h"
#include "game/ui/TabController.h"

class PopupCastleAlchemy : public SingletonPopup<PopupCastleAlchemy> {
public:
    enum class AlchemyTab : int32_t { Item = 0, Hero = 1, Fragment = 2, Exchange = 3 };
    static constexpr std::array<const char*, 4> kTabNames = {"Item", "Hero", "Fragment", "Exchange"};
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Alchemy/PopupCastleAlchemy";
    static PopupCastleAlchemy* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupCastleAlchemy", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    bool first_load = true;
    AlchemyTab cur_tab = AlchemyTab::Item;
    int32_t daily_luminous = 0;

    engine::Handle<PanelAlchemyItem> m_PanelItem;
    engine::Handle<PanelAlchemyHero> m_PanelHero;
    engine::Handle<PanelAlchemyFragment> m_PanelFragment;
    engine::Handle<PanelAlchemyExchange> m_PanelExchange;
    engine::Handle<TabController> tabController;
    engine::Handle<engine::ui::Text> txtTitle, txtDesc, txtLuminous, txtReceiveLuminous;
    engine::Handle<engine::ui::Image> imgBtnReceive;

    // Turns the home fight's camera off while shown.
    void Show() override;
    void Hide() override;
    void InitPopup();
    void OnClickTab(int32_t index);
    void UpdateUI(bool update_daily_luminous);
    void UpdateShopPrice();
    void OnClickReceiveDailyLuminous();
    void OnClickInfo();

    // The panel of a tab, or null.
    engine::GameObject* PanelOf(int32_t index) const;
};
