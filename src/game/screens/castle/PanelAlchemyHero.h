// The alchemy popup's hero tab: the configured craftable heroes the player does not own yet, one at a time
// with its figure, name, rarity and unique skill, the class fragments held against those it needs and the
// craft button; arrows (wrapping, with a sliding switch of two figure holders) and the hero picker browse
// them. An empty panel shows once every one is owned.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/ui/AnimHeroUI.h"

class PanelAlchemyHero : public engine::Component {
public:
    static constexpr float kSwitchSeconds = 0.25f;
    static constexpr float kSwitchDistance = 200.0f;

    // Adds the tab and its parts to `panel`.
    static PanelAlchemyHero* Build(engine::GameObject* panel);

    bool first_load = true;
    std::vector<std::shared_ptr<HeroModel>> listHeroAlchemyModel;
    std::shared_ptr<HeroModel> selectedHeroModel;
    int32_t fragment_require = 0;

    engine::Handle<engine::ui::Text> txtHeroName, txtSkillName, txtSkillDesc, txtBtnCraft;
    engine::Handle<engine::ui::Image> imgBtnCraft, imgIconFragment, imgIconSkill, imgRarity;
    engine::Handle<engine::GameObject> animHolder1, animHolder2, selectedAnim;
    engine::Handle<AnimHeroUI> animHero;
    engine::Handle<engine::GameObject> panelDisplay, panelEmpty;
    engine::Handle<engine::ui::Button> btnLeft, btnRight;

    void Init();
    // Drops the heroes owned since, from the end to the front, then shows the first (or the empty panel).
    void UpdateListHeroModel();
    void ShowHero(const std::shared_ptr<HeroModel>& hero, int32_t tween_step);
    void ShowDisplay(bool b);
    void UpdateButton();
    void LoadHeroDesc();
    void LoadHeroAnim(int32_t tween_step);
    void DoAnimSwitchHero(engine::GameObject& anim_new, engine::GameObject& anim_old, bool tween_right);
    void OnClickHero(const std::shared_ptr<HeroModel>& hero);
    void OnClickSelectHero();
    void OnClickBtnLeft();
    void OnClickBtnRight();
    void OnClickCraftHero();

protected:
    void onEnable() override;

private:
    void showArrows(bool shown);
    void step(int32_t direction);
};
