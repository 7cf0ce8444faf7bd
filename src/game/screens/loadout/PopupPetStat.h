// The pet detail popup: one pet's picture on its rarity box, name, rarity, class tags, level, shard
// progress, attack, attack speed and owned effect, with equip or remove, enhance or fuse, and stepping to
// the previous or next pet of the pet screen's list. Every action goes through the pet screen; the popup
// then redraws from the screen's rebuilt model.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/PetModel.h"
#include "game/screens/loadout/ShardCardView.h"
#include "game/screens/loadout/UIPet.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

// One class tag of the detail popup.
class PetClassTag : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupPet/PetClassTag";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> nameTag;
    void SetName(const std::string& name);
};

class PopupPetStat : public SingletonPopup<PopupPetStat>, public ShardCardView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupPet/PopupPetStat";
    static PopupPetStat* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupPetStat"); }
    static engine::GameObject* BuildTemplate();

    engine::Handle<UIPet> uiPet;
    engine::Handle<AnimShowUI> animShowUI;
    std::shared_ptr<PetModel> m_PetModel;
    engine::Handle<engine::ui::Image> m_ImgPet;
    engine::Handle<engine::GameObject> m_FavoritePet;
    engine::Handle<engine::ui::Text> m_txtAtkValue, m_txtASPDValue, m_txtOwnerEffectValue;
    engine::Handle<engine::GameObject> m_PetTagHolder;
    std::string m_PetClassTag_Pref = PetClassTag::kTemplatePath;

    using SingletonPopup::Show;
    void Show(std::shared_ptr<PetModel> petModel);
    void SetPetInfo(std::shared_ptr<PetModel> petModel);
    void ShowListPetClass();
    // A given model replaces the shown one; null keeps it.
    void UpdateUI(std::shared_ptr<PetModel> petModel);
    void UpdateButton();
    void OnClickNextPet();
    void OnClickPrevPet();
    void OnClickEquip();
    void OnClickRemove();
    void OnClickEnhance();
    void OnClickFuse();
    // The closing animation, and the base hide 0.1 s of real time later.
    void Hide() override;

protected:
    void awake() override;
};
