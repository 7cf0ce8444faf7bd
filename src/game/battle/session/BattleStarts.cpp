// The fight starts of the battle controller: the story chapter and the five dungeon modes, the map, the
// enemy templates, hero, pets and companions, the start analytics and the story-start side checks.
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/modes/UIDungeonCover.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/battle/session/CompanionHeroManager.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/battle/session/StoryChapters.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/QuestTables.h"
#include "game/hero/HeroModel.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/services/TkGameLog.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

// Sets up a fight in stages: load and check the room text, set the mode's state, fill the room
// model, let GenBattle assemble map, enemies, UI, hero and pets, then call StartBattle and report
// the start. SpawnBattle does this for a story chapter; the dungeon starts share spawnDungeon and
// go through refuseDungeon back to a story fight when their room is unusable. The stages
// communicate through controller members such as m_GameMode, m_Level and roomModel, so these must
// be set before GenBattle. LoadNextBgMap can prepare a map ahead of time, which the next GenMap
// then uses up.
std::string storyRoomId(int32_t world, int32_t level, int32_t chapter) {
    return fmt::format("{}_{}_{}", world, level, chapter);
}

}  // namespace

// ---- room ----

bool BattleController::refillRoom(const std::string& text, GameMode mode, int32_t level) {
    // The text is parsed once as a trial before anything is overwritten, so a bad text returns
    // false with roomModel and roomData unchanged.
    if (text.empty() || !RoomModel::ParseData(text)) return false;
    *roomModel = RoomModel();
    roomModel->ApplyData(text);
    roomData = text;
    // Boss raid, fallen warrior and challenge Balrog draw from the gameplay random stream, unlike
    // the map choice, which uses the cosmetic one. The rescue operation keeps the room just as its
    // text describes it.
    switch (mode) {
        case GameMode::StoryMode:
            roomModel->ApplyDataFromDB();
            break;
        case GameMode::GoldRush:
            roomModel->ApplyDataGoldRush(level);
            break;
        case GameMode::BossRaid:
            roomModel->ApplyDataBossRaid(level, engine::random().gameplay());
            break;
        case GameMode::FallenWarrior:
            roomModel->ApplyDataFallenWarrior(level, engine::random().gameplay());
            break;
        case GameMode::TyrantDragon:
            roomModel->ApplyDataTyrantDragon(level);
            break;
        case GameMode::DungeonChallengeBalrog:
            roomModel->ApplyDataChallengeBalrog(level, engine::random().gameplay());
            break;
        case GameMode::DungeonRescueOperation:
            break;
    }
    return true;
}

// ---- starts ----

void BattleController::SpawnBattle(int32_t world, int32_t level, int32_t chapter) {
    stopAllRoutines();
    m_IsDailyEventRun = false;
    if (UIDungeonCover* cover = UIDungeonCover::getInstance()) cover->Hide();
    SoundConfig::getInstance()->PlayMusicHome();
    m_GameMode = GameMode::StoryMode;
    m_WorldID = world;
    m_Level = level;
    m_Chapter = chapter;
    const std::string text =
        DBHelper::LoadRoomModelData(storyRoomId(world, level, chapter), GameMode::StoryMode);
    // An empty text skips the refill silently; only a text that is present but does not parse is
    // reported here.
    if (!text.empty() && !refillRoom(text, GameMode::StoryMode, level))
        engine::log::warn("BattleController: the room text of {} does not parse; the previous room is kept",
                          storyRoomId(world, level, chapter));
    DBHelper::SetBestNormal(world, level, chapter);
    // Must come before GenBattle, because GenEnemy dereferences the room's wave list without a
    // check of its own.
    if (waveCount() == 0) {
        engine::log::error("BattleController: room {} has no waves; the fight is not started",
                           roomModel->m_RoomId.value_or(storyRoomId(world, level, chapter)));
        return;
    }
    GenBattle();
    StartBattle();
    ReCheckTryNormal();
    CheckShowRate();
    // Set before the summary is built, since RunInfoStoryStart prints play_count.
    play_count = 1;
    postMissionStart(RunInfoStoryStart());
    trackLastChapter(0, "start");
    // A cleared chapter may open features; the home screen looks once the new fight has begun.
    later(1.0f, true, [] { FightCalls::NewFeaturesCheck.callIfAny(); });
}

