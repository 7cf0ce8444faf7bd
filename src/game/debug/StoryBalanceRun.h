// A developer's balance check: plays the story headlessly from a fresh player, buying upgrades between
// fights by one fixed policy, and sums each chapter up (tries, wins, fight time, gold, hero stats, losses).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

class BattleController;

struct StoryBalanceOptions {
    // Stop once this many chapters of world 1 have been won (chapter n is level (n - 1) / 10 + 1,
    // chapter (n - 1) % 10 + 1).
    int32_t chapters = 10;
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
    // Length of one frame; the fixed step stays 0.02 s.
    double frameSeconds = 0.02;
};

struct StoryChapterRow {
    int32_t index = 0;  // 1-based, over the levels of world 1
    int32_t level = 0, chapter = 0;
    int32_t tries = 0;  // fights up to and including the first win (all fights while never won)
    int32_t wins = 0;
    double firstWinSeconds = 0;  // length of the first won fight
    double goldEarned = 0, goldSpent = 0;
    double heroAtk = 0, heroHp = 0;       // after the last fight of the chapter
    std::vector<std::string> lossStages;  // "w2.3" (wave 2, sub-wave 3) or "boss"; "/time" for a time-out
};

struct DungeonRunRow {
    std::string mode;  // "GoldRush" or "BossRaid"
    int32_t level = 1;
    bool won = false;
    double seconds = 0;
    std::string lossStage;
};

struct FightRecord {
    int32_t level = 0, chapter = 0;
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
        int32_t level = 0, chapter = 0;
        bool story = true;
    };

    bool waitForBattle();
    void observe(BattleController& battle);
    void onFightStart(BattleController& battle);
    void onFightEnd(BattleController& battle);
    void trackGold();
    void buyUpgrades();
    void startDungeons(BattleController& battle);
    StoryChapterRow& rowFor(int32_t level, int32_t chapter);
    void step();
    double now() const;

    engine::Engine& engine_;
    StoryBalanceOptions options_;
    StoryBalanceResult result_;
    Fight fight_;
    double lastGold_ = 0;
    int32_t chaptersWon_ = 0;
    bool dungeonsDone_ = false;
    std::vector<std::string> pendingDungeons_;
    bool stop_ = false;
};
