// Covers the fight starts: the story chapter and the dungeon modes from their room texts, the start
// analytics texts, refused starts and rooms, the room refilled per start, the map choice with its
// fallback and the map built ahead, the enemy templates, pets or companions by mode, and the drawn fight.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "game/battle/session/BattleFixture.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/StoryChapters.h"
#include "game/database/DBService.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/SideModeTables.h"
#include "game/resources/GamePrefabManager.h"
#include "support/TestFolders.h"

namespace {

// One wave of the text: its type and the (enemy, count) groups of each sub-wave.
struct TextWave {
    int type = 0;
    // The outer list holds the sub-waves and the inner one the groups of a sub-wave, so {{{orc1,
    // 2}}} is one sub-wave with one group of two orcs.
    std::vector<std::vector<std::pair<EnemyNameCode, int>>> subwaves;
};

// Builds the JSON from the inside out: groups, sub-waves, then waves. At each level a comma goes
// in front of an item unless the text so far is empty. Doubled braces are fmt's escape for a
// single one. No waves give a valid text with an empty list, which the fault table uses. The room
// id is inserted without escaping, so it must not contain quotes.
std::string roomText(int mode, const std::string& roomId, const std::vector<TextWave>& waves) {
    std::string list;
    for (const TextWave& wave : waves) {
        std::string subs;
        for (const auto& groups : wave.subwaves) {
            std::string g;
            for (const auto& [code, count] : groups)
                g += fmt::format("{}{{\"m_EnemyNamecode\":{},\"m_NumberEnemy\":{},\"m_DeltaTime\":0.2}}",
                                 g.empty() ? "" : ",", static_cast<int>(code), count);
            subs += fmt::format("{}{{\"m_ListGroupData\":[{}]}}", subs.empty() ? "" : ",", g);
        }
        list += fmt::format("{}{{\"m_WaveType\":{},\"m_ListSubwaveData\":[{}]}}", list.empty() ? "" : ",",
                            wave.type, subs);
    }
    return fmt::format(
        "{{\"m_GameMode\":{},\"m_RoomId\":\"{}\",\"m_MapId\":\"map1_1\",\"m_ListWaveData\":[{}]}}", mode,
        roomId, list);
}

// The last of the four waves has index 3, which is where the "3 | 4" in the start texts of the
// boss attacks comes from.
const std::vector<TextWave> kFourWaves = {{0, {{{EnemyNameCode::orc1, 2}}}},
                                          {0, {{{EnemyNameCode::slime1, 1}}}},
                                          {0, {{{EnemyNameCode::orc1, 1}}}},
                                          {1, {{{EnemyNameCode::orc1, 1}}}}};

class BattleStartsTest : public battletest::BattleTest {
protected:
    // The room texts are written after the base set-up and before a test starts a fight. Tests
    // that need another text for a room write it again under the same mode and id.
    void SetUp() override {
        BattleTest::SetUp();
        saveShippedEnemyRows();
        writeRoomText(GameMode::StoryMode, "1_1_1", roomText(0, "1_1_1", kFourWaves));
        writeRoomText(GameMode::StoryMode, "1_1_2", roomText(0, "1_1_2", kFourWaves));
        writeRoomText(
            GameMode::BossRaid, "bossraid1",
            roomText(1, "bossraid1", {{1, {{{EnemyNameCode::orc2, 1}}}}, {1, {{{EnemyNameCode::orc3, 1}}}}}));
        writeRoomText(GameMode::GoldRush, "goldrush",
                      roomText(2, "goldrush", {{0, {{{EnemyNameCode::slime1, 3}}}}}));
        writeRoomText(GameMode::DungeonChallengeBalrog, "challenge_balrog",
                      roomText(5, "challenge_balrog",
                               {{0, {{{EnemyNameCode::orc1, 1}}}}, {1, {{{EnemyNameCode::orc1, 1}}}}}));
    }

