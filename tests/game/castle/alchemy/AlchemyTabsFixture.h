// The alchemy tab tests' set-up: the home scene with the alchemy popup open on a real save file, the
// craftable heroes of "list_hero_alchemy" configured (Wizard a Mythic Magician, Pirate a Legendary
// Assassin, beside the owned Knight and the Archer), and helpers to read what the tabs show.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/screens/castle/PopupAlchemyFragmentCraftResult.h"
#include "game/screens/castle/PopupAlchemyFragmentSelect.h"
#include "game/screens/castle/PopupAlchemyHeroSelect.h"
#include "game/screens/castle/PopupAlchemyInfo.h"
#include "game/screens/castle/PopupCastleAlchemy.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/ui/Toast.h"

namespace alchemytest {

// Opens the alchemy popup over the home scene with a fixed set of configured heroes, and turns
// labels, images and parts into plain values that tests can compare. A test sets the player's
// fragments through progress, calls openAlchemy for a tab, then reads the result with textOf,
// spriteOf and shown. The popups are reached through their static instances, so TearDown closes
// whichever ones a test left behind before the base scene goes. Time has to pass through run for
// the popup to settle.
class AlchemyTabsTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Saved after the base set-up and before a test calls openAlchemy, so the tabs are opened
        // with these four heroes in place.
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight"), herotest::heroConfig(2, "Archer"),
                                   hero(3, "Wizard", "Magician", ItemRarity::Mythic, "Pointless"),
                                   hero(4, "Pirate", "Assassin", ItemRarity::Legendary, "BountyShip")});
    }
    void TearDown() override {
        // The time scale is static engine state; restoring it keeps a slowed or stopped clock from
        // reaching the next test.
        engine::Time::setTimeScale(1.0f);
        // Each popup is closed only if it has an instance, since a test may have opened none or
        // several of them. They go before the base tear-down, while the scene they belong to still
        // stands.
        if (PopupCastleAlchemy* popup = PopupCastleAlchemy::Instance()) popup->RemovePopup();
        if (auto* popup = PopupAlchemyHeroSelect::Instance()) popup->RemovePopup();
        if (auto* popup = PopupAlchemyFragmentSelect::Instance()) popup->RemovePopup();
        if (auto* popup = PopupAlchemyFragmentCraftResult::Instance()) popup->ReleaseInstance();
        if (auto* popup = PopupAlchemyFragmentInfo::Instance()) popup->RemovePopup();
        if (auto* popup = PopupChestOpen2::Instance()) popup->ReleaseInstance();
        if (auto* popup = PopupUnlockHero2::Instance()) popup->ReleaseInstance();
        HomeSceneFixture::TearDown();
    }

    // The display name is set to the code, so a text showing the name can be compared with the
    // code itself.
    static std::shared_ptr<DBHeroConfig> hero(int32_t id, const std::string& code, const char* heroClass,
                                              ItemRarity rarity, const char* skill) {
        auto row = herotest::heroConfig(id, code, {}, static_cast<int32_t>(rarity), std::string(skill));
        row->hero_name = code;
        row->hero_class = heroClass;
        return row;
    }

    static DBUserProperty& progress() { return *DBHelper::GetGameData()->data; }

    // The alchemy popup over the home scene, on tab `tab` (0 shop, 1 hero, 2 fragment, 3 exchange).
    PopupCastleAlchemy* openAlchemy(int32_t tab) {
        // The home scene is loaded only when there isn't one, so a test may call this more than
        // once. Null means that the scene or the popup could not be had, and callers check for it.
        if (SceneHome::Instance() == nullptr && loadHome() == nullptr) return nullptr;
        PopupCastleAlchemy* popup = PopupCastleAlchemy::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.2);
        // Through the strip, as a tap: its highlight moves under the tab.
        if (TabController* strip = popup->tabController.get()) strip->ShowTab(tab);
        run(0.3);
        return popup;
    }

    static std::string textOf(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    static std::string spriteOf(const engine::Handle<engine::ui::Image>& image) {
        return image.get() != nullptr ? image->sprite() : std::string("<none>");
    }
    // Asks for the whole chain of parents, so a part that is itself active counts as hidden once
    // its popup or tab is closed. A null part counts as hidden too.
    static bool shown(const engine::GameObject* part) { return part != nullptr && part->activeInHierarchy(); }
    template <class C>
    static bool shown(const engine::Handle<C>& part) {
        return part.get() != nullptr && part->gameObject().activeInHierarchy();
    }
    static bool shown(const engine::Handle<engine::GameObject>& part) { return shown(part.get()); }

    // Gives an empty string unless a toast is showing, so comparing with "" is how a test says
    // that no message appeared.
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() ? textOf(toast->txt) : std::string();
    }
    static void clearToast() {
        if (Toast* toast = Toast::getInstance()) toast->forceHideToast();
    }
    static bool chestRevealShown() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }

    // Writes what the screen shows now to `name` in the test's temporary folder.
    void screenshot(const std::string& name) {
        // The picture has the current screen size, so a test that wants another size sets it
        // before opening the popup.
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(
            engine::writeScreenshot(engine, path, engine::Screen::width(), engine::Screen::height(), error))
            << error;
    }

    // Built from the engine and the input of the base fixture, which exist before this member
    // does.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

}  // namespace alchemytest
