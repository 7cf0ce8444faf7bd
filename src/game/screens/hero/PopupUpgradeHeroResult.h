// A hero before and after an upgrade: attack and health with their gains over a level-up animation, and a
// prompt to tap to continue. A single instance of its own, kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/screens/hero/ItemHero.h"
#include "game/ui/AnimShowUI.h"

class PopupUpgradeHeroResult : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupUpgradeHeroResult";
    static engine::GameObject* BuildTemplate();
    // The live popup, else a new one from the template (null when it cannot be made).
    static PopupUpgradeHeroResult* getInstance();
    static PopupUpgradeHeroResult* Instance();
    // The "{0:0.###}" form: at most three decimals, trailing zeros dropped.
    static std::string FormatStat(double value);

    engine::Handle<engine::GameObject> m_LbTapToContinue;
    engine::Handle<ItemHero> m_ItemHero;
    engine::Handle<engine::ui::Text> m_LbHeroName, m_LbAttack, m_LbAttackChange, m_LbHP, m_LbHPChange;
    engine::Handle<engine::SkeletonGraphic> m_Anim;
    std::shared_ptr<HeroModel> m_CurHeroModel, m_OldHeroModel;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    void Show(const std::shared_ptr<HeroModel>& curHero, const std::shared_ptr<HeroModel>& oldHero);
    void Hide();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static engine::Handle<PopupUpgradeHeroResult>& instance();
    void fillTexts();
    void startAnims();
    void playLevelUp();

    bool animsGathered_ = false;
    engine::AnimationListenerId completeListener_ = -1;
};
