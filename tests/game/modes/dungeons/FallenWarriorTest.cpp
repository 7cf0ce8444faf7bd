// Covers the Fallen Warrior mode in the home scene, headless over a real database file: the level rows and
// their lookups, the weighted boost draw on the gameplay stream, the six-slot boost strip of the cover with
// its pop-in, the boost drawn at the end of a wave of a real run, and the entry popup around the generic
// dungeon entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/modes/PanelFallenWarriorBoost.h"
#include "game/battle/modes/UIDungeonCover.h"
#include "game/core/EnumNames.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/SideModeTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/modes/dungeons/FallenWarriorUtils.h"
#include "game/screens/modes/dungeons/PopupFallenWarrior.h"
#include "game/ui/BackButton.h"

namespace {

// Exercises the Fallen Warrior mode on a loaded home scene, with config rows that the tests write
// into the database themselves. The two builders make boost and level rows, and the fixture saves
// one dungeon row and three level rows, then keeps pointers to the cover and its boost strip. Some
// tests call the draw helpers directly, some fill the strip by hand through ShowUI and AddBoost,
// and the last two start a real run and let frames pass. Boost rows, keys and best level are saved
// before the draw, run or popup that reads them.
std::shared_ptr<DBFallenWarriorBoost> warriorBoost(int32_t id, const char* code, const char* stat,
                                                   float value, int32_t weight) {
    auto row = std::make_shared<DBFallenWarriorBoost>();
    row->id = id;
    row->name_code = code;
    row->boost_type = stat;
    row->value = value;
    row->chance_weight = weight;
    return row;
}

// Both scales are the text "1" in every row, so the rows differ in id, level and reward, and the
// reward tells two rows of one level apart.
std::shared_ptr<DBFallenWarrior> warriorLevel(int32_t id, int32_t level, const char* reward) {
    auto row = std::make_shared<DBFallenWarrior>();
    row->id = id;
    row->level = level;
    row->atk_scale = "1";
    row->hp_scale = "1";
    row->reward = reward;
    return row;
}

// The level table and the dungeon row are the same for each test; boost rows and keys are left to
// the tests, because several of them depend on the boost table starting empty.
class FallenWarriorTest : public hometest::HomeLoadedFixture {
protected:
    void SetUp() override {
        // The base set-up comes first: the saves below need its database and the pointers need its
        // home scene.
        HomeLoadedFixture::SetUp();
        auto dungeon = std::make_shared<DBDungeon>();
        dungeon->id = 1;
        dungeon->name_code = "FallenWarrior";
        // The second number of the "1/2" that the entry popup is expected to show when one key is
        // left.
        dungeon->daily_key = 2;
        dungeon->ads_key = 1;
        dungeon->max_level = 5;
        dungeon->time = 120;
        DBHelper::SaveConfigs(RecordList<DBDungeon>{dungeon});
        // Rows 2 and 3 share level 2 with rewards "20" and "99", so a lookup that took the last
        // row of a level instead of the first would show.
        DBHelper::SaveConfigs(RecordList<DBFallenWarrior>{warriorLevel(1, 1, "10"), warriorLevel(2, 2, "20"),
                                                          warriorLevel(3, 2, "99")});
        cover = home->panelDungeonCover.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(cover, nullptr);
        strip = cover->panelFallenWarrior.get();
        ASSERT_NE(strip, nullptr);
    }
    // A second save takes the place of the first: the draw test saves three rows, then one, and
    // expects that one from each later draw.
    void saveBoosts(const RecordList<DBFallenWarriorBoost>& rows) { DBHelper::SaveConfigs(rows); }
    // Changes the key count and best level on the current game data and saves both together; the
    // level the entry popup opens at follows from the best level.
    void setKeys(int32_t keys, int32_t best) {
        auto current = DBHelper::GetGameData();
        current->data->SetDungeonKey(GameMode::FallenWarrior, keys);
        current->data->SetDungeonBestLevel(GameMode::FallenWarrior, best);
        DBHelper::SaveGameData(current, false);
    }

