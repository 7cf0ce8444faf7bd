// The castle hub's cells.
#include "game/screens/castle/CastleItem.h"

#include <string>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/scene/ScreenOpens.h"

// Ties a hub cell's look and taps to the unlock state of its feature, which is asked for again at
// each refresh and lock tap and never stored. A lock tap either raises the unlock requirement or,
// once the feature is open, clears the overlay and continues as an ordinary cell tap through the
// hub's callback. The alchemy cell adds its currency count to the base refresh.
void CastleItem::UpdateLock() {
    const bool unlocked = GameFeaturesUtils::IsUnlockedFeature(gameFeature);
    if (engine::GameObject* lock = bgLock.get()) lock->setActive(!unlocked);
    if (engine::GameObject* icon = castleIcon.get()) icon->setActive(unlocked);
}

void CastleItem::UpdateUI() {
    UpdateLock();
}

void CastleItem::OnClickItem() {
    if (onClickItem) onClickItem(castleMode);
}

void CastleItem::OnClickLock() {
    if (!GameFeaturesUtils::IsUnlockedFeature(gameFeature)) {
        ScreenOpens::FeatureUnlockRequireShows.callIfAny(gameFeature);
        return;
    }
    UpdateLock();
    OnClickItem();
}

void UICastleAlchemyItem::UpdateUI() {
    CastleItem::UpdateUI();
    const auto gameData = DBHelper::GetGameData();
    // Missing game data or a missing property record counts as 0, so the label is still written
    // and doesn't keep an older number.
    const int32_t luminous = gameData && gameData->data ? gameData->data->luminous : 0;
    if (engine::ui::Text* label = item_count.get()) label->setText(std::to_string(luminous));
}
