// The claimed ad boost's banner and its template.
#include "game/screens/ads/UIApplyAdBoost.h"

#include <fmt/format.h>

#include <string>

#include "game/database/records/AdTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/ads/ItemAdBoost.h"
#include "game/ui/PopupBuilder.h"

// No back-key binding: the banner has no close and hides itself.
engine::GameObject* UIApplyAdBoost::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* banner = root->addComponent<UIApplyAdBoost>();
    banner->m_ImgAdBoost = BuildBody(root, *banner, "ImgAdBoost");
    // Built inactive, so the banner is not on screen before a showing.
    root->setActive(false);
    return root;
}

void UIApplyAdBoost::Show(const std::shared_ptr<DBAdBoost>& adBoost, int32_t worldIndex, float duration) {
    // Both fields are set before ShowBanner because UpdateUI takes no arguments and reads the
    // boost and the world from them.
    m_AdBoost = adBoost;
    _worldIndex = worldIndex;
    ShowBanner(duration);
}

void UIApplyAdBoost::UpdateUI() {
    // Without a boost the texts and the picture stay as they were.
    if (!m_AdBoost) return;
    const std::string nameCode = m_AdBoost->name_code.value_or("");
    const std::string name = LanguageUtils::GetLocalizeShort(nameCode, LanguageCategory::Default);
    if (engine::ui::Text* msg = lbMsg.get())
        msg->setText(ItemAdBoost::NameWithValue(*m_AdBoost, " +", _worldIndex));
    if (engine::ui::Text* title = lbTitle.get())
        title->setText(fmt::format("{} {}", name,
                                   LanguageUtils::GetLocalizeShort("increase", LanguageCategory::Default)));
    // The name code serves twice, as the key of the localized name and as the picture's file name
    // within the image folder. When no sprite is found the image is disabled, so no blank box is
    // drawn, while both texts still appear.
    const auto sprite = ResourceStore::LoadSprite(ItemAdBoost::kImageFolder + nameCode);
    if (engine::ui::Image* icon = m_ImgAdBoost.get()) {
        icon->setSprite(sprite.value_or(std::string()));
        icon->setEnabled(sprite.has_value());
    }
    // The scale returns to full size only when a picture was found; otherwise it is left
    // untouched.
    if (sprite) scaled().transform().setLocalScale({1.0f, 1.0f, 1.0f});
}
