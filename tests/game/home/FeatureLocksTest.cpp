// Covers the locks of the home screen and its sub-screens as a player meets them, tapped through the real
// hit test: for a fresh player each lockable entry shows its lock, and a tap on it names what unlocks it
// and opens nothing; once the player's record holds the feature the lock is gone and the tap opens it.
// Also the tabs a fresh player finds open as the quest line and the story go on, and the look of the locked
// bar in a headless screenshot: each padlock clear of its tab's caption, a locked tap's message drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/RectF.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/skills/BtnEquippedSkill.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/CastleItem.h"
#include "game/screens/castle/PopupCastleAlchemy.h"
#include "game/screens/castle/PopupCastleResearch.h"
#include "game/screens/castle/UICastle.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
#include "game/screens/modes/dungeons/DungeonItem.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/UIDungeon.h"
#include "game/screens/shop/ShopSummonItem.h"
#include "game/screens/shop/UIShop.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/ui/TabController.h"
#include "game/ui/Toast.h"

namespace {

using GF = GameFeature;

// Describes each lockable control of the home screen as an entry of small functions, and runs the
// same list through a locked pass and an unlocked pass. A pass shows the control's screen, reads
// its lock, taps its target, compares the toast and asks whether something opened, then goes back
// home for the next entry. Other tests move the quest line and the story forward, look at the
// drawn bar, and check locks that are already on screen. Unlocks stay in the player's record until
// the test ends, so later entries see those of earlier ones.
class FeatureLocksTest : public hometest::HomeLoadedFixture {
protected:
    // One lockable control: how it comes on screen, its lock (none for a button that only refuses), what
    // the player taps, the requirement a locked tap shows, and whether a tap opened what it leads to.
    struct Entry {
        const char* name;
        // Recorded together before the unlocked tap. The pet screen's summon button needs two,
        // because it leads into the shop and the shop has a lock of its own.
        std::vector<GF> unlockedBy;
        std::function<void(FeatureLocksTest&)> show;
        // Answers null for a control without a lock object; the tests then skip the lock check and
        // still check the tap.
        std::function<engine::GameObject*(FeatureLocksTest&)> lock;
        std::function<engine::GameObject*(FeatureLocksTest&)> target;
        std::string requirement;
        std::function<bool(FeatureLocksTest&)> opened;
    };

    // Builds the expected text from the game's own chapter naming, so the entries state a world,
    // level and chapter instead of a finished caption.
    static std::string atChapter(int32_t world, int32_t level, int32_t chapter) {
        return "Unlock at " + GameUtils::GetStoryModeChapterName(world, level, chapter);
    }

    // Taps the centre of `target` as a player would and answers the toast it raised ("" for none).
    std::string tapAndReadToast(engine::GameObject* target) {
        // A toast left over from an earlier tap would otherwise be read as the answer to this one.
        if (Toast* toast = Toast::getInstance()) toast->forceHideToast();
        driver.clickAt(driver.centerOf(*target).value());
        run(0.1);
        Toast* toast = Toast::getInstance();
        if (toast == nullptr || !toast->IsShowing()) return {};
        // Copied before the toast is hidden, so the result does not depend on what hiding does to
        // the label.
        const std::string text = toast->txt->text();
        toast->forceHideToast();
        return text;
    }

    template <class P>
    static void removeIfOpen() {
        if (P* popup = P::Instance()) popup->RemovePopup();
    }
    // Back to the home view with no popup open.
    void backHome() {
        // These are the popups the entries can open. An entry that opens another popup needs it
        // added here, or it would stay over the next entry's target. Popups go first, then the
        // sub-screen beneath them.
        removeIfOpen<PopupCastleGraveyard>();
        removeIfOpen<PopupCastleResearch>();
        removeIfOpen<PopupCastleAlchemy>();
        removeIfOpen<PopupGoldRush>();
        home->CloseAllTab();
        run(0.1);
    }

