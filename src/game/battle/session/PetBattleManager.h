// The equipped pets in a fight: one pet per pet slot, each under its slot's anchor, with the fight's hero
// as its master; rebuilt per fight and per slot change from the pet screens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/PetController.h"

class BattleController;

class PetBattleManager : public engine::Component {
public:
    static constexpr int32_t kSlotCount = 5;

    // Pets take part in this fight; set by the battle controller before loading.
    bool IS_ACTIVE = true;
    // The owning BattleController (a handle to the base: the controller's header includes this one).
    engine::Handle<engine::Component> m_BattleController;
    // One anchor per pet slot, in slot order.
    std::vector<engine::Handle<engine::GameObject>> m_PetHolders;
    std::array<engine::Handle<PetController>, kSlotCount> m_ListPets{};

    // Every pet of the equipped-pet table anew (none while IS_ACTIVE is false).
    void LoadEquipedPet();
    // The slot anew from the equipped-pet table: emptied when the table has no entry for it.
    void UpdatePetSlot(int32_t index);
    // Activates every present pet, in slot order.
    void ResetPet();

private:
    void ClearListPet();
    // The anchor of the slot; null (with a log line) for a slot outside 0..4 or without an anchor.
    engine::GameObject* holderOf(int32_t slot) const;
    void createPet(int32_t slot, const std::string& nameCode);
    HeroController* master() const;
};
