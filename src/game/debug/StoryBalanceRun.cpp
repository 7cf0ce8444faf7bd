// The balance run: observes the fights of the home scene's battle, applies the upgrade policy between them
// and presses the attack-boss button when a lost boss wave has made the normal waves loop.
#include "game/debug/StoryBalanceRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/home/SceneHome.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/hero/MainUpgradeItem.h"

namespace {

// Plays the story unattended by stepping the engine one frame at a time and watching the battle
// from outside. After each frame the gold change is booked first, then the battle is compared with
// the tracked fight to detect a start, an end or a stall. A fight's end records the result, spends
// the gold and decides whether to go on. The tracked fight, the gold baseline and the last story
// win carry over between frames, and one row per chapter collects the figures that the table
// prints.
constexpr int32_t kChaptersPerLevel = 10;
constexpr int32_t kLevelsPerWorld = 10;

// Story order from 1: one after another, the next chapter of a win is the next index.
int32_t storyIndex(int32_t world, int32_t level, int32_t chapter) {
    // Chapter 1-1-1 gives 1, 1-1-10 gives 10, 1-2-1 gives 11 and 2-3-4 gives (10 + 2) * 10 + 4 =
    // 124. No chapter gets 0, which leaves 0 free to mean "no win".
    return ((world - 1) * kLevelsPerWorld + (level - 1)) * kChaptersPerLevel + chapter;
}

double heldGold() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->gold : 0;
}

bool wonFight(const BattleController& battle) {
    const auto* waves = battle.roomModel ? battleroom::wavesOf(*battle.roomModel) : nullptr;
    // The index has moved past the last wave: with 3 waves, index 2 is still the last fight and 3
    // is a win. A battle without a room model counts as lost.
    return waves != nullptr && battle.current_wave_index >= static_cast<int32_t>(waves->size());
}

// Where a lost fight stopped: "boss", or "w<wave>.<sub-wave>" counted from 1; "/time" when the timer ran out.
std::string lossStage(const BattleController& battle) {
    const auto wave =
        battle.roomModel ? battleroom::waveAt(*battle.roomModel, battle.current_wave_index) : nullptr;
    const bool boss = wave && wave->m_WaveType == WaveType::Boss;
    std::string stage =
        boss ? std::string("boss")
             : fmt::format("w{}.{}", battle.current_wave_index + 1, battle.current_sub_wave_index + 1);
    const HeroController* hero = battle.hero.get();
    // The hero must still be alive, so a death is not reported as a timeout even when the timer
    // stands at zero too.
    if (hero != nullptr && hero->IS_ALIVE && battle.m_CurrentBossTime <= 0) stage += "/time";
    return stage;
}

const char* modeName(GameMode mode) {
    switch (mode) {
        case GameMode::StoryMode:
            return "StoryMode";
        case GameMode::GoldRush:
            return "GoldRush";
        case GameMode::BossRaid:
            return "BossRaid";
        default:
            return "other";
    }
}

}  // namespace

StoryBalanceRun::StoryBalanceRun(engine::Engine& engine, StoryBalanceOptions options)
    : engine_(engine), options_(std::move(options)) {}

double StoryBalanceRun::now() const {
    // Game time, not wall time: the run's limits and fight durations are all measured on this
    // clock.
    return engine_.clock().gameTime;
}

void StoryBalanceRun::step() {
    engine_.step(options_.frameSeconds);
}

bool StoryBalanceRun::waitForBattle() {
    while (now() < options_.maxSeconds) {
        const InGameBase* root = InGameBase::instance.get();
        // The home scene is required as well because buyUpgrades reaches the upgrade panel through
        // it. The test comes before the step, so a battle already there costs no frame.
        if (root != nullptr && root->GetBattleController() != nullptr && SceneHome::Instance() != nullptr)
            return true;
        step();
    }
    return false;
}

