// A pooled popup that shows a power number and its difference, optionally over a logo animation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/screens/hero/LogoAnim.h"
#include "game/screens/hero/SimpleAnim.h"

namespace UI::Equipment {

class PopupPowerUp : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupPowerUp";
    static constexpr int32_t kPoolSize = 5;
    static engine::GameObject* BuildTemplate();
    // Registers the template's pool with five instances made in advance.
    static void CreatePool();
    // An instance from the pool at the origin; null without pools or the template.
    static PopupPowerUp* getInstance();

    engine::Handle<engine::ui::Text> txtPower, txtDiff;
    engine::Handle<SimpleAnim> simpleAnim;
    engine::Handle<engine::GameObject> valueHolder;
    engine::Handle<LogoAnim> logoAnim;

    void Show(float power, float diff, bool showLogoAnim);
    // Back to the pool.
    void HideMe();

private:
    void scaleInValues();
};

}  // namespace UI::Equipment
