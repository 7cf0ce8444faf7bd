// Covers the layer of the home fight's effects: its coins and toasts draw over the header while nothing
// covers the fight, and under every bottom tab's panel, the equipment screen, a full-screen popup and a
// popup over the header while one is shown; its damage numbers stay in the world, under every screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/home/HomeEffectsLayer.h"
#include "game/home/HomePopupFixture.h"
#include "game/home/PopupSettings.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UIHeader.h"
#include "game/ui/CoinMoveFX.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/Toast.h"

namespace {

// Holds the loaded home screen and its header for the tests, which compare canvas sorting orders
// instead of pixels: a higher order draws on top. Each order is read afresh from the live canvas
// at every call, so the same helper gives the value before and after a screen opens or closes.
class HomeEffectsLayerTest : public hometest::HomePopupFixture {
protected:
    // The base fixture is set up before the home is loaded, and the singletons are read only after
    // that load. A failed ASSERT here makes gtest skip the test body, so the tests use home and
    // header without checking them for null.
    void SetUp() override {
        HomePopupFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        header = UIHeader::Instance();
        ASSERT_NE(header, nullptr);
    }

    // The order of the canvas `object` draws on.
    static int32_t orderOf(const engine::GameObject& object) {
        // An object with no RectTransform, or one that sits on no canvas, gives -1 instead of a
        // null dereference.
        const auto* rect = object.getComponent<engine::ui::RectTransform>();
        const engine::ui::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
        return canvas != nullptr ? canvas->effectiveSortingOrder() : -1;
    }
    int32_t effectsOrder() const {
        const engine::ui::Canvas* canvas = home->UIFX.get()->canvas();
        return canvas != nullptr ? canvas->effectiveSortingOrder() : -1;
    }
    int32_t headerOrder() const { return orderOf(header->gameObject()); }
    // The enum's numeric value is the index into listBtn, so the order of HomeSubScreen and that
    // of the buttons must agree.
    ButtonBottomHome* tab(HomeSubScreen screen) const {
        return home->panelBottom->listBtn.at(static_cast<size_t>(screen)).get();
    }
    // The coins a fallen enemy drops.
    std::vector<CoinMoveFX*> dropCoins() {
        // ASSERT macros need a function returning void, so this helper records the failure with
        // EXPECT and returns an empty list; callers check for that. The condition also guarantees
        // that front() below has an enemy to return.
        const bool spawned = killUntil([&] { return !controller->listAliveEnemy.empty(); }, 20);
        EXPECT_TRUE(spawned);
        if (!spawned) return {};
        controller->listAliveEnemy.front()->DoDie();
        run(0.2);
        // Passing false leaves out inactive objects, so only coins showing at this moment are
        // returned.
        return home->UIFX.get()->gameObject().getComponentsInChildren<CoinMoveFX>(false);
    }