// Starts the saved story chapter, or level 1 chapter 1 of the current world when there is no saved
// one. SpawnBattle never calls back into this method, so a refusal cannot loop.
void BattleController::refuseDungeon(GameMode mode, const std::string& why) {
    engine::log::warn("BattleController: the {} start is refused: {}; the story fight is set up again",
                      EnumToString(mode), why);
    const auto gameData = DBHelper::GetGameData();
    const auto current = gameData && gameData->data ? gameData->data->current_story_mode_chapter
                                                    : std::shared_ptr<StoryModeChapterData>();
    if (current)
        SpawnBattle(current->world_id, current->level, current->chapter);
    else
        SpawnBattle(m_WorldID, 1, 1);
}

// Does all its checks before touching the running fight. True means mode, timers and room are
// ready and the caller still has to run GenBattle and StartBattle; false means refuseDungeon has
// already gone back to the story, so the caller must return at once.
bool BattleController::spawnDungeon(GameMode mode, int32_t level, bool bossTimer, const char* roomId) {
    const std::string text = DBHelper::LoadRoomModelData(roomId, mode);
    if (text.empty()) {
        refuseDungeon(mode, fmt::format("no room text \"{}\"", roomId));
        return false;
    }
    // This parsed copy serves only the checks; refillRoom parses the same text again to fill the
    // real model.
    const auto parsed = RoomModel::ParseData(text);
    if (!parsed) {
        refuseDungeon(mode, fmt::format("the room text \"{}\" does not parse", roomId));
        return false;
    }
    if (const auto* waves = battleroom::wavesOf(*parsed); waves == nullptr || waves->empty()) {
        engine::log::error("BattleController: room {} has no waves; the fight is not started", roomId);
        refuseDungeon(mode, fmt::format("the room \"{}\" has no waves", roomId));
        return false;
    }
    stopAllRoutines();
    if (UIDungeonCover* cover = UIDungeonCover::getInstance()) cover->ShowUI(mode);
    SoundConfig::getInstance()->PlayMusicGamemode();
    m_Level = level;
    m_GameMode = mode;
    m_LoopNormalWave = false;
    // The fallen warrior start leaves BOSS_TIMER at whatever it held before, so the bossTimer
    // argument has no effect for that mode.
    if (mode != GameMode::FallenWarrior) BOSS_TIMER = bossTimer;
    m_BossTime = m_CurrentBossTime = DBHelper::GetDungeonTime(mode);
    // The result can be ignored: the text has already been found non-empty and parsed above.
    refillRoom(text, mode, level);
    return true;
}

void BattleController::SpawnBattleGoldRush(int32_t level) {
    // On a refusal a story fight has been set up instead; going on would assemble and start it a
    // second time as a dungeon.
    if (!spawnDungeon(GameMode::GoldRush, level, true, "goldrush")) return;
    GenBattle();
    StartBattle();
    play_count = 1;
    postMissionStart(RunInfoDungeonStart());
}

void BattleController::SpawnBattleBossRaid(int32_t level) {
    if (!spawnDungeon(GameMode::BossRaid, level, true, "bossraid1")) return;
    GenBattle();
    StartBattle();
    play_count = 1;
    postMissionStart(RunInfoDungeonStart());
}

void BattleController::SpawnBattleFallenWarrior(int32_t level) {
    if (!spawnDungeon(GameMode::FallenWarrior, level, false, "fallen_warrior")) return;
    GenBattle();
    StartBattle();
    play_count = 1;
    postMissionStart(RunInfoDungeonStart());
}

void BattleController::SpawnBattleTyrantDragon(int32_t level) {
    if (!spawnDungeon(GameMode::TyrantDragon, level, true, "tyrant_dragon")) return;
    GenBattle();
    StartBattle();
    play_count = 1;
    postMissionStart(RunInfoDungeonStart());
}

