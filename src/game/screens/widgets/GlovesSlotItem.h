// The cell of one pair of gloves: its picture in a rarity box, item level, enhance level and the selected
// and equipped labels. The gloves list binds the model and the click action; the challenge dungeon's result
// shows a rewarded pair, not owned yet, with the same cell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/gear/GlovesModel.h"
#include "game/ui/BaseSlotItem.h"

class GlovesSlotItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/PopupHeroEquipment/PopupGloves/GlovesSlotItem";
    static constexpr float kSize = 120.0f;
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<GlovesModel> m_GlovesModel;
    engine::Handle<BaseSlotItem> baseSlotItem;
    engine::Handle<engine::ui::Text> txtEnhanceLevel;
    engine::Handle<engine::GameObject> btnSelect;
    std::function<void(std::shared_ptr<GlovesModel>)> onClickSlot;

    // Binds the model and draws its picture, "Lv " and level, rarity box and "+" enhance level (none at 0).
    void SetGlovesItem(std::shared_ptr<GlovesModel> model);
    // A pair not owned yet: picture, rarity, level and enhance level; the bonus list is not shown.
    void SetGlovesItem(const std::string& name_code, int32_t level, int32_t enhance_level, ItemRarity rarity,
                       const std::vector<GlovesBonusStat>& list_bonus);
    // A model of another name code redraws the cell; one of the same name code only replaces the bound model.
    void UpdateUI(std::shared_ptr<GlovesModel> model);
    void SetEquipped(bool is_equipped);
    void SetSelected(bool is_selected);
    // The cell's button: marks the cell selected, then tells the list.
    void OnClickSlot();
};
