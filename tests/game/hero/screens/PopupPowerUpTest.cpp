// Covers the small progress popups: the pooled power-up popup (numbers, sign, return to the pool), the
// awaitable player-level popup with its rewards, and the boost icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/storage/Folders.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/hero/HeroTestSupport.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/hero/ItemRewardStat.h"
#include "game/screens/hero/PopupPlayerLevelUp.h"
#include "game/screens/hero/PopupPowerUp.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/ItemReward.h"
#include "support/TestFolders.h"

namespace {

using UI::Equipment::PopupPowerUp;

// Three separate widgets share this fixture. The pooled popup is judged by how many instances lie
// idle in the engine's pool, the level popup by the answer its awaiting coroutine leaves behind,
// and the boost icon by its sprite path.
class PopupPowerUpTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        makeGuest();
        HeroUiTemplates::Register(engine.resources());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        GameUiTemplates::EnsureRegistered(engine.resources());
    }
    void TearDown() override {
        // Instance() gives null when no popup is alive, as after a confirm. A test that stops
        // early can leave one behind, and it is released before the base fixture is torn down.
        if (PopupPlayerLevelUp* popup = PopupPlayerLevelUp::Instance()) popup->ReleaseInstance();
        HeroTest::TearDown();
    }
    // The coroutine writes through out after the spawning call has returned, so the caller's
    // optional must outlive it. Empty means still waiting; a value means OpenAsync has finished.
    engine::Task<void> await(int32_t level, std::shared_ptr<OfferData> rewards, std::optional<bool>& out) {
        out = co_await PopupPlayerLevelUp::OpenAsync(level, std::move(rewards));
    }
};

TEST_F(PopupPowerUpTest, ThePoolHoldsFiveAndAPopupWithoutLogoReturnsAfterASecond) {
    PopupPowerUp::CreatePool();
    EXPECT_EQ(engine.pools().idleCount("PopupPowerUp"), 5);
    PopupPowerUp* popup = PopupPowerUp::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(engine.pools().idleCount("PopupPowerUp"), 4);
    // The arguments are the power, the difference and whether the logo plays. 1234.567 is rounded
    // to two decimals, and a difference of zero gets neither a plus sign nor simpleAnim.
    popup->Show(1234.567f, 0.0f, false);
    EXPECT_EQ(popup->txtPower->text(), "1234.57");
    EXPECT_EQ(popup->txtDiff->text(), "0");
    EXPECT_FALSE(popup->simpleAnim->gameObject().activeSelf());
    EXPECT_FALSE(popup->logoAnim->gameObject().activeSelf());
    // 0.9 s falls short of the one-second return and 0.9 + 0.3 = 1.2 s is past it, so the two
    // counts bracket the moment.
    runFor(0.9);
    EXPECT_EQ(engine.pools().idleCount("PopupPowerUp"), 4);
    runFor(0.3);
    EXPECT_EQ(engine.pools().idleCount("PopupPowerUp"), 5);
}

TEST_F(PopupPowerUpTest, AGainCarriesItsSignAndTheLogoSendsThePopupBackWhenItEnds) {
    PopupPowerUp::CreatePool();
    PopupPowerUp* popup = PopupPowerUp::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(200.125f, 12.5f, true);
    // A gain takes a plus sign, and trailing zeros are dropped: 12.5, not 12.50.
    EXPECT_EQ(popup->txtDiff->text(), "+12.5");
    EXPECT_TRUE(popup->simpleAnim->gameObject().activeSelf());
    EXPECT_TRUE(popup->logoAnim->gameObject().activeSelf());
    runFor(0.4);
    EXPECT_NEAR(popup->valueHolder->transform().localScale().x, 1.0f, 1e-4);  // scaled in from 2.5
    runFor(1.2);  // the logo's 1.2 s animation has ended
    EXPECT_EQ(engine.pools().idleCount("PopupPowerUp"), 5);
}

TEST_F(PopupPowerUpTest, ThePlayerLevelPopupShowsTheLevelAndRewardsAndIsDestroyedOnConfirm) {
    auto rewards = std::make_shared<OfferData>();
    rewards->gold = 500;
    rewards->ruby = 20;
    std::optional<bool> answer;
    engine::spawn(await(7, rewards, answer));
    runFor(0.1);
    PopupPlayerLevelUp* popup = PopupPlayerLevelUp::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsCounted());
    EXPECT_EQ(popup->txtLevelUp->text(), "7");
    EXPECT_FALSE(popup->txtUnlockRoom->gameObject().activeSelf());
    // Gold and ruby are the two rewards set above, and each gets one ItemReward.
    EXPECT_EQ(popup->listRewardHolder->getComponentsInChildren<ItemReward>().size(), 2u);
    EXPECT_FALSE(answer.has_value());
    // The confirm destroys the popup, so the local pointer is not used after this click;
    // Instance() is asked again instead.
    popup->ClickOk();
    runFor(0.1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(PopupPlayerLevelUp::Instance(), nullptr);
}

TEST_F(PopupPowerUpTest, TheBoostIconIsNamedAfterItsCode) {
    engine::ui::Image* icon = engine::ui::createImage("ItemRewardStat", nullptr);
    auto* item = icon->gameObject().addComponent<UI::Common::ItemRewardStat>();
    // The item is built by hand here, so its image has to be assigned before SetStat writes the
    // sprite path to it. The path ends in the code passed in; the value 0.2 plays no part in it.
    item->imgIcon = icon;
    item->SetStat("boost_atk", 0.2f);
    EXPECT_EQ(item->imgIcon->sprite(), "Images/Pyrewisp/Boost/boost_atk");
}

}  // namespace