    // The rows go into both the database and the memory cache. Replacing them in one place only
    // could let a start read older rows from the other.
    static void saveChapters(const RecordList<DBChapter>& rows) {
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
    }
    // The scales are texts, as in the table, and an empty one means that the row sets none. The
    // row is matched to its room by the code, not by the id: the tests use id 1 with code "1_1_2".
    static std::shared_ptr<DBChapter> chapter(int32_t id, const std::string& code, const std::string& hp,
                                              const std::string& bossHp) {
        auto row = std::make_shared<DBChapter>();
        row->id = id;
        row->name_code = code;
        row->hp_scale = hp;
        row->hp_boss_scale = bossHp;
        return row;
    }
};

TEST_F(BattleStartsTest, MissionStartTextsOfAStoryStartAndTwoAttackBossPresses) {
    controller->SpawnBattle(1, 1, 1);
    // Each press starts a new attempt at the last wave: the wave index goes from 0 to 3, the
    // attempt number rises to 2 and then 3, and the kind changes from "normal" to "only_boss".
    controller->DoAttackBoss();
    controller->DoAttackBoss();
    EXPECT_EQ(missionStarts(), (std::vector<std::string>{
                                   "StoryMode | 1 | 1 | 1 | 0 | 4 | Knight | 7 | 1 | normal ",
                                   "StoryMode | 1 | 1 | 1 | 3 | 4 | Knight | 7 | 2 | only_boss ",
                                   "StoryMode | 1 | 1 | 1 | 3 | 4 | Knight | 7 | 3 | only_boss ",
                               }));
    EXPECT_EQ(controller->play_count, 3);

    sentanalytics::Clear();
    // A dungeon start has a shorter text with the level, the wave index and the wave count. The
    // attempt number is 1 again, so the three story attempts do not carry over.
    controller->SpawnBattleGoldRush(4);
    EXPECT_EQ(missionStarts(), (std::vector<std::string>{"GoldRush | 4 | 0 | 1 | Knight | 7 | 1 "}));
    // Fixes the wave index, so the end text is known in full. Unlike the start text it puts the
    // world in front of the level and the chapter behind it: "1 | 4 | 1", then "0 | 1" for the
    // waves.
    controller->current_wave_index = 0;
    EXPECT_EQ(controller->RunInfoEnd(), "GoldRush | 1 | 4 | 1 | 0 | 1 | Knight | 7 | 1 | boss ");
}

TEST_F(BattleStartsTest, AStoryStartRunsTheChapterRoomWithItsRowScalesAndRecordsIt) {
    // The two scales differ from each other, so a swap of enemy and boss health would show.
    saveChapters({chapter(1, "1_1_2", "3", "7")});
    controller->SpawnBattle(1, 1, 2);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(controller->roomModel->m_RoomId, "1_1_2");
    EXPECT_DOUBLE_EQ(controller->roomModel->m_EnemyHPScale, 3);
    EXPECT_DOUBLE_EQ(controller->roomModel->m_BossHPScale, 7);
    EXPECT_EQ(controller->play_count, 1);
    EXPECT_FALSE(controller->BOSS_TIMER);
    EXPECT_EQ(status->m_Title, "Normal 1 - 2");
    // The best chapter is already 2 at the start of the fight, before an enemy has been killed.
    const auto best = DBHelper::GetGameData()->data->best_story_mode_chapter;
    EXPECT_EQ(best->chapter, 2);
    // Two orcs 0.2 s apart in the first sub-wave: the wave ends with the second.
    ASSERT_TRUE(waitAndKill());
    EXPECT_EQ(controller->current_wave_index, 0);
    ASSERT_TRUE(waitAndKill());
    EXPECT_EQ(controller->current_wave_index, 1);
}

TEST_F(BattleStartsTest, DungeonStartsSetModeLevelTimerAndLeaveWorldAndChapter) {
    auto row = std::make_shared<DBDungeon>();
    row->id = 2;
    row->name_code = "GoldRush";
    row->time = 60;
    DBService::getInstance().ReplaceItems(RecordList<DBDungeon>{row});
    DBHelper::memoryCache.ReplaceItems(RecordList<DBDungeon>{row});
    // World 2, chapter 5 and the loop flag are set by hand to values that stand out. Afterwards
    // world and chapter must be untouched while the loop is switched off.
    controller->m_WorldID = 2;
    controller->m_Chapter = 5;
    controller->m_LoopNormalWave = true;
    controller->SpawnBattleGoldRush(6);
    EXPECT_EQ(controller->m_GameMode, GameMode::GoldRush);
    EXPECT_EQ(controller->m_Level, 6);
    EXPECT_EQ(controller->m_WorldID, 2);
    EXPECT_EQ(controller->m_Chapter, 5);
    EXPECT_FALSE(controller->m_LoopNormalWave);
    EXPECT_TRUE(controller->BOSS_TIMER);
    // The 60 s come from the time of the dungeon row saved above.
    EXPECT_FLOAT_EQ(controller->m_BossTime, 60.0f);
    EXPECT_EQ(status->m_Title, "Gold Rush 6");
    run(1.5);
    // The room has one group of three slimes 0.2 s apart, so all of them are out well within 1.5
    // s.
    EXPECT_EQ(appeared().size(), 3u);
}

TEST_F(BattleStartsTest, TheChallengeStartBringsCompanionsAndNoPetsAndOtherModesTheReverse) {
    DBHelper::GetGameData()->data->equiped_pet.emplace();
    // The pet stays equipped through the whole test. When its slot is empty during the challenge,
    // that is due to the mode and not to a missing pet.
    DBHelper::GetGameData()->data->equiped_pet->set(0, "white_chicken");
    auto knight = std::make_shared<HeroModel>();
    knight->m_HeroConfigId = 1;
    knight->m_NameCode = "Knight";
    controller->SpawnBattleChallengeBalrog(3, std::vector<std::shared_ptr<HeroModel>>{knight});
    engine.step(kFrame);
    EXPECT_TRUE(companions->IS_ACTIVE);
    EXPECT_EQ(companions->m_ListHeroes.size(), 1u);
    EXPECT_FALSE(pets->IS_ACTIVE);
    EXPECT_FALSE(pets->m_ListPets[0]);

    // A later challenge without a list empties the kept companions.
    controller->SpawnBattleChallengeBalrog(3, std::nullopt);
    engine.step(kFrame);
    // The knight of the first challenge must be gone both from the controller's list and from the
    // companions on the field.
    EXPECT_TRUE(controller->listCompanionHeroModel.empty());
    EXPECT_TRUE(companions->m_ListHeroes.empty());

    controller->SpawnBattle(1, 1, 1);
    engine.step(kFrame);
    EXPECT_FALSE(companions->IS_ACTIVE);
    EXPECT_TRUE(pets->IS_ACTIVE);
    // The pet returns without being equipped again, as the challenge only kept it off the field.
    EXPECT_TRUE(pets->m_ListPets[0]);
}

// Starts that would run a wrong or endless fight are refused; a fresh room per start.
TEST_F(BattleStartsTest, FaultTableOfStartsAndRooms) {
    // This text exists but is not JSON, while the other refused dungeon has no text at all. Both
    // must end the same way.
    writeRoomText(GameMode::FallenWarrior, "fallen_warrior", "{not a room");
    writeRoomText(GameMode::StoryMode, "1_1_3", roomText(0, "1_1_3", {}));
    controller->SpawnBattle(1, 1, 1);
    sentanalytics::Clear();

    struct Case {
        const char* name;
        std::function<void(BattleController&)> start;
    } refused[] = {
        {"a dungeon start without its text", [](BattleController& c) { c.SpawnBattleTyrantDragon(2); }},
        {"a dungeon start whose text does not parse",
         [](BattleController& c) { c.SpawnBattleFallenWarrior(2); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        sentanalytics::Clear();
        c.start(*controller);
        // After a refusal the controller is back in the story chapter, and exactly one story start
        // is logged after the clear. The chapter therefore starts over as attempt 1 at wave 0
        // instead of being left in a half-changed dungeon state.
        EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
        EXPECT_EQ(controller->roomModel->m_RoomId, "1_1_1");
        EXPECT_EQ(missionStarts(),
                  (std::vector<std::string>{"StoryMode | 1 | 1 | 1 | 0 | 4 | Knight | 7 | 1 | normal "}));
    }

    // A room without waves is not started.
    sentanalytics::Clear();
    controller->SpawnBattle(1, 1, 3);
    EXPECT_TRUE(missionStarts().empty());

    // A chapter row without a boss scale after a boss raid: the room default, not the raid's scale.
    auto raid = std::make_shared<DBBossRaid>();
    raid->id = 1;
    raid->level = 2;
    raid->hp_scale = "40";
    raid->atk_scale = "30";
    DBService::getInstance().ReplaceItems(RecordList<DBBossRaid>{raid});
    DBHelper::memoryCache.ReplaceItems(RecordList<DBBossRaid>{raid});
    saveChapters({chapter(1, "1_1_2", "2", "")});
    controller->SpawnBattleBossRaid(2);
    // If the raid had been refused, the room would still be a story room and the check for
    // left-over raid scales would prove nothing.
    ASSERT_EQ(controller->m_GameMode, GameMode::BossRaid);
    controller->roomModel->m_BossHPScale = 40;  // whatever the raid's level set
    controller->SpawnBattle(1, 1, 2);
    // The row's boss scale is empty, so the default of 5 must replace the 40. The enemy scale of 2
    // shows that the row itself was read.
    EXPECT_DOUBLE_EQ(controller->roomModel->m_BossHPScale, 5);
    EXPECT_DOUBLE_EQ(controller->roomModel->m_EnemyHPScale, 2);

    // A story start without a text keeps the previous room.
    controller->SpawnBattle(1, 1, 9);
    // No text exists for chapter 9. The chapter number moves on to 9 all the same, so room and
    // chapter differ after such a start.
    EXPECT_EQ(controller->roomModel->m_RoomId, "1_1_2");
    EXPECT_EQ(controller->m_Chapter, 9);
}

// The start refills the room from scratch, while ApplyData alone keeps the scales it finds.
TEST_F(BattleStartsTest, AGoldRushAfterAStoryChapterTakesTheDefaultBossAttackScale) {
    auto story = chapter(1, "1_1_2", "2", "6");
    // 9 differs from the default of 5, so a scale left over from the story room can be told from a
    // fresh one.
    story->atk_boss_scale = "9";
    saveChapters({story});
    auto rush = std::make_shared<DBGoldRush>();
    rush->id = 1;
    rush->level = 3;
    rush->hp = "20";
    DBHelper::SaveConfigs(RecordList<DBGoldRush>{rush});

    controller->SpawnBattle(1, 1, 2);
    ASSERT_DOUBLE_EQ(controller->roomModel->m_BossATKScale, 9);
    controller->SpawnBattleGoldRush(3);
    ASSERT_EQ(controller->m_GameMode, GameMode::GoldRush);
    // The gold rush row sets only the health. The boss attack scale falls back from 9 to 5, the
    // boss health scale becomes the row's 20, and the enemy scale goes from the chapter's 2 back
    // to 1.
    EXPECT_DOUBLE_EQ(controller->roomModel->m_BossATKScale, 5);
    EXPECT_DOUBLE_EQ(controller->roomModel->m_BossHPScale, 20);
    EXPECT_DOUBLE_EQ(controller->roomModel->m_EnemyHPScale, 1);

    // The counterpart without a start: the same text and the same level row are applied to a room
    // that already holds 9, and the 9 stays. The reset is thus the work of the start, and code
    // that applies data to a used room has to expect old scales.
    RoomModel kept;
    kept.m_BossATKScale = 9;
    ASSERT_TRUE(kept.ApplyData(DBHelper::LoadRoomModelData("goldrush", GameMode::GoldRush)));
    ASSERT_TRUE(kept.ApplyDataGoldRush(3));
    EXPECT_DOUBLE_EQ(kept.m_BossATKScale, 9);
    EXPECT_DOUBLE_EQ(kept.m_BossHPScale, 20);
}

TEST_F(BattleStartsTest, MapThemesFollowTheLevelAndAMissingTemplateGivesTheFallback) {
    // The second number is the variant. With 20 themes the level wraps round as (level - 1) mod 20
    // + 1, so 21 gives theme 1 while 20 is still theme 20 and not 0.
    EXPECT_EQ(controller->StoryMapPath(21, 3), "LevelDesign/Map/Map1/map1_3");
    EXPECT_EQ(controller->StoryMapPath(20, 5), "LevelDesign/Map/Map20/map20_5");
    EXPECT_EQ(controller->StoryMapPath(1, 1), "LevelDesign/Map/Map1/map1_1");

    // With 30 themes level 27 no longer wraps round to theme 7 but asks for theme 27 itself.
    controller->total_theme_count = 30;
    controller->m_Level = 27;  // no template of theme 27 is registered
    controller->GenMap();
    engine.step(kFrame);
    engine::GameObject* holder = controller->m_MapHolder.get();
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().child(0)->gameObject().name(), "map1_1");
    ASSERT_TRUE(controller->m_MapBGController);

    // Fixed maps name the world's folder and the room's map id.
    controller->RANDOM_STORY_MODE_MAP = false;
    controller->roomModel->m_MapId = "no_such_map";
    controller->GenMap();
    // The holder is read after a frame has run, when the earlier map must be gone and a single
    // child is left.
    engine.step(kFrame);
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().child(0)->gameObject().name(), "map1_1");
}

TEST_F(BattleStartsTest, TheMapBuiltAheadIsUsedByTheVeryNextMapChoice) {
    // Counts the runs of the template. It must still be 1 at the end, which shows that the map
    // built ahead was used itself and not built a second time.
    int built = 0;
    engine.resources().registerTemplate("LevelDesign/Map/Map1/map1_2", [&built] {
        ++built;
        engine::GameObject* root = engine::GameObject::create("ahead");
        root->addComponent<MapBgController>();
        return root;
    });
    controller->pack_map_per_theme = 1;  // fresh variants are 1: the fallback
    engine.resources().registerTemplate("LevelDesign/Map/Map1/map1_1", [] {
        engine::GameObject* root = engine::GameObject::create("fresh");
        root->addComponent<MapBgController>();
        return root;
    });
    // Random choice is off while the map is built ahead, so the map id of the next room decides.
    // It is switched on again before GenMap, which must then take the prepared map instead of
    // choosing one.
    controller->RANDOM_STORY_MODE_MAP = false;
    controller->next_room_model->m_MapId = "map1_2";
    writeRoomText(GameMode::StoryMode, "1_1_2", "{\"m_MapId\":\"map1_2\",\"m_ListWaveData\":[]}");
    controller->LoadNextBgMap();
    ASSERT_TRUE(controller->next_bg_map);
    // The map waits inactive, so it does not appear in the running fight. GenMap has to activate
    // it, as checked below.
    EXPECT_FALSE(controller->next_bg_map->gameObject().activeSelf());
    EXPECT_EQ(built, 1);

    controller->RANDOM_STORY_MODE_MAP = true;
    controller->GenMap();
    engine.step(kFrame);
    engine::GameObject* holder = controller->m_MapHolder.get();
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().child(0)->gameObject().name(), "map1_2");
    EXPECT_TRUE(holder->transform().child(0)->gameObject().activeSelf());
    // Using the map also gives it up. The next GenMap finds none prepared and builds a fresh one,
    // which with a single variant per theme is map1_1.
    EXPECT_FALSE(controller->next_bg_map);