    // Passes null through, so a missing control reaches the tests' own null check on the target.
    static engine::GameObject* objectOf(engine::Component* component) {
        return component != nullptr ? &component->gameObject() : nullptr;
    }
    // The button list is indexed by the enum's value, so its order has to follow HomeSubScreen.
    ButtonBottomHome* tab(HomeSubScreen screen) {
        return home->panelBottom->listBtn.at(static_cast<size_t>(screen)).get();
    }
    // Found by mode instead of position, so the order of the cells does not matter. Empty handles
    // are skipped, and null means no cell has that mode.
    CastleItem* castleCell(CastleMode mode) {
        for (const auto& cell : home->panelCastle->getComponent<UICastle>()->listCastleItem)
            if (cell && cell->castleMode == mode) return cell.get();
        return nullptr;
    }
    TabController* loadoutStrip() {
        return home->panelLoadout->getComponent<UILoadout>()->m_TabController.get();
    }
    UI::Shop::ShopSummonItem* summonCard(SummonType type) {
        auto* shop = home->panelShop->getComponent<UI::Shop::UIShop>();
        for (const auto& card : shop->uiShopSummon->m_ListSummonItem)
            if (card && card->m_SummonType == type) return card.get();
        return nullptr;
    }
    BtnEquippedSkill* skillSlot(int32_t index) {
        return home->skillController->m_ListSkillBtn.at(static_cast<size_t>(index)).get();
    }
    DungeonItem* dungeonRow(GameMode mode) {
        for (const auto& row : home->panelDungeon->getComponent<UIDungeon>()->m_ListDungeonItem)
            if (row && row->m_GameMode == mode) return row.get();
        return nullptr;
    }
    // Whether a tap at the centre of `object` lands on it (nothing lies over it).
    bool reachable(engine::GameObject* object) {
        // The hit may be a child of the object, such as a label on a button. A panel lying over
        // the object takes the hit itself and makes this false.
        const engine::GameObject* hit = driver.hitAt(driver.centerOf(*object).value());
        return hit != nullptr && hit->transform().isChildOf(object->transform());
    }

    std::vector<Entry> entries();

