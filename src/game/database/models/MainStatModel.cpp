// Stat node values.
#include "game/database/models/MainStatModel.h"

#include <utility>

// Evaluates a stat tree depth first, each parent overwriting its own value with the combined
// result while a leaf keeps what its writer stored.
double MainStatModel::CalcValue() {
    if (!list_sub_stat || list_sub_stat->empty()) return value;
    double running = 0;
    for (const auto& child : *list_sub_stat) {
        // A null child counts as 0, which changes neither a sum nor a product.
        const double c = child ? child->CalcValue() : 0.0;
        // In a multiplicative chain 10, 0.2, 0.5 gives 10 x 1.2 x 1.5 = 18, but 0, 0.2, 0.5 gives
        // 0.2 x 1.5 = 0.3, as the first non-zero child becomes the start.
        if (calc_type == MainStatCalcType::additive)
            running += c;
        else if (running == 0.0)
            running = c;
        else
            running *= c + 1.0;
    }
    value = running;
    return value;
}

void MainStatModel::SetMainStat(HeroMainStat stat_type, MainStatCalcType calctype, double newValue,
                                std::optional<Children> children) {
    list_sub_stat = std::move(children);
    calc_type = calctype;
    mainstat = stat_type;
    value = newValue;
}

std::shared_ptr<MainStatModel> MainStatModel::NewMainStat(HeroMainStat stat_type, MainStatCalcType calctype,
                                                          double value, std::optional<Children> children) {
    auto node = std::make_shared<MainStatModel>();
    node->SetMainStat(stat_type, calctype, value, std::move(children));
    return node;
}