    controller->GenMap();
    engine.step(kFrame);
    EXPECT_EQ(holder->transform().child(0)->gameObject().name(), "map1_1");
    EXPECT_EQ(built, 1);
}

TEST_F(BattleStartsTest, ARunningStoryFightDrawsHeroAndEnemiesOverTheMap) {
    // The bare map first: the map alone, no hero.
    fighter->gameObject().setActive(false);
    controller->GenMap();
    engine.step(kFrame);
    const std::filesystem::path dir = folder / "shots";
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, dir / "map.png", 360, 640, error)) << error;
    fighter->gameObject().setActive(true);

    controller->SpawnBattle(1, 1, 1);

    // Long enough for the first enemies to come out; without them the check for an orc sprite
    // could not succeed.
    run(1.2);
    ASSERT_FALSE(appeared().empty());
    engine::DrawList during;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, during);
    std::vector<std::string> sprites;
    for (const engine::DrawCommand& command : during.commands())
        if (command.op == engine::DrawOp::Sprite) sprites.emplace_back(during.string(command));
    auto has = [&](const std::string& path) {
        return std::find(sprites.begin(), sprites.end(), path) != sprites.end();
    };
    // A character may be drawn from parts or as one picture, so either path will do.
    EXPECT_TRUE(has("Knight/body") || has("Knight"));
    EXPECT_TRUE(has("orc1/body") || has("orc1"));
    EXPECT_TRUE(has("LevelDesign/Map/Map1/ground"));

    const std::filesystem::path shot = dir / "fight.png";
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    // The pictures are copied only when the variable names a folder. That folder must exist
    // already, as this form of copy_file throws on an error.
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "story-fight.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(dir / "map.png", std::filesystem::path(keep) / "story-map.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The files are compared byte by byte. If they were equal, hero and enemies would have left no
    // trace in the picture, even with their sprites in the draw list.
    EXPECT_NE(engine::readWholeFile(shot), engine::readWholeFile(dir / "map.png"));
}

