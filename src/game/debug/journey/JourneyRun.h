// A developer's check of the first hour: plays from a fresh player through the calls the screens make
// (the quest widget's claim, the gold upgrade rows, the shop's summon cards, the gear and loadout screens,
// patrol, the dungeon entries) while the home story fight runs by itself, and records when each feature
// unlocks, when each quest is claimed and where the quest line gets stuck.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

struct JourneyOptions {
    // Play time to run, in minutes of real (unscaled) time.
    double minutes = 60;
    // Play seconds between two decisions.
    double tickSeconds = 1.0;
    // A quest open longer than this (play seconds) is reported stuck.
    double questWaitLimit = 600;
    // Length of one frame; the fixed step stays 0.02 s of game time.
    double frameSeconds = 1.0 / 3.0;
};

enum class JourneyEventKind { Unlock, Quest, Stuck, Note };

struct JourneyEvent {
    double at = 0;  // play seconds
    JourneyEventKind kind = JourneyEventKind::Note;
    std::string text;  // the line without its time
};

struct JourneyQuest {
    int32_t index = 0;
    std::string type;  // the row's quest_type text
    std::string description;
    double openedAt = 0;
    double claimedAt = -1;     // -1 while open
    std::string shownAtClaim;  // the description with the progress it had when claimed
};

struct JourneyUnlock {
    std::string feature;
    double at = 0;
    int32_t questIndex = 0;  // the current quest when it unlocked
};

struct JourneyStuck {
    int32_t index = 0;
    std::string type;
    std::string need;  // what the quest needs
    std::string why;   // why that cannot be had (now, or ever)
    double at = 0;
    bool forever = false;  // the line cannot move on at all
};

struct JourneyResult {
    std::vector<JourneyEvent> events;  // in the order they happened
    std::vector<JourneyQuest> quests;  // every quest shown, in line order
    std::vector<JourneyUnlock> unlocks;
    std::vector<JourneyStuck> stuck;
    int32_t questIndex = 0;                     // the current quest at the end
    bool lineFinished = false;                  // the last row has been claimed
    int32_t world = 1, level = 1, chapter = 1;  // the story chapter at the end
    double gold = 0, ruby = 0;
    double playSeconds = 0;
    double longestWait = 0;  // the longest time a quest stayed open (claimed or not)
    int32_t longestWaitIndex = 0;
    int32_t fights = 0, storyWins = 0;
    std::string failure;  // set when the run could not play at all
};

class JourneyRun {
public:
    // Drives `engine`, whose splash scene the caller has loaded over a fresh data folder.
    JourneyRun(engine::Engine& engine, JourneyOptions options);

    JourneyResult Run();

    // One line per event ("mm:ss unlock Shop", "mm:ss quest 3 ... claimed (waited 0:42)", "mm:ss STUCK ...").
    static std::string FormatEvents(const JourneyResult& result);
    // The summary table: quests claimed, features unlocked with their times, chapter, gold and ruby.
    static std::string FormatSummary(const JourneyResult& result);
    // "mm:ss" (minutes may pass 59).
    static std::string Clock(double seconds);
    // "m:ss", for how long something took.
    static std::string Duration(double seconds);

private:
    engine::Engine& engine_;
    JourneyOptions options_;
};
