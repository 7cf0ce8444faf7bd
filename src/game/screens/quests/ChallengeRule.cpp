// The challenge rules box.
#include "game/screens/quests/ChallengeRule.h"

#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

// Builds a fixed-size box with a title above a description and fills both from translations. The
// term given to Create stays on the component, so GetTextTranslation can be called again to refill
// the texts without rebuilding the box.
ChallengeRule* ChallengeRule::Create(engine::GameObject* parent, const std::string& term) {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "ChallengeRule", parent, ElementOptions::at({0.5f, 0.5f}, {}, {600.0f, 110.0f}));
    auto* rule = root->addComponent<ChallengeRule>();
    PopupBuilder::Box("BG", root, {600.0f, 110.0f}, engine::Color::fromRgba8(40, 46, 74))
        ->setRaycastTarget(false);
    const engine::Color textColor = engine::Color::fromRgba8(236, 238, 246);
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", root, {0.0f, 30.0f}, {560.0f, 36.0f}, 26.0f);
    title->setBold(true);
    title->setColor(textColor);
    engine::ui::Text* desc = PopupBuilder::Label("TxtDesc", root, {0.0f, -18.0f}, {560.0f, 60.0f}, 20.0f);
    // Lets a long description break into lines within its 560 wide label.
    desc->setWrap(true);
    desc->setColor(textColor);
    rule->txtTitle = title;
    rule->txtDesc = desc;
    // Must be set before GetTextTranslation, which builds both lookup keys from it; with an empty
    // term the keys would be just "_Title" and "_Desc".
    rule->m_TermTranslation = term;
    rule->GetTextTranslation();
    return rule;
}

void ChallengeRule::GetTextTranslation() {
    if (engine::ui::Text* title = txtTitle.get())
        title->setText(
            LanguageUtils::GetLocalizeShort(m_TermTranslation + "_Title", LanguageCategory::Challenge));
    if (engine::ui::Text* desc = txtDesc.get())
        desc->setText(
            LanguageUtils::GetLocalizeShort(m_TermTranslation + "_Desc", LanguageCategory::Challenge));
}
