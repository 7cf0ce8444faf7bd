// Covers the world widgets on the headless engine: the new-world popup by its widget names, the world card
// and entry with their map and lock, the room progress line, the map sections and the level lock, and a
// screenshot of the header over the new-world popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/QuestTables.h"
#include "game/home/ItemMapSection.h"
#include "game/home/ItemWorld.h"
#include "game/home/ItemWorldAct.h"
#include "game/home/LevelCompleteInfo.h"
#include "game/home/LevelLock.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/UIHeader.h"
#include "game/player/DBHelperWorlds.h"
#include "game/player/UserData.h"
#include "game/resources/LocalizationTable.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/Toast.h"

namespace {

// Fixture that puts four world rows and one player record on top of the headless UI fixture.
// Worlds 1, 2 and 1000 name maps that load; world 3 names one that does not, for the failure
// paths.
class WorldWidgetsTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        GameUiTemplates::EnsureRegistered(engine.resources());
        // Tests edit this record in place, for example its level, and the widgets pick the change
        // up on their next UpdateUI or first frame.
        gameData = OfflineMgr::InitData("p1");
        RecordList<DBWorldConfig> worlds;
        // The element type is deduced from the first entry, which is why it alone spells out
        // std::tuple; the other braces convert to it.
        for (const auto& [index, name, type] : {std::tuple{1, "map_world_1", "story"},
                                                {2, "map_world_2", "story"},
                                                {1000, "map_endless", "endless"},
                                                {3, "map_nowhere", "story"}}) {
            auto row = std::make_shared<DBWorldConfig>();
            row->id = index;
            row->index = index;
            row->name_code = name;
            row->type = type;
            worlds.push_back(row);
        }
        DBHelper::SaveConfigs(worlds);
    }

    // A missing label reads as a marker text, so a failed expectation prints it instead of
    // dereferencing an empty handle.
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text() : "<absent>";
    }
    // False for a missing label as well as for a hidden one. It reads the label's own flag, not
    // that of its parents.
    static bool shown(const engine::Handle<engine::ui::Text>& label) {
        return label && label->gameObject().activeSelf();
    }
    engine::GameObject* canvas() {
        return &engine::ui::createCanvas("TestCanvas", {.sortingOrder = 10})->gameObject();
    }

    std::shared_ptr<DBGameData> gameData;
};

