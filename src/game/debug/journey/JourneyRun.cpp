// The journey run's entry and its printed forms: the event lines and the summary table.
#include "game/debug/journey/JourneyRun.h"

#include <fmt/format.h>

#include <cmath>

#include "game/debug/journey/JourneyPlayer.h"

// Plays one journey and turns its result into text. Run() builds a player for the call and hands
// back what it returns, so a JourneyRun keeps no trace of earlier runs. The printers are static
// and read only the result passed in, so they need no engine. A negative claimedAt marks a quest
// that is still open, and both the claimed count and the table rows rest on that.
JourneyRun::JourneyRun(engine::Engine& engine, JourneyOptions options) : engine_(engine), options_(options) {}

JourneyResult JourneyRun::Run() {
    journey::Player player(engine_, options_);
    return player.Play();
}

std::string JourneyRun::Clock(double seconds) {
    // Negative times clamp to 0 and fractions are dropped, so 59.9 prints 00:59. Minutes never
    // carry into hours: 3725 prints 62:05.
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string JourneyRun::Duration(double seconds) {
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string JourneyRun::FormatEvents(const JourneyResult& result) {
    std::string text;
    for (const JourneyEvent& event : result.events)
        text += fmt::format("{} {}\n", Clock(event.at), event.text);
    // The failure has no time of its own, so it takes the end of play and comes after the events.
    if (!result.failure.empty())
        text += fmt::format("{} FAILED: {}\n", Clock(result.playSeconds), result.failure);
    return text;
}

std::string JourneyRun::FormatSummary(const JourneyResult& result) {
    int32_t claimed = 0;
    for (const JourneyQuest& quest : result.quests)
        if (quest.claimedAt >= 0) ++claimed;
    std::string text;
    text += fmt::format("quests claimed {}, line at quest {}{}; longest wait {} (quest {})\n", claimed,
                        result.questIndex, result.lineFinished ? " (finished)" : "",
                        Duration(result.longestWait), result.longestWaitIndex);
    text += fmt::format("chapter {}-{}-{}, gold {:.0f}, ruby {:.0f}; {} fights in {} of play\n", result.world,
                        result.level, result.chapter, result.gold, result.ruby, result.fights,
                        Clock(result.playSeconds));
    text += fmt::format("{:<24} {:>8} {:>6}\n", "feature", "unlocked", "quest");
    for (const JourneyUnlock& unlock : result.unlocks)
        text += fmt::format("{:<24} {:>8} {:>6}\n", unlock.feature, Clock(unlock.at), unlock.questIndex);
    text += fmt::format("{:>5} {:<26} {:>8} {:>8} {:>8}\n", "quest", "kind", "opened", "claimed", "waited");
    for (const JourneyQuest& quest : result.quests) {
        const bool done = quest.claimedAt >= 0;
        // An open quest has waited until the end of play: opened at 100 with play ending at 250,
        // it shows "-" and 2:30.
        const double waited = (done ? quest.claimedAt : result.playSeconds) - quest.openedAt;
        text +=
            fmt::format("{:>5} {:<26} {:>8} {:>8} {:>8}\n", quest.index, quest.type, Clock(quest.openedAt),
                        done ? Clock(quest.claimedAt) : std::string("-"), Duration(waited));
    }
    for (const JourneyStuck& stuck : result.stuck) {
        bool claimedLater = false;
        // A stuck entry stays listed after its quest moves on, so the quest list is searched by
        // index for a later claim.
        for (const JourneyQuest& quest : result.quests)
            if (quest.index == stuck.index && quest.claimedAt >= 0) claimedLater = true;
        text += fmt::format("stuck at quest {} ({}): needs {}; {}{}\n", stuck.index, stuck.type, stuck.need,
                            stuck.why, claimedLater ? " (claimed later)" : "");
    }
    return text;
}