StoryBalanceResult StoryBalanceRun::Run() {
    if (!waitForBattle()) {
        result_.stalled = true;
        result_.stallNote = "the home scene's battle never started";
        return result_;
    }
    // Sets the baseline, so gold held before the run is not booked as earned.
    lastGold_ = heldGold();
    while (!stop_ && now() < options_.maxSeconds) {
        step();
        // Looked up again after every step, since a frame may replace or destroy the battle.
        const InGameBase* root = InGameBase::instance.get();
        BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
        if (battle == nullptr) {
            result_.stalled = true;
            result_.stallNote = "the battle controller went away";
            break;
        }
        // Must come before observe: fight_ still names the fight that just ended, so gold paid in
        // its last frame goes to its row, and purchases have not yet lowered the balance.
        trackGold();
        observe(*battle);
    }
    result_.gameSeconds = now();
    return result_;
}

void StoryBalanceRun::trackGold() {
    const double gold = heldGold();
    // Only rises count: 100 to 130 books 30, while 130 to 90 books nothing and just moves the
    // baseline. Gold from dungeons moves the baseline without reaching a chapter row.
    if (gold > lastGold_ && fight_.story && fight_.level > 0)
        rowFor(fight_.world, fight_.level, fight_.chapter).goldEarned += gold - lastGold_;
    lastGold_ = gold;
}

void StoryBalanceRun::observe(BattleController& battle) {
    // The end is tested first, so a finished fight is recorded once: onFightEnd clears running,
    // and nothing more happens until END_GAME is false again.
    if (fight_.running && battle.END_GAME) {
        onFightEnd(battle);
        return;
    }
    // A changed id means the battle was replaced with no end seen; the old fight is then dropped
    // without a result.
    if (!battle.END_GAME && (!fight_.running || battle.fightId() != fight_.id)) {
        onFightStart(battle);
        return;
    }
    if (fight_.running && now() - fight_.startedAt > options_.stallSeconds) {
        result_.stalled = true;
        result_.stallNote = fmt::format(
            "{} {}-{}-{} still running after {:.0f} s at wave {} sub-wave {} with {} enemies alive",
            modeName(battle.m_GameMode), battle.m_WorldID, battle.m_Level, battle.m_Chapter,
            now() - fight_.startedAt, battle.current_wave_index + 1, battle.current_sub_wave_index + 1,
            battle.listAliveEnemy.size());
        const HeroController* hero = battle.hero.get();
        if (hero != nullptr)
            result_.stallNote += fmt::format("; hero at x {:.1f}", hero->transform().position().x);
        for (const auto& handle : battle.listAliveEnemy) {
            const EnemyController* enemy = handle.get();
            result_.stallNote += enemy == nullptr
                                     ? std::string("; an enemy gone")
                                     : fmt::format("; enemy at x {:.1f} {}", enemy->transform().position().x,
                                                   enemy->IS_ALIVE ? "in play" : "not in play");
        }
        stop_ = true;
    }
}

void StoryBalanceRun::onFightStart(BattleController& battle) {
    const bool story = battle.m_GameMode == GameMode::StoryMode;
    if (story && !pendingDungeons_.empty()) {
        // As the dungeon hub would: the dungeon replaces the story fight just started.
        const std::string mode = pendingDungeons_.front();
        // Takes one dungeon per story start, so the second waits for the next story fight.
        // Returning before fight_ is updated lets a later frame register the dungeon as a fight of
        // its own.
        pendingDungeons_.erase(pendingDungeons_.begin());
        if (mode == "GoldRush")
            battle.SpawnBattleGoldRush(1);
        else
            battle.SpawnBattleBossRaid(1);
        return;
    }
    const int32_t index = story ? storyIndex(battle.m_WorldID, battle.m_Level, battle.m_Chapter) : 0;
    // A loss sets lastStoryWinIndex_ to 0 and story indices start at 1, so retrying a lost chapter
    // never matches here.
    if (story && index == lastStoryWinIndex_) {
        // A win that leads to the same chapter: the last chapter of the story.
        result_.storyEnded = true;
        stop_ = true;
        return;
    }
    if (story && battle.m_LoopNormalWave) {
        // After a lost boss wave the player goes straight back to the boss.
        if (InGameBase* root = InGameBase::instance.get()) root->OnClickBossWave();
    }
    fight_.running = true;
    // Read after the boss button is pressed, so if the press changes the id, the new one is
    // tracked.
    fight_.id = battle.fightId();
    fight_.startedAt = now();
    fight_.story = story;
    fight_.world = story ? battle.m_WorldID : 0;
    fight_.level = story ? battle.m_Level : 0;
    fight_.chapter = story ? battle.m_Chapter : 0;
    // Winning 1-1-10 (10) and then starting 1-2-1 (11) sets this. The test above 0 is needed for
    // chapter 1, where a last win of 0 would otherwise equal index - 1.
    fight_.afterPreviousWin = story && lastStoryWinIndex_ > 0 && lastStoryWinIndex_ == index - 1;
    if (story) {
        StoryChapterRow& row = rowFor(fight_.world, fight_.level, fight_.chapter);
        // Counts attempts up to and including the first win: two losses and a win make 3, and
        // later replays add nothing.
        if (row.wins == 0) ++row.tries;
    }
}

