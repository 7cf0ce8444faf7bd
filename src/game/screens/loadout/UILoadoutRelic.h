// The relic tab of the loadout screen: one slot per relic class with the relic equipped in that class in
// the current relic loadout, the relic material, how many relics are owned, their summed owned effect, the
// loadout selector (it shows the loadouts and never changes the current one), the catalogue button and the
// search for the next relic with its price.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/loadout/RelicItem.h"

struct RelicLoadout;

class UILoadoutRelic : public engine::Component {
public:
    static constexpr int32_t TOTAL_RELIC = 28;
    static constexpr int32_t kClassCount = 7;
    // The tab's panel under `parent`, `topInset` points below its top edge; inactive until its tab opens.
    static UILoadoutRelic* Create(engine::GameObject* parent, float topInset);
    // The relic tab of the live home screen's loadout screen, or null.
    static UILoadoutRelic* Live();

    bool first_load = true;
    engine::Handle<engine::ui::Text> txtRelicMaterial, txtObtainRelic, txtOwnedEffect, txtRelicUnlockCost;
    engine::Handle<engine::ui::Dropdown> m_Dropdown;
    // Slot i shows the relic of class number i.
    std::vector<engine::Handle<RelicItem>> listRelicItem;
    int32_t current_loadout_index = 0;
    engine::Handle<engine::ui::Image> imgBtnSummon;

    void InitUI();
    void LoadRelicTable(const std::shared_ptr<RelicLoadout>& loadout);
    void UpdateUI();
    // After a relic of class `index` was levelled: its slot takes the equipped relic's level again. A class
    // without an equipped relic changes nothing.
    void UpdateRelic(int32_t index);
    // The slots' dots: a filled slot shows one while a relic of its class that the player owns can be
    // levelled. True when any slot shows one.
    bool CheckNoti();
    void SearchForRelic();
    void OnClickItem(RelicItem* item);
    void ShowRelicCatalogue();
    void OnClickSummonRelic();

protected:
    void awake() override;
    void onEnable() override;
};