TEST_F(BattleStartsTest, TheShippedFirstChapterRunsItsNormalWavesUpToTheBossWarning) {
    // Points the assets at the shipped texts, away from the short rooms written in SetUp. This has
    // to happen before the start loads the room.
    engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    controller->SpawnBattle(1, 1, 1);
    const int32_t waves = static_cast<int32_t>(controller->roomModel->m_ListWaveData->size());
    ASSERT_GE(waves, 2);
    ASSERT_EQ(controller->roomModel->m_ListWaveData->back()->m_WaveType, WaveType::Boss);
    // Each round either kills what is on the field or advances a frame, until the boss warning
    // shows. The limit makes a fight that gets stuck fail at the check below instead of running
    // for ever.
    for (int frame = 0; frame < 5000 && !warning->IsShowing(); ++frame) {
        if (!appeared().empty())
            killAppeared();
        else
            engine.step(kFrame);
    }
    EXPECT_TRUE(warning->IsShowing());
    // The index already points at the boss wave while the warning shows, and the fight is not over
    // yet.
    EXPECT_EQ(controller->current_wave_index, waves - 1);
    EXPECT_FALSE(controller->END_GAME);
}

TEST_F(BattleStartsTest, AGroupWithoutAnEnemyLogsAndPreloadsTheOrc) {
    // Replaces the gold rush text from SetUp with a single group that names no enemy.
    writeRoomText(GameMode::GoldRush, "goldrush",
                  roomText(2, "goldrush", {{0, {{{EnemyNameCode::None, 1}}}}}));
    controller->SpawnBattleGoldRush(1);
    // No dungeon row gives the run its time: without some the run is lost at once, and nothing spawns.
    controller->m_CurrentBossTime = 60;
    // Checked before a frame has run, so the orc's template is loaded by the start itself and not
    // by the first spawn.
    EXPECT_TRUE(GamePrefabManager::getInstance()->FindPrefabEnemy(static_cast<int32_t>(EnemyNameCode::orc1)));
    run(1.0);
    // The group keeps its count of one; only the enemy is replaced.
    ASSERT_EQ(appeared().size(), 1u);
    EXPECT_EQ(appeared().front()->gameObject().name(), "orc1");
}

}  // namespace
