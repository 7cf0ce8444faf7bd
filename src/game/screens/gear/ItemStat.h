// A one-line stat text of the gear screens.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class ItemStat : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtStat;

    void SetCustomText(const std::string& text);
    // The row keeps its text.
    void SetStat() {}
};