void StoryBalanceRun::onFightEnd(BattleController& battle) {
    fight_.running = false;
    const bool won = wonFight(battle);
    const double seconds = now() - fight_.startedAt;
    result_.fights.push_back(
        {fight_.world, fight_.level, fight_.chapter, modeName(battle.m_GameMode), won, seconds});
    if (fight_.story) {
        StoryChapterRow& row = rowFor(fight_.world, fight_.level, fight_.chapter);
        // Dungeon fights leave this value alone, so a chapter started after them still counts as
        // following the win.
        lastStoryWinIndex_ = won ? row.index : 0;
        if (won) {
            // Only the first win counts towards chaptersWon_, which therefore counts chapters and
            // not victories.
            if (row.wins == 0) {
                row.firstWinSeconds = seconds;
                ++chaptersWon_;
            }
            ++row.wins;
        } else {
            std::string stage = lossStage(battle);
            // rfind with position 0 is a "starts with" test, covering both "boss" and "boss/time".
            // A loss in the first wave's second sub-wave is then listed as "w1.2*".
            if (fight_.afterPreviousWin && battle.current_wave_index == 0 && stage.rfind("boss", 0) != 0) {
                ++row.firstWaveLossesAfterWin;
                stage += "*";
            }
            row.lossStages.push_back(std::move(stage));
        }
        // Runs before the stats are read, so the row shows ATK and HP after shopping. The
        // reference row stays valid because buyUpgrades finds this same row and adds none.
        if (options_.upgrades) buyUpgrades();
        const GameDataManager* run = GameDataManager::GetRunning();
        if (run != nullptr) {
            row.heroAtk = run->m_HeroMainStat.GetHeroMainStat(HeroMainStat::ATK);
            row.heroHp = run->m_HeroMainStat.GetHeroMainStat(HeroMainStat::HP);
        }
        // Queues the dungeons once, at the first win of the chosen chapter; onFightStart hands
        // them out.
        if (won && row.wins == 1 && row.index == options_.dungeonsAfterChapter && !dungeonsDone_) {
            dungeonsDone_ = true;
            pendingDungeons_ = {"GoldRush", "BossRaid"};
        }
        // Ends on enough chapters won, or on a chapter never won after maxTries attempts: with a
        // limit of 5, the fifth loss stops the run.
        if (chaptersWon_ >= options_.chapters || (!won && row.wins == 0 && row.tries >= options_.maxTries))
            stop_ = true;
    } else {
        result_.dungeons.push_back({modeName(battle.m_GameMode), battle.m_Level, won, seconds,
                                    won ? std::string() : lossStage(battle)});
        if (options_.upgrades) buyUpgrades();
    }
    // Zero or less means no limit. Dungeon fights count too.
    if (options_.maxFights > 0 && static_cast<int32_t>(result_.fights.size()) >= options_.maxFights)
        stop_ = true;
    // Moves the baseline below the purchases. If 500 gold was spent down to 100 and the next frame
    // brings 120, the old baseline would hide the 20 earned.
    lastGold_ = heldGold();
}

