/*
 * Frames the generic dungeon entry in a popup with a title and a close button. RegisterTemplates
 * must run before the first getInstance, which names the template only by its path. The entry does
 * the actual work: Show passes on to it, and its request to hide comes back and closes the frame.
 */
#include "game/screens/modes/dungeons/PopupFallenWarrior.h"

#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/ui/PopupBuilder.h"

namespace {

engine::GameObject* buildPopup() {
    engine::GameObject* root = PopupBuilder::Root("PopupFallenWarrior", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupFallenWarrior>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 700.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 305.0f}, {420.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeShort(EnumToString(GameMode::FallenWarrior),
                                                  LanguageCategory::Dungeon));
    PopupBuilder::OnClick(PopupBuilder::CloseButton(body, {242.0f, 305.0f}, {64.0f, 64.0f}), popup,
                          &PopupFallenWarrior::OnClickClose);
    engine::GameObject* area = engine::ui::createElement(
        "Entry", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, -40.0f}, {560.0f, 560.0f}));
    PopupDungeonEntry* entry = PopupDungeonEntry::Build(area, GameMode::FallenWarrior);
    // The entry's callback holds a handle instead of the raw pointer, so a call after the popup is
    // destroyed does nothing.
    const engine::Handle<PopupFallenWarrior> self(popup);
    entry->onHide = [self] {
        if (PopupFallenWarrior* live = self.get()) live->Hide();
    };
    popup->popupEntry = entry;
    root->setActive(false);
    return root;
}

}  // namespace

PopupFallenWarrior* PopupFallenWarrior::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupFallenWarrior");
}

void PopupFallenWarrior::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, [] { return buildPopup(); });
}

// The frame opens first, then the entry inside it; without a built entry only the frame appears.
void PopupFallenWarrior::Show() {
    DelayedHidePopup::Show();
    if (PopupDungeonEntry* entry = popupEntry.get()) entry->Show();
}
