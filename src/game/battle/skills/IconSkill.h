// Small tappable icons of skills: a hero skill (its picture is set by the screen that shows it) and a
// hero's passive skill (its picture loaded from the hero's name code). A tap reports the record.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroSkill.h"

class IconSkill : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imageIcon;
    std::function<void(const HeroSkill&)> OnClickSkill;
    HeroSkill _HeroSkill;

    void SetSkill(const HeroSkill& skill) { _HeroSkill = skill; }
    void OnClick();
};

namespace UI::Items {

class IconPassiveSkill : public engine::Component {
public:
    std::shared_ptr<HeroModel> _heroModel;
    std::function<void(const std::shared_ptr<HeroModel>&)> OnClickPassiveSkill;
    engine::Handle<engine::ui::Image> imageIcon;

    // Keeps the hero and shows its passive-skill icon; a hero without one keeps the current picture.
    void SetHero(std::shared_ptr<HeroModel> hero);
    void OnClick();
};

}  // namespace UI::Items
