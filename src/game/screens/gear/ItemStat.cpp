// The stat text row.
#include "game/screens/gear/ItemStat.h"

void ItemStat::SetCustomText(const std::string& text) {
    if (engine::ui::Text* label = txtStat.get()) label->setText(text);
}
