// The rarity-chance popup and its template.
#include "game/screens/shop/PopupRarityChance.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/text/NumberFormat.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperRolls.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

namespace {

// One table of seven rarities drives both halves of the popup. BuildTemplate walks it to lay out a
// name and a percentage label per rarity and keeps each percentage label through the row's member
// pointer; UpdateUI walks it again to write a level's rates into those same labels. Show(level)
// binds the step buttons once and draws the level, and the buttons then ask UpdateUI for the
// neighbouring level. They step from m_CurrentLevel, which UpdateUI sets, so a change of level has
// to go through it.
struct RarityRow {
    ItemRarity rarity;
    const char* name;
    engine::Handle<engine::ui::Text> PopupRarityChance::*text;
    engine::Color color;
};

const std::array<RarityRow, 7>& rarityRows() {
    using engine::Color;
    // The row order is the order on screen, from the top down. A further rarity needs a row here,
    // a larger array size and its own text handle in the class.
    static const std::array<RarityRow, 7> rows{{
        {ItemRarity::Common, "Common", &PopupRarityChance::txtCommonPercent, Color::fromRgba8(200, 200, 200)},
        {ItemRarity::UnCommon, "Uncommon", &PopupRarityChance::txtUncommonPercent,
         Color::fromRgba8(110, 210, 110)},
        {ItemRarity::Rare, "Rare", &PopupRarityChance::txtRarePercent, Color::fromRgba8(90, 160, 240)},
        {ItemRarity::Epic, "Epic", &PopupRarityChance::txtEpicPercent, Color::fromRgba8(190, 110, 240)},
        {ItemRarity::Legendary, "Legendary", &PopupRarityChance::txtLegendaryPercent,
         Color::fromRgba8(250, 190, 60)},
        {ItemRarity::Mythic, "Mythic", &PopupRarityChance::txtMythicPercent, Color::fromRgba8(240, 90, 90)},
        {ItemRarity::Exotic, "Exotic", &PopupRarityChance::txtExoticPercent, Color::fromRgba8(90, 230, 220)},
    }};
    return rows;
}

}  // namespace

engine::GameObject* PopupRarityChance::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupRarityChance", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupRarityChance>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 640.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 282.0f}, {440.0f, 48.0f}, 30.0f);
    title->setColor(Color::white());
    title->setText(LanguageUtils::GetLocalizeShort("summon_rates_title", LanguageCategory::Shop));
    engine::ui::Text* level = PopupBuilder::Label("TxtLevel", body, {0.0f, 200.0f}, {240.0f, 48.0f}, 32.0f);
    level->setColor(Color::fromRgba8(250, 244, 226));
    popup->txtLevel = level;
    // The rows step down by 52: the first sits at 130, the second at 78 and the seventh at -182.
    float y = 130.0f;
    for (const RarityRow& row : rarityRows()) {
        // The row's name serves twice: "Common" names the objects TxtCommon and TxtCommonPercent,
        // and it is also the key of the localized label.
        engine::ui::Text* name =
            PopupBuilder::Label(std::string("Txt") + row.name, body, {-110.0f, y}, {220.0f, 40.0f}, 26.0f);
        name->setColor(row.color);
        name->setText(LanguageUtils::GetLocalizeShort(row.name, LanguageCategory::Default));
        engine::ui::Text* percent = PopupBuilder::Label(fmt::format("Txt{}Percent", row.name), body,
                                                        {130.0f, y}, {200.0f, 40.0f}, 26.0f);
        percent->setColor(Color::white());
        popup->*row.text = percent;
        y -= 52.0f;
    }
    const Color blue = Color::fromRgba8(64, 120, 200);
    engine::ui::Button* prev =
        PopupBuilder::CaptionButton("BtnPrev", body, {-170.0f, 200.0f}, {80.0f, 60.0f}, blue);
    PopupBuilder::CaptionOf(prev)->setText("<");
    engine::ui::Button* next =
        PopupBuilder::CaptionButton("BtnNext", body, {170.0f, 200.0f}, {80.0f, 60.0f}, blue);
    PopupBuilder::CaptionOf(next)->setText(">");
    popup->btnPrev = prev;
    popup->btnNext = next;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {235.0f, 285.0f}, {64.0f, 64.0f});
    PopupBuilder::OnClick<PopupRarityChance>(close, popup, &PopupRarityChance::Hide);
    root->setActive(false);
    return root;
}

void PopupRarityChance::Show(int32_t level) {
    SingletonPopup::Show();
    // Bound once per instance, so reopening the popup doesn't bind the buttons again.
    if (first_time) {
        first_time = false;
        if (engine::ui::Button* next = btnNext.get())
            PopupBuilder::OnClick(next, this, &PopupRarityChance::OnClickNextLevel);
        if (engine::ui::Button* prev = btnPrev.get())
            PopupBuilder::OnClick(prev, this, &PopupRarityChance::OnClickPrevLevel);
    }
    UpdateUI(level);
}

void PopupRarityChance::UpdateUI(int32_t level) {
    // The level is taken as given; the step handlers clamp theirs before they call.
    m_CurrentLevel = level;
    PopupBuilder::SetText(txtLevel, fmt::format("LEVEL {}", level));
    const OrderedMap<ItemRarity, float> rates = DBHelper::GetSummonRate(level);
    for (const RarityRow& row : rarityRows()) {
        // A rarity missing from the level's rates shows as 0%. The rates are fractions: 0.25
        // becomes 25 before it is formatted.
        const float* rate = rates.get(row.rarity);
        PopupBuilder::SetText(
            this->*row.text,
            fmt::format("{}%", engine::formatGeneral((rate != nullptr ? *rate : 0.0f) * 100.0f)));
    }
}

void PopupRarityChance::OnClickNextLevel() {
    // At level 10 this gives min(11, 10) = 10, so the top level is simply drawn again.
    UpdateUI(std::min(m_CurrentLevel + 1, kTopLevel));
}

void PopupRarityChance::OnClickPrevLevel() {
    // At level 1 this gives max(0, 1) = 1, so the level never steps below 1.
    UpdateUI(std::max(m_CurrentLevel - 1, 1));
}

}  // namespace UI::Shop
