// One skill of the skill tab's list: its icon in a rarity box with its level, shard progress, equipped
// label, lock, and equip and remove buttons; or, with the info hidden, the icon and rarity only (the skill
// waiting in the replace panel).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/loadout/SkillModel.h"
#include "game/screens/loadout/SlotCardTemplate.h"
#include "game/ui/BaseSlotItem.h"

class SkillSlotItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Skill/SkillSlotItem";
    static constexpr float kWidth = SlotCardTemplate::kWidth;
    static constexpr float kHeight = SlotCardTemplate::kHeight;
    static engine::GameObject* BuildTemplate();

    using Callback = std::function<void(std::shared_ptr<SkillModel>)>;

    std::shared_ptr<SkillModel> m_SkillModel;
    engine::Handle<BaseSlotItem> baseSlotItem;
    bool m_HideInfo = false;
    Callback onClickSlot, onClickEquip, onClickRemove;

    void SetSkillItem(std::shared_ptr<SkillModel> model, bool hide_info);
    // A model of another skill shows that skill; one of the same skill replaces the held model; none redraws.
    void UpdateUI(std::shared_ptr<SkillModel> model);
    // The notice dot on the card.
    void ShowNoti(bool is_show);
    void OnClickSlot();
    void OnClickEquipSkill();
    void OnClickRemoveSkill();
};
