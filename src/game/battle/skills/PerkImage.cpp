// The held-perk icon slot.
#include "game/battle/skills/PerkImage.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/MyUtilsLayout.h"

// Shows one perk icon in a slot, or a tint while the slot is empty. SetImage by type clears the
// slot, fetches the run's icon and hands a new instance to SetImage by object, which places it in
// the container. The container and the tint take turns: filling shows the first, and ClearImage
// shows the second.
engine::GameObject* PerkImage::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root =
        engine::ui::createElement("PerkImage", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {56.0f, 56.0f}));
    auto* slot = root->addComponent<PerkImage>();
    engine::ui::Image* tint = engine::ui::createImage("EmptyTint", root, ElementOptions::stretch());
    tint->setColor(engine::Color::fromRgba8(30, 32, 44));
    slot->emptyTint = &tint->gameObject();
    engine::GameObject* container = engine::ui::createElement("Container", root, ElementOptions::stretch());
    container->setActive(false);
    slot->m_Container = container;
    return root;
}

void PerkImage::SetImage(PerkType type) {
    if (type == m_CurrentPerkName) return;
    // The type is stored before the icon is looked up, so a type without an icon is not looked up
    // again until another type has come between.
    m_CurrentPerkName = type;
    ClearImage();
    ++m_Rebuilds;
    if (type == PerkType::None) return;
    const auto icon = GameDataManager::GetPerkImg(type);
    if (!icon) return;
    SetImage(icon->instantiate());
}

void PerkImage::SetImage(engine::GameObject* image) {
    engine::GameObject* container = m_Container.get();
    if (image == nullptr || container == nullptr) return;
    image->transform().setParent(&container->transform(), false);
    if (auto* rect = image->getComponent<engine::ui::RectTransform>()) MyUtils::Stretch(*rect);
    image->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    container->setActive(true);
    if (engine::GameObject* tint = emptyTint.get()) tint->setActive(false);
}

void PerkImage::ClearImage() {
    if (engine::GameObject* container = m_Container.get()) {
        // The loop runs over a copy of the child list, so it stays valid if destroying a child
        // changes the list.
        for (engine::Transform* child : std::vector<engine::Transform*>(container->transform().children()))
            engine::destroy(&child->gameObject());
        container->setActive(false);
    }
    if (engine::GameObject* tint = emptyTint.get()) tint->setActive(true);
}
