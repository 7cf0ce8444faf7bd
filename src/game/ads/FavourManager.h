// The favour buffs: a claimed favour applies the effect of its level for its running time (1,200 s a claim),
// which counts down one second of real time per tick while the game runs and is kept in the progress record;
// at its end the effect is taken off again, exactly as much as was added. The VIP effect follows the
// lifetime count of watched ads. One manager, kept across scenes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/core/UpCall.h"
#include "game/database/models/FavourType.h"

class FavourManager : public SingletonObject<FavourManager> {
public:
    static constexpr int32_t kClaimSeconds = 1200;
    static constexpr const char* kClaimAdPlacement = "favour_claim_ads";

    // The home screen marks its favour button (its dot and the three favour pictures).
    static inline constinit UpCall<void()> HomeChecksFavour;

    static FavourManager* getInstance() {
        return SingletonObject<FavourManager>::getInstance("FavourManager");
    }

    // With favours unlocked: the buff of each of midas, kratos and hestia that has none running, the VIP
    // effect, then the home favour marks.
    static void UpdateFavourStatus();
    // The level whose effect a claim applies: the record's level, one less when a row's goal is exactly the
    // record's ad count (the claim that completes a level still gets the old one); at least 1.
    static int32_t GetBuffLevel(FavourType type);
    // A claim: free the first time, else after a watched ad "favour_claim_ads"; one more ad count, the
    // running time back to 1,200 s, the status update. Answers whether the favour was claimed. A hestia
    // claim sets the cooldown flying-box flag once it starts, watched or not.
    static engine::Task<bool> ClaimFavour(FavourType type);

    void UpdateFavour(FavourType type);
    void Buff(FavourType type, int32_t level);
    // One tick: no time left ends the buff; otherwise one second less and the next tick in a second of real
    // time.
    void DoUpdate(FavourType type, int32_t level);
    void DeBuff(FavourType type, int32_t level);
    // The VIP row of the lifetime ad count sets the VIP attack and health bonuses.
    void UpdateVipEffect();
    void OnStartBuff(FavourType type);
    void OnFinishDebuff(FavourType type);

    bool IsUpdatingBuff(FavourType type) const;

    // midas, kratos, hestia: from the buff's start until its end is processed.
    std::array<bool, 3> isUpdatingBuff{};

private:
    // Adds `sign` times the level's effect to the favour's slot and recomputes its stat 0.1 s later.
    void applyEffect(FavourType type, int32_t level, double sign);
};
