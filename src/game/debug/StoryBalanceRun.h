// A developer's balance check: plays the story headlessly from a fresh player, chapter after chapter as the
// game moves on after a win, buying upgrades between fights by one fixed policy, and sums each chapter up
// (tries, wins, fight time, gold, hero stats, losses).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/HeadlessFrame.h"

namespace engine {
class Engine;
}

class BattleController;

struct StoryBalanceOptions {
    // Stop once this many chapters have been won, counted in story order over levels and worlds (30: through
    // the tenth chapter of level 3).
    int32_t chapters = 30;
    // Stop when a chapter has been tried this often without a win.
    int32_t maxTries = 5;
    // Stop after this many fights have ended (0: no limit).
    int32_t maxFights = 0;
    // Between fights: buy the cheapest gold-stat level while one is affordable, then draw talents.
    bool upgrades = true;
    // After this chapter's first win, fight a level-1 gold rush and a level-1 boss raid once each (0: never).
    int32_t dungeonsAfterChapter = 5;
    // A fight running longer than this (game seconds) counts as stalled and stops the run.
    double stallSeconds = 600;
    // Game time after which the run stops whatever happened.
    double maxSeconds = 20000;
    // Length of one frame: the headless game's; the fixed step stays 0.02 s.
    double frameSeconds = engine::kHeadlessFrameSeconds;
};

struct StoryChapterRow {
    int32_t index = 0;  // 1-based story order: (world - 1) * 100 + (level - 1) * 10 + chapter
    int32_t world = 0, level = 0, chapter = 0;
    int32_t tries = 0;  // fights up to and including the first win (all fights while never won)
    int32_t wins = 0;
    // Fights that came right after a win of the chapter before (with the gold of that win spent) and were
    // lost in their first wave.
    int32_t firstWaveLossesAfterWin = 0;
    double firstWinSeconds = 0;  // length of the first won fight
    double goldEarned = 0, goldSpent = 0;
    double heroAtk = 0, heroHp = 0;  // after the last fight of the chapter
    // "w2.3" (wave 2, sub-wave 3) or "boss"; "/time" for a time-out; "*" for a first-wave loss right after
    // the chapter before was won.
    std::vector<std::string> lossStages;
};

struct DungeonRunRow {
    std::string mode;  // "GoldRush" or "BossRaid"
    int32_t level = 1;
    bool won = false;
    double seconds = 0;
    std::string lossStage;
};

struct FightRecord {
    int32_t world = 0, level = 0, chapter = 0;
    std::string mode;
    bool won = false;
    double seconds = 0;
};

struct StoryBalanceResult {
    std::vector<StoryChapterRow> chapters;  // in the order they were first fought
    std::vector<DungeonRunRow> dungeons;
    std::vector<FightRecord> fights;  // every fight that ended, in order
    bool stalled = false;             // a fight ran past the stall limit
    std::string stallNote;            // where it stalled
    bool storyEnded = false;          // a win led to the same chapter again: the story has no next one
    double gameSeconds = 0;
};

class StoryBalanceRun {
public:
    // Drives `engine`, whose splash scene the caller has loaded over a fresh data folder.
    StoryBalanceRun(engine::Engine& engine, StoryBalanceOptions options);

    StoryBalanceResult Run();

    // The per-chapter table and the dungeon lines, as the tool prints them.
    static std::string FormatTable(const StoryBalanceResult& result);

private:
    struct Fight {
        bool running = false;
        int64_t id = 0;
        double startedAt = 0;
        int32_t world = 0, level = 0, chapter = 0;
        bool story = true;
        bool afterPreviousWin = false;  // the last story fight before it won the chapter before this one
    };

    bool waitForBattle();
    void observe(BattleController& battle);
    void onFightStart(BattleController& battle);
    void onFightEnd(BattleController& battle);
    void trackGold();
    void buyUpgrades();
    void startDungeons(BattleController& battle);
    StoryChapterRow& rowFor(int32_t world, int32_t level, int32_t chapter);
    void step();
    double now() const;

    engine::Engine& engine_;
    StoryBalanceOptions options_;
    StoryBalanceResult result_;
    Fight fight_;
    double lastGold_ = 0;
    int32_t chaptersWon_ = 0;
    int32_t lastStoryWinIndex_ = 0;  // story index of the last story fight when it was won, else 0
    bool dungeonsDone_ = false;
    std::vector<std::string> pendingDungeons_;
    bool stop_ = false;
};
