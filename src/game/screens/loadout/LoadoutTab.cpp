// The shared parts of the loadout screen's tabs.
#include "game/screens/loadout/LoadoutTab.h"

#include <fmt/format.h>

#include <utility>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/scene/ScreenOpens.h"

namespace LoadoutTab {

using engine::Color;
using engine::ui::ElementOptions;

// Gives the loadout tabs a few widgets placed from the parent's top centre, where a negative y
// goes down, and two calls that reach other screens through ScreenOpens hooks without including
// those screens. LivePanel sends the panel's enum value as an integer and falls back to null, so
// its result needs a check before use. MaterialCounter builds on TopLabel, and labels stay empty
// until the caller sets their text.
engine::GameObject* LivePanel(Panel panel) {
    return ScreenOpens::LoadoutTabPanel.callOr(nullptr, static_cast<int32_t>(panel));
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
    // The sprite goes on the Image the button already carries; without one the button keeps its
    // plain look.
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
    // The count's box is 130 wide and centred 90 to the right, so it begins at 25, just past the
    // icon's edge at 22.
    engine::ui::Text* count =
        TopLabel(labelName, parent, {position.x + 90.0f, position.y}, {130.0f, 44.0f}, 28.0f);
    // Replaces TopLabel's centring so that the number stays beside the icon however many digits it
    // has.
    count->setAlignment(engine::ui::Alignment::MiddleLeft);
    return count;
}

void ShowNotEnoughMaterial(RewardType material, const std::string& targetFeature,
                           std::function<void()> onWatchAd) {
    // The config key is built from the material's enum name: one named "Gem" reads
    // "not_enough_Gem_reward_count", with 10 as the default. Renaming an enum value therefore
    // changes the key. `onWatchAd` is moved on, and without a registered popup it is never called.
    ScreenOpens::PopupNotEnoughResource2.callIfAny(
        material, targetFeature,
        DBHelper::GetConfigInt(fmt::format("not_enough_{}_reward_count", EnumToString(material)), 10),
        [] { ScreenOpens::HomeClosesTab.callIfAny(); }, std::move(onWatchAd));
}

}  // namespace LoadoutTab
