// The confirmation row.
#include "game/ui/PopupConfirmItem.h"

#include "engine/core/GameObject.h"

// Fills a confirmation row through its widget handles, skipping a widget that is gone; an icon,
// even an empty path, selects the icon-and-amount form over the single text line.
void PopupConfirmItem::SetItem(const std::string& Symbol, const std::string& BackGround,
                               const std::optional<std::string>& Icon, const std::string& Name,
                               int32_t Amount) {
    if (engine::ui::Image* symbol = _Symbol.get()) symbol->setSprite(Symbol);
    if (engine::ui::Image* background = _BackGround.get()) background->setSprite(BackGround);
    if (Icon) {
        if (engine::ui::Image* icon = _Icon.get()) {
            icon->gameObject().setActive(true);
            icon->setSprite(*Icon);
        }
        if (engine::ui::Text* amount = _TxtAmount.get()) amount->setText(std::to_string(Amount));
    } else if (engine::ui::Text* result = _TxtResult.get()) {
        result->gameObject().setActive(true);
        // Name "Gem" with Amount 5 reads "Gem 5"; this line needs no _TxtAmount.
        result->setText(Name + " " + std::to_string(Amount));
    }
}