    SceneHome* home = nullptr;
    UIHeader* header = nullptr;
    engine::ui::UiDriver driver{engine, input};
};

TEST_F(HomeEffectsLayerTest, UncoveredTheCoinsFlyOverTheHeaderAndUnderThePopupsAboveIt) {
    run(0.1);
    EXPECT_FALSE(HomeEffectsLayer::FightCovered(*home));
    EXPECT_GT(effectsOrder(), headerOrder()) << "the coins reach the gold counter in sight";
    EXPECT_LT(effectsOrder(), static_cast<int32_t>(PopupOrder::Transparent));
    EXPECT_FALSE(dropCoins().empty());
}

TEST_F(HomeEffectsLayerTest, EveryCoverOfTheFightDrawsOverItsCoinsUntilItCloses) {
    // Each case opens one cover and returns the object whose order is compared, then closes it
    // again. The lambdas look up panels and popups when called, not when the table is built.
    struct Case {
        const char* name;
        std::function<engine::GameObject*()> open;
        std::function<void()> close;
    } cases[] = {
        {"loadout",
         [&] {
             tab(HomeSubScreen::Loadout)->OnClick();
             return home->panelLoadout.get();
         },
         [&] { tab(HomeSubScreen::Loadout)->OnClickClose(); }},
        {"pets",
         [&] {
             tab(HomeSubScreen::Pet)->OnClick();
             return home->panelPet.get();
         },
         [&] { tab(HomeSubScreen::Pet)->OnClickClose(); }},
        {"dungeon",
         [&] {
             tab(HomeSubScreen::Dungeon)->OnClick();
             return home->panelDungeon.get();
         },
         [&] { tab(HomeSubScreen::Dungeon)->OnClickClose(); }},
        {"castle",
         [&] {
             tab(HomeSubScreen::Castle)->OnClick();
             return home->panelCastle.get();
         },
         [&] { tab(HomeSubScreen::Castle)->OnClickClose(); }},
        {"shop",
         [&] {
             tab(HomeSubScreen::Shop)->OnClick();
             return home->panelShop.get();
         },
         [&] { tab(HomeSubScreen::Shop)->OnClickClose(); }},
        {"equipment",
         [&] {
             tab(HomeSubScreen::Loadout)->OnClick();
             home->OnClickEquipment();
             return home->panelEquipment.get();
         },
         [&] {
             // The equipment screen was opened on top of the loadout tab, so both are closed. An
             // open loadout covers the fight by itself, as the first case shows, and the uncovered
             // check would then fail.
             home->CloseEquipment();
             tab(HomeSubScreen::Loadout)->OnClickClose();
         }},
        {"a full-screen popup", [&] { return open(PopupUnlockWorld::kTemplatePath).get(); },
         [&] { PopupUnlockWorld::getInstance()->Hide(); }},
        {"a popup over the header",
         [&] {
             PopupSettings* settings = PopupSettings::getInstance();
             settings->ShowSettings(false);
             return &settings->gameObject();
         },
         [&] { PopupSettings::getInstance()->Hide(); }},
    };
    // All cases share one home, so each must leave the fight uncovered for the next. A failed
    // ASSERT ends the whole test, while a failed EXPECT lets the remaining covers run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* cover = c.open();
        run(0.3);
        ASSERT_NE(cover, nullptr);
        ASSERT_TRUE(cover->activeInHierarchy());
        EXPECT_TRUE(HomeEffectsLayer::FightCovered(*home));
        EXPECT_LT(effectsOrder(), orderOf(*cover)) << "the coins draw under what covers the fight";
        // The effects must drop below the bottom bar and the header too, not just below the cover
        // itself.
        EXPECT_LT(effectsOrder(), orderOf(home->panelBottom->gameObject()));
        EXPECT_LT(effectsOrder(), headerOrder());
        c.close();
        run(0.6);
        EXPECT_FALSE(HomeEffectsLayer::FightCovered(*home));
        EXPECT_GT(effectsOrder(), headerOrder()) << "back on top once nothing covers the fight";
    }
}

TEST_F(HomeEffectsLayerTest, CoinsInFlightAndTheFightsToastGoUnderTheShopAsItOpens) {
    // The coins are dropped before the shop opens, so this checks effects already on screen when
    // the cover arrives.
    const std::vector<CoinMoveFX*> coins = dropCoins();
    ASSERT_FALSE(coins.empty());
    ASSERT_TRUE(FightCalls::FightToastShows.callOr(false, std::string("Battle time out!!!"), 2.0f));
    run(0.1);
    // A handle, not a raw pointer, because the toast is tested for existence again after the shop
    // has opened. Only 0.2 seconds run between showing it and that second look.
    const engine::Handle<engine::GameObject> toast = liveRoot("FightToast");
    ASSERT_TRUE(toast);
    EXPECT_GT(orderOf(*toast), headerOrder());

    tab(HomeSubScreen::Shop)->OnClick();
    run(0.1);
    const int32_t shop = orderOf(*home->panelShop);
    for (const CoinMoveFX* coin : coins) {
        // A coin can finish its flight while the shop opens; an inactive one draws nothing, so its
        // order does not matter.
        if (!coin->gameObject().activeInHierarchy()) continue;
        // The order comes from the canvas each coin really draws on, not from the layer's own
        // canvas.
        const engine::ui::Canvas* drawnOn =
            coin->gameObject().getComponent<engine::ui::RectTransform>()->canvas();
        ASSERT_NE(drawnOn, nullptr);
        EXPECT_LT(drawnOn->effectiveSortingOrder(), shop);
    }
    ASSERT_TRUE(toast);
    EXPECT_LT(orderOf(*toast), shop) << "the fight's toast stays with the fight";
    // A toast a screen shows is not the fight's: it still draws over everything.
    Toast::ShowComingSoon();
    run(0.1);
    const Toast* shared = Toast::getInstance();
    ASSERT_NE(shared, nullptr);
    // The shared toast has a fixed order, checked for equality, whereas the fight's toast is
    // compared with the header and then the shop.
    EXPECT_EQ(orderOf(shared->gameObject()), static_cast<int32_t>(PopupOrder::Loading));
}

TEST_F(HomeEffectsLayerTest, DamageNumbersDrawInTheWorldUnderEveryScreen) {
    TextDMGEffect* number = TextDMGEffect::Spawn(engine::Vec3{0.0f, 0.0f, 0.0f}, -25.0, false, false, false);
    ASSERT_NE(number, nullptr);
    // The number carries a canvas of its own. Its render mode is checked instead of a sorting
    // order, because a world-space canvas is placed in the scene and not laid over the screen.
    const auto* canvas = number->gameObject().getComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::ui::RenderMode::WorldSpace);
}

}  // namespace