    engine::ui::UiDriver driver{engine, input, kFrame};
};

// Builds the list from one helper for each kind of control, plus two entries written out in full.
// The functions look their controls up when they are called, not when the list is made, because a
// sub-screen's controls are wanted after show() has brought it up.
std::vector<FeatureLocksTest::Entry> FeatureLocksTest::entries() {
    using T = FeatureLocksTest;
    // The bar is on the home view already, so there is nothing to show first. A tap has opened the
    // tab when the home screen's current sub-screen has become this one.
    const auto barTab = [](const char* name, HomeSubScreen screen, GF feature, std::string requirement) {
        return Entry{name,
                     {feature},
                     [](T&) {},
                     [screen](T& t) { return objectOf(t.tab(screen)->m_ImgLock.get()); },
                     [screen](T& t) { return objectOf(t.tab(screen)); },
                     std::move(requirement),
                     [screen](T& t) { return t.home->m_CurHomeSubScreen == screen; }};
    };
    // Opens the castle through the home screen's method, not through its tab: for a fresh player
    // that tab is locked too, and the cell's own lock could not be reached by tapping.
    const auto castle = [](const char* name, CastleMode mode, GF feature, std::string requirement,
                           std::function<bool()> popupShown) {
        return Entry{name,
                     {feature},
                     [](T& t) { t.home->OnClickCastle(); },
                     [mode](T& t) { return t.castleCell(mode)->bgLock.get(); },
                     [mode](T& t) { return objectOf(t.castleCell(mode)); },
                     std::move(requirement),
                     [popupShown](T&) { return popupShown(); }};
    };
    // The lock and the tap target come from two parallel lists, the tab items and the tab names,
    // so one index has to mean the same tab in both. Index 0 has no entry because it is the tab
    // the strip selects by itself.
    const auto loadoutTab = [](const char* name, int32_t index, GF feature, std::string requirement) {
        return Entry{
            name,
            {feature},
            [](T& t) {
                t.home->OnClickLoadOut();
                t.run(0.2);  // the strip selects its first tab 0.1 s after it is built
            },
            [index](T& t) {
                return t.loadoutStrip()->m_ListTabItem.at(static_cast<size_t>(index))->panelLock.get();
            },
            [index](T& t) {
                return objectOf(t.loadoutStrip()->m_ListTabNameItem.at(static_cast<size_t>(index)).get());
            },
            std::move(requirement),
            [index](T& t) { return t.home->panelLoadout->getComponent<UILoadout>()->currentTab == index; }};
    };
    // No new screen marks an open card, so the check is whether the summon button itself takes a
    // hit. While the card is locked, a tap at that spot does not land on the button.
    const auto summon = [](const char* name, SummonType type, GF feature, std::string requirement) {
        return Entry{name,
                     {feature},
                     [](T& t) {
                         t.home->OnClickShop();
                         t.run(0.2);
                     },
                     [type](T& t) { return t.summonCard(type)->lockPanel.get(); },
                     [type](T& t) { return objectOf(t.summonCard(type)->btnSummon11.get()); },
                     std::move(requirement),
                     [type](T& t) { return t.reachable(objectOf(t.summonCard(type)->btnSummon11.get())); }};
    };
    // An open slot has no screen to lead to, so a hidden lock icon stands for opened. The lock
    // check and the opened check therefore read the same icon.
    const auto skillBarSlot = [](const char* name, int32_t index, GF feature, std::string requirement) {
        return Entry{name,
                     {feature},
                     [](T&) {},
                     [index](T& t) { return t.skillSlot(index)->iconLock.get(); },
                     [index](T& t) { return objectOf(t.skillSlot(index)); },
                     std::move(requirement),
                     [index](T& t) { return !t.skillSlot(index)->iconLock->activeSelf(); }};
    };
    return {
        barTab("loadout tab", HomeSubScreen::Loadout, GF::SummonGear, "Unlock at Quest 12"),
        barTab("pet tab", HomeSubScreen::Pet, GF::SummonPet, "Unlock at Quest 36"),
        barTab("dungeon tab", HomeSubScreen::Dungeon, GF::BossRaid, "Unlock at Quest 43"),
        barTab("castle tab", HomeSubScreen::Castle, GF::Graveyard, atChapter(1, 3, 9)),
        barTab("shop tab", HomeSubScreen::Shop, GF::Shop, "Unlock at Quest 12"),
        castle("graveyard cell", CastleMode::Graveyard, GF::Graveyard, atChapter(1, 3, 9),
               [] { return PopupCastleGraveyard::Instance() != nullptr; }),
        castle("research cell", CastleMode::Research, GF::Research,
               "Collect 200 Research Materials once the Graveyard is open",
               [] { return PopupCastleResearch::Instance() != nullptr; }),
        castle("alchemy cell", CastleMode::Alchemy, GF::Alchemy, atChapter(2, 2, 5),
               [] { return PopupCastleAlchemy::Instance() != nullptr; }),
        loadoutTab("skill tab", 1, GF::SummonSkill, "Unlock at Quest 25"),
        loadoutTab("mastery tab", 2, GF::Mastery, "Unlocks with your first mastery point"),
        loadoutTab("relic tab", 3, GF::Relic, "Collect 10 Relic Materials once Fallen Warrior is open"),
        loadoutTab("trait tab", 4, GF::Trait, atChapter(1, 9, 10)),
        summon("gear summon card", SummonType::Gear, GF::SummonGear, "Unlock at Quest 12"),
        summon("skill summon card", SummonType::Skill, GF::SummonSkill, "Unlock at Quest 25"),
        summon("pet summon card", SummonType::Pet, GF::SummonPet, "Unlock at Quest 36"),
        skillBarSlot("first skill slot", 0, GF::SummonSkill, "Unlock at Quest 25"),
        skillBarSlot("second skill slot", 1, GF::Skill2, atChapter(1, 1, 10)),
        Entry{"pet screen's summon button",
              {GF::Shop, GF::SummonPet},
              [](T& t) { t.home->OnClickPet(); },
              [](T&) { return nullptr; },
              [](T& t) { return t.home->panelPet->findDescendant("btnSummon"); },
              "Unlock at Quest 36",
              [](T& t) { return t.home->m_CurHomeSubScreen == HomeSubScreen::Shop; }},
        Entry{"gold rush row",
              {GF::GoldRush},
              [](T& t) { t.home->OnClickDungeon(); },
              [](T& t) { return t.dungeonRow(GameMode::GoldRush)->lockPanel.get(); },
              [](T& t) {
                  // The row offers either its enter button or its ads button. The tap goes to the
                  // one that is active, since a hidden button has nothing to hit.
                  DungeonItem* row = t.dungeonRow(GameMode::GoldRush);
                  return objectOf(row->btnEnter->gameObject().activeSelf() ? row->btnEnter.get()
                                                                           : row->btnAds.get());
              },
              "Unlock at Quest 44",
              [](T&) { return PopupGoldRush::Instance() != nullptr; }},
    };
}

// Nothing is unlocked in this loop, so the player stays fresh from the first entry to the last. An
// entry passes when its lock is visible, the toast matches the requirement word for word and
// nothing has opened.
TEST_F(FeatureLocksTest, AFreshPlayerFindsEachEntryLockedAndATapNamesWhatUnlocksIt) {
    for (const Entry& entry : entries()) {
        SCOPED_TRACE(entry.name);
        // Comes before the lock and the target are asked for, because both are looked up inside
        // the screen this brings up.
        entry.show(*this);
        run(0.1);
        if (engine::GameObject* lock = entry.lock(*this)) {
            EXPECT_TRUE(lock->activeInHierarchy());
        }
        engine::GameObject* target = entry.target(*this);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(tapAndReadToast(target), entry.requirement);
        EXPECT_FALSE(entry.opened(*this));
        backHome();
    }
}

TEST_F(FeatureLocksTest, OnceTheRecordHoldsTheFeatureTheLockIsGoneAndATapOpensIt) {
    for (const Entry& entry : entries()) {
        SCOPED_TRACE(entry.name);
        // Writes the features straight into the record without meeting their requirements. The
        // home screen does not learn of it from that, so the status check after the loop brings
        // its locks up to date.
        for (const GF feature : entry.unlockedBy)
            GameFeaturesUtils::SetUnlockFeature(feature);
        home->CheckGameFeaturesUnlockStatus();
        entry.show(*this);
        run(0.1);
        if (engine::GameObject* lock = entry.lock(*this)) {
            EXPECT_FALSE(lock->activeInHierarchy());
        }
        engine::GameObject* target = entry.target(*this);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(tapAndReadToast(target), "");
        // A missing toast alone would also fit a tap that hit nothing, so the entry must have
        // opened as well.
        EXPECT_TRUE(entry.opened(*this));
        backHome();
    }
}

TEST_F(FeatureLocksTest, AFreshPlayersTabsOpenWithTheQuestLineAndTheStory) {
    // Lists the locked tabs in a fixed order, so a comparison shows both which tabs are locked and
    // that the others are open.
    const auto lockedTabs = [this] {
        std::vector<HomeSubScreen> locked;
        for (const HomeSubScreen screen : {HomeSubScreen::Loadout, HomeSubScreen::Pet, HomeSubScreen::Dungeon,
                                           HomeSubScreen::Castle, HomeSubScreen::Shop})
            if (tab(screen)->m_ImgLock->gameObject().activeSelf()) locked.push_back(screen);
        return locked;
    };
    EXPECT_EQ(lockedTabs(),
              (std::vector<HomeSubScreen>{HomeSubScreen::Loadout, HomeSubScreen::Pet, HomeSubScreen::Dungeon,
                                          HomeSubScreen::Castle, HomeSubScreen::Shop}));

    // Quest 12: the shop opens, and with it the gear summon and the loadout.
    auto game = DBHelper::GetGameData();
    // Quest 12 is what the shop and loadout tabs ask for. The pet tab waits for quest 36 and the
    // dungeon tab for quest 43, so those two stay locked at this index.
    game->data->quest_queue->current_quest_index = 12;
    DBHelper::SaveGameData(game, false);
    // Works out new unlocks from the saved progress, which is why the quest index is saved first.
    // The tests that record features directly do not need it.
    home->CheckNewFeaturesUnlock();
    run(0.7);  // a feature with an introduction tutorial starts 0.5 s later
    EXPECT_EQ(lockedTabs(), (std::vector<HomeSubScreen>{HomeSubScreen::Pet, HomeSubScreen::Dungeon,
                                                        HomeSubScreen::Castle}));

    // The graveyard's chapter cleared: the castle opens; the pets and the dungeon wait for their quests.
    saveCurrentChapter(1, 3, 10);
    home->CheckNewFeaturesUnlock();
    run(0.7);
    EXPECT_EQ(lockedTabs(), (std::vector<HomeSubScreen>{HomeSubScreen::Pet, HomeSubScreen::Dungeon}));
}

TEST_F(FeatureLocksTest, TheLockedBarShowsPadlocksClearOfTheCaptionsAndALockedTapShowsItsMessage) {
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    run(1.5);  // past the opening cover
    // Writes the picture to the temporary folder and builds a draw list of the same size from the
    // same world. The checks read the list, which names the images and texts drawn, and not the
    // pixels of the file.
    const auto shoot = [&](const char* name) {
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, file, kWidth, kHeight, error)) << error;
        engine::DrawList frame;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
        return frame;
    };
    const auto screenRect = [](const engine::GameObject& object) {
        const engine::ui::Rect rect = engine::ui::rectOf(object)->screenRect();
        return engine::RectF{rect.x, rect.y, rect.width, rect.height};
    };
    // The comparisons are strict, so boxes that merely touch do not overlap: a padlock ending at x
    // = 10 is clear of a caption starting at x = 10.
    const auto overlap = [](const engine::RectF& a, const engine::RectF& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    const engine::DrawList bar = shoot("home-locked-tabs.png");
    int padlocks = 0;
    // Counts the sprites drawn with the padlock image. Five is a lower limit, one for each locked
    // tab, so other locks using the same image do not break the test.
    for (const engine::DrawCommand& command : bar.commands())
        if (command.op == engine::DrawOp::Sprite && bar.string(command) == "Images/UI/World/icon_lock")
            ++padlocks;
    EXPECT_GE(padlocks, 5) << "one padlock a tab";
    // The draw list tells that padlocks are drawn but not where they sit relative to a caption, so
    // the layout is checked here on the objects' screen rectangles.
    for (const auto& button : home->panelBottom->listBtn) {
        const engine::GameObject* padlock = button->m_ImgLock->gameObject().findDescendant("IconLock");
        const engine::GameObject* caption = button->gameObject().findDescendant("Caption");
        ASSERT_TRUE(padlock != nullptr && caption != nullptr);
        EXPECT_TRUE(padlock->activeInHierarchy());
        EXPECT_FALSE(overlap(screenRect(*padlock), screenRect(*caption)))
            << caption->getComponent<engine::ui::Text>()->text();
    }

    // Clears an earlier message, so the text found in the next frame comes from this tap.
    if (Toast* toast = Toast::getInstance()) toast->forceHideToast();
    driver.clickAt(driver.centerOf(tab(HomeSubScreen::Shop)->gameObject()).value());
    run(0.3);
    const engine::DrawList tapped = shoot("home-locked-tap.png");
    bool drawn = false;
    // One matching text command is enough, and a match is kept through the rest of the list.
    for (const engine::DrawCommand& command : tapped.commands())
        drawn =
            drawn || (command.op == engine::DrawOp::Text && tapped.string(command) == "Unlock at Quest 12");
    EXPECT_TRUE(drawn) << "the shop's requirement shows";
    // The refused tap must leave the player on the home view, with no sub-screen opened behind the
    // message.
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::None);
}

}  // namespace

