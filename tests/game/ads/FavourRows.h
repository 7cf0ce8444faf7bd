// Favour and VIP rows for tests: each row's value goes to its type's effect field (ATK, and half of it as
// HP, for VIP rows).
#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/records/DBFavour.h"

namespace favourtest {

struct FavourRowSpec {
    const char* type;  // "FavourOf" + a favour name (any case), or "VipFavour"
    int32_t level;
    int32_t goal;
    double value;
};

inline void saveFavourRows(const std::vector<FavourRowSpec>& specs) {
    RecordList<DBFavour> rows;
    for (const FavourRowSpec& spec : specs) {
        auto row = std::make_shared<DBFavour>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->favour_type = spec.type;
        row->level = spec.level;
        row->goal = spec.goal;
        std::string type = spec.type;
        for (char& c : type)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        FavourStatEffect effect;
        if (type == "favourofmidas") effect.GoldObtain = spec.value;
        if (type == "favourofkratos" || type == "vipfavour") effect.ATK = spec.value;
        if (type == "vipfavour") effect.HP = spec.value / 2;
        if (type == "favourofhestia") effect.FavourSkillCooldown = spec.value;
        row->value = effect;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
}

}  // namespace favourtest
