// The applied-perk banner's template and its perk.
#include "game/battle/skills/UIApplyPerkInGame.h"

#include <string>

#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/PopupBuilder.h"

// No back-key binding: the applied-perk banner has no close and hides itself.
engine::GameObject* UIApplyPerkInGame::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* banner = root->addComponent<UIApplyPerkInGame>();
    banner->m_ImgPerk = BuildBody(root, *banner, "ImgPerk");
    root->setActive(false);
    return root;
}

void UIApplyPerkInGame::UpdateUI() {
    if (!m_PerkData) return;
    if (engine::ui::Text* title = lbTitle.get()) title->setText(m_PerkData->m_Name);
    if (engine::ui::Text* msg = lbMsg.get()) msg->setText(m_PerkData->m_Desc);
    const auto sprite = GameUtilsLoaders::LoadImgPerk(m_PerkData->m_NameCode, false);
    // A perk without a picture shows none, not the previous perk's.
    if (engine::ui::Image* icon = m_ImgPerk.get()) {
        icon->setSprite(sprite.value_or(std::string()));
        icon->setEnabled(sprite.has_value());
    }
    if (!sprite) return;
    scaled().transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void UIApplyPerkInGame::Show(const std::shared_ptr<PerkModel>& perk, float duration) {
    m_PerkData = perk;
    ShowBanner(duration);
}
