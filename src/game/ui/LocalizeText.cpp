// Self-localising labels.
#include "game/ui/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/UiText.h"

namespace UI::Common {

// Ties a label's text to the language-change event: enabling subscribes and refreshes at once,
// disabling drops the subscription, so a change missed while disabled is picked up on the next
// enable.
void LocalizeText::onEnable() {
    engine::Handle<LocalizeText> self(this);
    subscription_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE), [self](const engine::Notification&) {
            if (LocalizeText* live = self.get()) live->OnLocalizeChange();
        });
    UpdateText();
}

void LocalizeText::onDisable() {
    subscription_.reset();
}

void LocalizeText::UpdateText() {
    auto* label = gameObject().getComponent<engine::ui::Text>();
    if (label == nullptr) return;
    // The label's present text is the fallback; with isCap set, that kept text is upper-cased too.
    const std::string text = LanguageUtils::GetLocalizeString(name_code, label->text(), category);
    label->setText(isCap ? UiText::ToUpper(text) : text);
}

}  // namespace UI::Common
