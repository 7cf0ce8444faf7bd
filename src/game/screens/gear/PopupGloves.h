// The gloves popup: every owned pair in a list; the selected pair's name, rarity, attack, health, boosted
// skill and bonus stats (summed per stat or one row each); equip or remove it, enhance it with gloves
// material, dismantle it, or dismantle every pair. Each change refreshes the loadout's gloves slot and the
// hero's gloves stats.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/database/records/HeroMainStat.h"
#include "game/gear/GlovesModel.h"
#include "game/screens/widgets/GlovesSlotItem.h"
#include "game/ui/StatsItem.h"
#include "game/ui/SingletonPopup.h"

namespace engine {
class Resources;
}

class PopupGloves : public SingletonPopup<PopupGloves> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/PopupHeroEquipment/PopupGloves/PopupGloves";
    static constexpr const char* kBonusItemPath =
        "Prefabs/UI/Popup/PopupHeroEquipment/PopupGloves/GlovesBonusItem";
    static PopupGloves* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupGloves"); }
    static engine::GameObject* BuildTemplate();
    // Opens the popup (the loadout's gloves slot).
    static void ShowPopup();
    // The popup, its cell and its bonus row.
    static void RegisterTemplates(engine::Resources& resources);

    bool first_load = true;
    bool combine_bonus = true;
    int32_t max_count = 30;
    std::shared_ptr<GlovesUpgradeStatus> upgradeStatus;
    std::shared_ptr<GlovesModel> equippedGlovesModel;
    std::shared_ptr<GlovesModel> selectedGlovesModel;
    std::vector<std::shared_ptr<GlovesModel>> listGlovesModel;
    std::vector<engine::Handle<GlovesSlotItem>> listGloveSlotItem;
    std::vector<engine::Handle<StatsItem>> listGloveBonusItem;

    engine::Handle<engine::ui::Toggle> combineBonusToggle;
    engine::Handle<engine::SkeletonGraphic> m_AnimLevelUp;
    engine::Handle<engine::ui::Text> txtTitle, txtName, txtGlovesCount, txtGlovesMaterial;
    engine::Handle<GlovesSlotItem> selectedSlotItem;
    std::optional<engine::Template> glovesSlotItem_Pref;
    engine::Handle<engine::GameObject> glovesItemHolder;
    engine::Handle<engine::ui::Image> imgRarity, iconGloves;
    engine::Handle<StatsItem> mainStatItemATK, mainStatItemHP, skillStatItem;
    std::optional<engine::Template> bonusItem_Pref;
    engine::Handle<engine::GameObject> glovesBonusHolder;
    engine::Handle<engine::ui::Image> imgBtnEnhance, imgBtnDismantle, imgBtnEquip, imgBtnRemove,
        imgBtnDismantleAll;
    engine::Handle<engine::ui::Text> txtEnhanceCost, txtDismantleCost;
    engine::Handle<engine::GameObject> buttonHolder;
    engine::Handle<engine::GameObject> iconGlovesMaterial;  // where flying material lands

    void Show() override;
    void Hide() override;
    void InitPopup();

    void OnClickEnhance();
    void OnClickDismantle();
    void OnClickEquip();
    void OnClickRemove();
    void OnClickDismantleAll();
    void OnClickCombineBox();
    void SetCombineBonus() {}
    void OnClickItem(std::shared_ptr<GlovesModel> model);

    void LoadListGloves();
    void LoadUIListGloves();
    void UpdateUI();
    void UpdateButton();
    void SetSelectGloves(std::shared_ptr<GlovesModel> model);
    void SetShowSelectedGloves(bool show);
    void LoadSkillBonus(const std::optional<std::string>& skill, double value);
    void LoadGlovesBonus(const std::vector<std::pair<HeroMainStat, double>>& list, bool combine);
    void ClearListGlovesBonus();
    void UpdateLoadoutEquippedSlot();
    void ApplyStat();

    // How many times the level-up effect has started.
    int32_t levelUpEffectsPlayed() const { return levelUpEffects_; }

private:
    // The listed index of a uid; -1 when none.
    int32_t indexOf(const std::optional<std::string>& uid) const;
    GlovesSlotItem* cellOf(const std::optional<std::string>& uid) const;
    void dismantleSelected();
    void dismantleAll();

    int32_t levelUpEffects_ = 0;
};