void BattleController::SpawnBattleChallengeBalrog(
    int32_t level, const std::optional<std::vector<std::shared_ptr<HeroModel>>>& heroes) {
    // The bonuses are emptied before the start and put back only if it is refused, so a fresh run
    // begins without those of an earlier one. The story fight that a refusal sets up still runs
    // through its start with the list empty.
    const std::vector<GloveBonusModel> keptBonuses = challengeBalerogGloveBonusModel;
    challengeBalerogGloveBonusModel.clear();
    if (!spawnDungeon(GameMode::DungeonChallengeBalrog, level, false, "challenge_balrog")) {
        challengeBalerogGloveBonusModel = keptBonuses;
        return;
    }
    // Has to be set before GenBattle, whose LoadHero step hands the list to the companion manager.
    // Without heroes it becomes empty, so companions of an earlier run are not carried over.
    listCompanionHeroModel = heroes ? *heroes : std::vector<std::shared_ptr<HeroModel>>{};
    GenBattle();
    StartBattle();
    play_count = 1;
    postMissionStart(RunInfoDungeonStart());
}

void BattleController::postMissionStart(const std::string& runInfo) {
    AnalyticsParams data;
    data.set("run_info", runInfo);
    TkGameLog::LogEvent("mission_start", data);
}

// ---- assembly ----

void BattleController::GenBattle() {
    GenMap();
    GenEnemy();
    InitUI();
    LoadHero();
    LoadPet();
}

// The part of GenBattle that concerns the room alone: UI, hero and pets are left as they are. The
// room must have a wave list, as GenEnemy relies on it.
void BattleController::InitMap() {
    GenMap();
    GenEnemy();
}

// Levels cycle through the themes, counted from 1. With 5 themes, level 7 gives ((7 - 1) % 5) + 1
// = 2, so variant 3 reads "LevelDesign/Map/Map2/map2_3". The two max calls prevent a modulo by
// zero and a theme below 1.
std::string BattleController::StoryMapPath(int32_t level, int32_t variant) const {
    const int32_t themes = std::max(1, total_theme_count);
    const int32_t theme = ((std::max(1, level) - 1) % themes) + 1;
    return fmt::format("LevelDesign/Map/Map{0}/map{0}_{1}", theme, variant);
}

// Can still come back empty when the fallback map does not load either, so callers have to test
// the result.
std::optional<engine::Template> BattleController::GetMapBgController(const std::string& path) {
    if (auto found = ResourceStore::LoadTemplate(path)) return found;
    return ResourceStore::LoadTemplate(kFallbackMap);
}

namespace {

// A map without a MapBgController gets one on its root, so only a null object gives null.
MapBgController* mapOf(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (MapBgController* map = object->getComponentInChildren<MapBgController>(true)) return map;
    return object->addComponent<MapBgController>();
}

}  // namespace

void BattleController::GenMap() {
    engine::GameObject* holder = m_MapHolder.get();
    if (holder == nullptr) return;
    // A map prepared by LoadNextBgMap takes precedence over choosing one here.
    if (MapBgController* prepared = next_bg_map.get()) {
        // The holder is emptied before the prepared map is attached; the other way round the new
        // map would be removed along with the old one.
        MyUtils::RemoveAllChildrenObject(holder);
        prepared->transform().setParent(&holder->transform(), false);
        prepared->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        prepared->gameObject().setActive(true);
        m_MapBGController = prepared;
        // Dropping the handle keeps a later GenMap from taking the same map again, and keeps
        // LoadNextBgMap from destroying it while it is in use.
        next_bg_map.reset();
        return;
    }
    std::optional<engine::Template> found;
    if (RANDOM_STORY_MODE_MAP) {
        // The cosmetic stream keeps the choice of scenery from shifting the gameplay draws. The
        // inner max keeps the range valid when pack_map_per_theme is 0 or less.
        const int32_t variant = engine::random().cosmetic().Range(1, std::max(1, pack_map_per_theme) + 1);
        found = GetMapBgController(StoryMapPath(m_Level, variant));
        // Reached only when neither the drawn variant nor the fallback map could be loaded, since
        // GetMapBgController tries both.
        if (!found) found = ResourceStore::LoadTemplate(StoryMapPath(m_Level, 1));
    } else {
        found = GetMapBgController(
            fmt::format("LevelDesign/Map/Map{}/{}", m_WorldID, roomModel->m_MapId.value_or("")));
    }
    if (!found) {
        engine::log::warn("BattleController: no map template, not even {}", kFallbackMap);
        return;
    }
    // Done only once a template is in hand, so a failed load leaves the previous map standing.
    MyUtils::RemoveAllChildrenObject(holder);
    engine::GameObject* map = found->instantiate(holder->transform().position(), 0.0f, &holder->transform());
    m_MapBGController = mapOf(map);
}