// Separates recording a feature from running its first-unlock effects: the record alone leaves a
// visible lock as it was, and the effects then hide it without the screen being opened again. The
// cases share one player, so a later case also needs the earlier effects to have left its own lock
// in place.
TEST_F(FeatureLocksTest, AFirstUnlockRefreshesTheDungeonRowsAndLoadoutTabsAlreadyOnScreen) {
    // The screen is built and shown while the feature is locked; the record then gains the feature and its
    // first-unlock effects run with the screen left as it is.
    struct Case {
        const char* name;
        GF feature;
        std::vector<GF> alreadyHeld;  // recorded without running their effects
        std::function<void()> show;
        std::function<engine::GameObject*()> lock;
        // Further features that the effects record along with the main one. They must be missing
        // after the plain record and present after the effects, as Dungeon is with the boss raid.
        std::vector<GF> unlockedWith;
    };
    // Returns a function instead of the lock, because the row is looked up after the case has
    // shown the dungeon screen.
    const auto dungeon = [this](GameMode mode) {
        return [this, mode] { return dungeonRow(mode)->lockPanel.get(); };
    };
    const auto showDungeons = [this] { home->OnClickDungeon(); };
    const auto showLoadout = [this] {
        home->OnClickLoadOut();
        run(0.2);
    };
    // Uses the same tab numbers as the entries above: 2 is mastery and 3 is relic.
    const auto tabLock = [this](size_t tab) {
        return [this, tab] { return loadoutStrip()->m_ListTabItem.at(tab)->panelLock.get(); };
    };
    // The last case watches another feature's lock: Relic is recorded without effects, and the
    // effects of HeroLevelup must still clear tab 3. A refresh limited to the unlocked feature's
    // own tab would fail it.
    const Case cases[] = {
        {"boss raid", GF::BossRaid, {}, showDungeons, dungeon(GameMode::BossRaid), {GF::Dungeon}},
        {"gold rush", GF::GoldRush, {}, showDungeons, dungeon(GameMode::GoldRush), {}},
        {"fallen warrior", GF::FallenWarrior, {}, showDungeons, dungeon(GameMode::FallenWarrior), {}},
        {"mastery", GF::Mastery, {}, showLoadout, tabLock(2), {GF::GraveyardQuickMining}},
        {"hero level-up over a relic recorded quietly",
         GF::HeroLevelup,
         {GF::Relic},
         showLoadout,
         tabLock(3),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        run(0.1);
        // The same object is checked before and after the effects run, so the lock already on
        // screen has to change.
        engine::GameObject* lock = c.lock();
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->activeInHierarchy());
        for (const GF held : c.alreadyHeld)
            GameFeaturesUtils::SetUnlockFeature(held);
        GameFeaturesUtils::SetUnlockFeature(c.feature);
        run(0.1);
        EXPECT_TRUE(lock->activeInHierarchy()) << "stale until the unlock's effects run";
        for (const GF dependant : c.unlockedWith)
            EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(dependant)) << EnumToString(dependant);

        // No frame runs between this call and the checks, so the lock and the dependent features
        // have to change inside the call.
        GameFeaturesUtils::OnFinishUnlockFeature(c.feature);
        EXPECT_FALSE(lock->activeInHierarchy());
        for (const GF dependant : c.unlockedWith)
            EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(dependant)) << EnumToString(dependant);
        // Closes the screen, so the next case opens its own from the home view, as the first one
        // did.
        backHome();
    }
}