    // Neither pointer owns its object; both belong to the home scene and are fetched anew for each
    // test.
    UIDungeonCover* cover = nullptr;
    PanelFallenWarriorBoost* strip = nullptr;
};

TEST_F(FallenWarriorTest, TheLevelLookupsReadEveryRowAndTheFirstOfALevel) {
    EXPECT_EQ(DBHelper::GetListDBFallenWarrior().size(), 3u);
    // A fatal check, since the next line reads through the returned row.
    ASSERT_TRUE(DBHelper::GetDBFallenWarriorByLevel(2));
    EXPECT_EQ(DBHelper::GetDBFallenWarriorByLevel(2)->reward, "20") << "the first row of the level";
    // A level without a row gives an empty result, even though other levels have rows.
    EXPECT_FALSE(DBHelper::GetDBFallenWarriorByLevel(7));
    EXPECT_TRUE(DBHelper::GetListDBFallenWarriorBoost().empty());
}

TEST_F(FallenWarriorTest, EachRollPicksTheFirstRowWhoseRunningSumReachesIt) {
    // The running sums are 5, 5 and 20. Rolls 1 to 5 are reached by the first row, and rolls 6 to
    // 20 only by the third. The second row adds nothing to the sum, so no roll can stop on it.
    const RecordList<DBFallenWarriorBoost> rows{warriorBoost(1, "a", "ATK", 1, 5),
                                                warriorBoost(2, "b", "HP", 1, 0),
                                                warriorBoost(3, "c", "ASPD", 1, 15)};
    EXPECT_EQ(FallenWarriorUtils::TotalWeight(rows), 20);
    for (int64_t roll = 1; roll <= 20; ++roll)
        EXPECT_EQ(FallenWarriorUtils::DrawIndex(rows, roll), roll <= 5 ? 0u : 2u) << "roll " << roll;

    struct Case {
        std::vector<int32_t> weights;
        int64_t roll;
        size_t expected;
    };
    // Each case is walked by adding up weights until the sum reaches the roll: {2, 2} with roll 4
    // gives 2, then 4, so index 1. With roll 9 the sum ends at 4 and no row is reached.
    const Case cases[] = {
        {{0, 0, 0}, 1, 0},  // every weight 0: the first row
        {{0, 4}, 1, 1},     // a leading row of weight 0 is skipped
        {{-7, 3}, 1, 1},    // a negative weight counts as 0
        {{2, 2}, 4, 1},     // the top roll lands on the last row
        {{2, 2}, 9, 0},     // a roll past the total falls back to the first row
    };
    for (const Case& c : cases) {
        // The rows of a table are alike except for id and weight, so the index found depends on
        // the weights and the roll alone.
        RecordList<DBFallenWarriorBoost> table;
        for (size_t i = 0; i < c.weights.size(); ++i)
            table.push_back(warriorBoost(static_cast<int32_t>(i + 1), "x", "ATK", 1, c.weights[i]));
        EXPECT_EQ(FallenWarriorUtils::DrawIndex(table, c.roll), c.expected) << "roll " << c.roll;
    }
}

TEST_F(FallenWarriorTest, TheDrawRollsOnTheGameplayStreamAndReadsTheStatByName) {
    // The fixture has saved no boost rows at this point; this check has to stay ahead of the first
    // save.
    EXPECT_FALSE(FallenWarriorUtils::GetRandomBoostModel(engine::random().gameplay()))
        << "no boost rows, no boost";

    const RecordList<DBFallenWarriorBoost> rows{warriorBoost(1, "boost_atk", "ATK", 0.1f, 5),
                                                warriorBoost(2, "boost_hp", "HP", 0.2f, 0),
                                                warriorBoost(3, "boost_aspd", "ASPD", 0.3f, 15)};
    saveBoosts(rows);
    std::set<std::string> drawn;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Reseeding for every draw puts the service's gameplay stream at the same start as the
        // replay below, so an extra roll taken before the draw would make the two disagree.
        engine::random().reseed(seed);
        const auto boost = FallenWarriorUtils::GetRandomBoostModel(engine::random().gameplay());
        ASSERT_TRUE(boost);
        // The same seed's gameplay stream, rolled once in [1, 20], picks the same row.
        engine::RandomService replay(seed);
        // The upper bound is exclusive: 21 gives rolls 1 to 20, where 20 is the total weight 5 + 0
        // + 15.
        const size_t index = FallenWarriorUtils::DrawIndex(rows, replay.gameplay().Range(1, 21));
        EXPECT_EQ(boost->namecode, *rows[index]->name_code) << "seed " << seed;
        EXPECT_FLOAT_EQ(boost->value, rows[index]->value);
        // Two outcomes are enough here, because the HP row at index 1 has weight 0 and DrawIndex
        // cannot answer it for a roll in this range.
        EXPECT_EQ(boost->boost_type, index == 0 ? HeroMainStat::ATK : HeroMainStat::ASPD);
        drawn.insert(boost->namecode);
    }
    // Forty fixed seeds are enough for both weighted rows to turn up, and the result is the same
    // on every run.
    EXPECT_EQ(drawn, (std::set<std::string>{"boost_atk", "boost_aspd"})) << "the weight-0 row is never drawn";

