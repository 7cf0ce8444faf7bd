// One of the pet screen's five slots: the pet's figure in a ring of its rarity, or empty, or locked; the
// replace marker while a pet waits for a slot; the notice dot on an unlocked empty slot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/database/records/ItemRewardData.h"
#include "game/loadout/PetModel.h"
#include "game/resources/ResourceEnums.h"

class PetEquipedSlot : public engine::Component {
public:
    static constexpr float kSize = 104.0f;
    // A slot widget with its parts under `parent`; `index` is its slot (0 to 4).
    static PetEquipedSlot* Create(engine::GameObject* parent, int32_t index);

    PetNameCode m_Namecode = PetNameCode::None;
    ItemRarity m_Rarity = ItemRarity::Common;
    bool IS_UNLOCK = true;
    engine::Handle<engine::ui::Image> imgPet;
    engine::Handle<engine::ui::Image> petRing;
    engine::Handle<engine::GameObject> summonRing;
    engine::Handle<engine::GameObject> bgEmpty;
    engine::Handle<engine::GameObject> bgLock;
    engine::Handle<engine::GameObject> selectAnim;
    engine::Handle<engine::GameObject> petAnimHolder;
    engine::Handle<engine::ui::Image> animPetRing;
    int32_t index = 0;
    std::function<void(int32_t)> onClickSlot;

    void SetPet(PetNameCode namecode, ItemRarity rarity);
    // Unknown text gives None.
    void SetPet(const std::string& namecode, ItemRarity rarity);
    void SetPet(const PetModel& petModel);
    void UpdateUI();
    void CheckNoti();
    void SetEmpty();
    void ShowAnimPet();
    void HideAnimPet();
    void SetStatusReplace(bool is_on);
    void SetUnlock(bool is_unlock);
    void OnClickSlot();
};