// The hint's delay is bracketed from both sides, then the two ways to close, a tap and the back
// key, are checked to report through the callback and the notification alike.
TEST_F(WorldWidgetsTest, TheNewWorldPopupHintsAfterASecondAndATapClosesItAndReportsTheWorldOnce) {
    PopupUnlockWorld* popup = PopupUnlockWorld::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().name(), "PopupUnlockWorld");
    // The popup is a single shared object: a second request hands back the same pointer.
    EXPECT_EQ(PopupUnlockWorld::getInstance(), popup);
    std::vector<int32_t> closed;
    int posts = 0;
    auto observer = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::CLOSE_POPUP_NEW_WORLD), [&](const engine::Notification& note) {
            ++posts;
            EXPECT_EQ(note.sender, popup);
        });

    popup->Show(DBHelper::GetWorldByIndex(2), [&](int32_t world) { closed.push_back(world); });
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(driver.find("m_LbTapToContinue"), nullptr) << "the hint waits";
    ASSERT_NE(driver.find("txtName"), nullptr);
    EXPECT_EQ(driver.text("txtName").value_or(""), ItemWorld::WorldName(*DBHelper::GetWorldByIndex(2)));
    EXPECT_EQ(driver.text("txtName").value_or("").substr(0, 3), "2. ");
    EXPECT_EQ(driver.find("txtCleared"), nullptr) << "the popup's card hides the cleared line";
    EXPECT_NE(driver.find("map_world_2"), nullptr) << "the world's map is on the card";
    // The checks fall at 0.9 s and 0.9 + 0.2 = 1.1 s, a tenth of a second either side of the
    // expected second, which leaves room for the frame step.
    run(0.9);
    EXPECT_EQ(driver.find("m_LbTapToContinue"), nullptr);
    run(0.2);
    EXPECT_NE(driver.find("m_LbTapToContinue"), nullptr);

    ASSERT_TRUE(driver.click("BG"));
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(closed, std::vector<int32_t>{2});
    EXPECT_EQ(posts, 1);
    driver.pressKey(engine::Key::Escape);
    driver.frames(2);
    EXPECT_EQ(closed.size(), 1u) << "a closed popup reports nothing more";

    // Shown again with another world, the back key closes it too.
    popup->Show(DBHelper::GetWorldByIndex(1), [&](int32_t world) { closed.push_back(world); });
    driver.frames(2);
    driver.pressKey(engine::Key::Escape);
    driver.frames(2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Both callbacks append to the same list. Had the one from the first Show been kept beside the
    // new one, closing world 1 would give {2, 1, 1}.
    EXPECT_EQ(closed, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(posts, 2);
}

// The cleared line has three outcomes, all tried on one card so that each SetWorld must also undo
// what the call before it left.
TEST_F(WorldWidgetsTest, TheWorldCardKeepsOneMapAndTellsHowFarTheWorldIsCleared) {
    ItemWorld* card = ItemWorld::Build(canvas());
    // Set before SetWorld, which compares the world with it: world 1 lies below 2 and reads as
    // cleared, while world 2 equals it and shows the survival text instead.
    UserData::SetDataInt(UserData::BEST_WORLD, 2);
    card->SetWorld(DBHelper::GetWorldByIndex(1));
    EXPECT_EQ(text(card->txtName).substr(0, 3), "1. ");
    EXPECT_EQ(text(card->txtCleared), "Cleared");
    EXPECT_EQ(card->txtCleared->color().g, 1.0f);
    EXPECT_EQ(card->txtCleared->color().r, 0.0f);
    ASSERT_NE(card->anim.get(), nullptr);
    EXPECT_EQ(card->anim->name(), "map_world_1");

    card->SetWorld(DBHelper::GetWorldByIndex(2));
    // rfind with position 0 can match at the start alone, so this is a prefix test; the time that
    // follows is left open.
    EXPECT_EQ(text(card->txtCleared).rfind("Longest survived: ", 0), 0u) << text(card->txtCleared);
    EXPECT_EQ(card->txtCleared->color().r, 1.0f);
    // A frame passes before the count so that the replaced map has left the tree.
    engine.runFrames(1);
    EXPECT_EQ(card->worldAnim->transform().childCount(), 1u) << "the old map is gone";
    EXPECT_EQ(card->anim->name(), "map_world_2");

    card->SetWorld(DBHelper::GetWorldByIndex(1000));
    EXPECT_FALSE(shown(card->txtCleared));
    card->SetWorld(DBHelper::GetWorldByIndex(3));  // no map of that name: none, and no error escapes
    // The handle must be empty here and not still point at the map of world 1000 from the call
    // before.
    EXPECT_EQ(card->anim.get(), nullptr);

    int taps = 0;
    card->OnClickAction = [&] { ++taps; };
    // The card has no map at this point, so the non-null anim below shows that this call loads one
    // by itself. The click action set just before has to survive it too.
    card->SetWorldAnimOnly(DBHelper::GetWorldByIndex(2));
    EXPECT_FALSE(shown(card->txtName));
    EXPECT_FALSE(shown(card->txtStory));
    EXPECT_NE(card->anim.get(), nullptr);
    card->OnClick();
    EXPECT_EQ(taps, 1);
}

// SetWorld has two forms: with the play and info flags the map loads over the next frames, with
// the world alone it is there on return.
TEST_F(WorldWidgetsTest, TheWorldEntryLoadsItsMapInTheBackgroundAndShowsItsLock) {
    ItemWorldAct* entry = ItemWorldAct::Build(canvas());
    std::vector<int32_t> entered;
    entry->enterWorldAction = [&](std::shared_ptr<DBWorldConfig> world) { entered.push_back(world->index); };
    struct Case {
        bool canPlay;
        bool showInfo;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canPlay);
        entry->SetWorld(DBHelper::GetWorldByIndex(1), c.canPlay, c.showInfo);
        // This holds in the second pass as well, where a map from the first pass was on show:
        // SetWorld drops the old map at once and does not wait for the new one.
        EXPECT_EQ(entry->anim.get(), nullptr) << "the map is still loading";
        EXPECT_TRUE(entry->IsLoading());
        engine.runFrames(3);
        EXPECT_FALSE(entry->IsLoading());
        ASSERT_NE(entry->m_AnimWorld.get(), nullptr);
        EXPECT_EQ(entry->m_BtnEnter->gameObject().activeSelf(), c.canPlay);
        EXPECT_EQ(entry->img_lock->gameObject().activeSelf(), !c.canPlay);
        EXPECT_EQ(entry->txtLockMsg->gameObject().activeSelf(), !c.canPlay);
        // A locked world is darkened to 0.3 by its colour, and without the info panel the map is
        // shrunk to 0.8.
        EXPECT_FLOAT_EQ(entry->m_AnimWorld->color().r, c.canPlay ? 1.0f : 0.3f);
        EXPECT_EQ(entry->m_ChapInfo->activeSelf(), c.showInfo);
        EXPECT_FLOAT_EQ(entry->animHolder->transform().localScale().x, c.showInfo ? 1.0f : 0.8f);
        EXPECT_EQ(text(entry->txtEnter), "Enter");
        EXPECT_EQ(text(entry->txtLockMsg), "Clear previous world to unlock!");
    }
    // World 1 was set twice, so a leftover map would make this count 2.
    engine.runFrames(1);
    EXPECT_EQ(entry->animHolder->transform().childCount(), 1u);

    // A map that does not load leaves the entry as it was.
    entry->ShowLock(false);
    entry->SetWorld(DBHelper::GetWorldByIndex(3), false, true);
    engine.runFrames(3);
    EXPECT_FALSE(entry->IsLoading());
    EXPECT_EQ(entry->anim.get(), nullptr);
    EXPECT_TRUE(entry->m_BtnEnter->gameObject().activeSelf()) << "no lock look without the map";

    entry->SetWorld(DBHelper::GetWorldByIndex(1000));
    EXPECT_NE(entry->anim.get(), nullptr) << "the first form loads at once";
    // The message depends on the world's type: world 1000 is an endless one and names story mode,
    // where the story world above named the previous world.
    EXPECT_EQ(text(entry->txtLockMsg), "Clear all worlds of story mode to unlock!");
    ASSERT_TRUE(driver.click("m_BtnEnter"));
    EXPECT_EQ(entered, std::vector<int32_t>{1000});
}

