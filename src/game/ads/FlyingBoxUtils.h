// The flying boxes: whether a box of a kind may fly across the story battle now (its unlock and flag, one
// box at a time, a pause after the last box of the kind left, a daily cap, the balance of gold and ruby),
// and the bookkeeping of a box that leaves. The box on screen installs itself through the slots below.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/UpCall.h"

enum class FlyingBoxType : int32_t { Ruby = 0, Gold = 1, Cooldown = 2 };

template <>
struct EnumNames<FlyingBoxType> {
    static constexpr EnumName<FlyingBoxType> entries[] = {
        {FlyingBoxType::Ruby, "Ruby"},
        {FlyingBoxType::Gold, "Gold"},
        {FlyingBoxType::Cooldown, "Cooldown"},
    };
};

class FlyingBoxUtils {
public:
    // Where the daily count was last emptied: the date's invariant text.
    static constexpr const char* kDailyTimeKey = "flying_box_daily_time";
    // The first gold box pays two minutes of the chapter's patrol gold per second scale.
    static constexpr double kFirstGoldBoxFactor = 10 * 60 * 2;

    // The box on the battle screen: the kind flying, if any; showing one; sending it away.
    static inline constinit UpCall<bool(FlyingBoxType* flying)> BoxFlying;
    static inline constinit UpCall<void(FlyingBoxType type)> ShowBox;
    static inline constinit UpCall<void()> SendBoxAway;
    // The flying-box popup is shown.
    static inline constinit UpCall<bool()> PopupShown;
    // The battle runs a story chapter.
    static inline constinit UpCall<bool()> InStoryMode;

    // Shows a box of the kind when its unlock and flag, the one-box rule, its pause, its daily cap and the
    // story mode allow it; then clears its flag. Whether one was shown.
    static bool TryTriggerFlyingBox(FlyingBoxType type);
    // For Gold or Ruby: false once today's count of the kind is at least the other kind's plus the
    // configuration "flying_box_gap" (default 3), true otherwise; both kinds get a count (0) when missing.
    // False for Cooldown and without game data.
    static bool IsFlyingBoxBeingPrioritized(FlyingBoxType type);
    // No box of the kind left less than "flying_box_{kind}_repeat_minutes" (5) ago. A leave time later than
    // now (the clock moved back) counts as now.
    static bool IsFlyingBoxTimeAvailable(FlyingBoxType type);
    // At a new day empties the counts; then the kind's count is below "max_daily_flying_box_{kind}" (5).
    static bool IsFlyingBoxDailyAvailable(FlyingBoxType type);
    static void OnTriggerFlyingBoxSuccess(FlyingBoxType type);
    // Sends a flying box away, noting when it left.
    static void KillFlyingBox();
    static void OnFinishKillFlyingBox(FlyingBoxType type);

    static std::string GetRubyRewardAmountString();
    // The gold box's amount: the chapter's gold scale x 1,200 for the first box, else the stored amount.
    static double GetGoldRewardAmount();
    static std::string GetGoldRewardAmountString();
};