void StoryBalanceRun::buyUpgrades() {
    SceneHome* home = SceneHome::Instance();
    MainUpgradeController* panel = home != nullptr ? home->mainUpgradeController.get() : nullptr;
    double spent = 0;
    if (panel != nullptr) {
        // Buys one level at a time and searches again, because each purchase can change both the
        // gold and the prices.
        for (;;) {
            MainUpgradeItem* cheapest = nullptr;
            const double gold = heldGold();
            for (const auto& handle : panel->listUpgradeItems) {
                MainUpgradeItem* item = handle.get();
                if (item == nullptr || item->price > gold) continue;
                // A max_level below 1 means the item has no cap.
                if (item->max_level >= 1 && item->level >= item->max_level) continue;
                if (cheapest == nullptr || item->price < cheapest->price) cheapest = item;
            }
            if (cheapest == nullptr) break;
            const int32_t before = cheapest->level;
            cheapest->DoUpgrade(1);
            // An unchanged level means the upgrade was refused; without this exit the same item
            // would be chosen forever.
            if (cheapest->level == before) break;
            // Measured from the balance instead of the price, so it is what was really taken.
            spent += gold - heldGold();
        }
    }
    // What the gold stats leave over goes to talent draws.
    for (int32_t draws = 0; draws < 1000; ++draws) {
        const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
        if (!status.can_upgrade) break;
        const double gold = heldGold();
        const auto reply = OfflineLogic::DoUpgrade(status);
        if (!reply || reply->success != 1) break;
        spent += gold - heldGold();
    }
    // Spending after a dungeon belongs to no chapter and is left out of the table.
    if (fight_.story && fight_.level > 0)
        rowFor(fight_.world, fight_.level, fight_.chapter).goldSpent += spent;
}

// Finds the chapter's row or appends a new one. The reference holds only until another row is
// appended, since the vector may then move its elements.
StoryChapterRow& StoryBalanceRun::rowFor(int32_t world, int32_t level, int32_t chapter) {
    for (StoryChapterRow& row : result_.chapters)
        if (row.world == world && row.level == level && row.chapter == chapter) return row;
    StoryChapterRow row;
    row.world = world;
    row.level = level;
    row.chapter = chapter;
    row.index = storyIndex(world, level, chapter);
    result_.chapters.push_back(row);
    return result_.chapters.back();
}

std::string StoryBalanceRun::FormatTable(const StoryBalanceResult& result) {
    // Sorts a copy: the result is read-only and its rows stand in the order they were first
    // needed.
    std::vector<StoryChapterRow> rows = result.chapters;
    std::sort(rows.begin(), rows.end(),
              [](const StoryChapterRow& a, const StoryChapterRow& b) { return a.index < b.index; });
    std::string text =
        fmt::format("{:>3} {:>5} {:>7} {:>5} {:>4} {:>7} {:>9} {:>9} {:>8} {:>8}  {}\n", "ch", "world",
                    "room", "tries", "wins", "fight s", "gold in", "gold out", "ATK", "HP", "losses");
    bool firstWaveLosses = false;
    for (const StoryChapterRow& row : rows) {
        std::string losses;
        for (const std::string& stage : row.lossStages)
            losses += (losses.empty() ? "" : " ") + stage;
        firstWaveLosses = firstWaveLosses || row.firstWaveLossesAfterWin > 0;
        // The column widths repeat those of the header above, so change both together. A chapter
        // without a win shows "-" for its fight time.
        text += fmt::format("{:>3} {:>5} {:>7} {:>5} {:>4} {:>7} {:>9.0f} {:>9.0f} {:>8.0f} {:>8.0f}  {}\n",
                            row.index, row.world, fmt::format("{}-{}-{}", row.world, row.level, row.chapter),
                            row.tries, row.wins,
                            row.wins > 0 ? fmt::format("{:.1f}", row.firstWinSeconds) : std::string("-"),
                            row.goldEarned, row.goldSpent, row.heroAtk, row.heroHp, losses);
    }
    for (const DungeonRunRow& run : result.dungeons)
        text += fmt::format("{} level {}: {} after {:.1f} s{}\n", run.mode, run.level,
                            run.won ? "won" : "lost", run.seconds, run.won ? "" : " at " + run.lossStage);
    if (firstWaveLosses) text += "*: lost in the first wave right after the chapter before was won\n";
    if (result.storyEnded) text += "the story ends here: a win leads to the same chapter again\n";
    if (result.stalled) text += "stalled: " + result.stallNote + "\n";
    text += fmt::format("{} fights in {:.0f} s of game time\n", result.fights.size(), result.gameSeconds);
    return text;
}