// Milestones at 5, 10 and 20 in a world of 25 rooms give a target between milestones, exactly on
// one, and past the last.
TEST_F(WorldWidgetsTest, TheRoomProgressLineAimsAtTheNextMilestone) {
    RecordList<DBAchievement> achievements;
    for (int32_t value : {5, 10, 20}) {
        auto row = std::make_shared<DBAchievement>();
        row->id = value;
        row->achieveId = "World1_" + std::to_string(value);
        row->type = "World1";
        row->variable = "World1.0.Rooms";
        row->value = value;
        achievements.push_back(row);
    }
    DBHelper::SaveConfigs(achievements);
    RecordList<DBRoom> rooms;
    for (int32_t n = 1; n <= 25; ++n) {
        auto room = std::make_shared<DBRoom>();
        room->id = n;
        room->worldId = 1;
        room->room_number = n;
        rooms.push_back(room);
    }
    DBHelper::SaveConfigs(rooms);

    LevelCompleteInfo* line = LevelCompleteInfo::Build(canvas());
    struct Case {
        int32_t done;
        // The target is the first milestone strictly above the rooms done: 5 done aims at 10, not
        // 5. From 20 on no milestone is left and the line aims at 24, one below the 25 rooms.
        int32_t next;
    } cases[] = {{0, 5}, {5, 10}, {7, 10}, {19, 20}, {20, 24}, {30, 24}};
    for (const auto& c : cases) {
        UserData::SetDataInt("World1.Times", c.done);
        line->UpdateWorld(1);
        EXPECT_EQ(text(line->txtLevelComplete), "Complete Room " + std::to_string(c.next)) << c.done;
        // The fill is done over target, so 7 of 10 gives 0.7. With 30 done, 30 / 24 = 1.25 is cut
        // to a full bar.
        EXPECT_FLOAT_EQ(line->fillBar->slider->value(),
                        std::min(1.0f, static_cast<float>(c.done) / static_cast<float>(c.next)))
            << c.done;
    }
    EXPECT_EQ(line->worldId, 1);
    // World 2 has no achievement rows, so the last argument comes back as the target.
    EXPECT_EQ(LevelCompleteInfo::GetNextLevel(2, 0, 9), 9) << "a world without achievements";
}

