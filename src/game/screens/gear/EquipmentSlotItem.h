// The cell of one name-code gear item in a gear list: its picture in a rarity box, level, shard progress,
// equipped and lock labels, a selection mark and a red dot. The list owner binds the model and sets the
// click actions; the cell's template sends its taps to them.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/gear/EquipmentModel.h"
#include "game/ui/BaseSlotItem.h"

class EquipmentSlotItem : public engine::Component {
public:
    static constexpr float kSize = 120.0f;
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupHeroEquipment/EquipmentSlotItem";
    // A cell with every part of its display, the cell's tap and its equip button.
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<EquipmentModel> m_EquipmentModel;
    engine::Handle<BaseSlotItem> baseSlotItem;
    bool m_HideInfo = false;
    std::function<void(std::shared_ptr<EquipmentModel>)> onClickSlot;
    std::function<void(std::shared_ptr<EquipmentModel>)> onClickEquip;

    // Binds the model and draws it: picture and rarity only with `hide_info`, else also the level, the shard
    // progress and the labels. A missing model changes nothing.
    void SetEquipmentItem(std::shared_ptr<EquipmentModel> equipment, bool hide_info);
    // A model of another name code rebinds the whole cell; one of the same name code replaces the bound
    // model and redraws the shard progress and labels (as does no model).
    void UpdateUI(std::shared_ptr<EquipmentModel> equipmentModel = nullptr);
    void ShowSelected(bool is_selected);
    // The list owner decides when the dot shows.
    void ShowNoti(bool is_show);
    void OnClickSlot();
    void OnClickEquipEquipment();
    // The cell's summon button has nothing to do.
    void OnClickSummon();
};
