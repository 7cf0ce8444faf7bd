// The hero change popup: the roster list, the selected hero's name, level, rarity, EXP, figure, owned
// effects and unique skill; equipping an owned hero as the one that fights, and enhancing a hero with hero
// material (one unit per tap, a growing number per step while the enhance button is held, 30 EXP a unit).
// While it is open the battle camera is off.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/hero/HeroModel.h"
#include "game/ui/AnimHeroUI.h"
#include "game/screens/hero/HeroOwnedEffectItem.h"
#include "game/screens/hero/HoldUpgradeButton.h"
#include "game/screens/hero/ItemHero.h"
#include "game/ui/SingletonPopup.h"

class PopupChangeHero : public SingletonPopup<PopupChangeHero> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupHero/PopupChangeHero";
    static PopupChangeHero* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupChangeHero");
    }
    static engine::GameObject* BuildTemplate();

    // Fills a row of owned-effect icons for the hero: icon i for owned effect i (active from its level), then
    // the promotion icon (active from the last effect's level). Icons are added under `holder` until there
    // are n + 1; icons beyond those are hidden.
    static void FillOwnedEffects(std::vector<engine::Handle<HeroOwnedEffectItem>>& items,
                                 engine::GameObject* holder, const HeroModel& hero);

    void Show() override;
    void Hide() override;
    void LoadListHeroes(bool firstTime, std::string selectedHeroId);
    void OnSelectHero(std::shared_ptr<HeroModel> hero);
    void ShowHero(const std::shared_ptr<HeroModel>& heroModel);
    void OnClickHero(const std::shared_ptr<HeroModel>& heroModel);
    void OnClickEquip();
    void EquipHero(const std::shared_ptr<HeroModel>& /*heroModel*/) { OnClickEquip(); }
    void OnClickEnhance();
    void DoEnhance(const HeroLevelUpStatus& heroLevelUpStatus, int32_t hero_material_consume);
    // A step of the held enhance button.
    void OnHoldEnhance(int32_t hero_material_count);
    void OnClickShowPopupLevelupInformation();

    bool first_load = true;
    engine::Handle<engine::ui::RectTransform> imgHeroMaterial;
    engine::Handle<engine::ui::Text> txtHeroMaterialCount, txtHeroUpgradeCount;
    engine::Handle<engine::ui::Image> imgRarity;
    engine::Handle<engine::ui::Image> imgUniqueSkill;
    engine::Handle<engine::GameObject> lockUniqueSkill;
    engine::Handle<engine::ui::Text> txtUniqueSkillName, txtUniqueSkillDesc;
    std::vector<engine::Handle<HeroOwnedEffectItem>> listOwnedEffect;
    engine::Handle<engine::GameObject> ownedEffectHolder;
    engine::Handle<engine::ui::Text> txtHeroName, txtHeroLevel, txtHeroExp, txtEquipped;
    engine::Handle<engine::ui::Slider> expFillbar;
    std::vector<engine::Handle<ItemHero>> listItemHero;
    std::string itemHero_Pref = ItemHero::kTemplatePath;
    engine::Handle<engine::GameObject> listHeroHolder;
    engine::Handle<engine::ui::Image> imgBtnEquip, imgBtnEnhance, imgBtnPromotion;
    engine::Handle<engine::ui::Text> txtEnhancePrice;
    engine::Handle<engine::GameObject> enhanceNoti, promotionNoti;
    std::shared_ptr<HeroModel> m_CurSelectedHero;
    std::shared_ptr<HeroModel> m_EquippedHero;
    engine::Handle<engine::SkeletonGraphic> m_LevelUpAnimation;
    engine::Handle<AnimHeroUI> animHeroUI;
    engine::Handle<HoldUpgradeButton> btnUpgrade;

    // How many times the level-up effect has started (the effect itself is a cosmetic animation).
    int32_t levelUpEffectsPlayed() const { return levelUpEffects_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void hookEnhanceButton();
    void playLevelUpEffect();
    void refreshItems();

    bool hooked_ = false;
    int clickListener_ = 0;
    int holdListener_ = 0;
    int32_t levelUpEffects_ = 0;
};

// The small information popup about hero levelling; its texts come with its template.
class PopupLevelupHeroInformation : public SingletonPopup<PopupLevelupHeroInformation> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/PopupInformation/PopupLevelupHeroInformation";
    static PopupLevelupHeroInformation* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupLevelupHeroInformation");
    }
    static engine::GameObject* BuildTemplate();
    // Plays the hide animation and completes the base hide 0.1 s later in real time.
    void Hide() override;
};
