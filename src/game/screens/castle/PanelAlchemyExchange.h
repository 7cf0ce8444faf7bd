// The alchemy popup's exchange tab: a slot for the class to receive and one for the class to give, filled
// through the class picker; once both are filled, the amount chooser with its four buttons and the
// exchange at the configured ratio. Both slots are emptied each time the tab is shown.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"
#include "game/screens/castle/AlchemyFragmentSlot.h"

class PanelAlchemyExchange : public engine::Component {
public:
    // Adds the tab and its parts to `panel`.
    static PanelAlchemyExchange* Build(engine::GameObject* panel);

    bool first_load = true;
    bool show_panel_exchange = false;
    engine::Handle<AlchemyFragmentSlot> slotWanted, slotExchange;
    engine::Handle<engine::GameObject> slotHolder, panelExchange;
    int32_t exchange_raito = 5;
    int32_t exchange_result = 0;
    int32_t exchange_available = 0;
    int32_t exchange_selected = 0;
    int32_t max_exchange = 0;
    engine::Handle<engine::ui::Text> txtExchange;
    engine::Handle<engine::ui::Image> imgBtnExchange;

    void OnClickSlotWanted();
    void OnClickSlotExChange();
    void SetFragmentSlotWanted(HeroClass hero_class);
    void SetFragmentSlotExchange(HeroClass hero_class);
    void UpdateUI();
    void ShowPanelExchange(bool b);
    void UpdateExchange();
    void UpdateSlotFragment();
    void OnClickAdd();
    void OnClickSubtract();
    void OnClickMax();
    void OnClickMin();
    void OnClickExchange();

protected:
    void onEnable() override;

private:
    void showSelected();
};
