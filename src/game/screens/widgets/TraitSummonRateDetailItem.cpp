// The trait re-roll chance row.
#include "game/screens/widgets/TraitSummonRateDetailItem.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/loadout/TraitModel.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

}  // namespace

TraitSummonRateDetailItem* TraitSummonRateDetailItem::Create(const std::string& name,
                                                             engine::GameObject* parent, float width) {
    engine::ui::Image* bg = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {width, kHeight}), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(Color::fromRgba8(52, 58, 90));
    // Background, badge and rate text are all taken out of raycasts, so a press or drag on them
    // reaches whatever lies behind the row.
    bg->setRaycastTarget(false);
    engine::GameObject* object = &bg->gameObject();
    auto* row = object->addComponent<TraitSummonRateDetailItem>();
    // SetUI uses the rank number as an index into this list, so the order of the ItemRank entries
    // must match their numeric values. The entry named F, for instance, gives a path ending in
    // "rank_F".
    for (const auto& entry : EnumNames<ItemRank>::entries)
        row->listRankSprite.push_back("Images/UI/Trait/rank_" + std::string(entry.name));
    // The badge keeps 4 units free above and below: 56 - 8 = 48. The letter scales with it, 48 *
    // 0.42, or about 20.
    const float badge = kHeight - 8.0f;
    engine::ui::Image* icon = engine::ui::createImage(
        "imgRank", object, ElementOptions::at({0.0f, 0.5f}, {20.0f, 0.0f}, {badge, badge}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    row->imgRank = icon;
    // The letter is a child of the badge image, so it moves and hides together with it.
    engine::ui::Text* letter =
        PopupBuilder::Label("txtRank", &icon->gameObject(), {}, {badge, badge}, badge * 0.42f);
    letter->setColor(Color::white());
    letter->setOutline(Color::black(), 2.0f);
    letter->setBold(true);
    row->txtRank = letter;
    engine::ui::Text* rate = engine::ui::createText(
        "txtRate", object, "", ElementOptions::at({1.0f, 0.5f}, {-24.0f, 0.0f}, {200.0f, kHeight - 8.0f}));
    rate->setFontSize(24.0f);
    rate->setColor(Color::white());
    // Right alignment, 24 units in from the row's edge, keeps the ends of the rates in line from
    // row to row.
    rate->setAlignment(engine::ui::Alignment::MiddleRight);
    rate->setRaycastTarget(false);
    row->txtRate = rate;
    return row;
}

void TraitSummonRateDetailItem::SetUI(int32_t rank, float rate) {
    // The check relies on Create having filled the list; with an empty list each rank counts as
    // unknown. An unknown rank such as -1 gets an empty sprite path and its plain number as the
    // letter.
    const bool known = rank >= 0 && static_cast<size_t>(rank) < listRankSprite.size();
    if (engine::ui::Image* icon = imgRank.get())
        icon->setSprite(known ? listRankSprite[static_cast<size_t>(rank)] : "");
    PopupBuilder::SetText(txtRank, known ? EnumToString(static_cast<ItemRank>(rank)) : std::to_string(rank));
    // The rate is already in percent and is not multiplied by 100: 0.5 shows as "0.5000%".
    PopupBuilder::SetText(txtRate, engine::formatFixed(static_cast<double>(rate), 4) + "%");
}
