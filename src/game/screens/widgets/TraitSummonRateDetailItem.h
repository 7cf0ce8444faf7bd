// One row of the trait re-roll chances: the rank badge and the chance in percent with four decimals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TraitSummonRateDetailItem : public engine::Component {
public:
    static constexpr float kHeight = 56.0f;
    // A row `width` wide under `parent` (a layout places it).
    static TraitSummonRateDetailItem* Create(const std::string& name, engine::GameObject* parent,
                                             float width);

    std::vector<std::string> listRankSprite;  // one per trait rank, F first
    engine::Handle<engine::ui::Image> imgRank;
    engine::Handle<engine::ui::Text> txtRank, txtRate;

    // The badge of rank number `rank` and "18.8982%" for a rate of 18.89818.
    void SetUI(int32_t rank, float rate);
};
