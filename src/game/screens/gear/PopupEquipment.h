// The list popup of one name-code gear type (weapon, armor, belt): every gear of the type in configuration
// order with level, shards and dot; the selected gear's picture, name, rarity, level, shard bar, owned and
// equipped effect with the differences to the equipped gear; the type's total owned effect; equip, enhance,
// fuse, enhance all and summon. One class over the concrete popups, which differ only in their template.
// The popups belong to the home scene: a scene load removes them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/ItemRewardData.h"
#include "game/gear/EquipmentModel.h"
#include "game/screens/gear/EquipmentSlotItem.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

namespace engine {
class Resources;
}

// T is the concrete popup class.
template <class T>
class PopupEquipment : public SingletonPopup<T> {
public:
    using ModelPtr = std::shared_ptr<EquipmentModel>;
    // The stored preference of the one-time Enhance All hint.
    static constexpr const char* kEnhanceAllHintPref = "tut_enhance_all_equipment";

    engine::Handle<AnimShowUI> animShowUI;
    EquipmentType e_type = EquipmentType::weapon;
    HeroMainStat mainStat = HeroMainStat::ATK;
    engine::Handle<engine::ui::ScrollRect> equipmentScrollRect;
    engine::Handle<engine::ui::Image> equipmentBg, imgEquipment;
    engine::Handle<engine::ui::Image> iconOwnedEffectCompare, iconEquippedEffectCompare;
    engine::Handle<engine::ui::Image> imgProgressLevel;
    engine::Handle<engine::ui::Slider> progressBar;
    engine::Handle<engine::ui::Text> txtName, txtRarity, txtLevel, txtProgress;
    engine::Handle<engine::ui::Text> txtStatOwnedEffectValue, txtStatOwnedEffectCompare;
    engine::Handle<engine::ui::Text> txtStatEquippedEffectValue, txtStatEquippedEffectCompare;
    engine::Handle<engine::ui::Text> txtSumOwnedEffectValue;
    engine::Handle<engine::ui::Button> btnEquip, btnEnhance, btnFuse, btnEnhanceAll, btnTestSummon;
    std::string spriteFill, spriteFillMax;
    std::string iconUp, iconDown;
    engine::Handle<engine::SkeletonGraphic> m_AnimLevelUp;
    engine::Handle<engine::GameObject> m_ListEquipmentHolder;
    RecordList<DBEquipment> m_ListDBEquipment;
    std::vector<std::pair<ModelPtr, engine::Handle<EquipmentSlotItem>>> m_ListEquipment;
    ModelPtr m_SelectedEquipment = std::make_shared<EquipmentModel>();
    ModelPtr m_EquippedEquipment = std::make_shared<EquipmentModel>();
    std::optional<engine::Template> equipmentItem_Pref;
    std::map<std::string, int32_t> m_EquipmentIndex;
    bool first_load = true;

    void Show() override;
    void Hide() override;

    void OnClickEquipEquipment();
    void OnClickSummon();
    void OnClickEnhanceEquipment();
    void OnClickEnhanceAll();
    void OnClickFuseEquipment();
    void TestSummonEquipment();
    void UpdateUI();
    void OnUpdateEquipment(const std::string& namecode);
    engine::GameObject* FindBestEquipmentByRarity(ItemRarity rarity);
    engine::GameObject* FindBestEquipment();
    void ScrollToEquippedEquipment();

    void InitPopup();
    void ReloadPopup();
    void InitListEquipment();
    void ClearListEquipment();
    void LoadEquippedEquipment();
    void OnClickEquipmentSlot(ModelPtr model);
    void ShowEquipmentDetail(const ModelPtr& model);
    void ShowEmptyEquipment();
    void DoEquipEquipment(ModelPtr model);
    void UpdateButton();
    void UpdateOwnedEffect();
    void UpdateEquipmentItem(const std::string& namecode, bool reload);
    ModelPtr UpdateEquipmentItem_Light(const std::string& namecode, bool reload);
    ModelPtr UpdateEquipmentItem_Light(const std::shared_ptr<DBEquipment>& row, bool reload);
    ModelPtr UpdateEquipmentItem_Light(const std::shared_ptr<DBGameData>& gameData,
                                       const std::shared_ptr<DBEquipment>& row, bool reload);
    void UpdateListEquipmentItem(const std::vector<std::string>& namecodes, bool reload);
    void ReCalcUpdateHeroStat();
    // None for a name code that is not in the list.
    ModelPtr GetNextEquipmentModel(const std::string& namecode) const;
    ModelPtr GetPrevEquipmentModel(const std::string& namecode) const;
    void CheckNotiListEquipment();
    bool ShouldShowEquipmentNoti(const EquipmentModel& model, const RecordList<DBEquipment>& rows) const;
    bool ShouldShowEnhanceAllNoti() const;

    void DoEnhanceEquipment(const ModelPtr& model);
    void DoEnhanceAllEquipment(EquipmentType type);
    void DoFuseEquipment(const ModelPtr& model);
    void DoFuseAllEquipment(EquipmentType type);

    // The slot of a list position; null out of range.
    EquipmentSlotItem* SlotAt(size_t index) const;
    // How many times the level-up effect has started.
    int32_t levelUpEffectsPlayed() const { return levelUpEffects_; }

protected:
    // One registered instance that belongs to the home scene; it takes the live home controller.
    void awake() override;

private:
    int32_t indexOf(const std::string& namecode) const;
    EquipmentSlotItem* slotOf(const std::string& namecode) const;
    ModelPtr modelOf(const std::string& namecode) const;
    void OnFinishHide();
    void homeRefresh();
    void hideCompares();

    int32_t levelUpEffects_ = 0;
    bool enhanceAllHintShowing_ = false;  // the hint took this showing's Enhance All
};

class PopupWeapon : public PopupEquipment<PopupWeapon> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/PopupHeroEquipment/PopupWeapon/PopupWeapon";
    static engine::GameObject* BuildTemplate();
    static PopupWeapon* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupWeapon", &BuildTemplate, false);
    }
};

class PopupArmor : public PopupEquipment<PopupArmor> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupHeroEquipment/PopupArmor/PopupArmor";
    static engine::GameObject* BuildTemplate();
    static PopupArmor* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupArmor", &BuildTemplate, false);
    }
};

class PopupBelt : public PopupEquipment<PopupBelt> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupHeroEquipment/PopupWeapon/PopupBelt";
    static engine::GameObject* BuildTemplate();
    static PopupBelt* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupBelt", &BuildTemplate, false);
    }
};

namespace GearPopups {
// Opens the popup of a name-code gear type; other types open nothing.
void ShowGearPopup(EquipmentType type);
// The templates of the gear list popups and their cell, the enhance and fuse reveals with their rows, and the
// fusion and upgrade result popups.
void RegisterTemplates(engine::Resources& resources);
}  // namespace GearPopups
