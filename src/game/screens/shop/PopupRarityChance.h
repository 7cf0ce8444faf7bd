// The rarity chances of the summon levels: one percentage per rarity at a level, with buttons to step
// through the levels 1 to 10.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Shop {

class PopupRarityChance : public SingletonPopup<PopupRarityChance> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/PopupShop/PopupShopSummon/PopupRarityChance";
    static constexpr int32_t kTopLevel = 10;

    static PopupRarityChance* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupRarityChance");
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Text> txtCommonPercent;
    engine::Handle<engine::ui::Text> txtUncommonPercent;
    engine::Handle<engine::ui::Text> txtRarePercent;
    engine::Handle<engine::ui::Text> txtEpicPercent;
    engine::Handle<engine::ui::Text> txtLegendaryPercent;
    engine::Handle<engine::ui::Text> txtMythicPercent;
    engine::Handle<engine::ui::Text> txtExoticPercent;
    engine::Handle<engine::ui::Button> btnNext;
    engine::Handle<engine::ui::Button> btnPrev;
    bool first_time = true;
    int32_t m_CurrentLevel = 1;

    using SingletonPopup::Show;
    void Show(int32_t level);
    // "LEVEL n" and each rarity's rate at that level in percent.
    void UpdateUI(int32_t level);
    void OnClickNextLevel();
    void OnClickPrevLevel();
};

}  // namespace UI::Shop
