// What the battle run keeps that code below the fight reads: the run's mode, the trait synergy cache and the
// running hero's stats. The fight's run-state manager is the one run state; it installs
// RunStateCalls::Running at start-up. While that slot is empty, or no engine runs, there is no run state.
#pragma once

#include <optional>
#include <vector>

#include "game/core/UpCall.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/HeroMainStat.h"

class RunState {
public:
    virtual ~RunState() = default;

    // The running run state; null without one.
    static RunState* Running();

    GameMode m_GameMode = GameMode::StoryMode;
    // Filled from the configuration by the first trait stat application that finds it empty.
    std::optional<std::vector<OrderedMap<HeroMainStat, double>>> trait_synergy_boost{std::in_place};

    // The main stat values of the running hero's stat model.
    virtual const OrderedMap<HeroMainStat, double>& RunHeroMainStats() const = 0;
    // The research speed bonus of the running hero's stats (0 for none).
    virtual double RunResearchSpeedBonus() const = 0;
    // A research level changed: the running hero's research stats follow.
    virtual void RunResearchLevelChanged() = 0;
};

namespace RunStateCalls {

inline constinit UpCall<RunState*()> Running;

}  // namespace RunStateCalls

inline RunState* RunState::Running() {
    return RunStateCalls::Running.callOr(nullptr);
}
