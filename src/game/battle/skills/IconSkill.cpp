// The skill icons' taps and the passive-skill picture.
#include "game/battle/skills/IconSkill.h"

#include "game/player/GameUtils.h"

// Passes the stored skill or hero to the tap callback if one is set; the passive icon also picks
// its sprite when given a hero.
void IconSkill::OnClick() {
    if (OnClickSkill) OnClickSkill(_HeroSkill);
}

namespace UI::Items {

void IconPassiveSkill::SetHero(std::shared_ptr<HeroModel> hero) {
    _heroModel = std::move(hero);
    // A null hero replaces the stored one but leaves the picture as it was.
    if (!_heroModel) return;
    const SpritePath icon = GameUtils::LoadPassiveSkillSprite(_heroModel->m_NameCode);
    if (engine::ui::Image* image = imageIcon.get(); image != nullptr && icon) image->setSprite(*icon);
}

void IconPassiveSkill::OnClick() {
    if (OnClickPassiveSkill) OnClickPassiveSkill(_heroModel);
}

}  // namespace UI::Items
