// One node of the hero's stat trees: a leaf holds what its writer stored; a node with children combines
// them by a sum or by a multiplicative chain.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/records/HeroMainStat.h"

class MainStatModel {
public:
    enum class MainStatCalcType : int32_t { additive = 0, multiple = 1 };
    using Children = std::vector<std::shared_ptr<MainStatModel>>;

    std::string location;  // a label only
    HeroMainStat mainstat = HeroMainStat::ATK;
    double value = 0;
    MainStatCalcType calc_type = MainStatCalcType::additive;
    // Empty on a new node; none on a node adopted as a leaf. Children are shared: one node may sit in two
    // trees.
    std::optional<Children> list_sub_stat{std::in_place};

    // Without children the stored value; `additive` sums the children; `multiple` starts at 0, takes a
    // child's own value while the running value is exactly 0 and otherwise multiplies by (child + 1).
    // The result is stored and returned.
    double CalcValue();
    void SetMainStat(HeroMainStat stat_type, MainStatCalcType calctype, double value,
                     std::optional<Children> list_sub_stat);
    static std::shared_ptr<MainStatModel> NewMainStat(HeroMainStat stat_type, MainStatCalcType calctype,
                                                      double value, std::optional<Children> list_sub_stat);
};
