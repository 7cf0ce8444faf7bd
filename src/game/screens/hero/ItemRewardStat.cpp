// The boost icon.
#include "game/screens/hero/ItemRewardStat.h"

namespace UI::Common {

void ItemRewardStat::SetStat(const std::string& name_code, float /*value*/) {
    std::string path = kIconFolder;
    path += name_code;
    if (engine::ui::Image* icon = imgIcon.get()) icon->setSprite(path);
}

}  // namespace UI::Common
