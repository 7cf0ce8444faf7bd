// The pet screen of home: the five pet slots, the total owned effect of the owned pets, one list item per
// pet of the table, the enhance-all and summon buttons and the replace panel. Slot changes are written to
// the player's equiped_pet and saved; levels and shards change through the rules layer. After a change the
// pet's model and item are rebuilt, the battle pet of its slot is re-created, the hero stat model takes the
// new models and the home notices refresh.
#pragma once

#include <cstdint>
#include <memory>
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
#include "game/database/records/HeroTables.h"
#include "game/loadout/PetModel.h"
#include "game/screens/loadout/PetEquipedSlot.h"
#include "game/screens/loadout/PetSlotItem.h"

class UIPet : public engine::Component {
public:
    static constexpr int32_t kSlotCount = 5;
    // The screen on a canvas of its own drawn at `sortingOrder`, between `bottomInset` and `topInset`
    // points of the screen's bottom and top edges; inactive until the home screen opens it.
    static UIPet* Create(int32_t sortingOrder, float bottomInset, float topInset);
    // The pet screen of the live home screen, or null.
    static UIPet* Live();

    RecordList<DBPet> m_ListDBPet;
    // Slot index to pet name code, as the player's equiped_pet held it at the last slot change.
    OrderedMap<int32_t, std::optional<std::string>> m_EquipedPet;
    std::vector<engine::Handle<PetEquipedSlot>> m_PetEquipedSlots;
    std::unordered_map<std::string, int32_t> m_PetIndex;
    std::vector<engine::Handle<PetSlotItem>> m_ListPetItem;
    std::vector<std::shared_ptr<PetModel>> m_ListPetModel;
    std::string m_PetItem_Pref = PetSlotItem::kTemplatePath;
    engine::Handle<engine::GameObject> m_ListPetHolder;
    engine::Handle<engine::GameObject> m_ReplacePetPanel;
    engine::Handle<PetSlotItem> m_PetReplaceSlot;
    engine::Handle<engine::ui::Button> btnEnhanceAll;
    engine::Handle<engine::ui::Text> m_SumOwnedEffect;
    bool first_load = true;
    int32_t unlock_slot_count = 0;

    void InitListPet();
    void ClearListPet();
    void LoadAllEquipedPet();
    void UpdatePetEquippedUnlock();
    void UpdatePetItem(const std::string& namecode, bool reload_model, int32_t pet_battle_slot);
    void OnUpdatePet(const std::string& namecode, int32_t pet_battle_slot);
    // Re-creates the battle pet of the slot; nothing while no battle runs behind the home screen.
    void UpdatePetBattle(int32_t index);
    void UpdateOwnedEffect();
    void UpdateButton();
    // The neighbour in list order, wrapping at both ends; null for a pet not in the list.
    std::shared_ptr<PetModel> GetNextPetModel(const std::string& cur_pet) const;
    std::shared_ptr<PetModel> GetPrevPetModel(const std::string& cur_pet) const;
    // The screen's current model of the pet, or null.
    std::shared_ptr<PetModel> GetPetModel(const std::string& namecode) const;

    void OnClickPetSlot(std::shared_ptr<PetModel> petModel);
    void OnClickEquipPet(std::shared_ptr<PetModel> petModel);
    void DoEquipPet(int32_t index, std::shared_ptr<PetModel> petModel);
    void ShowPetReplace(std::shared_ptr<PetModel> petModel);
    void HidePetReplace();
    bool IsReplaceShown() const;
    void OnClickEquipSlot(int32_t index);
    void DoReplacePet(int32_t index, std::shared_ptr<PetModel> petModel);
    void OnClickRemovePet(std::shared_ptr<PetModel> petModel);
    void DoRemovePet(int32_t index, std::shared_ptr<PetModel> petModel);
    void OnClickEnhancePet(std::shared_ptr<PetModel> petModel);
    void OnClickFusePet(std::shared_ptr<PetModel> petModel);
    void OnClickEnhanceAll();
    void DoEnhanceAll();
    void OnClickSummon();
    // Tester control: a free summon of 15 pet shards.
    void TestSummonPet();

    // Operations no control calls.
    void InitPopup();
    void UpdateListPetItem(const OrderedMap<std::string, int32_t>& list_pet);
    static int32_t GetUnlockPetCount() { return kSlotCount; }
    void OnClickReplacePet(int32_t index, std::shared_ptr<PetModel> petModel);
    void DoEnhancePet(std::shared_ptr<PetModel> petmodel);
    void DoFusePet(std::shared_ptr<PetModel> petmodel);
    void DoFuseAll();

protected:
    void onEnable() override;

private:
    // The slot the pet sits in, or -1.
    int32_t slotOf(const std::string& namecode) const;
    void reloadEquipped();
};
