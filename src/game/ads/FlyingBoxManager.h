// The flying box's cooldown buff: while time is left on it, skills cool down faster; the time counts down
// once a second of real time while the game runs.
#pragma once

#include "game/core/SingletonObject.h"

class FlyingBoxManager : public SingletonObject<FlyingBoxManager> {
public:
    // The share of skill cooldown the buff takes off while it runs.
    static constexpr double kCooldownBuff = 0.4;

    static FlyingBoxManager* getInstance() {
        return SingletonObject<FlyingBoxManager>::getInstance("FlyingBoxManager");
    }

    // With the cooldown box unlocked and the countdown not running: applies the buff and starts counting
    // down `flying_box_buff_time_remain`; with no time left the buff is taken off at the first tick.
    void UpdateCooldownBuff();
    void AddCooldownBuff();
    // One tick: no time left takes the buff off and stops; otherwise one second less, again in a second.
    void DoUpdateCoolBuff();
    void ResetCooldownBuff();

    bool isUpdatingBuff = false;
};
