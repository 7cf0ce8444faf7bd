// The pet list item and its template.
#include "game/screens/loadout/PetSlotItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

// Shows one pet on a shared slot card by holding its model and passing picture, level and rarity
// to the BaseSlotItem on the same object. SetPetItem draws the picture and then lets UpdateUI add
// the card's state; UpdateUI goes back to SetPetItem for a different pet, since only that path
// loads a picture. The hidden-info choice is stored and steers later updates too.
engine::GameObject* PetSlotItem::BuildTemplate() {
    engine::ui::Button* root = SlotCardTemplate::Build("PetSlotItem", LanguageCategory::Pet);
    engine::GameObject* object = &root->gameObject();
    auto* item = object->addComponent<PetSlotItem>();
    BaseSlotItem* slot = object->getComponent<BaseSlotItem>();
    item->baseSlotItem = slot;
    SlotCardTemplate::BindCardButtons(root, item, slot, &PetSlotItem::OnClickSlot,
                                      &PetSlotItem::OnClickEquipPet, &PetSlotItem::OnClickRemovePet);
    return object;
}

void PetSlotItem::SetPetItem(std::shared_ptr<PetModel> pet, bool hide_info) {
    m_PetModel = std::move(pet);
    m_HideInfo = hide_info;
    BaseSlotItem* slot = baseSlotItem.get();
    // A null pet is still stored, but the card keeps its last drawing.
    if (!m_PetModel || slot == nullptr) return;
    const SpritePath icon = GameUtilsLoaders::LoadPetSprite(EnumToString(m_PetModel->m_NameCode));
    if (hide_info) {
        slot->ShowItemOnly(icon, m_PetModel->m_Rarity);
        return;
    }
    slot->SetItem(icon, m_PetModel->m_Level, m_PetModel->m_Rarity);
    // Null asks for a redraw of the model stored above; it skips the comparison of names, so the
    // two methods do not call each other in a loop.
    UpdateUI(nullptr);
}

void PetSlotItem::UpdateUI(std::shared_ptr<PetModel> petModel) {
    if (petModel && m_PetModel && petModel->m_NameCode != m_PetModel->m_NameCode) {
        SetPetItem(std::move(petModel), m_HideInfo);
        return;
    }
    if (petModel) m_PetModel = std::move(petModel);
    BaseSlotItem* slot = baseSlotItem.get();
    if (!m_PetModel || slot == nullptr) return;
    if (m_HideInfo) {
        slot->HideInfo();
        return;
    }
    SlotCardTemplate::ShowCardState(*slot, *m_PetModel);
}

void PetSlotItem::OnClickSlot() {
    if (onClickSlot) onClickSlot(m_PetModel);
}

void PetSlotItem::OnClickEquipPet() {
    if (onClickEquip) onClickEquip(m_PetModel);
}

void PetSlotItem::OnClickRemovePet() {
    if (onClickRemove) onClickRemove(m_PetModel);
}
