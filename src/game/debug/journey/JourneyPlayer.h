// The journey bot's player: steps the engine, and at each decision tick looks at the home screen as a player
// would (a tutorial on screen, an open popup, a complete quest, what can be bought) and acts through the
// screens' own handlers. Records unlocks, quests and stuck quests into a JourneyResult.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/time/Clock.h"
#include "game/core/GameFeature.h"
#include "game/database/models/SummonType.h"
#include "game/database/records/QuestQueueType.h"
#include "game/database/records/QuestTables.h"
#include "game/debug/journey/JourneyRun.h"

class SceneHome;
class BattleController;

namespace journey {

class Player {
public:
    Player(engine::Engine& engine, const JourneyOptions& options);

    JourneyResult Play();

private:
    // ---- the loop ----
    void step();
    double now() const;
    bool waitForHome();
    void tick(SceneHome& home, BattleController& battle);
    void observeFight(BattleController& battle);
    void finish();

    // ---- what the player sees ----
    void recordUnlocks();
    void trackQuest(SceneHome& home);
    void checkStuck(const std::shared_ptr<DBQuestQueue>& row, int32_t progress);
    void note(JourneyEventKind kind, std::string text);

    // ---- what the player does; each returns true when it acted (the tick ends there) ----
    bool handleTutorial();
    bool closePopups(SceneHome& home);
    bool claimQuest(SceneHome& home);
    // Records the claim tapped last tick once the line has moved on.
    void settleClaim(SceneHome& home);
    bool buyUpgrades(SceneHome& home);
    bool summon(SceneHome& home);
    bool equipGear(SceneHome& home);
    bool equipLoadout(SceneHome& home);
    bool levelUpHero(SceneHome& home);
    bool collectPatrol(SceneHome& home);
    bool enterDungeon(SceneHome& home, BattleController& battle);
    bool mineGraves(SceneHome& home);
    bool research(SceneHome& home);

    // The current quest when it is of `type` and still incomplete; null otherwise.
    std::shared_ptr<DBQuestQueue> askedFor(SceneHome& home, QuestQueueType type) const;
    // A pull of 11 of the kind, when its feature is open and the rubies left after it stay at `keep` or more.
    bool summonOf(SceneHome& home, SummonType type, GameFeature feature, double keep);
    // The rubies the next summon quest of the line (the current one included) needs.
    double rubyForNextSummonQuest(SceneHome& home) const;

    engine::Engine& engine_;
    JourneyOptions options_;
    std::shared_ptr<engine::ManualClock> wallClock_;
    engine::ScopedClockSource clockScope_;
    JourneyResult result_;
    std::set<GameFeature> unlocked_;
    double nextTick_ = 0;

    // A claim tapped and not yet seen through.
    int32_t claimTapped_ = 0;
    double claimTappedAt_ = 0;
    // The quest whose covered widget was noted.
    int32_t coveredNoted_ = 0;

    // When the quest after a settled claim became current; -1 when none waits to be seen.
    double nextOpenedAt_ = -1;

    // The quest open now.
    int32_t questIndex_ = 0;
    double questOpenedAt_ = 0;
    bool questStuckReported_ = false;
    bool questForeverReported_ = false;

    // The fight seen last.
    int64_t fightId_ = -1;
    bool fightEnded_ = true;

    // Taps `target` at its centre as a finger would: down now, up after the next frame. False (nothing
    // pushed) when it has no rectangle or something else covers its centre; `covering` then names that.
    bool tap(engine::GameObject& target, std::string& covering);
    // Input events that follow the next frame (the key or finger going up).
    std::vector<engine::InputEvent> afterFrame_;

    // A popup that did not close on the back key.
    int32_t backPresses_ = 0;
    int32_t backCount_ = 0;  // the popups counted at the last look
    double backGaveUpAt_ = 0;
    // A tutorial step on screen since this time.
    std::string tutorialStep_;
    double tutorialSince_ = 0;

    // Sub-screen actions wait this long after the last one (play seconds), so the home's deferred checks
    // (and tutorials) get their turn.
    double nextShopping_ = 0;
    // The action working in a sub-screen or popup it opened: until `workingUntil_` the next ticks go
    // straight back to it (no back key, no closing of tabs), as long as it keeps asking for more time.
    bool (Player::*working_)(SceneHome&) = nullptr;
    double workingUntil_ = 0;
    void keepWorking(bool (Player::*action)(SceneHome&));
    void stopWorking();
    double nextPatrol_ = 0;
    double nextDungeon_ = 0;
    double nextGraveyard_ = 0;
    double nextResearch_ = 0;
    double nextHeroLevel_ = 0;
};

}  // namespace journey