    // A lone row of weight 0 is always drawn; a stat that names no member reads as ATK.
    saveBoosts({warriorBoost(1, "odd", "NoSuchStat", 2.5f, 0)});
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine::random().reseed(seed);
        const auto boost = FallenWarriorUtils::GetRandomBoostModel(engine::random().gameplay());
        ASSERT_TRUE(boost);
        EXPECT_EQ(boost->namecode, "odd");
        EXPECT_EQ(boost->boost_type, HeroMainStat::ATK);
        EXPECT_FLOAT_EQ(boost->value, 2.5f);
    }
}

// The wave number is used as the slot index, so waves 0 to 5 fill the strip, while the boosts of
// waves 6, 7 and 8 find no slot and must neither overwrite one nor raise the count.
TEST_F(FallenWarriorTest, ANineWaveRunFillsTheSixSlotsWithTheBoostsOfWavesOneToSix) {
    saveBoosts({warriorBoost(1, "boost_atk", "ATK", 0.1f, 1), warriorBoost(2, "boost_hp", "HP", 0.1f, 1),
                warriorBoost(3, "boost_crit", "CritChance", 0.1f, 1)});
    // Checked as fatal because the loops below index slots 0 to 5 directly.
    ASSERT_EQ(strip->listBoostItem.size(), 6u);
    cover->ShowUI(GameMode::FallenWarrior);
    std::vector<std::string> drawn;
    for (int32_t wave = 0; wave < 9; ++wave) {
        const auto boost = FallenWarriorUtils::GetRandomBoostModel(engine::random().gameplay());
        ASSERT_TRUE(boost);
        // The names are kept in draw order, so drawn[slot] is the boost that was handed over for
        // that wave.
        drawn.push_back(boost->namecode);
        strip->AddBoost(boost, wave);
    }
    EXPECT_EQ(strip->current_boost_count, 6);
    for (size_t slot = 0; slot < 6; ++slot) {
        FallenWarriorBoostItem* item = strip->listBoostItem[slot].get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->IS_ACTIVE);
        EXPECT_TRUE(item->boostDisplay->activeSelf());
        ASSERT_TRUE(item->boostModel);
        EXPECT_EQ(item->boostModel->namecode, drawn[slot]) << "slot " << slot << " holds wave " << slot + 1;
        // The icon path is built from the stat's enum name, so a boost of ATK shows the sprite
        // ending in icon_stat_ATK.
        EXPECT_EQ(item->iconBoost->sprite(),
                  "Images/UI/MainStat/icon_stat_" + EnumToString(item->boostModel->boost_type));
    }

    // An empty boost is offered to slot 0, which is already filled; neither its model nor the
    // count may change.
    strip->AddBoost(std::nullopt, 0);
    EXPECT_EQ(strip->listBoostItem[0]->boostModel->namecode, drawn[0]) << "no boost changes nothing";
    strip->ApplyBoost();
    EXPECT_EQ(strip->current_boost_count, 6);

    // A new run of the mode starts with an empty strip.
    cover->ShowUI(GameMode::FallenWarrior);
    EXPECT_EQ(strip->current_boost_count, 0);
    for (const auto& slot : strip->listBoostItem) {
        EXPECT_FALSE(slot->IS_ACTIVE);
        EXPECT_FALSE(slot->boostDisplay->activeSelf());
    }
}

