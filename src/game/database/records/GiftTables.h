// Configuration tables of recurring rewards: login gifts, the growth fund, the idle patrol's gold multipliers
// and the hidden treasures. (The favour levels live in DBFavour.h.)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/ItemRewardData.h"

struct DailyGiftDataConfig {
    static const RecordFields<DailyGiftDataConfig>& fields();
};

// A gift of one series: "daily", "chest", "login_7_days" or "week" (exact).
struct DBDailyGift {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> reward_id;
    std::optional<std::string> type;
    int32_t day = 0;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<DailyGiftDataConfig> data;

    // The "daily" row day of login day n: n mod 7, 7 for 0.
    static int32_t DailyDayForLogin(int32_t loginDay);
    // The "chest" row day of login day n: n mod 10, 10 for 0; odd days have no chest.
    static std::optional<int32_t> ChestDayForLogin(int32_t loginDay);

    std::string getId() const { return reward_id.value_or(""); }

    static const RecordFields<DBDailyGift>& fields();
};

enum class GrowthFundPack : int32_t { Normal = 0, Elite = 1, Expert = 2 };

template <>
struct EnumNames<GrowthFundPack> {
    static constexpr EnumName<GrowthFundPack> entries[] = {{GrowthFundPack::Normal, "Normal"},
                                                           {GrowthFundPack::Elite, "Elite"},
                                                           {GrowthFundPack::Expert, "Expert"}};
};

// A step of a growth fund; a fund's steps are listed by rising level.
struct DBGrowthFund {
    int32_t id = 0;
    int32_t version = 0;
    int32_t fundId = 0;
    std::optional<std::string> pack;  // a GrowthFundPack member name, exact
    int32_t level = 0;                // account level from which the step can be claimed
    std::optional<std::vector<ItemRewardDataConfig>> reward_free;
    std::optional<std::vector<ItemRewardDataConfig>> reward_fund1;  // absent: nothing on that track
    std::optional<std::vector<ItemRewardDataConfig>> reward_fund2;

    // The rows of a fund, in list order.
    static RecordList<DBGrowthFund> GetPackRows(const RecordList<DBGrowthFund>& rows, GrowthFundPack pack);
    // The number of leading rows whose level the account has reached.
    static int32_t CurrentStep(const RecordList<DBGrowthFund>& packRows, int32_t accountLevel);

    std::string getId() const { return std::to_string(fundId); }

    static const RecordFields<DBGrowthFund>& fields();
};

// The gold multiplier of a patrol length; shipped rows only.
struct DBPatrol {
    int32_t id = 0;
    std::optional<std::string> version;  // text, unlike the other tables
    int32_t minutes = 0;
    int32_t gold_scale = 0;

    // The row of the largest `minutes` not above the patrol's length (the first of equals), or null.
    static std::shared_ptr<DBPatrol> GetForLength(const RecordList<DBPatrol>& rows, int32_t patrolMinutes);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBPatrol>& fields();
};

// A hidden treasure: "Perk" (a random level-up perk), another "Perk..." name (that perk) or a reward item.
struct DBTreasure {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> item;
    int32_t weight = 0;
    std::optional<std::vector<int32_t>> worlds;  // the amount for each world index

    // The amount for a world index; 0 past the list or without one.
    int32_t AmountForWorld(int32_t worldIndex) const {
        if (!worlds || worldIndex < 0 || static_cast<size_t>(worldIndex) >= worlds->size()) return 0;
        return (*worlds)[static_cast<size_t>(worldIndex)];
    }

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBTreasure>& fields();
};
