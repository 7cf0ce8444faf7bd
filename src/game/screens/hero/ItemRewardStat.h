// The icon of a boost, by its name code.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Common {

class ItemRewardStat : public engine::Component {
public:
    static constexpr const char* kIconFolder = "Images/Pyrewisp/Boost/";

    engine::Handle<engine::ui::Image> imgIcon;
    engine::Handle<engine::ui::Text> txtStat;

    // The icon becomes the boost's image; the value is not displayed (txtStat keeps its template text).
    void SetStat(const std::string& name_code, float value);
};

}  // namespace UI::Common
