// The shared parts of the loadout screen's tabs.
#include "game/screens/loadout/LoadoutTab.h"

#include <fmt/format.h>

#include <utility>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UILoadout.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"

namespace LoadoutTab {

using engine::Color;
using engine::ui::ElementOptions;

engine::GameObject* LivePanel(engine::Handle<engine::GameObject> UILoadout::*panel) {
    UILoadout* loadout = UILoadout::Live();
    return loadout != nullptr ? (loadout->*panel).get() : nullptr;
}

engine::ui::Text* TopLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           engine::Vec2 size, float fontSize) {
    engine::ui::Text* label =
        engine::ui::createText(name, parent, "", ElementOptions::at({0.5f, 1.0f}, position, size));
    label->setFontSize(fontSize);
    label->setColor(Color::white());
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setRaycastTarget(false);
    return label;
}

engine::ui::Button* SpriteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& sprite) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 1.0f}, position, size));
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    return button;
}

engine::ui::Text* MaterialCounter(const std::string& iconName, const std::string& labelName,
                                  engine::GameObject* parent, engine::Vec2 position,
                                  const std::string& icon) {
    engine::ui::Image* image =
        engine::ui::createImage(iconName, parent, ElementOptions::at({0.5f, 1.0f}, position, {44, 44}), icon);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    engine::ui::Text* count =
        TopLabel(labelName, parent, {position.x + 90.0f, position.y}, {130.0f, 44.0f}, 28.0f);
    count->setAlignment(engine::ui::Alignment::MiddleLeft);
    return count;
}

void ShowNotEnoughMaterial(RewardType material, const std::string& targetFeature,
                           std::function<void()> onWatchAd) {
    NotEnoughResourceData request;
    request.resourceType = material;
    request.rewardCount =
        DBHelper::GetConfigInt(fmt::format("not_enough_{}_reward_count", EnumToString(material)), 10);
    request.targetGameFeature = targetFeature;
    request.onFinishGoto = [] {
        if (SceneHome* home = SceneHome::Instance())
            if (UIBottomHome* bottom = home->panelBottom.get()) bottom->ForceCloseTab();
    };
    request.onFinishWatchAd = std::move(onWatchAd);
    if (PopupNotEnoughResource2* popup = PopupNotEnoughResource2::getInstance())
        popup->ShowNotEnoughResource(request);
}

}  // namespace LoadoutTab
