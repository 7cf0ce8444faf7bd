// One of the skill tab's six loadout slots: the skill's card with its level and remove button, or empty, or
// locked; the pointing hand while a skill waits for a slot; the notice dot on an unlocked empty slot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/records/ItemRewardData.h"
#include "game/loadout/SkillModel.h"
#include "game/ui/BaseSlotItem.h"

class SkillEquipedSlot : public engine::Component {
public:
    static constexpr float kSize = 92.0f;
    // A slot widget with its parts under `parent`; `index` is its slot (0 to 5).
    static SkillEquipedSlot* Create(engine::GameObject* parent, int32_t index);

    SkillNameCode m_Namecode = SkillNameCode::None;
    ItemRarity m_Rarity = ItemRarity::Common;
    bool IS_UNLOCK = true;
    int32_t m_Level = 1;
    engine::Handle<BaseSlotItem> baseSlotItem;
    int32_t index = 0;
    engine::Handle<engine::GameObject> m_Lock;
    engine::Handle<engine::GameObject> m_AnimHand;
    std::function<void(int32_t)> onClickSlot, onClickRemove;

    void SetSkill(const SkillModel& model);
    void SetSkill(SkillNameCode namecode, ItemRarity rarity, int32_t level);
    // Unknown text gives None, shown as the enum form shows it.
    void SetSkill(const std::string& namecode, ItemRarity rarity, int32_t level);
    void SetEmpty();
    void SetUnlock(bool is_unlock);
    // On: the card's buttons hidden and the hand shown; off: the remove button back.
    void SetStatusReplace(bool is_on);
    void ShowHand(bool is_show);
    void UpdateUI(int32_t level);
    void CheckNoti();
    void OnClickSlot();
    void OnClickRemove();
    // Tells what unlocks the slot's feature (Skill1 to Skill6).
    void OnClickLock();

private:
    engine::Handle<engine::GameObject> card_;
};