// Prepares the map of the chapter after the saved one, or after 1-1-1 without a saved one. The
// room text goes into next_room_model, so the current fight's roomModel stays untouched.
void BattleController::LoadNextBgMap() {
    const auto gameData = DBHelper::GetGameData();
    const auto current = gameData && gameData->data ? gameData->data->current_story_mode_chapter
                                                    : std::shared_ptr<StoryModeChapterData>();
    const auto next = current
                          ? DBHelper::GetNextStoryChapter(current->world_id, current->level, current->chapter)
                          : DBHelper::GetNextStoryChapter(1, 1, 1);
    const std::string text = DBHelper::LoadRoomModelData(
        storyRoomId(next->world_id, next->level, next->chapter), GameMode::StoryMode);
    if (!text.empty()) next_room_model->ApplyData(text);
    const std::string path =
        RANDOM_STORY_MODE_MAP
            ? StoryMapPath(next->level,
                           engine::random().cosmetic().Range(1, std::max(1, pack_map_per_theme) + 1))
            : fmt::format("LevelDesign/Map/Map{}/{}", next->world_id, next_room_model->m_MapId.value_or(""));
    const auto found = GetMapBgController(path);
    if (!found) return;
    // An earlier prepared map is destroyed only after its replacement has been found; without this
    // it would stay in the world with no handle to it.
    if (MapBgController* old = next_bg_map.get()) engine::destroy(&old->gameObject());
    engine::GameObject* holder = m_MapHolder.get();
    const engine::Vec3 at = holder ? holder->transform().position() : engine::Vec3{};
    engine::GameObject* map = found->instantiate(at, 0.0f);
    // Stays inactive and outside the holder until GenMap attaches it and switches it on.
    map->setActive(false);
    next_bg_map = mapOf(map);
}

// Asks for the prefab of each group's enemy ahead of the fight and drops the returned value.
// Missing waves, sub-waves and groups are skipped, but the wave list itself must exist.
void BattleController::GenEnemy() {
    GamePrefabManager* prefabs = GamePrefabManager::getInstance();
    for (const auto& wave : *battleroom::wavesOf(*roomModel)) {
        if (!wave) continue;
        const auto* subwaves = battleroom::subwavesOf(*wave);
        if (subwaves == nullptr) continue;
        for (const auto& subwave : *subwaves) {
            const auto* groups = subwave ? battleroom::groupsOf(*subwave) : nullptr;
            if (groups == nullptr) continue;
            for (const auto& group : *groups) {
                if (!group) continue;
                EnemyNameCode code = group->m_EnemyNamecode;
                if (code == EnemyNameCode::None) {
                    SimpleLog::Log(
                        fmt::format("EnemyNamecodeNone: {} - {} - {}", m_WorldID, m_Level, m_Chapter));
                    // The substitute lives in the local variable only; the group in the room model
                    // keeps None.
                    code = EnemyNameCode::orc1;
                }
                prefabs->GetPrefabEnemy(code);
            }
        }
    }
}

void BattleController::InitUI() {
    if (UIBattleStatus* status = m_UIBattleStatus.get()) {
        status->m_BattleController = this;
        status->InitUI(m_GameMode, m_WorldID, m_Level, m_Chapter);
    }
}

