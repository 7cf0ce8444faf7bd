// The heroes popup: the whole roster (owned and not owned), a live battle figure of the selected hero, its
// name and level, level and evolve bonus rows, its first unique skill, and the actions: level-up (one hero
// material for 30 EXP a tap) and evolve for an owned hero, unlock by shards for one not owned. Selecting a
// hero makes it the current hero of the game. Opened from the equipment screen's hero tab.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/HeroController.h"
#include "game/hero/HeroModel.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/hero/HeroBonusRows.h"
#include "game/screens/hero/ItemHero.h"
#include "game/screens/hero/StageFigure.h"
#include "game/ui/SingletonPopup.h"

enum class PopupHeroTab : int32_t { LevelUp = 0, Evolve = 1 };

class PopupHeroes : public SingletonPopup<PopupHeroes> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupHeroes";
    static PopupHeroes* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupHeroes", false);
    }
    static engine::GameObject* BuildTemplate();

    // The battle figure of the selected hero; shared by all instances.
    static inline engine::Handle<HeroController> m_Hero;

    // The equipment screen that opened the list (its figures and preview live under it).
    engine::Handle<engine::Component> uiEquipment;
    std::shared_ptr<HeroModel> m_CurHeroSelect;
    std::string m_PrefabItemHero = ItemHero::kTemplatePath;
    std::vector<engine::Handle<ItemHero>> m_ListItemHeroes;
    engine::Handle<engine::GameObject> m_GridHeroesList;
    engine::Handle<engine::GameObject> heroSkill;
    engine::Handle<engine::GameObject> skillInfoPanel, evolveInfoPanel;
    std::vector<engine::Handle<HeroUnlockLevelBonus>> listLevelBonus;
    std::vector<engine::Handle<HeroEvolveBonus>> listEvolveBonus;
    engine::Handle<engine::GameObject> btnNextSkill, btnPrevSkill;
    engine::Handle<engine::ui::Text> txtHeroName, txtHeroLevel;
    engine::Handle<engine::ui::Text> txtLevelUpMaterialRequire;
    engine::Handle<engine::ui::Image> materialBar;
    engine::Handle<engine::ui::Image> imgHeroSkill;
    engine::Handle<engine::ui::Text> txtSkillName, txtSkillDesc, txtSkillEvolve;
    engine::Handle<engine::ui::Text> txtHeroUnlockGuide;
    engine::Handle<engine::ui::Image> btnLevelUp, btnUnlock, btnEvolve;
    engine::Handle<engine::ui::Text> txtHeroShard;
    engine::Handle<engine::ui::Image> heroShardImg, heroShardBar;
    engine::Handle<engine::ui::Text> txtHeroShardUnlock;
    engine::Handle<engine::ui::Image> heroShardUnlockImg;
    std::function<void()> m_OnHeroUpgrade;
    engine::Handle<engine::SkeletonGraphic> animLevelUp, animEvolve;
    // Draws the preview on the popup's figure stage.
    engine::Handle<StageFigure> figureStage;
    int32_t current_skill_level_display = 1;

    void Show() override;
    void Hide() override;
    void LoadListHeroes(bool firstTime, std::string selectedHeroId);
    void ReloadListHeroes();
    void OnSelectHero(const std::shared_ptr<HeroModel>& hero);
    void SetHero(const std::shared_ptr<HeroModel>& heroModel);
    void LoadSkill(const HeroModel& hero, int32_t evolve);
    void ReloadUI();

    void ClickTabHero();
    void ClickTabEvolve();
    void ClickLevelUp();
    void ClickEvolve();
    void ClickUnlockHero();
    // Runs the unlock and waits for the reveal before selecting the hero again.
    engine::Task<void> UnlockHero();
    // The skill-level browse buttons have no behaviour.
    void NextHeroSkillLevel();
    void PrevHeroSkillLevel() {}
    void UpdateBtnControlSkill() {}

    // How many times each effect has started (the effects themselves are cosmetic animations).
    int32_t levelUpEffectsPlayed() const { return levelUpEffects_; }
    int32_t evolveEffectsPlayed() const { return evolveEffects_; }

protected:
    void awake() override;

private:
    void onItemTapped(const std::shared_ptr<HeroModel>& hero);
    void loadPreview(const HeroModel& hero);
    void onPreviewLoaded(const std::optional<engine::Template>& asset);
    engine::Task<void> awaitPreview(std::shared_ptr<ResourceRequest<engine::Template>> request,
                                    uint64_t ticket);
    void destroyPreview();
    void playEffect(const engine::Handle<engine::SkeletonGraphic>& effect, const char* animation);
    void afterAction(const std::string& heroUid);

    // Each preview load carries the ticket of its selection; a load finishing after a newer one started is
    // dropped, so the preview always shows the selected hero.
    uint64_t previewTicket_ = 0;
    int32_t levelUpEffects_ = 0;
    int32_t evolveEffects_ = 0;
};
