// The requirement toast of a locked feature.
#include "game/home/FeatureUnlockRequire.h"

#include <string>

#include "game/database/EnumNames.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/Toast.h"

namespace FeatureUnlockRequire {

void ShowGameFeatureUnlockRequire(GameFeature feature) {
    const std::string name(EnumToString(feature));
    const std::string text = LanguageUtils::GetLocalizeString(
        "gamefeature_require_" + name, "require_" + name, LanguageCategory::GameFeatures);
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, 2.0f, ToastType::Info);
}

}  // namespace FeatureUnlockRequire
