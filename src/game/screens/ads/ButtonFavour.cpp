// The favour button's pictures and their grey state.
#include "game/screens/ads/ButtonFavour.h"

#include <fmt/format.h>

#include <initializer_list>

#include "engine/ui/UiBuilder.h"

namespace {

using Group = std::vector<engine::Handle<engine::ui::Image>>;

// Sets the flag on each image that still exists; handles to destroyed images are skipped and an
// empty group is no problem. The groups come as pointers because an initializer list of vectors
// would copy them.
void grey(std::initializer_list<const Group*> groups, bool isGreyScale) {
    for (const Group* group : groups)
        for (const auto& image : *group)
            if (engine::ui::Image* live = image.get()) live->setGrey(isGreyScale);
}

}  // namespace

ButtonFavour* ButtonFavour::Build(engine::GameObject* button) {
    auto* favour = button->addComponent<ButtonFavour>();
    const FavourType order[] = {FavourType::midas, FavourType::kratos, FavourType::hestia};
    // The x offsets come out as -20, 0 and 20. With icons 20 wide, the three stand edge to edge
    // around the button's middle.
    for (int i = 0; i < 3; ++i) {
        // The same name goes into the sprite path, so an enum name and its picture's file name
        // must stay in step.
        const std::string name = EnumToString(order[i]);
        engine::ui::Image* icon = engine::ui::createImage(
            "favour_" + name, button,
            engine::ui::ElementOptions::at({0.5f, 1.0f}, {-20.0f + 20.0f * static_cast<float>(i), -6.0f},
                                           {20.0f, 20.0f}),
            fmt::format("Images/Favour/icon_{}", name));
        icon->setRaycastTarget(false);
        // Build fills only the icon groups. The background, buff and cooldown groups stay empty
        // unless other code adds to them, and greying then affects just the icons.
        Group& group = order[i] == FavourType::midas    ? favour->goldIcon
                       : order[i] == FavourType::kratos ? favour->attackIcon
                                                        : favour->skillIcon;
        group.emplace_back(icon);
    }
    return favour;
}

// Turns the favour's kind into one of the three group methods, so a caller that has only the kind
// need not know which images belong to it.
void ButtonFavour::GreyScaleButtonFavour(FavourType type, bool isGreyScale) {
    switch (type) {
        case FavourType::midas:
            GreyScaleGold(isGreyScale);
            break;
        case FavourType::kratos:
            GreyScaleAttack(isGreyScale);
            break;
        case FavourType::hestia:
            GreyScaleSkill(isGreyScale);
            break;
        default:
            break;
    }
}

void ButtonFavour::GreyScaleAttack(bool isGreyScale) {
    grey({&attackBg, &attackIcon, &attackBuff}, isGreyScale);
}

void ButtonFavour::GreyScaleGold(bool isGreyScale) {
    grey({&goldBg, &goldIcon, &goldBuff}, isGreyScale);
}

void ButtonFavour::GreyScaleSkill(bool isGreyScale) {
    grey({&skillBg, &skillIcon, &skillBuff, &skillCooldown}, isGreyScale);
}
