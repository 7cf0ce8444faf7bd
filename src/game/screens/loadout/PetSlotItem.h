// One pet of the pet screen's list: its picture in a rarity box with its level, shard progress, equipped
// label, lock, and equip and remove buttons; or, with the info hidden, the picture and rarity only (the
// pet waiting in the replace panel).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/loadout/PetModel.h"
#include "game/screens/loadout/SlotCardTemplate.h"
#include "game/ui/BaseSlotItem.h"

class PetSlotItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pet/PetSlotItem";
    static constexpr float kWidth = SlotCardTemplate::kWidth;
    static constexpr float kHeight = SlotCardTemplate::kHeight;
    static engine::GameObject* BuildTemplate();

    using Callback = std::function<void(std::shared_ptr<PetModel>)>;

    std::shared_ptr<PetModel> m_PetModel;
    engine::Handle<BaseSlotItem> baseSlotItem;
    bool m_HideInfo = false;
    Callback onClickSlot, onClickEquip, onClickRemove;

    void SetPetItem(std::shared_ptr<PetModel> pet, bool hide_info);
    // A model of another pet shows that pet; one of the same pet replaces the held model; none redraws.
    void UpdateUI(std::shared_ptr<PetModel> petModel);
    void OnClickSlot();
    void OnClickEquipPet();
    void OnClickRemovePet();
};
