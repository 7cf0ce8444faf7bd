// The medal cell.
#include "game/screens/account/MedalItem.h"

#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/UiText.h"

// Fills a medal cell from a model and passes that model on when the cell is tapped. SetMedal keeps
// its own copy for OnClick.
std::optional<std::string> MedalItem::MedalSprite(const std::string& nameCode) {
    return GameUtilsLoaders::LoadImage(nameCode, std::string(kMedalImageFolder) + nameCode);
}

void MedalItem::SetMedal(const PlayerMedalModel& model) {
    _medalModel = model;
    if (engine::ui::Image* lock = imgLock.get()) lock->gameObject().setActive(!model.isUnlocked);
    if (engine::ui::Image* image = imgMedal.get()) {
        // Without a sprite for the name code, a reused cell keeps its previous picture.
        if (std::optional<std::string> sprite = MedalSprite(model.name_code)) image->setSprite(*sprite);
    }
    if (engine::ui::Text* name = txtName.get()) name->setText(UiText::ToUpper(model.name));
}

void MedalItem::OnClick() {
    if (_medalModel && OnClickMedal) OnClickMedal(*_medalModel);
}
