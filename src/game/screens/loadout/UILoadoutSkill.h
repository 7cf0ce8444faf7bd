// The skill tab of the loadout screen: the six loadout slots that make the battle's skill bar, the total
// owned effect of the owned skills, the enhance-all and summon buttons, one card per skill of the table and
// the replace panel. Slot changes are written to the player's equiped_skill and saved; levels and shards
// change through the rules layer. After a change the skill's model and card are rebuilt, the battle bar's
// slot refreshes from the game data, the hero stat model takes the new model and the home notices refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/SkillModel.h"
#include "game/screens/loadout/SkillEquipedSlot.h"
#include "game/screens/loadout/SkillSlotItem.h"

class UILoadoutSkill : public engine::Component {
public:
    static constexpr int32_t kSlotCount = 6;
    // The tab's panel under `parent`, `topInset` points below its top edge; inactive until its tab opens.
    static UILoadoutSkill* Create(engine::GameObject* parent, float topInset);
    // The skill tab of the live home screen's loadout screen, or null.
    static UILoadoutSkill* Live();

    RecordList<DBSkill> m_ListDBSkill;
    // Slot index to skill name code, re-read after every change.
    OrderedMap<int32_t, std::optional<std::string>> m_EquipedSkill;
    std::vector<engine::Handle<SkillEquipedSlot>> m_SkillEquipedSlots;
    std::unordered_map<std::string, int32_t> m_SkillIndex;
    std::vector<engine::Handle<SkillSlotItem>> m_ListSkillItem;
    std::vector<std::shared_ptr<SkillModel>> m_ListSkillModel;
    std::string m_SkillItem_Pref = SkillSlotItem::kTemplatePath;
    engine::Handle<engine::GameObject> m_ListSkillHolder;
    engine::Handle<engine::GameObject> m_ReplaceSkillPanel;
    engine::Handle<SkillSlotItem> m_SkillReplaceSlot;
    bool first_load = true;
    int32_t unlock_skill_count = kSlotCount;
    engine::Handle<engine::ui::Text> m_SumOwnedEffeect;
    engine::Handle<engine::ui::Button> btnEnhanceAll;

    void InitPopup();
    void InitListSkill();
    void ClearListSkill();
    void LoadAllEquipedSkill();
    void LoadUnlockSkillSlot();
    void UpdateButton();
    void UpdateOwnedEffect();
    void UpdateSkillItem(const std::string& namecode, bool reload_model, int32_t skill_battle_slot);
    void UpdateListSkillItem(const OrderedMap<std::string, int32_t>& list_skill);
    void OnUpdateSkill(const std::string& namecode, int32_t skill_battle_slot,
                       const std::shared_ptr<SkillModel>& model);
    // Shows `model` in slot `index` when the slot holds that skill, else empties it; then the battle bar
    // refreshes that slot from the game data (nothing while no battle runs behind the home screen).
    void UpdateSkillBattle(int32_t index, const std::shared_ptr<SkillModel>& model);
    // The neighbour in list order, wrapping at both ends; null for a skill not in the list.
    std::shared_ptr<SkillModel> GetNextSkillModel(const std::string& namecode) const;
    std::shared_ptr<SkillModel> GetPrevSkillModel(const std::string& namecode) const;
    // The tab's current model of the skill, or null.
    std::shared_ptr<SkillModel> GetSkillModel(const std::string& namecode) const;

    void OnClickSkillSlot(std::shared_ptr<SkillModel> model);
    void OnClickEquipSkill(std::shared_ptr<SkillModel> model);
    void DoEquipSkill(int32_t index, std::shared_ptr<SkillModel> model);
    void ShowSkillReplace(std::shared_ptr<SkillModel> model);
    void HideSkillReplace();
    bool IsReplaceShown() const;
    void OnClickReplaceSkill(int32_t index, std::shared_ptr<SkillModel> model);
    void DoReplaceSkill(int32_t index, std::shared_ptr<SkillModel> model);
    void OnClickRemoveSkill(int32_t index);
    void OnClickRemoveSkill(std::shared_ptr<SkillModel> model);
    void DoRemoveSkill(int32_t index, std::shared_ptr<SkillModel> model);
    void OnClickEquipSlot(int32_t index);
    void OnClickEnhanceSkill(std::shared_ptr<SkillModel> model);
    void OnClickFuseSkill(std::shared_ptr<SkillModel> model);
    void OnClickEnhanceAll();
    void DoEnhanceAll();
    void OnClickSummon();

    // Local one-level enhances on the game data; no control calls them.
    void DoEnhanceSkill(std::shared_ptr<SkillModel> model);
    void DoFuseSkill(std::shared_ptr<SkillModel> model);
    void DoFuseAll();

protected:
    void onEnable() override;

private:
    // The first slot holding the skill, or -1.
    int32_t slotOf(const std::string& namecode) const;
    SkillEquipedSlot* slotAt(int32_t index) const;
    void reloadEquipped();
};
