// Pets of the fight from the equipped-pet table.
#include "game/battle/session/PetBattleManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/session/BattleController.h"
#include "game/loadout/PetModel.h"
#include "game/ui/MyUtilsObjects.h"

// Fills the fight's pet slots from the equipped-pet table. LoadEquipedPet clears all slots and
// creates a pet per named entry, while UpdatePetSlot replaces a single one; both go through
// createPet, which finds the anchor, instantiates the template under it and stores the pet in
// m_ListPets. The master is looked up at that moment, so the battle controller needs its hero
// before pets are created.
HeroController* PetBattleManager::master() const {
    auto* controller = dynamic_cast<BattleController*>(m_BattleController.get());
    return controller ? controller->hero.get() : nullptr;
}

engine::GameObject* PetBattleManager::holderOf(int32_t slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        engine::log::warn("PetBattleManager: pet slot {} lies outside 0..{}; skipped", slot, kSlotCount - 1);
        return nullptr;
    }
    // The anchor list may be shorter than kSlotCount; a slot past its end counts as having no
    // anchor.
    engine::GameObject* holder = static_cast<size_t>(slot) < m_PetHolders.size()
                                     ? m_PetHolders[static_cast<size_t>(slot)].get()
                                     : nullptr;
    if (holder == nullptr) engine::log::warn("PetBattleManager: pet slot {} has no anchor; skipped", slot);
    return holder;
}

// Drops the handles first, then removes everything under the anchors, including children that are
// not pets.
void PetBattleManager::ClearListPet() {
    m_ListPets = {};
    for (const auto& holder : m_PetHolders)
        if (engine::GameObject* object = holder.get()) MyUtils::RemoveAllChildrenObject(object);
}

void PetBattleManager::createPet(int32_t slot, const std::string& nameCode) {
    engine::GameObject* holder = holderOf(slot);
    if (holder == nullptr) return;
    const auto prefab = DBHelper::GetPetByNamecode(nameCode);
    if (!prefab) {
        engine::log::warn("PetBattleManager: no battle template for pet {}", nameCode);
        return;
    }
    engine::GameObject* object = prefab->instantiate(&holder->transform());
    object->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    PetController* pet = object->getComponent<PetController>();
    // A template without a PetController gets one here, so the steps below can rely on it.
    if (pet == nullptr) pet = object->addComponent<PetController>();
    pet->SetModel(DBHelper::GetPetModelByNamecode(nameCode));
    pet->m_Hero = master();
    // Activation comes after the model and the master are set, so the pet starts with both in
    // place.
    pet->Activate();
    m_ListPets[static_cast<size_t>(slot)] = pet;
}

void PetBattleManager::LoadEquipedPet() {
    ClearListPet();
    if (!IS_ACTIVE) return;
    for (const auto& [slot, nameCode] : DBHelper::GetListEquipedPet()) {
        // An entry may carry no name or an empty one; either way the slot stays empty.
        if (!nameCode || nameCode->empty()) continue;
        createPet(slot, *nameCode);
    }
}

void PetBattleManager::UpdatePetSlot(int32_t index) {
    // An index outside the slots skips the removal; if the table still has an entry for it,
    // holderOf turns it down.
    if (index >= 0 && index < kSlotCount) {
        auto& slot = m_ListPets[static_cast<size_t>(index)];
        if (PetController* pet = slot.get()) engine::destroy(&pet->gameObject());
        // Cleared at once, so the slot is empty even when no new pet follows.
        slot.reset();
    }
    const auto equipped = DBHelper::GetListEquipedPet();
    const auto* nameCode = equipped.get(index);
    // Two cases end here: the table has no entry for the slot, or the entry holds no name.
    if (nameCode == nullptr || !*nameCode) return;
    createPet(index, **nameCode);
}

void PetBattleManager::ResetPet() {
    for (const auto& slot : m_ListPets)
        if (PetController* pet = slot.get()) pet->Activate();
}