TEST_F(FallenWarriorTest, ANewBoostPopsFromOneAndAHalfTimesItsSizeOverHalfASecond) {
    cover->ShowUI(GameMode::FallenWarrior);
    FallenWarriorBoostModel boost;
    boost.namecode = "boost_hp";
    boost.boost_type = HeroMainStat::HP;
    // Slot 2 is filled while slots 0 and 1 are still empty, which shows that the slot comes from
    // the wave given and not from the next free place.
    strip->AddBoost(boost, 2);
    engine::GameObject* display = strip->listBoostItem[2]->boostDisplay.get();
    ASSERT_NE(display, nullptr);
    // No frame has run yet, so the enlarged size must be set by AddBoost itself.
    EXPECT_FLOAT_EQ(display->transform().localScale().x, 1.5f);
    run(0.2);
    EXPECT_LT(display->transform().localScale().x, 1.5f);
    // Together with the 0.2 seconds above this makes 0.55, just past the half second, so the scale
    // must have settled at exactly 1.
    run(0.35);
    EXPECT_FLOAT_EQ(display->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(display->transform().localScale().y, 1.0f);
    EXPECT_FALSE(strip->listBoostItem[1]->IS_ACTIVE) << "only the given slot fills";
}

TEST_F(FallenWarriorTest, TheEndOfAWaveOfARunShowsItsBoostInTheWavesSlot) {
    // With a single row in the table every draw gives HP, so the test needs no seed.
    saveBoosts({warriorBoost(1, "boost_hp", "HP", 0.1f, 1)});
    setKeys(2, 1);
    InGameBase::instance->StartBattleDungeon(GameMode::FallenWarrior, 1, {});
    // The battle does not start at once: a little over a second has to pass before the mode
    // changes.
    run(1.1);
    ASSERT_EQ(controller->m_GameMode, GameMode::FallenWarrior);
    EXPECT_EQ(strip->current_boost_count, 0);
    // Reaching wave index 2 means that waves 0 and 1 have ended, which fills the first two slots
    // and leaves the third empty.
    ASSERT_TRUE(killUntil([&] { return controller->current_wave_index >= 2; }));
    EXPECT_TRUE(strip->listBoostItem[0]->IS_ACTIVE);
    EXPECT_TRUE(strip->listBoostItem[1]->IS_ACTIVE);
    EXPECT_FALSE(strip->listBoostItem[2]->IS_ACTIVE);
    EXPECT_EQ(strip->listBoostItem[0]->boostModel->boost_type, HeroMainStat::HP);
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::FallenWarrior), 2) << "no key spent yet";

    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "fallen-warrior-strip.png";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
}

TEST_F(FallenWarriorTest, TheEntryPopupOpensAtTheBestLevelAndEnterStartsTheRunThere) {
    // One key and best level 2: the popup should open at level 2 and show the reward "20" of that
    // level's first row.
    setKeys(1, 2);
    PopupFallenWarrior* popup = PopupFallenWarrior::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    ASSERT_TRUE(popup->popupEntry);
    PopupDungeonEntry* entry = popup->popupEntry.get();
    EXPECT_EQ(entry->gameMode, GameMode::FallenWarrior);
    EXPECT_EQ(entry->level, 2);
    EXPECT_EQ(entry->txtReward->text(), "20");
    EXPECT_EQ(entry->txtKeys->text(), "1/2");
    EXPECT_TRUE(entry->btnEnter->gameObject().activeSelf());
    run(0.5);
    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "fallen-warrior-entry.png";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;

    // The guide button in the banner's corner takes the tap.
    engine::ui::UiDriver driver{engine, input, kFrame};
    // The tap goes through the input driver rather than a direct call, so the button must really
    // be reachable on the screen.
    EXPECT_TRUE(driver.click("btnGuide"));
    run(0.1);
    PopupDungeonInformation* guide = PopupDungeonInformation::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->gameObject().activeSelf());
    EXPECT_EQ(guide->txtTitle->text(), "Fallen Warrior");
    guide->Hide();
    run(0.15);

    // Steps from level 2 down to 1, so the level the run starts with can be told from the one the
    // popup opened at.
    entry->OnClickPrevLevel();
    EXPECT_EQ(entry->level, 1);
    entry->OnClickEnter();
    run(0.15);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the entry's hide hides the frame";
    // With the 0.15 seconds above this passes the one-second delay before the fight begins.
    run(1.0);
    EXPECT_EQ(controller->m_GameMode, GameMode::FallenWarrior);
    EXPECT_EQ(controller->m_Level, 1);
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::FallenWarrior), 1)
        << "the key is spent when the run ends";

    // The close button is the shared red X.
    popup->Show();
    engine::ui::Button* close = nullptr;
    // The search asks for inactive children too, and the name picks the close button out from the
    // popup's other buttons.
    for (engine::ui::Button* button : popup->gameObject().getComponentsInChildren<engine::ui::Button>(true))
        if (button->gameObject().name() == "BtnClose") close = button;
    ASSERT_NE(close, nullptr);
    EXPECT_NE(close->gameObject().getComponent<Utils::BackButton>(), nullptr);
    close->onClick().invoke();
    run(0.15);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
