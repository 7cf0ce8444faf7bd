// The missing-resource row.
#include "game/ui/ItemHowToGet.h"

#include <utility>

#include "game/player/GameFeaturesUtils.h"

// Binds a row to one feature and one callback and redraws the name at once; a tap runs the
// callback first and only then goes to the feature.
void ItemHowToGet::SetData(GameFeature feature, std::function<void()> onClickGoTo) {
    m_GameFeature = feature;
    m_OnClickGoTo = std::move(onClickGoTo);
    UpdateUI();
}

void ItemHowToGet::UpdateUI() {
    if (engine::ui::Text* label = m_LbFeatureName.get())
        label->setText(GameFeaturesUtils::GetFeatureName(m_GameFeature));
}

void ItemHowToGet::OnClickGoTo() {
    if (m_OnClickGoTo) m_OnClickGoTo();
    GameFeaturesUtils::GoToFeature(m_GameFeature);
}
