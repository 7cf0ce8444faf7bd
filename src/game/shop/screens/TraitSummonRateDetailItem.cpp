// The trait summon-rate row and its layout.
#include "game/shop/screens/TraitSummonRateDetailItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/text/NumberFormat.h"
#include "engine/ui/UiBuilder.h"
#include "game/shop/screens/ShopCardParts.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

// Builds a 300 by 56 row, picture at the left edge and rate label beside it, then fills it for one
// rank at a time. Create stores the sprite list and both handles that SetUI later reads, so SetUI
// has nothing to draw on until they are set.
TraitSummonRateDetailItem* TraitSummonRateDetailItem::Create(engine::GameObject* parent,
                                                             std::vector<std::string> rankSprites) {
    engine::GameObject* root =
        engine::ui::createElement("TraitSummonRateDetailItem", parent,
                                  engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {300.0f, 56.0f}));
    auto* row = root->addComponent<TraitSummonRateDetailItem>();
    row->listRankSprite = std::move(rankSprites);
    row->imgRank = engine::ui::createImage(
        "ImgRank", root, engine::ui::ElementOptions::at({0.0f, 0.5f}, {28.0f, 0.0f}, {48.0f, 48.0f}));
    engine::ui::Text* rate = PopupBuilder::Label("TxtRate", root, {40.0f, 0.0f}, {200.0f, 40.0f}, 24.0f);
    ShopCardParts::LightText(rate);
    row->txtRate = rate;
    return row;
}

void TraitSummonRateDetailItem::SetUI(int32_t rank, float rate) {
    // The sign is tested before the cast, so -1 never turns into a huge index. With 3 sprites,
    // ranks 0 to 2 have a picture and 3 has none.
    const bool known = rank >= 0 && static_cast<size_t>(rank) < listRankSprite.size();
    if (engine::ui::Image* image = imgRank.get())
        image->setSprite(known ? listRankSprite[static_cast<size_t>(rank)] : "");
    PopupBuilder::SetText(txtRate, fmt::format("{}%", engine::formatFixed(rate, 4)));
}

}  // namespace UI::Shop
