// The home screen's favour button: a picture per favour, in colour while its buff runs and grey while the
// favour waits to be claimed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/database/models/FavourType.h"

class ButtonFavour : public engine::Component {
public:
    // The three pictures along the foot of `button`, midas (gold), kratos (attack), hestia (skill).
    static ButtonFavour* Build(engine::GameObject* button);

    std::vector<engine::Handle<engine::ui::Image>> attackBg, attackIcon, attackBuff;
    std::vector<engine::Handle<engine::ui::Image>> goldBg, goldIcon, goldBuff;
    std::vector<engine::Handle<engine::ui::Image>> skillBg, skillIcon, skillBuff, skillCooldown;

    // midas greys the gold group, kratos the attack group, hestia the skill group; vip nothing.
    void GreyScaleButtonFavour(FavourType type, bool isGreyScale);
    void GreyScaleAttack(bool isGreyScale);
    void GreyScaleGold(bool isGreyScale);
    void GreyScaleSkill(bool isGreyScale);
};
