// The graveyard cell of the castle hub: the shovels held against their limit, and while shown, once a
// second of real time, the time to the next shovel, running the shovel refill as it goes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/screens/castle/CastleItem.h"

class HeroMainStatModel;

class UICastleGraveyardItem : public CastleItem {
public:
    static constexpr double kTickSeconds = 1.0;

    engine::Handle<engine::ui::Text> txtTime;
    engine::DateTime lastShovelTime;
    int32_t timeGetShovel = 0;  // seconds per shovel, fixed when the cell is made
    const HeroMainStatModel* m_HeroMainStat = nullptr;

    // The base's refresh, then "held/limit".
    void UpdateUI() override;
    // One tick of the timer.
    void UpdateTime();

    // The timer's text: the full text once nothing is left to wait for (also for an interval of 0),
    // otherwise one shovel in the time left.
    static std::string TimeText(double secondsLeft, bool full);

protected:
    void awake() override;
    // Starts the timer instead of the base's refresh.
    void OnBecameVisible() override;
    void onDisable() override;

private:
    int32_t maxAtStart_ = 0;  // the limit read when the timer started
};
