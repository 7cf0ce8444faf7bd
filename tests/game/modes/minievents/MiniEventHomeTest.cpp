// Covers the mini-events on the loaded home screen: a refill step lights the special-event button's dot,
// which a spent token had put out.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/FeatureNavigation.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

class MiniEventHomeTest : public hometest::HomeLoadedFixture {
protected:
    // Looks the badge up again through the handle on each call. A dead button or a missing badge
    // child also reads as not shown, so a false result means something only after the same button
    // has given true.
    static bool miniEventDotShown(const engine::Handle<engine::GameObject>& button) {
        engine::GameObject* live = button.get();
        engine::Transform* badge =
            live != nullptr ? live->transform().find(MyUtils::kNoticeIconName) : nullptr;
        return badge != nullptr && badge->gameObject().activeSelf();
    }
    // There is no null check on the way, so the game data must already hold the
    // "mini_event_monopoly" entry when this is called.
    static int32_t monopolyTokens() {
        return (*DBHelper::GetGameData()->data->mini_event_data->get("mini_event_monopoly"))
            ->mini_event_token;
    }
};

TEST_F(MiniEventHomeTest, ARefillStepLightsTheSpecialEventDot) {
    HomeNotices* notices = home->gameObject().getComponent<HomeNotices>();
    ASSERT_NE(notices, nullptr);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Monopoly);
    FeatureNavigation::OnFinishUnlockMonopoly();
    ASSERT_EQ(monopolyTokens(), 2);
    notices->CheckStatusFeature_SpecialEvent();
    EXPECT_TRUE(miniEventDotShown(notices->btnSpecialEvent));

    // Takes the count from 2 to 0. The dot is read only after the next status check, which has to
    // put it out.
    DBHelper::DecreaseMiniEventToken(DBHelper::GetGameData(), MiniEventType::Monopoly, 2, "play");
    notices->CheckStatusFeature_SpecialEvent();
    EXPECT_FALSE(miniEventDotShown(notices->btnSpecialEvent));

    // Half an hour is worth one token here, 0 to 1. No status check follows the refill, unlike the
    // two steps above, so the refill itself has to get the dot lit.
    clock->advanceSeconds(1800);
    MiniEventManager::getInstance()->StartRefillAllMiniEventToken();
    EXPECT_EQ(monopolyTokens(), 1);
    EXPECT_TRUE(miniEventDotShown(notices->btnSpecialEvent));
}

}  // namespace
