// One row of the trait summon-rate list: the rank's picture and its rate in percent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Shop {

class TraitSummonRateDetailItem : public engine::Component {
public:
    // A row under `parent` with one picture per trait rank.
    static TraitSummonRateDetailItem* Create(engine::GameObject* parent,
                                             std::vector<std::string> rankSprites);

    std::vector<std::string> listRankSprite;
    engine::Handle<engine::ui::Image> imgRank;
    engine::Handle<engine::ui::Text> txtRate;

    // `rate` is already in percent; a rank without a picture leaves the image empty.
    void SetUI(int32_t rank, float rate);
};

}  // namespace UI::Shop