// Lock state, taps, the ignore flag and selection are separate effects on one section, checked in
// that order.
TEST_F(WorldWidgetsTest, AMapSectionOpensByLevelAndExplainsItsLock) {
    // One level is a number and one is not a number. The arena has no entry at all, and both it
    // and the castle stay locked even at level 99, whereas the campaign is open at level 1 without
    // an entry.
    gamerules::writeConfig({{"dungeon_unlock_level", "10"}, {"castle_unlock_level", "x"}});
    ASSERT_TRUE(LocalizationTable::getInstance().LoadFromText(
        R"({"Default/lock_dungeon": {"en": "Reach level {0} to open"}})"));
    engine::GameObject* parent = canvas();
    struct Case {
        const char* name;
        int32_t level;
        bool locked;
    } cases[] = {{"campaign", 1, false},
                 {"dungeon", 9, true},
                 {"dungeon", 10, false},
                 {"castle", 99, true},
                 {"arena", 99, true}};
    // The two dungeon rows fix the boundary: locked at 9, open at 10, so reaching the level is
    // enough.
    for (const auto& c : cases) {
        gameData->level = c.level;
        ItemMapSection* section = ItemMapSection::Build(parent, c.name);
        section->UpdateUI();
        EXPECT_EQ(section->isLock, c.locked) << c.name << " " << c.level;
        EXPECT_EQ(section->imgLock->activeSelf(), c.locked) << c.name;
        EXPECT_FLOAT_EQ(section->imgMap->color().a, c.locked ? 0.5f : 1.0f) << c.name;
        // Removed before the next round, so two sections of the same name do not stand side by
        // side. The section pointer must not be used after this.
        engine::destroy(&section->gameObject());
    }

    gameData->level = 1;
    ItemMapSection* dungeon = ItemMapSection::Build(parent, "dungeon");
    std::vector<std::string> opened;
    dungeon->OnClickSection = [&](const std::string& name) { opened.push_back(name); };
    dungeon->UpdateUI();
    // A tap on a locked section brings up a toast and does not call OnClickSection.
    dungeon->OnClick();
    EXPECT_TRUE(opened.empty());
    ASSERT_NE(Toast::getInstance(), nullptr);
    EXPECT_EQ(text(Toast::getInstance()->txt), "Reach level 8 to open");

    dungeon->ignore_lock = true;
    dungeon->UpdateUI();
    EXPECT_FALSE(dungeon->imgLock->activeSelf());
    EXPECT_TRUE(dungeon->isLock) << "ignoring the lock leaves the flag";
    gameData->level = 10;
    // Switched off again so that the tap below gets through because of the level. UpdateUI has to
    // run after both changes, as it is what works out isLock.
    dungeon->ignore_lock = false;
    dungeon->UpdateUI();
    dungeon->OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"dungeon"});

    // The argument names the chosen section, and each section compares it with its own name:
    // another name fades this one to 0.3, its own name brings it back to full and enlarges it.
    dungeon->SetSelected("campaign");
    EXPECT_FLOAT_EQ(dungeon->imgMap->color().a, 0.3f);
    dungeon->SetSelected("dungeon");
    // Time for the growth to 1.2 to finish; the fade above is checked without a wait.
    run(0.2);
    EXPECT_FLOAT_EQ(dungeon->imgMap->color().a, 1.0f);
    EXPECT_NEAR(dungeon->transform().localScale().x, 1.2f, 1e-4);

    dungeon->ShowNotice(true);
    EXPECT_TRUE(dungeon->transform().find("icon_notice")->gameObject().activeSelf());
}

// The icon shows strictly below level_unlock: with 5 it is visible at 4 and gone at 5.
TEST_F(WorldWidgetsTest, TheLevelLockShowsBelowItsLevel) {
    for (const auto& [level, shownLock] : {std::pair{4, true}, {5, false}, {9, false}}) {
        gameData->level = level;
        engine::GameObject* object = engine::GameObject::create("LevelLock");
        engine::GameObject* icon = engine::GameObject::create("iconLock", &object->transform());
        auto* lock = object->addComponent<LevelLock>();
        // Both fields are filled in before the first frame, and the icon is looked at only after
        // that frame.
        lock->level_unlock = 5;
        lock->iconLock = icon;
        engine.runFrames(1);
        EXPECT_EQ(icon->activeSelf(), shownLock) << level;
    }
}

// Doubles as a check of the drawing order: a tap on the header must not reach the popup beneath
// it.
TEST_F(WorldWidgetsTest, ScreenshotShowsTheHeaderOverTheNewWorldPopup) {
    // The player's values are in place before the header is requested and shown.
    gameData->gold = 123456;
    gameData->ruby = 250;
    gameData->level = 12;
    gameData->data->SetUnlockedFeature(GameFeature::StoryMode);
    gameData->data->SetUnlockedFeature(GameFeature::MainUpgrade);
    UIHeader* header = UIHeader::getInstance();
    ASSERT_NE(header, nullptr);
    header->Show();
    PopupUnlockWorld* popup = PopupUnlockWorld::getInstance();
    ASSERT_NE(popup, nullptr);
    // No close callback is given, as the popup stays open throughout this test.
    popup->Show(DBHelper::GetWorldByIndex(2), nullptr);
    // Runs past the one-second wait, because the tap hint is among the names looked up below.
    run(1.1);
    for (const char* name : {"m_LbGold", "m_LbRuby", "m_LbLevel", "btnX2", "btnSetting", "ItemWorld",
                             "map_world_2", "m_LbTapToContinue"})
        EXPECT_NE(driver.find(name), nullptr) << name;
    // The amount is shown in thousands with a letter and cut, not rounded: 123456 is 123.456
    // thousand, which rounding would turn into 123.46.
    EXPECT_EQ(driver.text("m_LbGold").value_or(""), "123.45 A");
    EXPECT_EQ(driver.text("m_LbX2").value_or(""), "x2");
    // The header lies over the popup's dimmer: a tap on the gold counter does not close the popup.
    const auto gold = driver.centerOf(*driver.find("m_LbGold"));
    ASSERT_TRUE(gold.has_value());
    driver.clickAt(*gold);
    EXPECT_TRUE(popup->gameObject().activeSelf());

    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "header-over-new-world.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

}  // namespace
