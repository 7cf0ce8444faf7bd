// Labels that localise themselves: on enable, on start and on every "OnLocalizeChange" while enabled they
// look their name code up again, keeping their current text when there is no translation.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/notify/NotificationCenter.h"
#include "game/core/LanguageCategory.h"

namespace UI::Common {

class LocalizeText : public engine::Component {
public:
    std::string name_code;
    bool isCap = false;
    LanguageCategory category = LanguageCategory::Default;

    void UpdateText();
    void OnLocalizeChange() { UpdateText(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override { UpdateText(); }

private:
    engine::Subscription subscription_;
};

// The same for rich text labels (every label of this interface takes rich text).
class LocalizeTextMeshPro : public LocalizeText {};

}  // namespace UI::Common