// Places the hero at the mission start and hangs the camera's follow target on it at offset zero,
// so the target moves along. Missing objects just skip their step.
void BattleController::LoadHero() {
    engine::GameObject* parent = m_HeroParent.get();
    engine::GameObject* target = followTarget.get();
    if (HeroController* fighter = hero.get()) {
        if (parent != nullptr) fighter->transform().setParent(&parent->transform());
        // The world position is written after the change of parent, so the start point holds
        // whatever the new parent's own position is.
        if (engine::GameObject* start = m_PosStartMission.get())
            fighter->transform().setPosition(start->transform().position());
        if (target != nullptr) {
            target->transform().setParent(&fighter->transform(), false);
            target->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        }
    } else if (target != nullptr && parent != nullptr) {
        // Without a hero the follow target waits at the hero parent's origin.
        target->transform().setParent(&parent->transform(), false);
        target->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (CompanionHeroManager* companions = companionHeroManager.get()) {
        // Runs in every mode, so companions left from a challenge run are also removed when a
        // story fight or another dungeon starts.
        companions->ClearListHero();
        companions->IS_ACTIVE = m_GameMode == GameMode::DungeonChallengeBalrog;
        companions->m_BattleController = this;
        if (companions->IS_ACTIVE) companions->LoadListHero(listCompanionHeroModel);
    }
}

void BattleController::LoadPet() {
    PetBattleManager* pets = petManager.get();
    if (pets == nullptr) return;
    // The exact opposite of the companions' flag: the challenge Balrog fight has companions active
    // and pets inactive, the other modes the reverse.
    pets->IS_ACTIVE = m_GameMode != GameMode::DungeonChallengeBalrog;
    pets->m_BattleController = this;
    pets->LoadEquipedPet();
}

void BattleController::CheckShowRate() {
    // Packs the chapter into one number: world 2, level 3, chapter 4 gives 200 + 30 + 4 = 234.
    const int32_t code = m_WorldID * 100 + m_Level * 10 + m_Chapter;
    FightCalls::RateMayAsk.callIfAny(code);
}

// Recomputes the progress of the current queue quest after a story start, for the four quest types
// listed. Other types, or missing game data, return without saving or notifying.
void BattleController::ReCheckTryNormal() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->quest_queue) return;
    auto& quest = *gameData->data->quest_queue;
    switch (quest.type) {
        case QuestQueueType::TryNormal:
        case QuestQueueType::ClearBossRaid:
        case QuestQueueType::ClearGoldRush:
        case QuestQueueType::ClearFallenWarrior:
            break;
        default:
            return;
    }
    const auto row = DBHelper::GetDBQuestQueueByIndex(quest.current_quest_index);
    gameData->data->SetQuestQueueProgress(DBHelper::LoadCurrentProgressQuestQueue(row, gameData));
    DBHelper::SaveGameData(gameData, false);
    // Posted last, so that listeners reading the quest find the new progress already stored.
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE);
}

// ---- run summaries ----

std::string BattleController::RunInfoStoryStart() const {
    // World 1, level 2, chapter 3 with five waves, a level 10 hero and the first play puts 1, 2,
    // 3, 0, 5 after the mode, then the hero's code, 10, 1 and "normal". The 0 stands where the end
    // summary has its wave index. Without a hero record the code is empty and the hero level 0.
    const auto record = heroRecord();
    return fmt::format("{} | {} | {} | {} | 0 | {} | {}", EnumToString(m_GameMode), m_WorldID, m_Level,
                       m_Chapter, waveCount(), record ? record->m_NameCode : "") +
           fmt::format(" | {} | {} | normal ", record ? record->m_Level : 0, play_count);
}

// Shorter than the story form: world, chapter and the closing label are left out, so the fields
// sit at different positions.
std::string BattleController::RunInfoDungeonStart() const {
    const auto record = heroRecord();
    return fmt::format("{} | {} | 0 | {} | {}", EnumToString(m_GameMode), m_Level, waveCount(),
                       record ? record->m_NameCode : "") +
           fmt::format(" | {} | {} ", record ? record->m_Level : 0, play_count);
}

// Same field order as RunInfoEnd, but the wave index is always the last one and the label is
// fixed.
std::string BattleController::RunInfoAttackBoss() const {
    const auto record = heroRecord();
    return fmt::format("{} | {} | {} | {} | {} | {} | {}", EnumToString(m_GameMode), m_WorldID, m_Level,
                       m_Chapter, lastWaveIndex(), waveCount(), record ? record->m_NameCode : "") +
           fmt::format(" | {} | {} | only_boss ", record ? record->m_Level : 0, play_count);
}

// Reports the wave the fight has reached; the label turns to "boss" only when that is the last
// wave.
std::string BattleController::RunInfoEnd() const {
    const auto record = heroRecord();
    return fmt::format("{} | {} | {} | {} | {} | {} | {}", EnumToString(m_GameMode), m_WorldID, m_Level,
                       m_Chapter, current_wave_index, waveCount(), record ? record->m_NameCode : "") +
           fmt::format(" | {} | {} | {} ", record ? record->m_Level : 0, play_count,
                       current_wave_index == lastWaveIndex() ? "boss" : "normal");
}
